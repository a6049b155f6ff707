/*
 * Drives an engine drop-down through a handle that each operation fetches anew, so that without a
 * control the queries give -1, false or nothing and the option list is left alone. OnCreate finds
 * the control, records its starting value, resets it and only then listens; OnDestroy ends the
 * listening. OnSelectionChange is raised by two paths: directly by SetSelected, and by the control
 * through OnValueChanged. Both read the text back from the control, so the value must be set
 * before the event is raised.
 */
#include "framework/ui/UiDropDown.h"

// The drop-down's inline members need its parts complete.
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/RectTransformExtensions.h"

namespace VantrelGames {

int UiDropDown::GetSelectedIndex() const {
  const engine::Dropdown* control = _DropDown.Get();
  return control ? control->value() : -1;
}

std::vector<std::string> UiDropDown::options() const {
  std::vector<std::string> texts;
  if (const engine::Dropdown* control = _DropDown.Get())
    for (const engine::Dropdown::OptionData& option : control->options()) texts.push_back(option.text);
  return texts;
}

std::string UiDropDown::GetSelectedText() const {
  const engine::Dropdown* control = _DropDown.Get();
  if (!control) return {};
  const int index = control->value();
  // The index is checked against the list as well as against -1: with three options, index 3 gives
  // an empty text and not a read past the end.
  return index >= 0 && size_t(index) < control->options().size() ? control->options()[size_t(index)].text : std::string();
}

void UiDropDown::SetSelected(int index) {
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  control->SetValue(index);
  OnSelectionChange.Raise(GetSelectedText());
}

void UiDropDown::SetSelected(const std::string& text) {
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  int index = -1;
  const auto& all = control->options();
  for (size_t i = 0; i < all.size() && index < 0; ++i)
    if (all[i].text == text) index = int(i);
  control->SetValue(index);
  OnSelectionChange.Raise(GetSelectedText());
}

void UiDropDown::SetInteractable(bool interactable) {
  if (engine::Dropdown* control = _DropDown.Get()) control->SetInteractable(interactable);
}

bool UiDropDown::IsInteractable() const {
  const engine::Dropdown* control = _DropDown.Get();
  return control && control->interactable();
}

void UiDropDown::ResetToDefault() {
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  if (mDefaultValue != -1) {
    // A recorded default goes through SetSelected, so the event is raised even when that option is
    // already selected.
    SetSelected(mDefaultValue);
    return;
  }
  // A screen may reset at every opening: the default option goes in once, until Clear.
  if (!mDefaultOptionAdded) {
    control->InsertOption(0, {_DefaultText, _DefaultSprite});
    mDefaultOptionAdded = true;
  }
  control->SetValue(0);
  control->RefreshShownValue();  // the caption shows the default's text and picture
}

void UiDropDown::AddOption(const std::string& text, std::shared_ptr<engine::Sprite> sprite, bool keepSelected,
                           int insertAt) {
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  if (insertAt < 0)
    control->AddOptions(std::vector<engine::Dropdown::OptionData>{{text, std::move(sprite)}});
  else
    control->InsertOption(size_t(insertAt), {text, std::move(sprite)});
  if (keepSelected) SetSelected(text);
  if (_FitDropdownToContents)
    if (engine::RectTransform* list = control->templateRect()) {
      const engine::RectTransform* content = control->contentRect();
      // A content rectangle separate from the list gives the row height, otherwise itemHeight
      // does. With a row of 20 and five options the list becomes 100 high.
      const float row = content && content != list ? content->rect().height : control->itemHeight;
      RectTransformExtensions::Height(list, row * float(control->options().size()));
    }
}

void UiDropDown::Clear() {
  if (engine::Dropdown* control = _DropDown.Get()) control->ClearOptions();
  // The default option went with the others, so the next reset has to insert it again.
  mDefaultOptionAdded = false;
}

void UiDropDown::OnCreate() {
  if (!_DropDown) _DropDown = gameObject()->GetComponentInChildren<engine::Dropdown>(true);
  engine::Dropdown* control = _DropDown.Get();
  if (!control) return;
  control->shownText = [](const std::string& text) { return PlaceholderText::EscapeRichText(text); };
  control->RefreshShownValue();
  // Recorded before the reset, which picks its branch by this value and may itself move the
  // control to 0.
  mDefaultValue = control->value();
  ResetToDefault();
  // Added after the reset, so a change the control reports during it does not reach
  // OnValueChanged.
  control->onValueChanged.Add({this, &UiDropDown::OnValueChanged, "OnValueChanged"});
  mListening = true;
}

void UiDropDown::OnDestroy() {
  if (!mListening) return;
  if (engine::Dropdown* control = _DropDown.Get()) {
    // Names the same object, method and text as the Add in OnCreate, to identify that listener.
    control->onValueChanged.Remove({this, &UiDropDown::OnValueChanged, "OnValueChanged"});
    control->shownText = nullptr;
  }
  mListening = false;
}

void UiDropDown::OnValueChanged(int /*index*/) { OnSelectionChange.Raise(GetSelectedText()); }

}  // namespace VantrelGames
