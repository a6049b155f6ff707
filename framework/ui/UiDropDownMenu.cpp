/*
 * Puts a drop-down on a screen and passes its selection on as text. OnCreate runs the base first,
 * then finds the control, records its starting value, resets it and starts listening; OnDestroy
 * stops listening before the base is torn down. The recorded value decides what ResetToDefault
 * does: a real index is selected again with an event, while -1 leaves the value alone and only
 * prepares the list and the caption.
 */
#include "framework/ui/UiDropDownMenu.h"

#include <vector>

// The drop-down's inline members need its parts complete.
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VantrelGames {

int UiDropDownMenu::GetSelectedIndex() const {
  const engine::Dropdown* control = _DropDown.Get();
  return control ? control->value() : -1;
}

std::string UiDropDownMenu::GetSelectedText() const {
  const engine::Dropdown* control = _DropDown.Get();
  if (!control) return {};
  const int index = control->value();
  return index >= 0 && size_t(index) < control->options().size() ? control->options()[size_t(index)].text : std::string();
}

void UiDropDownMenu::SetSelected(int index) {
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  control->SetValue(index);
  OnSelectionChange.Raise(GetSelectedText());
}

void UiDropDownMenu::SetSelected(const std::string& text) {
  const engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  int index = -1;
  const auto& all = control->options();
  for (size_t i = 0; i < all.size() && index < 0; ++i)
    if (all[i].text == text) index = int(i);
  // When the selection really changes, listeners hear of it three times: from the control through
  // OnValueChanged, from this call, and from the raise below.
  SetSelected(index);
  OnSelectionChange.Raise(GetSelectedText());
}

void UiDropDownMenu::SetInteractable(bool interactable) {
  if (engine::Dropdown* control = _DropDown.Get()) control->SetInteractable(interactable);
}

bool UiDropDownMenu::IsInteractable() const {
  const engine::Dropdown* control = _DropDown.Get();
  return control && control->interactable();
}

void UiDropDownMenu::ResetToDefault() {
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  if (mDefaultValue != -1) {
    SetSelected(mDefaultValue);
    return;
  }
  const auto& all = control->options();
  // The default counts as present only when both text and picture match the last option; an empty
  // list is ruled out first because back() needs an element.
  const bool present = !all.empty() && all.back().text == _DefaultText && all.back().image == _DefaultSprite;
  if (!present) control->AddOptions(std::vector<engine::Dropdown::OptionData>{{_DefaultText, _DefaultSprite}});
  // The value stays as it was, so the caption is written by hand. Either caption part may be
  // absent, and this branch does not raise OnSelectionChange itself.
  if (engine::Image* caption = control->captionImage()) caption->SetSprite(_DefaultSprite);
  if (engine::Text* caption = control->captionText()) caption->SetText(_DefaultText);
}

void UiDropDownMenu::OnCreate() {
  UiBase::OnCreate();
  if (!_DropDown) _DropDown = gameObject()->GetComponentInChildren<engine::Dropdown>(true);
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  mDefaultValue = control->value();
  ResetToDefault();
  control->onValueChanged.Add({this, &UiDropDownMenu::OnValueChanged, "OnValueChanged"});
  mListening = true;
}

void UiDropDownMenu::OnDestroy() {
  // The flag is set only once a control was found and listened to, so a screen created without one
  // has nothing to remove.
  if (mListening)
    if (engine::Dropdown* control = _DropDown.Get())
      control->onValueChanged.Remove({this, &UiDropDownMenu::OnValueChanged, "OnValueChanged"});
  mListening = false;
  UiBase::OnDestroy();
}

void UiDropDownMenu::OnValueChanged(int /*index*/) { OnSelectionChange.Raise(GetSelectedText()); }

}  // namespace VantrelGames
