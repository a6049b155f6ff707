/*
 * Checks how UTF-8 text is cleaned, turned into UTF-16 and back, case-mapped, classified and
 * counted. Non-ASCII input is spelled as byte escapes, so the cases do not depend on the encoding
 * of this source.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/text/Unicode.h"

namespace {

using VantrelGames::Unicode;

TEST(Unicode, MalformedUtf8ReadsAsReplacementCharacters) {
  // One literal is split after \xFF because the b that follows is a hex digit and would be read
  // into the escape.
  const std::pair<std::string, std::string> cases[] = {
      {"ok", "ok"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes kept whole
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},        // a stray byte
      {"\xC3", "\xEF\xBF\xBD"},                  // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // over-long form
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Unicode::Sanitize(in), out);
}

TEST(Unicode, Utf16RoundTripAndLoneSurrogates) {
  const std::string text = "h\xC3\xA9 \xF0\x9F\x98\x80";
  const std::u16string units = Unicode::ToUtf16(text);
  EXPECT_EQ(units.size(), 5u);  // the emoji takes two units
  EXPECT_EQ(Unicode::FromUtf16(units), text);
  EXPECT_EQ(Unicode::FromUtf16(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Unicode, CaseAndClasses) {
  EXPECT_EQ(Unicode::ToUpper("stra\xC3\x9F" "e \xD0\xB6"), "STRA\xC3\x9F" "E \xD0\x96");
  EXPECT_EQ(Unicode::ToLower("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
  EXPECT_TRUE(Unicode::IsBlank(" \t\n\xC2\xA0"));
  EXPECT_FALSE(Unicode::IsBlank(" x "));
  // Counted by code point, not by byte: the 1-, 2- and 4-byte characters make a length of 3.
  EXPECT_EQ(Unicode::ToAscii("a\xC3\xA9\xF0\x9F\x98\x80"), "a??");
  EXPECT_EQ(Unicode::Length("a\xC3\xA9\xF0\x9F\x98\x80"), 3u);
}

}  // namespace
