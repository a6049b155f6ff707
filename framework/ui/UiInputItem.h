#pragma once
// Validation and wiring around a text field: a required flag, a minimum length or the e-mail form
// (fields of content type EmailAddress), an error label shown while the text is invalid, a linked
// button that is interactive only while there is text (from the first frame on), `OnEndEdit` when
// an edit ends with text, and focusing at the end of the frame. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

class UiInputItem : public engine::Component {
public:
  bool _IsRequiredField = true;
  engine::Handle<UiItem> _LinkedButton;  // optional
  int32_t _MinLength = -1;               // Minimum required text length, -1 is no restriction
  engine::Handle<engine::Text> _ErrorText;  // optional
  engine::Event<UiInputItem*> OnEndEdit;

  // The field on this node, looked up on first use.
  engine::InputField* InputField();
  std::string text();
  // Sets the field's text and runs the text-changed step.
  void SetText(const std::string& value);
  bool IsNullOrEmpty() { return text().empty(); }

  // Valid when not required; otherwise non-empty and, for e-mail fields, an address, else at least
  // `_MinLength` characters. The error label shows exactly while invalid.
  bool IsValid();
  void SetSelected();
  void SetSelectedIfEmpty();

  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnTextChanged(const std::string& text);
  void OnEditEnded(const std::string& text);
  engine::Task SelectAtFrameEnd();

  engine::Handle<engine::InputField> mInputField;
};

}  // namespace VantrelGames
