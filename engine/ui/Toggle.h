#pragma once
// A control that switches on and off when clicked while interactable. Its `graphic` (the check
// mark) is shown while it is on. In a `ToggleGroup` at most one member is on; switching the
// one that is on off again is allowed only with `allowSwitchOff`. `onValueChanged` is raised on
// every change of the state, except through `SetIsOnWithoutNotify`. Main thread only.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
  ~Toggle() override;

  bool isOn() const { return mIsOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return mGraphic.Get(); }
  void SetGraphic(Graphic* g);
  ToggleGroup* group() const { return mGroup.Get(); }
  void SetGroup(ToggleGroup* group);

  Event<bool> onValueChanged;

  void OnPointerClick(PointerEventData& e) override;
  // Shows or hides the mark by the state again: a mark whose colour was set after the toggle's
  // state (a later part of a template, a copied row) still follows it.
  void OnEnable() override;

private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool mIsOn = true;
  Handle<Graphic> mGraphic;
  Handle<ToggleGroup> mGroup;
};

class ToggleGroup : public Component {
public:
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  // `on` is switched on: every other member goes off.
  void NotifyOn(Toggle* on);
  std::vector<Toggle*> mToggles;
};

}  // namespace engine
