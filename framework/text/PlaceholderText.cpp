/*
 * Fills numbered placeholders in one left-to-right pass and appends values straight to the output,
 * which is why inserted text is never scanned again. A separate pass defuses markup in a value.
 */
#include "framework/text/PlaceholderText.h"

namespace VantrelGames {

namespace {
// Index values beyond this are out of range for any caller (and cannot overflow the parse).
constexpr size_t kMaxIndexDigits = 6;
}  // namespace

std::string PlaceholderText::Format(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    // Must come before the placeholder test: "{{0}}" then gives "{0}", and "{{{0}}}" gives the
    // first value in braces.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      size_t end = i + 1;
      size_t index = 0;
      while (end < format.size() && end - i - 1 < kMaxIndexDigits && format[end] >= '0' && format[end] <= '9')
        index = index * 10 + size_t(format[end++] - '0');
      if (end > i + 1 && end < format.size() && format[end] == '}' && index < values.size()) {
        out += values[index];
        i = end + 1;
        continue;
      }
    }
    // Copies only this one character, so a failed placeholder does not hide a later one: "{5{0}"
    // still fills "{0}".
    out += c;
    ++i;
  }
  return out;
}

std::string PlaceholderText::EscapeRichText(std::string_view text) {
  static constexpr std::string_view kWordJoiner = "\xE2\x81\xA0";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (c == '<') out += kWordJoiner;
  }
  return out;
}

}  // namespace VantrelGames
