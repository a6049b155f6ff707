#include "framework/text/Unicode.h"

#include <locale.h>
#include <wctype.h>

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

// Decodes one code point at `i`, advancing `i`; malformed input gives U+FFFD and skips one byte.
char32_t Next(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++i;
    return Unicode::kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return Unicode::kReplacement;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return Unicode::kReplacement;
  }
  i += extra + 1;
  return cp;
}

}  // namespace

size_t Unicode::FirstMalformed(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const size_t at = i;
    // A malformed sequence reads as U+FFFD and moves on by one byte; a real U+FFFD by three.
    if (Next(utf8, i) == kReplacement && i - at == 1) return at;
  }
  return std::string_view::npos;
}

std::u32string Unicode::ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out.push_back(Next(utf8, i));
  return out;
}

void Unicode::Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string Unicode::FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) Append(out, cp);
  return out;
}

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
