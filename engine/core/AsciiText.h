#pragma once
// The small text jobs every folder needs, on ASCII letters and blanks only (bytes above 127 are left
// as they are, so UTF-8 passes through unchanged): case-insensitive comparison, lower case, and
// trimming. Unicode-aware case folding is the framework's (framework/text/Unicode.h); the framework
// reaches these through framework/core/AsciiText.h.
#include <string>
#include <string_view>

namespace engine::AsciiText {

// A blank: space, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr char ToUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

constexpr bool SameLetterIgnoreCase(char a, char b) { return ToLower(a) == ToLower(b); }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameLetterIgnoreCase(a[i], b[i])) return false;
  return true;
}

inline std::string ToLower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ToLower(c);
  return out;
}
inline std::string ToUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = ToUpper(c);
  return out;
}

constexpr std::string_view TrimStart(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

constexpr std::string_view Trim(std::string_view s) {
  s = TrimStart(s);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Empty or only blanks.
constexpr bool IsBlank(std::string_view s) { return TrimStart(s).empty(); }

}  // namespace engine::AsciiText
