/*
 * Checks how NumberFormat turns numbers into text and text into numbers, with one literal
 * expectation per input. The first half goes from custom patterns through one-letter standard
 * patterns to the default text used without a pattern. The second half parses integers and
 * floating-point numbers, where the TryParse forms answer false and the Parse forms throw. The
 * calls are static and the cases do not build on each other, so they can be reordered or extended
 * freely.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/NumberFormat.h"

namespace {

using VantrelGames::NumberFormat;
using VantrelGames::NumberFormatException;

struct DoubleCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(NumberFormat, CustomPatternsOnDoubles) {
  // A 0 forces a digit and a # shows one only when needed, which is why zero with "#" gives an
  // empty text. The double nearest to 2.675 lies slightly below it, so rounding its exact value
  // would give 2.67; going through 15 digits first restores the tie and yields 2.68.
  const DoubleCase cases[] = {
      {2.0, "0.##", "2"},
      {2.5, "0.##", "2.5"},
      {2.456, "0.##", "2.46"},
      {2.675, "0.00", "2.68"},  // the platform's 15 digits, then half away from zero
      {-2.5, "0.0", "-2.5"},
      {-0.004, "0.00", "0.00"},  // rounds to zero: no sign
      {0.5, "0", "1"},
      {-0.5, "0", "-1"},
      {2.0, "0.", "2"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {1234.0, "#,##0", "1,234"},
      {999.0, "#,##0", "999"},
      {0.0, "#", ""},
      {0.5, "#.##", ".5"},
      {0.5, ".00", ".50"},
      {2.5, ".00", "2.50"},
      {12345.678, "00000000", "00012346"},
      {1500000.0, "#,##0,,", "2"},
      {0.256, "0%", "26%"},
      {5.0, "'#'0", "#5"},
      {5.0, "\\#0", "#5"},
      {5.0, "0 pts", "5 pts"},
      {-5.0, "0;(0)", "(5)"},
      {0.0, "0;(0);zero", "zero"},
      {5.0, "0;(0);zero", "5"},
      {99.999, "0.00", "100.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(NumberFormat, StandardPatterns) {
  EXPECT_EQ(NumberFormat::Format(5, "D2"), "05");
  // The number after D is a minimum count of digits that excludes the sign, hence three digits
  // after the minus. Longer numbers are not cut, as the next line shows.
  EXPECT_EQ(NumberFormat::Format(-5, "D3"), "-005");
  EXPECT_EQ(NumberFormat::Format(123, "D2"), "123");
  EXPECT_EQ(NumberFormat::Format(int64_t(1234567), "N0"), "1,234,567");
  // A tie that tells the rounding rules apart: rounding to the even neighbour would give 1,234.
  EXPECT_EQ(NumberFormat::Format(1234.5, "N0"), "1,235");
  EXPECT_EQ(NumberFormat::Format(-1234.567, "N2"), "-1,234.57");
  EXPECT_EQ(NumberFormat::Format(1234.5, "n"), "1,234.50");
  EXPECT_EQ(NumberFormat::Format(2.0, "F2"), "2.00");
  EXPECT_EQ(NumberFormat::Format(2.345f, "F1"), "2.3");
  EXPECT_EQ(NumberFormat::Format(7, "F"), "7.00");
  EXPECT_EQ(NumberFormat::Format(123.456, "G"), "123.456");
  // For G the number counts significant digits, not decimals, so four digits leave only one after
  // the point.
  EXPECT_EQ(NumberFormat::Format(123.456, "G4"), "123.5");
  // The largest uint64; a detour through double would end in 616 instead of 615.
  EXPECT_EQ(NumberFormat::Format(uint64_t(18446744073709551615ull), "N0"), "18,446,744,073,709,551,615");
  // The positive counterpart does not fit int64, so the digits cannot be obtained by simply
  // negating the value.
  EXPECT_EQ(NumberFormat::Format(std::numeric_limits<int64_t>::min(), "D"), "-9223372036854775808");
}

TEST(NumberFormat, UnreadablePatternsThrow) {
  // Exponent patterns are refused here, and the fallback test for FloatExtensions relies on
  // "0.0E+0" being one of them.
  for (const char* pattern : {"X2", "Q", "0.0E+0", "0'unterminated"})
    EXPECT_THROW(NumberFormat::Format(1.5, pattern), NumberFormatException) << pattern;
  EXPECT_THROW(NumberFormat::Format(1.5, "D2"), NumberFormatException);  // D is for integers
}

TEST(NumberFormat, DefaultTexts) {
  EXPECT_EQ(NumberFormat::ToText(2.0), "2");
  EXPECT_EQ(NumberFormat::ToText(0.1), "0.1");
  // Default texts carry as many digits as are needed to read the same double back, 17 in this
  // case.
  EXPECT_EQ(NumberFormat::ToText(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(NumberFormat::ToText(-2.5), "-2.5");
  EXPECT_EQ(NumberFormat::ToText(1e14), "100000000000000");
  // Doubles switch to scientific form at 1E+15 and floats already at 1E+07. At the small end
  // 0.0001 is still plain and 0.00001 is not. The exponent has a sign and at least two digits.
  EXPECT_EQ(NumberFormat::ToText(1e15), "1E+15");
  EXPECT_EQ(NumberFormat::ToText(123456789012345680.0), "1.2345678901234568E+17");
  EXPECT_EQ(NumberFormat::ToText(0.0001), "0.0001");
  EXPECT_EQ(NumberFormat::ToText(0.00001), "1E-05");
  EXPECT_EQ(NumberFormat::ToText(std::nan("")), "NaN");
  EXPECT_EQ(NumberFormat::ToText(-std::numeric_limits<double>::infinity()), "-Infinity");
  EXPECT_EQ(NumberFormat::ToText(3.14159f), "3.14159");
  EXPECT_EQ(NumberFormat::ToText(0.1f), "0.1");
  EXPECT_EQ(NumberFormat::ToText(1234567.0f), "1234567");
  EXPECT_EQ(NumberFormat::ToText(1e7f), "1E+07");
  EXPECT_EQ(NumberFormat::ToText(true), "True");
  EXPECT_EQ(NumberFormat::ToText(int64_t(-42)), "-42");
}

TEST(NumberFormat, ParsesIntegers) {
  int32_t v = 0;
  EXPECT_TRUE(NumberFormat::TryParseInt32(" 42 ", v));
  EXPECT_EQ(v, 42);
  EXPECT_TRUE(NumberFormat::TryParseInt32("+7", v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(NumberFormat::TryParseInt32("-2147483648", v));
  EXPECT_EQ(v, std::numeric_limits<int32_t>::min());
  // Inner spaces, fractions, a lone sign and digits outside ASCII are refused, although spaces
  // around the number are allowed.
  for (const char* bad : {"", " ", "1.5", "1 2", "12a", "-", "\xD9\xA4"})
    EXPECT_FALSE(NumberFormat::TryParseInt32(bad, v)) << bad;
  // Well formed but one above the int32 maximum, so it raises a different exception than text that
  // is no number at all.
  EXPECT_THROW(NumberFormat::ParseInt32("2147483648"), std::out_of_range);
  EXPECT_THROW(NumberFormat::ParseInt32("x"), NumberFormatException);
}

TEST(NumberFormat, ParsesFloatingPointNumbers) {
  const std::pair<const char*, double> good[] = {
      {"1,234.5", 1234.5}, {" 1e3 ", 1000.0}, {".5", 0.5}, {"5.", 5.0}, {"-0.25", -0.25}, {"+2", 2.0}, {"1e-400", 0.0},
  };
  for (const auto& [text, expected] : good) EXPECT_DOUBLE_EQ(NumberFormat::ParseDouble(text), expected) << text;
  // Too large a magnitude becomes infinity instead of an exception, unlike ParseInt32. The JSON
  // reader, by contrast, refuses 1e400.
  EXPECT_TRUE(std::isinf(NumberFormat::ParseDouble("1e400")));
  EXPECT_TRUE(std::isnan(NumberFormat::ParseDouble("NaN")));
  EXPECT_EQ(NumberFormat::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  double v = 0;
  // Commas are accepted between digits, as in "1,234.5", but not in front of the first one.
  for (const char* bad : {"", "abc", "1e", ",5", "1.2.3", "0x10", "12 a"})
    EXPECT_FALSE(NumberFormat::TryParseDouble(bad, v)) << bad;
  EXPECT_FLOAT_EQ(NumberFormat::ParseFloat("2.5"), 2.5f);
}

}  // namespace
