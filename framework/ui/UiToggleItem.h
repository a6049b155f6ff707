#pragma once
// A toggle widget: a widget that is on or off. Setting `isOn` switches its on and off visuals (and
// the engine toggle it may carry, without notice); a click raises the widget's click event with the
// toggle, like any widget's. Main thread only.
#include "engine/core/Object.h"
#include "framework/ui/UiItem.h"

namespace engine {
class Toggle;
}

namespace VantrelGames {

class UiToggleItem : public UiItem {
public:
  // Set in the template; each may be absent.
  engine::Handle<engine::GameObject> _OnObject;   // shown while on
  engine::Handle<engine::GameObject> _OffObject;  // shown while off
  engine::Handle<engine::Toggle> _Toggle;

  bool isOn() const { return mIsOn; }
  void isOn(bool on);
  void SetInteractive(bool isInteractive) override;

  void OnCreate() override;

private:
  bool mIsOn = false;
};

}  // namespace VantrelGames
