#pragma once
// Putting a number into a text element in one call: an input field (the engine's, or any widget
// with the same text setter, such as the toolkit's input item) or a label. An optional number
// without a value leaves the text as it is. Main thread only.
#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {

// A text element whose text is set by SetText(std::string).
template <class F>
concept TextTarget = requires(F& field, std::string text) { field.SetText(std::move(text)); };

namespace detail {
template <TextTarget F, class N>
void SetNumberText(F& field, const std::optional<N>& number) {
  if (number) field.SetText(NumberFormat::ToText(*number));
}
}  // namespace detail

class InputExtensions {
public:
  template <TextTarget F>
  static void SetText(F* field, std::optional<int> number) { detail::SetNumberText(*field, number); }
  template <TextTarget F>
  static void SetText(F* field, std::optional<float> number) { detail::SetNumberText(*field, number); }
  template <TextTarget F>
  static void SetText(F* field, int number) { field->SetText(NumberFormat::ToText(number)); }
};

class TextLabelExtensions {
public:
  static void SetText(engine::Text* label, std::optional<int> number) { detail::SetNumberText(*label, number); }
  static void SetText(engine::Text* label, std::optional<float> number) { detail::SetNumberText(*label, number); }
};

}  // namespace VantrelGames
