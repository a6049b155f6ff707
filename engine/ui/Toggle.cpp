/*
 * Switches a toggle's state and keeps its group to one member on. Changes of state pass through
 * Toggle::Set, which checks the group's rule, stores the state, updates the mark, has the group
 * switch the others off, and raises the event last. The group holds plain pointers, so a toggle
 * unregisters itself when destroyed or moved.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

Toggle::~Toggle() {
  if (ToggleGroup* g = mGroup.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Graphic* g) {
  mGraphic = g;
  ShowGraphic();
}

// A toggle that joins while on wins: the members already on go off.
void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = mGroup.Get()) old->Unregister(this);
  mGroup = group;
  if (group) {
    group->Register(this);
    if (mIsOn) group->NotifyOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == mIsOn) return;
  ToggleGroup* g = mGroup.Get();
  // Applies only while the toggle is active and enabled; an inactive one may go off and leave the
  // group with none on.
  if (!on && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
    // The last one on stays on.
    bool otherOn = false;
    for (const Toggle* t : g->mToggles) otherOn = otherOn || (t != this && t->mIsOn);
    if (!otherOn) return;
  }
  // Stored before NotifyOn, so that when the others are switched off they find this one on and the
  // last-one rule lets them go.
  mIsOn = on;
  ShowGraphic();
  if (on && g) g->NotifyOn(this);
  if (notify) onValueChanged.Raise(mIsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = mGraphic.Get()) g->SetAlpha(mIsOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!mIsOn);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(mToggles.begin(), mToggles.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allowed = allowSwitchOff;
  // Lifted for the loop, otherwise the last active member would refuse to go off.
  allowSwitchOff = true;
  for (Toggle* t : std::vector<Toggle*>(mToggles)) t->SetIsOn(false);
  allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(mToggles.begin(), mToggles.end(), t) == mToggles.end()) mToggles.push_back(t);
}
void ToggleGroup::Unregister(Toggle* t) { std::erase(mToggles, t); }

void ToggleGroup::NotifyOn(Toggle* on) {
  // Walks a copy, since handlers of onValueChanged run inside Set and may add or remove members.
  // These switches do notify, even when the cause was SetIsOnWithoutNotify.
  for (Toggle* t : std::vector<Toggle*>(mToggles))
    if (t != on && t->isOn()) t->Set(false, true);
}

}  // namespace engine
