/*
 * Checks a set of string helpers: validation, number extraction, display forms, list and cookie
 * splitting, compression, enum parsing and fuzzy comparison. The helpers report bad input in
 * different ways, and the tests fix which one applies: some return false or an empty optional,
 * some throw, and some log and return a default. Tests of the logging helpers hold a log capture
 * for their whole body, so they can also check that success logs nothing. Non-ASCII texts are
 * written as UTF-8 bytes to check that characters are handled whole.
 */
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/text/StringExtensions.h"
#include "framework/text/Unicode.h"
#include "support/LogCapture.h"

namespace strtest {

// The values are separate bits, so members can be combined without clashing: Red with Blue is 1 +
// 4 = 5.
enum class Colour { None = 0, Red = 1, Green = 2, Blue = 4 };
constexpr auto JsonEnumNames(Colour) {
  return std::array{std::pair{Colour::None, std::string_view("None")}, std::pair{Colour::Red, std::string_view("Red")},
                    std::pair{Colour::Green, std::string_view("Green")},
                    std::pair{Colour::Blue, std::string_view("Blue")}};
}

}  // namespace strtest

namespace {

using strtest::Colour;
using VantrelGames::NumberFormatException;
using VantrelGames::StringExtensions;
using VantrelGames::Unicode;

// Null and empty count alike, but a single space is content.
TEST(StringExtensions, IsNullOrEmpty) {
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::optional<std::string>{}));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::optional<std::string>{""}));
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
  // The cast gives the null pointer a definite type, so the overload for C strings is chosen.
  EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
  EXPECT_FALSE(StringExtensions::IsNullOrEmpty(std::optional<std::string>{" "}));
}

