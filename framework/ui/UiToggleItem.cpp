/*
 * Ties the toggle control on a node to two groups of nodes and to delayed events. A change or a
 * click schedules a named operation through Invoke; when the delay ends, that step refreshes the
 * groups and raises its events with the state read at that moment. Listening begins in OnCreate
 * and ends in OnDestroy, with mListening recording whether there is a subscription to undo.
 */
#include "framework/ui/UiToggleItem.h"

#include <functional>

#include "engine/ui/Toggle.h"
#include "framework/ui/GuiManager.h"

namespace VantrelGames {

UiToggleItem::UiToggleItem() {
  // Invoke finds its step by these names, so the strings must match the ones passed in
  // OnValueChange and OnPointerClick.
  RegisterOperation("SendValueChange", std::function<void()>([this] { SendValueChange(); }));
  RegisterOperation("SendToggleClick", std::function<void()>([this] { SendToggleClick(); }));
}

engine::Toggle* UiToggleItem::Toggle() const {
  // A lookup that finds nothing leaves the handle empty, so the next call searches again.
  if (!mToggle && gameObject()) mToggle = gameObject()->GetComponent<engine::Toggle>();
  return mToggle.Get();
}

bool UiToggleItem::isOn() const {
  const engine::Toggle* toggle = Toggle();
  return toggle && toggle->isOn();
}

void UiToggleItem::SetIsOn(bool on) {
  if (engine::Toggle* toggle = Toggle()) toggle->SetIsOn(on);
  UpdateState();
}

void UiToggleItem::SetToggle(engine::Toggle* toggle) {
  if (engine::Toggle* own = Toggle()) own->SetIsOn(toggle != nullptr);
}

void UiToggleItem::UpdateState() {
  const bool on = isOn();
  for (const engine::Handle<engine::GameObject>& node : _OffGroup)
    if (engine::GameObject* go = node.Get()) go->SetActive(!on);
  for (const engine::Handle<engine::GameObject>& node : _OnGroup)
    if (engine::GameObject* go = node.Get()) go->SetActive(on);
}

void UiToggleItem::SetInteractive(bool isInteractive) {
  if (engine::Toggle* toggle = Toggle()) toggle->SetInteractable(isInteractive);
}

bool UiToggleItem::IsInteractive() const {
  const engine::Toggle* toggle = Toggle();
  return toggle && toggle->interactable();
}

void UiToggleItem::OnValueChange(bool /*isOn*/) {
  if (GuiManager::pBlockClickEvents()) return;
  if (GuiManager* manager = GuiManager::pInstance()) manager->WaitAndEnable(_InvokeDelay);
  Invoke("SendValueChange", _InvokeDelay);
}

void UiToggleItem::OnPointerClick(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left) return;
  const engine::Toggle* toggle = Toggle();
  if (!toggle || !toggle->IsInteractable()) return;
  Invoke("SendToggleClick", _InvokeDelay);
  PlaySound(_ClickSound);
}

void UiToggleItem::SendValueChange() {
  // The groups switch before the listeners run, so a listener already sees the nodes in the new
  // state.
  UpdateState();
  _OnValueChange.Raise(isOn());
}

void UiToggleItem::SendToggleClick() {
  UpdateState();
  _OnToggleClick.Raise(isOn());
  _OnToggleClick2.Raise(this);
}

void UiToggleItem::OnCreate() {
  UiItem::OnCreate();
  if (engine::Toggle* toggle = Toggle()) {
    toggle->onValueChanged.Add({this, &UiToggleItem::OnValueChange, "OnValueChange"});
    mListening = true;
  }
}

void UiToggleItem::OnStart() { UpdateState(); }

void UiToggleItem::OnDestroy() {
  // The handle is read directly, because Toggle() could start a new lookup on a node being torn
  // down; the delegate must equal the one added in OnCreate.
  if (mListening)
    if (engine::Toggle* toggle = mToggle.Get()) toggle->onValueChanged.Remove({this, &UiToggleItem::OnValueChange, "OnValueChange"});
  mListening = false;
  UiItem::OnDestroy();
}

void UiToggleEventInvoker::OnCreate() {
  if (engine::Toggle* toggle = gameObject()->GetComponent<engine::Toggle>()) toggle->onValueChanged.Raise(toggle->isOn());
}

}  // namespace VantrelGames
