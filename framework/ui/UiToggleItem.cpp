#include "framework/ui/UiToggleItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace VantrelGames {

void UiToggleItem::OnCreate() {
  UiItem::OnCreate();
  if (const engine::Toggle* toggle = _Toggle.Get()) mIsOn = toggle->isOn();
  isOn(mIsOn);
}

void UiToggleItem::isOn(bool on) {
  mIsOn = on;
  if (engine::GameObject* shown = _OnObject.Get()) shown->SetActive(on);
  if (engine::GameObject* shown = _OffObject.Get()) shown->SetActive(!on);
  if (engine::Toggle* toggle = _Toggle.Get()) toggle->SetIsOnWithoutNotify(on);
}

void UiToggleItem::SetInteractive(bool isInteractive) {
  UiItem::SetInteractive(isInteractive);
  if (engine::Toggle* toggle = _Toggle.Get()) toggle->SetInteractable(isInteractive);
}

}  // namespace VantrelGames