// The part before the @ may not begin or end with a dot or hold two in a row, and the domain needs
// a dot. A final label of five letters is refused. Unlike the number check below, a trailing
// newline is refused too.
TEST(StringExtensions, IsEmail) {
  const std::pair<const char*, bool> cases[] = {
      {"first.last+promo@mail.example.in", true},
      {"user@192.168.0.1", true},
      {"o'brien_{x}@example.com", true},
      {"\xE7\x94\xA8\xE6\x88\xB7@example.com", true},  // word characters of any script
      {"user@localhost", false},
      {"user@@example.com", false},
      {".user@example.com", false},
      {"user.@example.com", false},
      {"us..er@example.com", false},
      {"user@example.abcde", false},
      {"user@example.com\n", false},
      {"", false},
      {"user@exa mple.com", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StringExtensions::IsEmail(text), expected) << text;
}

// Empty text passes, so a caller that needs at least one digit must test for that separately. One
// trailing newline is tolerated, but not two, and signs and spaces fail.
TEST(StringExtensions, IsNumber) {
  const std::pair<const char*, bool> cases[] = {
      {"", true}, {"0123", true}, {"123\n", true}, {"12a", false}, {"-5", false}, {"12\n\n", false}, {" 1", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StringExtensions::IsNumber(text), expected) << text;
}

// Failure returns 0, the same as a text that really holds 0; only the log tells them apart.
TEST(StringExtensions, ExtractNumberTakesTheFirstRunOfDigitsAndLogsFailures) {
  testsupport::LogCapture logs;
  EXPECT_EQ(StringExtensions::ExtractNumber("Table 42 seat 7"), 42);
  EXPECT_EQ(StringExtensions::ExtractNumber("007"), 7);
  // This must come before the failing calls, since the capture keeps collecting entries.
  EXPECT_EQ(logs.Entries().size(), 0u);

  EXPECT_EQ(StringExtensions::ExtractNumber("no digits"), 0);
  EXPECT_TRUE(logs.Contains("Failed to extract number from string : no digits", engine::LogKind::Exception));
  // The digits exceed the Int32 maximum of 2147483647, and the result is 0 rather than the nearest
  // limit.
  EXPECT_EQ(StringExtensions::ExtractNumber("id 99999999999"), 0);
  EXPECT_TRUE(logs.Contains("too large or too small for an Int32", engine::LogKind::Exception));
}

TEST(StringExtensions, IsInComparesExactly) {
  const std::vector<std::string> values{"Alpha", "beta"};
  EXPECT_TRUE(StringExtensions::IsIn("beta", values));
  EXPECT_FALSE(StringExtensions::IsIn("alpha", values));
  EXPECT_FALSE(StringExtensions::IsIn("x", {}));
}

TEST(StringExtensions, DisplayForms) {
  // Zeros are removed only after a decimal point, and the point goes too once nothing follows it.
  // So 2.0 becomes 2, while 100 keeps its zeros and 10.010 loses just the last one.
  const std::pair<const char*, const char*> strip[] = {
      {"1.50", "1.5"}, {"2.0", "2"}, {"100.0", "100"}, {"100", "100"}, {"0.0", "0"}, {"10.010", "10.01"},
  };
  for (const auto& [in, out] : strip) EXPECT_EQ(StringExtensions::StripDecimalPoints(in), out) << in;

  // The limit counts the characters kept, not the dots, so this result is six characters long. A
  // text exactly at the limit, as in the next check, is left alone.
  EXPECT_EQ(StringExtensions::Ellipsis("abcdef", 3), "abc...");
  EXPECT_EQ(StringExtensions::Ellipsis("abc", 3), "abc");
  EXPECT_EQ(StringExtensions::Ellipsis("h\xC3\xA9llo", 2), "h\xC3\xA9...");  // never cuts a character
  EXPECT_THROW(StringExtensions::Ellipsis("abc", -1), std::invalid_argument);

  // Letters after the first of a word are lowered. A hyphen starts a new word but an apostrophe
  // does not.
  const std::pair<const char*, const char*> title[] = {
      {"jOHN sMITH", "John Smith"},
      {"o'neil", "O'neil"},
      {"mary-jane", "Mary-Jane"},
      {"\xC3\xA9LAN vital", "\xC3\x89lan Vital"},
      {"", ""},
  };
  for (const auto& [in, out] : title) EXPECT_EQ(StringExtensions::ToTitleCase(in), out) << in;

  EXPECT_EQ(StringExtensions::FirstCharToUpper("abc"), "Abc");
  EXPECT_EQ(StringExtensions::FirstCharToUpper("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
  // A plain try block is used because the message is checked as well as the exception type.
  try {
    StringExtensions::FirstCharToUpper("");
    FAIL() << "the empty text must be refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "input cannot be empty");
  }

  // The result is whatever follows the last slash, so a query string stays attached and a trailing
  // slash gives empty text.
  EXPECT_EQ(StringExtensions::FileNameFromURL("https://cdn/a/b.png?v=1"), "b.png?v=1");
  EXPECT_EQ(StringExtensions::FileNameFromURL("b.png"), "b.png");
  EXPECT_EQ(StringExtensions::FileNameFromURL("a/b/"), "");
}

// The first occurrence of each character is kept in its place, so banana leaves b, a, n.
TEST(StringExtensions, DuplicateCharacters) {
  EXPECT_EQ(StringExtensions::RemoveDuplicateCharacters("banana"), "ban");
  EXPECT_EQ(StringExtensions::RemoveDuplicateCharacters(""), "");
  EXPECT_EQ(StringExtensions::RemoveDuplicateCharacters("\xC3\xA9\xC3\xA9x"), "\xC3\xA9x");
  EXPECT_TRUE(StringExtensions::ContainsDuplicateCharacters("banana"));
  EXPECT_FALSE(StringExtensions::ContainsDuplicateCharacters("abc"));
  EXPECT_FALSE(StringExtensions::ContainsDuplicateCharacters(""));
}

// The order is random, so sorted code points are compared instead. The text mixes characters of
// one, two and four bytes, and splitting one of them would change the code points.
TEST(StringExtensions, ShuffleKeepsTheCharacters) {
  const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z-12";
  std::u32string expected = Unicode::ToCodePoints(text);
  std::sort(expected.begin(), expected.end());
  for (int i = 0; i < 20; ++i) {
    std::u32string got = Unicode::ToCodePoints(StringExtensions::Shuffle(text));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
  }
  EXPECT_EQ(StringExtensions::Shuffle(""), "");
  EXPECT_EQ(StringExtensions::Shuffle("x"), "x");
}

// Empty text gives no list at all, while an empty item inside a list throws. Spaces around a
// number are accepted. A number too large for 32 bits raises a different exception from one that
// cannot be read.
TEST(StringExtensions, NumberLists) {
  EXPECT_EQ(StringExtensions::ToIntArray("1,2,3"), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(StringExtensions::ToIntArray(" 4 ; -5", ';'), (std::vector<int32_t>{4, -5}));
  EXPECT_EQ(StringExtensions::ToIntArray(""), std::nullopt);
  EXPECT_THROW(StringExtensions::ToIntArray("1,,2"), NumberFormatException);
  EXPECT_THROW(StringExtensions::ToIntArray("1,x"), NumberFormatException);
  EXPECT_THROW(StringExtensions::ToIntArray("99999999999"), std::out_of_range);
  EXPECT_EQ(StringExtensions::ToIntFloat("1.5,-2"), (std::vector<float>{1.5f, -2.0f}));
  EXPECT_EQ(StringExtensions::ToIntFloat(""), std::nullopt);
}

TEST(StringExtensions, ZipAndUnzipRoundTrip) {
  std::string large;
  // Builds nearly 98,000 bytes of varied but repeatable digits, beginning 0,7919,5831, so a long
  // text is covered without random data.
  for (int i = 0; i < 20000; ++i) large += std::to_string(i * 7919 % 10007) + ",";
  for (const std::string& text : {std::string(), std::string("hello"), std::string("h\xC3\xA9llo \xE2\x9C\x93 \xF0\x9F\x98\x80"), large}) {
    const std::vector<uint8_t> packed = StringExtensions::Zip(text);
    // Stops the test before the two header bytes are read from a vector too short to hold them.
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1F);  // GZip magic
    EXPECT_EQ(packed[1], 0x8B);
    EXPECT_EQ(StringExtensions::Unzip(packed), text);
  }
}

TEST(StringExtensions, UnzipRefusesWhatIsNoGZipStream) {
  EXPECT_THROW(StringExtensions::Unzip({}), std::runtime_error);
  EXPECT_THROW(StringExtensions::Unzip({1, 2, 3}), std::runtime_error);
  std::vector<uint8_t> cut = StringExtensions::Zip("some text that is long enough to be cut short");
  // Half the stream lacks the closing checksum and length, so the reader must notice the missing
  // end instead of returning partial text.
  cut.resize(cut.size() / 2);
  EXPECT_THROW(StringExtensions::Unzip(cut), std::runtime_error);

  // GZip allows several streams back to back, and their contents must come out joined, not just
  // the first.
  std::vector<uint8_t> two = StringExtensions::Zip("ab");
  const std::vector<uint8_t> second = StringExtensions::Zip("cd");
  two.insert(two.end(), second.begin(), second.end());
  EXPECT_EQ(StringExtensions::Unzip(two), "abcd");
}

// Each part is trimmed as a whole and then split at the equals sign, so spaces around that sign
// survive in the last pair. Parts without exactly one equals sign, such as c and t=x==, are
// dropped. The first of two equal keys wins, so a stays 1.
TEST(StringExtensions, SplitCookie) {
  const auto pairs = StringExtensions::SplitCookie("a=1; b=2;c;; t=x==; a=3; k = v ");
  std::vector<std::pair<std::string, std::string>> got(pairs.begin(), pairs.end());
  const std::vector<std::pair<std::string, std::string>> expected{{"a", "1"}, {"b", "2"}, {"k ", " v"}};
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(StringExtensions::SplitCookie("").empty());
}

// Accepts a name, a number or a comma-separated list whose values are combined, even if the sum is
// no declared member. Case matters, so green fails. Failure gives None, which a caller cannot tell
// from a parsed None except through the log.
TEST(StringExtensions, ToEnum) {
  testsupport::LogCapture logs;
  EXPECT_EQ(StringExtensions::ToEnum<Colour>("Green"), Colour::Green);
  EXPECT_EQ(StringExtensions::ToEnum<Colour>(" Blue "), Colour::Blue);
  EXPECT_EQ(StringExtensions::ToEnum<Colour>("4"), Colour::Blue);
  EXPECT_EQ(StringExtensions::ToEnum<Colour>("Red, Blue"), Colour(5));
  EXPECT_EQ(logs.Entries().size(), 0u);

  for (const char* bad : {"green", "", "Purple", "Red,", "1.5"}) {
    // Without this, a message left from an earlier row could satisfy the check for this one.
    logs.Clear();
    EXPECT_EQ(StringExtensions::ToEnum<Colour>(bad), Colour::None) << bad;
    EXPECT_TRUE(logs.Contains(std::string("Failed to parse ") + bad + " to type strtest::Colour", engine::LogKind::Error))
        << bad;
  }
}

struct FuzzyCase {
  const char* a;
  const char* b;
  bool caseSensitive;
  bool expected;
};

// With the default threshold, one edit in five letters passes and two fail. An empty text must
// fail although its distance is -1, which is numerically below 1.
TEST(StringExtensions, FuzzyEqualsLD) {
  const FuzzyCase cases[] = {
      {"Rahul", "Rahul", false, true},
      {"Rahul", "Rahol", false, true},   // distance 1
      {"Rahul", "Rehol", false, false},  // distance 2
      {"Hello", "hello", false, true},   // equal ignoring case
      {"Hello", "hello", true, true},    // distance 1 with case
      {"abc", "", false, false},         // no distance for an empty text
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringExtensions::FuzzyEqualsLD(c.a, c.b, c.caseSensitive), c.expected) << c.a << " / " << c.b;
  // The last argument sets how alike the texts must be: 0.9 refuses the single edit that the
  // default accepts.
  EXPECT_FALSE(StringExtensions::FuzzyEqualsLD("Rahul", "Rahol", false, 0.9));
}

// An exact prefix passes at once. Otherwise strB is cut to the length of strA and the two are
// compared, but strA is never cut. So hello against hxllo is one edit, while hello world against
// hxllo is one edit plus six extra characters and fails.
TEST(StringExtensions, FuzzyStartsWithLD) {
  const FuzzyCase cases[] = {
      {"hello world", "hello", false, true},
      {"hello world", "HELLO", false, true},
      {"hello", "hxllo world", false, true},   // against hxllo, the first five characters
      {"hello world", "hxllo", false, false},  // the rest of strA counts too
      {"hello world", "HELLO", true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringExtensions::FuzzyStartsWithLD(c.a, c.b, c.caseSensitive), c.expected) << c.a << " / " << c.b;
}

}  // namespace
