#pragma once
// The debug-mask screen ("debugmask/PfUiDebugMask", development builds): one toggle per logging
// category of VDebug, in the Mask enumeration's order, named and captioned with the category's name
// and on exactly when the category is in the current mask (None is always off). A click adds or
// removes its category; Clear empties the mask, switches every toggle off and deletes the stored
// "DebugMask"; Save stores the mask's text as "DebugMask", which the logging gate reads at the next
// start. The row template is `_Template`, a toggle widget; `_BtnClear` and `_BtnSave`, when set,
// are the buttons that run Clear and Save. Main thread only.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/core/VDebug.h"
#include "framework/ui/UiMenu.h"

namespace VantrelGames {
class UiToggleItem;
}

namespace VantrelGames::Debugging {

class UiDebugMask : public UiMenu {
public:
  // The categories in the order of their toggles.
  static const std::vector<Mask>& Categories();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void OnClickItem(UiToggleItem* toggle);
  void OnClickClear();
  void OnClickSave();

  const std::vector<UiToggleItem*>& Toggles() const { return mToggles; }

  engine::Handle<engine::Button> _BtnClear;
  engine::Handle<engine::Button> _BtnSave;

private:
  std::vector<UiToggleItem*> mToggles;
};

}  // namespace VantrelGames::Debugging
