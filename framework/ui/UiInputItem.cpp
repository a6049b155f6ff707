/*
 * Keeps a linked button and an error label in step with a text field. User edits arrive through
 * the field's events and code writes through SetText; both end in OnTextChanged, while validation
 * runs on demand and is what turns the label on. A missing field reads as empty text.
 */
#include "framework/ui/UiInputItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"
#include "framework/text/StringExtensions.h"

namespace VantrelGames {

engine::InputField* UiInputItem::InputField() {
  if (!mInputField) mInputField = gameObject()->GetComponent<engine::InputField>();
  return mInputField.Get();
}

std::string UiInputItem::text() {
  engine::InputField* field = InputField();
  return field ? field->text() : std::string();
}

void UiInputItem::SetText(const std::string& value) {
  // Written without notifying, then the step is run by hand, so it also happens when there is no
  // field or the handlers are not added yet.
  if (engine::InputField* field = InputField()) field->SetTextWithoutNotify(value);
  OnTextChanged(value);
}

void UiInputItem::OnCreate() {
  if (engine::InputField* field = InputField()) {
    field->onValueChanged.Add(
        engine::Event<const std::string&>::Handler(this, &UiInputItem::OnTextChanged, "OnTextChanged"));
    field->onEndEdit.Add(engine::Event<const std::string&>::Handler(this, &UiInputItem::OnEditEnded, "OnEditEnded"));
  }
  // No change event has announced the initial text, so the button's first state is set here.
  OnTextChanged(text());
  if (engine::Text* error = _ErrorText.Get()) error->gameObject()->SetActive(false);
}

void UiInputItem::OnDestroy() {
  // Takes the cached handle, so teardown starts no new lookup. The handlers are rebuilt from the
  // same object, method and name as in OnCreate so that they match.
  if (engine::InputField* field = mInputField.Get()) {
    field->onValueChanged.Remove(
        engine::Event<const std::string&>::Handler(this, &UiInputItem::OnTextChanged, "OnTextChanged"));
    field->onEndEdit.Remove(engine::Event<const std::string&>::Handler(this, &UiInputItem::OnEditEnded, "OnEditEnded"));
  }
}

void UiInputItem::OnTextChanged(const std::string& value) {
  if (UiItem* button = _LinkedButton.Get()) button->SetInteractive(!value.empty());
}

void UiInputItem::OnEditEnded(const std::string&) {
  if (!text().empty()) OnEndEdit.Raise(this);
}

bool UiInputItem::IsValid() {
  if (!_IsRequiredField) return true;
  const std::string value = text();
  bool valid = !value.empty();
  if (valid) {
    const engine::InputField* field = InputField();
    // E-mail fields ignore `_MinLength`. For the others "äöü" counts as 3 characters, not 6 bytes,
    // and the cast to int32_t keeps the comparison signed: against an unsigned size, -1 would turn
    // into the largest value and reject the text.
    if (field && field->contentType == engine::InputField::ContentType::EmailAddress)
      valid = StringExtensions::IsEmail(value);
    else
      valid = int32_t(engine::Utf8::Decode(value).size()) >= _MinLength;
  }
  if (engine::Text* error = _ErrorText.Get()) error->gameObject()->SetActive(!valid);
  return valid;
}

engine::Task UiInputItem::SelectAtFrameEnd() {
  co_await engine::EndOfFrame();
  engine::InputField* field = InputField();
  if (!field) co_return;
  field->ActivateInputField();
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(field->gameObject());
}

void UiInputItem::SetSelected() { StartTask(SelectAtFrameEnd()); }

void UiInputItem::SetSelectedIfEmpty() {
  if (text().empty()) SetSelected();
}

}  // namespace VantrelGames
