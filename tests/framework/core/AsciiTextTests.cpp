#include <string>

#include <gtest/gtest.h>

#include "framework/core/AsciiText.h"

namespace {

namespace AsciiText = VantrelGames::AsciiText;

TEST(AsciiText, ComparesLettersWithoutRegardToCaseAndEverythingElseExactly) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"DebugMask", "debugmask", true}, {"NaN", "nan", true}, {"", "", true},
      {"ab", "a", false},
      // Only A-Z fold: punctuation next to the letters in the code table stays apart.
      {"@[\\]^_", "`{|}~\x7F", false}, {"a_b", "A_B", true},
      // Bytes above 127 (UTF-8) are compared as they are.
      {"\xC3\x89", "\xC3\xA9", false}, {"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", true},
  };
  for (const Case& c : cases) EXPECT_EQ(AsciiText::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  EXPECT_EQ(AsciiText::ToLower("AuthToken-\xC3\x89"), "authtoken-\xC3\x89");
}

TEST(AsciiText, TrimsEveryBlankFromBothEnds) {
  EXPECT_EQ(AsciiText::Trim(" \t\n\v\f\r a b \r\n"), "a b");
  EXPECT_EQ(AsciiText::TrimStart("\r\n{ } "), "{ } ");
  EXPECT_EQ(AsciiText::Trim("\xC2\xA0x"), "\xC2\xA0x");  // a no-break space is no ASCII blank
  EXPECT_TRUE(AsciiText::IsBlank(""));
  EXPECT_TRUE(AsciiText::IsBlank(" \t\r\n"));
  EXPECT_FALSE(AsciiText::IsBlank(" x "));
}

}  // namespace
