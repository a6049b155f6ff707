#pragma once
// A drop-down widget over the engine's drop-down: a default option, selection by index or by
// text, and the selection-changed event, which carries the selected option's text (empty when
// nothing is selected).
//
// When created it remembers the control's value as the default. `ResetToDefault` selects it again;
// a control that started with nothing selected (-1) instead gains the default option (`_DefaultText`,
// `_DefaultSprite`) at index 0 once, and then has it selected, until `Clear` removes it with the
// rest. Selecting a text that no option has selects nothing (-1): the selected text is then "".
// Option texts are shown with their markup escaped; the options keep them as given. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Dropdown;
class Sprite;
}  // namespace engine

namespace VantrelGames {

using DropDownMenuEvent = engine::Event<const std::string&>;

class UiDropDown : public engine::Component {
public:
  std::string _DefaultText;
  std::shared_ptr<engine::Sprite> _DefaultSprite;
  bool _FitDropdownToContents = false;
  // The control; found among the children when unset.
  engine::Handle<engine::Dropdown> _DropDown;
  DropDownMenuEvent OnSelectionChange;

  // The control's selected index; -1 without a control.
  int value() const { return GetSelectedIndex(); }
  int GetSelectedIndex() const;
  // True when an option after the first (the default's place) is selected.
  bool HasSelection() const { return GetSelectedIndex() > 0; }
  // The control's options (empty without a control).
  std::vector<std::string> options() const;
  std::string GetSelectedText() const;
  // Selects the index (the control raises OnSelectionChange when that changes the selection), then
  // raises OnSelectionChange once more.
  void SetSelected(int index);
  // Selects the first option with exactly this text (-1, nothing, when none has it; the control
  // raises OnSelectionChange when that changes the selection), then raises OnSelectionChange.
  void SetSelected(const std::string& text);

  virtual void SetInteractable(bool interactable);
  virtual bool IsInteractable() const;
  virtual void ResetToDefault();
  // Appends the option (insertAt < 0) or inserts it at insertAt; selects it when keepSelected.
  virtual void AddOption(const std::string& text, std::shared_ptr<engine::Sprite> sprite = nullptr,
                         bool keepSelected = false, int insertAt = -1);
  // Removes every option, the default one too.
  virtual void Clear();

  int DefaultValue() const { return mDefaultValue; }

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnValueChanged(int index);

  int mDefaultValue = -1;
  bool mDefaultOptionAdded = false;
  bool mListening = false;
};

}  // namespace VantrelGames
