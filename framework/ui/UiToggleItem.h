#pragma once
// A widget over the toggle control on its node: it switches two groups of nodes with the toggle
// (`_OnGroup` active exactly while it is on, `_OffGroup` exactly while it is off) and raises its
// events `_InvokeDelay` seconds after the change or the click, as every widget's click does.
//
// A change of the toggle is ignored while the global click block is set (no event, no delay; the
// groups follow at the next `UpdateState`); otherwise it sets the block for `_InvokeDelay` seconds
// and raises `_OnValueChange` with the toggle's state at the end of the delay. A click on an
// interactable toggle plays the click sound at once and raises `_OnToggleClick` and
// `_OnToggleClick2` after the delay. Main thread only.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/EventData.h"
#include "framework/ui/UiItem.h"

namespace engine {
class Toggle;
}

namespace VantrelGames {

class UiToggleItem;
using VGToggleEvent = engine::Event<bool>;
using VGToggleEvent2 = engine::Event<UiToggleItem*>;

class UiToggleItem : public UiItem, public engine::IPointerClickHandler {
public:
  UiToggleItem();

  VGToggleEvent _OnValueChange;
  VGToggleEvent _OnToggleClick;
  VGToggleEvent2 _OnToggleClick2;
  std::vector<engine::Handle<engine::GameObject>> _OnGroup;
  std::vector<engine::Handle<engine::GameObject>> _OffGroup;

  // The toggle's state; false without a toggle. Setting it switches the toggle (whose change event
  // then runs the delayed value-change step) and refreshes the groups at once.
  bool isOn() const;
  void SetIsOn(bool on);
  // The toggle control on the node, looked up on first use.
  engine::Toggle* Toggle() const;
  // Switches the toggle on when given a toggle and off when given none.
  void SetToggle(engine::Toggle* toggle);
  void UpdateState();

  void SetInteractive(bool isInteractive) override;
  bool IsInteractive() const override;

  virtual void OnValueChange(bool isOn);
  void OnPointerClick(engine::PointerEventData& e) override;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

private:
  void SendValueChange();
  void SendToggleClick();

  mutable engine::Handle<engine::Toggle> mToggle;
  bool mListening = false;
};

// Raises its toggle's value-changed event once, with the toggle's state, when it is created: the
// listeners of a toggle set up in a template learn its first state.
class UiToggleEventInvoker : public engine::Component {
public:
  void OnCreate() override;
};

}  // namespace VantrelGames
