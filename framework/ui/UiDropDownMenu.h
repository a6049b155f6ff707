#pragma once
// A screen holding a drop-down of the engine's own kind: a default option, selection by index or
// by text, and the selection-changed event with the selected option's text.
//
// Unlike `UiDropDown`, a control that started with nothing selected (-1) gains the default option
// at the end of its list (once: not while the last option is already the default), its value
// unchanged, and the caption shows the default's text and picture. Selecting by text goes through
// the selection by index and then raises the event once more. Main thread only.
#include <memory>
#include <string>

#include "framework/ui/UiBase.h"
#include "framework/ui/UiDropDown.h"

namespace engine {
class Dropdown;
class Sprite;
}  // namespace engine

namespace VantrelGames {

class UiDropDownMenu : public UiBase {
public:
  std::string _DefaultText;
  std::shared_ptr<engine::Sprite> _DefaultSprite;
  // The control; found among the children when unset.
  engine::Handle<engine::Dropdown> _DropDown;
  DropDownMenuEvent OnSelectionChange;

  // The control's selected index; -1 without a control.
  int GetSelectedIndex() const;
  std::string GetSelectedText() const;
  // Selects the index (the control raises OnSelectionChange when that changes the selection), then
  // raises OnSelectionChange once more.
  void SetSelected(int index);
  // The first option with exactly this text (-1 when none), through SetSelected(index), then
  // OnSelectionChange once more.
  void SetSelected(const std::string& text);

  virtual void SetInteractable(bool interactable);
  virtual bool IsInteractable() const;
  virtual void ResetToDefault();

  int DefaultValue() const { return mDefaultValue; }

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnValueChanged(int index);

  int mDefaultValue = -1;
  bool mListening = false;
};

}  // namespace VantrelGames
