#include "framework/text/Unicode.h"

#include <locale.h>
#include <wctype.h>

#include "engine/ui/Utf8.h"

namespace VantrelGames {
namespace {

// The Unicode character tables of the C library. "C.UTF-8" is built into the C library, so it is
// always there; should it be missing, the tables of the "C" locale still give ASCII rules.
locale_t Tables() {
  static const locale_t tables = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return l ? l : newlocale(LC_CTYPE_MASK, "C", locale_t(0));
  }();
  return tables;
}

using engine::Utf8::Next;

}  // namespace

size_t Unicode::FirstMalformed(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const size_t at = i;
    // A malformed sequence reads as U+FFFD and moves on by one byte; a real U+FFFD by three.
    if (Next(utf8, i) == kReplacement && i - at == 1) return at;
  }
  return std::string_view::npos;
}

std::u32string Unicode::ToCodePoints(std::string_view utf8) { return engine::Utf8::Decode(utf8); }

void Unicode::Append(std::string& out, char32_t cp) { engine::Utf8::Append(out, cp); }

std::string Unicode::FromCodePoints(std::u32string_view codePoints) { return engine::Utf8::Encode(codePoints); }

std::u16string Unicode::ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = Next(utf8, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return out;
}

std::string Unicode::FromUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      Append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
      ++i;
    } else {
      Append(out, u);  // a lone surrogate turns into U+FFFD there
    }
  }
  return out;
}

std::string Unicode::Sanitize(std::string_view utf8) { return FromCodePoints(ToCodePoints(utf8)); }

std::string Unicode::ToAscii(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = Next(utf8, i);
    out += cp < 0x80 ? char(cp) : '?';
  }
  return out;
}

size_t Unicode::Length(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++n) Next(utf8, i);
  return n;
}

char32_t Unicode::ToLower(char32_t c) { return char32_t(towlower_l(wint_t(c), Tables())); }
char32_t Unicode::ToUpper(char32_t c) { return char32_t(towupper_l(wint_t(c), Tables())); }

std::string Unicode::ToLower(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) Append(out, ToLower(Next(utf8, i)));
  return out;
}

std::string Unicode::ToUpper(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) Append(out, ToUpper(Next(utf8, i)));
  return out;
}

bool Unicode::IsLetter(char32_t c) { return iswalpha_l(wint_t(c), Tables()) != 0; }
bool Unicode::IsLower(char32_t c) { return iswlower_l(wint_t(c), Tables()) != 0; }
bool Unicode::IsUpper(char32_t c) { return iswupper_l(wint_t(c), Tables()) != 0; }
bool Unicode::IsWhiteSpace(char32_t c) {
  // No-break spaces count as white space too, as they do for the platform's text tests.
  return iswspace_l(wint_t(c), Tables()) != 0 || c == 0xA0 || c == 0x2007 || c == 0x202F || c == 0x85;
}

bool Unicode::IsBlank(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();)
    if (!IsWhiteSpace(Next(utf8, i))) return false;
  return true;
}

bool Unicode::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (ToUpper(Next(a, i)) != ToUpper(Next(b, j))) return false;
  return i == a.size() && j == b.size();
}

}  // namespace VantrelGames
