#pragma once
// A drop-down widget over the engine's drop-down: the selection by index and the selection-changed
// event, which carries the selected option's text (empty when nothing is selected). Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Dropdown;
}

namespace VantrelGames {

class UiDropDown : public engine::Component {
public:
  // The control; found among the children when unset.
  engine::Handle<engine::Dropdown> _DropDown;
  engine::Event<const std::string&> OnSelectionChange;

  // The control's selected index; -1 without a control.
  int GetSelectedIndex() const;
  std::string GetSelectedText() const;
  // Selects the entry at the index and raises OnSelectionChange when that changes the selection.
  void SetSelected(int index);

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnValueChanged(int index);
  bool mListening = false;
};

}  // namespace VantrelGames
