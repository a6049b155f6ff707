// The UTF-8 codec reads only well-formed UTF-8: every malformed byte becomes U+FFFD, and writing
// never produces a surrogate or a value past U+10FFFF.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string codePoints;
};

TEST(Utf8Test, DecodesWellFormedTextAndReplacesEachMalformedByte) {
  // Replacement goes byte by byte and not once per broken sequence, so the three bytes E0 80 80
  // give three U+FFFD. A valid byte after a broken lead is still read for itself: E2 followed by
  // "x" gives U+FFFD and then "x".
  const DecodeCase cases[] = {
      {"ascii", "ab", U"ab"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1", U"\u00E9\u20AC\U0001F0A1"},
      {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three-byte NUL", "\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four-byte", "\xF0\x82\x82\xAC", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded high surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"encoded low surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"stray continuation", "a\x80z", U"a\uFFFDz"},
      {"truncated at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
      {"cut by an ASCII byte", "\xE2x", U"\uFFFDx"},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.codePoints) << c.name;
}

TEST(Utf8Test, EncodesCodePointsAndReplacesThoseUtf8CannotHold) {
  EXPECT_EQ(Utf8::Encode(U"a\u00E9\u20AC\U0001F0A1"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1");
  // The first and last surrogates and the first value past U+10FFFF. They are given as numbers
  // because a string literal cannot name them with an escape. Each is written as EF BF BD, the
  // UTF-8 form of U+FFFD.
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0xDFFF, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
