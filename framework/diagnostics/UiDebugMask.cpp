/*
 * Builds one toggle row per logging category and ties the rows to the mask of VDebug. Creation
 * wires the buttons, and the start step adds the rows and sets them from the current mask. Each
 * row carries its category in `_UserData`, where a click finds what to add or remove. The stored
 * text is written only by Save and deleted only by Clear.
 */
#include "framework/diagnostics/UiDebugMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UiToggleItem.h"

namespace VantrelGames::Debugging {

const std::vector<Mask>& UiDebugMask::Categories() {
  static const std::vector<Mask> categories{
      Mask::None,     Mask::Resources,    Mask::Prefetching, Mask::UpdateManager, Mask::Facebook, Mask::WebService,
      Mask::Sound,    Mask::Purchasing,   Mask::Game,        Mask::Optimization,  Mask::UI,       Mask::Tutorials,
      Mask::Notifications, Mask::Networking, Mask::Video,    Mask::Ads,           Mask::Analytics, Mask::IOC};
  return categories;
}

void UiDebugMask::OnCreate() {
  UiMenu::OnCreate();
  if (engine::Button* clear = _BtnClear.Get())
    clear->onClick.Add(engine::Event<>::Handler::Bind(this, [this] { OnClickClear(); }, "OnClickClear"));
  if (engine::Button* save = _BtnSave.Get())
    save->onClick.Add(engine::Event<>::Handler::Bind(this, [this] { OnClickSave(); }, "OnClickSave"));
}

void UiDebugMask::OnStart() {
  UiMenu::OnStart();
  // A row is on when its category shares a bit with this value: a mask of 6 switches on the
  // categories 2 and 4 but not 8.
  const Mask current = VDebug::pMask();
  for (const Mask category : Categories()) {
    auto* toggle = AddWidget<UiToggleItem>(VantrelGames::ToString(category));
    if (toggle == nullptr) {
      VDebug::LogError("UiDebugMask: the row template is not a toggle; the screen stays empty", Mask::UI, Priority::High);
      return;
    }
    toggle->gameObject()->SetName(VantrelGames::ToString(category));
    toggle->_UserData = category;
    // Set without a change event: opening the screen changes nothing.
    if (engine::Toggle* control = toggle->Toggle()) control->SetIsOnWithoutNotify((int32_t(category) & int32_t(current)) != 0);
    toggle->UpdateState();
    toggle->_OnToggleClick2.Add(VGToggleEvent2::Handler(this, &UiDebugMask::OnClickItem, "OnClickItem"));
    mToggles.push_back(toggle);
  }
}

void UiDebugMask::OnDestroy() {
  // These are plain pointers that do not own the rows, so they are dropped before the base class
  // tears the screen down.
  mToggles.clear();
  UiMenu::OnDestroy();
}

void UiDebugMask::OnClickItem(UiToggleItem* toggle) {
  if (toggle == nullptr) return;
  // The pointer form of any_cast gives null, where the other form would throw, if `_UserData`
  // holds something other than a Mask.
  const Mask* category = std::any_cast<Mask>(&toggle->_UserData);
  if (category == nullptr) return;
  if (toggle->isOn())
    VDebug::AddMask(*category);
  else
    VDebug::RemoveMask(*category);
  VDebug::Log(VantrelGames::ToString(VDebug::pMask()), Mask::None, Priority::High);
}

void UiDebugMask::OnClickClear() {
  VDebug::ClearMask();
  for (UiToggleItem* toggle : mToggles) {
    // Set without a change event, so that OnClickItem does not run and log the mask once per row.
    if (engine::Toggle* control = toggle->Toggle()) control->SetIsOnWithoutNotify(false);
    toggle->UpdateState();
  }
  engine::Prefs::DeleteKey("DebugMask");
  engine::Prefs::Save();
}

void UiDebugMask::OnClickSave() {
  engine::Prefs::SetString("DebugMask", VantrelGames::ToString(VDebug::pMask()));
  engine::Prefs::Save();
}

}  // namespace VantrelGames::Debugging
