#pragma once
// A widget over the engine's slider that keeps its minimum, maximum and value labels up to date,
// and can move the value label along the slider with the value. Main thread only.
#include "engine/math/Vector3.h"
#include "framework/ui/UiItem.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace VantrelGames {

class UiSliderItem : public UiItem {
public:
  engine::Handle<engine::Text> _MinText;
  engine::Handle<engine::Text> _MaxText;
  engine::Handle<engine::Text> _ValueText;
  bool _NeedToUpdateValueTextPosition = true;
  engine::Handle<engine::Slider> _Slider;

  float Value() const;
  void SetValue(float value);
  void UpdateValues();

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnValueChanged(float value);

  engine::Vector3 mValueTextPos{};
  float mWidth = 100;
};

}  // namespace VantrelGames
