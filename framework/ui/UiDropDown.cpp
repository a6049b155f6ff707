#include "framework/ui/UiDropDown.h"

// The drop-down's inline members need its parts complete.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Dropdown.h"

namespace VantrelGames {

int UiDropDown::GetSelectedIndex() const {
  const engine::Dropdown* control = _DropDown.Get();
  return control ? control->value() : -1;
}

std::string UiDropDown::GetSelectedText() const {
  const engine::Dropdown* control = _DropDown.Get();
  if (!control) return {};
  const int index = control->value();
  return index >= 0 && size_t(index) < control->options().size() ? control->options()[size_t(index)].text : std::string();
}

void UiDropDown::SetSelected(int index) {
  if (engine::Dropdown* control = _DropDown.Get()) control->SetValue(index);
}

void UiDropDown::OnCreate() {
  if (!_DropDown) _DropDown = gameObject()->GetComponentInChildren<engine::Dropdown>(true);
  if (engine::Dropdown* control = _DropDown.Get()) {
    control->onValueChanged.Add({this, &UiDropDown::OnValueChanged, "OnValueChanged"});
    mListening = true;
  }
}

void UiDropDown::OnDestroy() {
  if (!mListening) return;
  if (engine::Dropdown* control = _DropDown.Get())
    control->onValueChanged.Remove({this, &UiDropDown::OnValueChanged, "OnValueChanged"});
  mListening = false;
}

void UiDropDown::OnValueChanged(int /*index*/) { OnSelectionChange.Raise(GetSelectedText()); }

}  // namespace VantrelGames
