#pragma once
// Text is held as UTF-8 in std::string throughout the program. This is the one place that turns it
// into code points or UTF-16 units and back, and that knows the character classes and the letter
// case mapping (the client's one culture, en-US, whose case rules are the Unicode default ones).
// Malformed UTF-8 is read as U+FFFD, one per bad byte, as the platform's decoder does (the codec is
// the engine's, engine/ui/Utf8.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace VantrelGames {

class Unicode {
public:
  static constexpr char32_t kReplacement = engine::Utf8::kReplacement;

  static std::u32string ToCodePoints(std::string_view utf8);
  static std::string FromCodePoints(std::u32string_view codePoints);
  static void Append(std::string& utf8, char32_t codePoint);
  static std::u16string ToUtf16(std::string_view utf8);
  // A lone surrogate becomes U+FFFD.
  static std::string FromUtf16(std::u16string_view units);
  // The text with every malformed sequence replaced by U+FFFD (valid text comes back unchanged).
  static std::string Sanitize(std::string_view utf8);
  // Where the first malformed sequence (a stray byte, an overlong or truncated sequence, an encoded
  // surrogate, a value past U+10FFFF) starts; npos for valid UTF-8.
  static size_t FirstMalformed(std::string_view utf8);
  // The single-byte form: every character above 127 becomes a question mark.
  static std::string ToAscii(std::string_view utf8);
  // Number of characters (code points).
  static size_t Length(std::string_view utf8);

  static char32_t ToLower(char32_t c);
  static char32_t ToUpper(char32_t c);
  static std::string ToLower(std::string_view utf8);
  static std::string ToUpper(std::string_view utf8);
  static bool IsLetter(char32_t c);
  static bool IsLower(char32_t c);
  static bool IsUpper(char32_t c);
  static bool IsWhiteSpace(char32_t c);
  // True when the text is empty or holds only white space.
  static bool IsBlank(std::string_view utf8);
  // Ordinal comparison ignoring letter case.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace VantrelGames
