#include "framework/text/TextSubstitution.h"

#include <cstddef>

namespace VantrelGames {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The index of a placeholder "{digits}" starting at `open`, and where it ends; false when the text
// there is not one, or its index is too long to be any value's.
bool ReadPlaceholder(std::string_view text, size_t open, size_t& index, size_t& end) {
  constexpr size_t kMaxDigits = 6;
  size_t at = open + 1;
  size_t value = 0;
  while (at < text.size() && IsDigit(text[at]) && at - open <= kMaxDigits) value = value * 10 + size_t(text[at++] - '0');
  if (at == open + 1 || at >= text.size() || text[at] != '}') return false;
  index = value;
  end = at + 1;
  return true;
}

}  // namespace

std::string TextSubstitution::Substitute(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size());
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    size_t index = 0;
    size_t end = 0;
    if (c == '{' && ReadPlaceholder(format, i, index, end) && index < values.size()) {
      out += values[index];
      i = end;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace VantrelGames
