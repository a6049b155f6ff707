#pragma once
// A marquee for a label wider than its frame: a copy of the label follows it `_Offset` behind, both
// move left at `_Speed` units a second, and a copy that has left the frame on one side goes round
// behind the other. It starts `_StartDelay` seconds after it finds the label too wide, and finds
// that again whenever the label's text changes while it is active; a label that fits stays still,
// its copy hidden. The copy's text is the label's own, as given. Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

namespace VantrelGames {

class UiTextScroller : public engine::Component {
public:
  engine::Handle<engine::RectTransform> _TextItem;
  engine::Handle<engine::RectTransform> _Parent;
  float _Speed = 250;
  float _Offset = 200;
  float _StartDelay = 3;
  engine::Handle<engine::RectTransform> _TextItemCloned;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnUpdate() override;
  void Compute();
  void StartScrolling();

  bool IsScrolling() const { return enabled(); }

private:
  void OnTextChanged(engine::Text* text);
  void Listen(bool on);
  // Puts `copy` behind `other`, `direction` lengths along x.
  void Wrap(engine::RectTransform& copy, const engine::RectTransform& other, float direction) const;

  float mWidth = 0;
  engine::Rect mParentRect;
  bool mListening = false;
};

}  // namespace VantrelGames
