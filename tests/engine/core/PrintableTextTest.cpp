/*
 * Runs a table of strings through PrintableText and HasControlBytes, comparing the shown text and
 * the control-byte verdict for each row.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/PrintableText.h"

namespace {

TEST(PrintableText, ControlBytesBecomeEscapesAndOtherBytesStay) {
  const struct {
    std::string text;
    // Counts input characters before escaping: "ab\ncd" cut at 3 keeps a, b and the newline, which
    // alone grows to four characters, then gains "...". Text of exactly max length gets no dots.
    size_t max;
    std::string shown;
    bool hasControl;
  } cases[] = {
      {"plain text", std::string::npos, "plain text", false},
      {"a\tb\r\nc", std::string::npos, "a\\x09b\\x0d\\x0ac", true},
      {"\x1b[2J\x07", std::string::npos, "\\x1b[2J\\x07", true},
      {std::string("nul\0end", 7), std::string::npos, "nul\\x00end", true},
      {"del\x7f", std::string::npos, "del\\x7f", true},
      {"न a\\x41", std::string::npos, "न a\\x41", false},  // UTF-8 and a backslash as they are
      {"abcdef", 3, "abc...", false},
      {"ab\ncd", 3, "ab\\x0a...", true},
      {"abc", 3, "abc", false},
      {"", std::string::npos, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(engine::PrintableText(c.text, c.max), c.shown);
    EXPECT_EQ(engine::HasControlBytes(c.text), c.hasControl);
  }
}

}  // namespace
