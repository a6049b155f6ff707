/*
 * Checks the text helpers for float, double and int, along with interpolation and a range test.
 * Two ways of shortening a number run side by side: the pattern helpers round, while
 * FormatUptoDecimalPlaces cuts digits off. When a pattern or a place count cannot be used, the
 * helpers return the number's default text and log an Exception entry instead of throwing, so
 * those tests set up a LogCapture before the call.
 */
#include <gtest/gtest.h>

#include "framework/core/NumericExtensions.h"
#include "support/LogCapture.h"

namespace {

using VantrelGames::DoubleExtensions;
using VantrelGames::FloatExtensions;
using VantrelGames::IntExtensions;

TEST(FloatExtensions, PatternTexts) {
  EXPECT_EQ(FloatExtensions::FormatUptoTwoDecimalPlaces(2.0f), "2");
  EXPECT_EQ(FloatExtensions::FormatUptoTwoDecimalPlaces(2.5f), "2.5");
  EXPECT_EQ(FloatExtensions::FormatUptoTwoDecimalPlaces(2.456f), "2.46");
  // 2.5, 2.25 and -1.125 are exact in binary, so these are true ties and show rounding away from
  // zero in both directions. Rounding to even would give 2, 2.2 and -1.12.
  EXPECT_EQ(FloatExtensions::FormatRegardingPattern(2.5f, "0"), "3");
  EXPECT_EQ(FloatExtensions::FormatRegardingPattern(2.25f, "0.#"), "2.3");
  EXPECT_EQ(FloatExtensions::FormatRegardingPattern(2.0f, "0.###"), "2");
  EXPECT_EQ(FloatExtensions::FormatRegardingPattern(-1.125f, "0.##"), "-1.13");
}

TEST(FloatExtensions, UnreadablePatternFallsBackToTheDefaultText) {
  testsupport::LogCapture logs;
  // The pattern is one NumberFormat refuses; the caller still gets a usable text, and the log
  // names the pattern.
  EXPECT_EQ(FloatExtensions::FormatRegardingPattern(1.5f, "0.0E+0"), "1.5");
  EXPECT_TRUE(logs.Contains("FloatExtensions::FormatRegardingPattern", engine::LogKind::Exception));
  EXPECT_TRUE(logs.Contains("pattern:0.0E+0"));
}

TEST(FloatExtensions, FormatUptoDecimalPlacesCutsInsteadOfRounding) {
  struct Case {
    float num;
    int places;
    const char* expected;
  };
  // Cutting goes toward zero, so 2.999 at two places is 2.99 where rounding would reach 3. Places
  // beyond the existing digits add no zeros, and -1 still yields the whole part.
  const Case cases[] = {
      {3.14159f, 2, "3.14"}, {2.999f, 2, "2.99"}, {2.5f, 0, "2"},   {1.999f, 1, "1.9"},
      {5.0f, 2, "5"},        {-3.14159f, 2, "-3.14"}, {1.5f, 9, "1.5"}, {3.14159f, -1, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatExtensions::FormatUptoDecimalPlaces(c.num, c.places), c.expected) << c.num;
}

TEST(FloatExtensions, FormatUptoDecimalPlacesLogsWhatItCannotCut) {
  testsupport::LogCapture logs;
  EXPECT_EQ(FloatExtensions::FormatUptoDecimalPlaces(3.14159f, -5), "3.14159");
  EXPECT_TRUE(logs.Contains(
      "FloatExtensions::FormatUptoDecimalPlaces:Failed to parse, num:3.14159, value:3.14159, decimalPlaces:-5\n",
      engine::LogKind::Exception));
  // Empties the capture so that the next check sees only what the double version logs.
  logs.Clear();
  EXPECT_EQ(DoubleExtensions::FormatUptoDecimalPlaces(1.5, -3), "1.5");
  EXPECT_TRUE(logs.Contains("DoubleExtensions::FormatUptoDecimalPlaces:Failed to parse", engine::LogKind::Exception));
}

TEST(DoubleExtensions, FormatUptoDecimalPlacesCutsTinyNumbersByValue) {
  // Their default text is scientific; the cut applies to the number, not to that text.
  EXPECT_EQ(DoubleExtensions::FormatUptoDecimalPlaces(0.00001234, 2), "0");
  // Cut to six places the value is 0.000012, which the default text then shows in scientific form.
  EXPECT_EQ(DoubleExtensions::FormatUptoDecimalPlaces(0.00001234, 6), "1.2E-05");
  // Nothing remains after the cut, and the minus sign must go with it.
  EXPECT_EQ(FloatExtensions::FormatUptoDecimalPlaces(-0.00005f, 4), "0");
}

TEST(FloatExtensions, LerpExtrapolates) {
  EXPECT_FLOAT_EQ(FloatExtensions::Lerp(0, 10, 0.25f), 2.5f);
  // The factor is not limited to 0..1: 1.5 goes half a span past the end, to 15. A caller that
  // must stay between the two ends has to limit the factor itself.
  EXPECT_FLOAT_EQ(FloatExtensions::Lerp(0, 10, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(FloatExtensions::Lerp(0, 10, -1.0f), -10.0f);
}

TEST(DoubleExtensions, MoneyTexts) {
  EXPECT_EQ(DoubleExtensions::FormatUpToTwoDecimalPlaces(2.0), "2.00");
  EXPECT_EQ(DoubleExtensions::FormatUpToTwoDecimalPlaces(2.456), "2.46");
  EXPECT_EQ(DoubleExtensions::FormatUpToTwoDecimalPlaces(-0.5), "-0.50");
  // Whole amounts lose their decimals, but any other amount here gets both places, so 100.5
  // becomes 100.50 and not 100.5.
  EXPECT_EQ(DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(100.0), "100");
  EXPECT_EQ(DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(100.5), "100.50");
  EXPECT_EQ(DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(99.5), "99.50");
  EXPECT_EQ(DoubleExtensions::FormatUptoDecimalPlaces(3.14159, 2), "3.14");
  EXPECT_EQ(DoubleExtensions::FormatUptoDecimalPlaces(2.999, 2), "2.99");
}

TEST(IntExtensions, Texts) {
  // The width is a minimum for the whole text including the sign. "-7" already has two characters,
  // so one zero goes in front of it, whereas the D3 pattern of NumberFormat counts digits only.
  // Longer numbers stay whole, and zero is padded like any other.
  const std::tuple<int, int, const char*> padded[] = {
      {7, 3, "007"}, {-7, 3, "0-7"}, {1234, 3, "1234"}, {5, 0, "5"}, {0, 2, "00"},
  };
  for (const auto& [n, width, expected] : padded) EXPECT_EQ(IntExtensions::ToString(n, width), expected);
  EXPECT_EQ(IntExtensions::ToUSNumber(1234567), "1,234,567");
  EXPECT_EQ(IntExtensions::ToUSNumber(-1234), "-1,234");
  EXPECT_EQ(IntExtensions::ToUSNumber(0), "0");
  // Both ends belong to the range, so 5 and 9 are inside 5..9 and 10 is the first value above it.
  EXPECT_TRUE(IntExtensions::IsInRange(5, 5, 9));
  EXPECT_TRUE(IntExtensions::IsInRange(9, 5, 9));
  EXPECT_FALSE(IntExtensions::IsInRange(10, 5, 9));
}

}  // namespace
