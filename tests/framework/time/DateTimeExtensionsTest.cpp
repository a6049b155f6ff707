/*
 * Pins the English texts built from a date, the Unix times taken from it, the age in whole years
 * and the parsing of time texts. The first two tests need no engine, since they work on the given
 * date alone. Age and parsing without a date depend on today, so they run on a fixture that fixes
 * both the wall clock and the time zone. The chosen instant falls on different days in UTC and
 * locally, which makes a mix-up of the two show in the results.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "framework/time/DateTimeExtensions.h"
#include "framework/text/DateTimeFormat.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"

namespace {

using VantrelGames::DateTime;
using VantrelGames::DateTimeExtensions;
using VantrelGames::DateTimeFormatException;
using VantrelGames::DateTimeKind;

TEST(DateTimeExtensionsTest, NamesAndDateTexts) {
  const struct {
    DateTime date;
    const char* day;
    const char* shortest;
    const char* abbreviatedDay;
    const char* month;
    const char* abbreviatedMonth;
    const char* format;
    // FormatWithTime and FormatWithTime2 write the 24-hour clock without leading zeros, so seven
    // past nine reads 9:7.
    const char* withTime;
    const char* withTime2;
    const char* withMs;
    const char* withDate;
    const char* withDateAndYear;
    // The one text here on a 12-hour clock: 0:05 reads 12:05 AM, 12:30 reads 12:30 PM and 23:59
    // reads 11:59 PM.
    const char* withDateYearAndTime;
  } cases[] = {
      {DateTime(2024, 1, 5, 9, 7, 3, 42), "Friday", "Fr", "Fri", "January", "Jan", "Fri, Jan, 5", "Fri, Jan 5 9:7",
       "Jan 5, 2024 9:7", "2024-01-05 09:07:03.042", "5, Jan 2024", "Fri, Jan 5, 2024", "Fri, Jan 5, 2024, 09:07 AM"},
      {DateTime(2023, 12, 31, 23, 59, 0), "Sunday", "Su", "Sun", "December", "Dec", "Sun, Dec, 31", "Sun, Dec 31 23:59",
       "Dec 31, 2023 23:59", "2023-12-31 23:59:00.000", "31, Dec 2023", "Sun, Dec 31, 2023",
       "Sun, Dec 31, 2023, 11:59 PM"},
      {DateTime(2024, 2, 29, 0, 5, 0), "Thursday", "Th", "Thu", "February", "Feb", "Thu, Feb, 29", "Thu, Feb 29 0:5",
       "Feb 29, 2024 0:5", "2024-02-29 00:05:00.000", "29, Feb 2024", "Thu, Feb 29, 2024",
       "Thu, Feb 29, 2024, 12:05 AM"},
      {DateTime(1999, 9, 18, 12, 30, 59, 999), "Saturday", "Sa", "Sat", "September", "Sep", "Sat, Sep, 18",
       "Sat, Sep 18 12:30", "Sep 18, 1999 12:30", "1999-09-18 12:30:59.999", "18, Sep 1999", "Sat, Sep 18, 1999",
       "Sat, Sep 18, 1999, 12:30 PM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withMs);
    EXPECT_EQ(DateTimeExtensions::GetDayName(c.date), c.day);
    EXPECT_EQ(DateTimeExtensions::GetShortestDayName(c.date), c.shortest);
    EXPECT_EQ(DateTimeExtensions::GetAbbreviatedDayName(c.date), c.abbreviatedDay);
    EXPECT_EQ(DateTimeExtensions::GetMonthName(c.date), c.month);
    EXPECT_EQ(DateTimeExtensions::GetAbbreviatedMonthName(c.date), c.abbreviatedMonth);
    EXPECT_EQ(DateTimeExtensions::Format(c.date), c.format);
    EXPECT_EQ(DateTimeExtensions::FormatWithTime(c.date), c.withTime);
    EXPECT_EQ(DateTimeExtensions::FormatWithTime2(c.date), c.withTime2);
    EXPECT_EQ(DateTimeExtensions::FormatDateTimeWithMS(c.date), c.withMs);
    EXPECT_EQ(DateTimeExtensions::FormatWithDate(c.date), c.withDate);
    EXPECT_EQ(DateTimeExtensions::FormatWithDateAndYear(c.date), c.withDateAndYear);
    EXPECT_EQ(DateTimeExtensions::FormatWithDateYearAndTime(c.date), c.withDateYearAndTime);
  }
}

TEST(DateTimeExtensionsTest, UnixTimesOfADate) {
  EXPECT_EQ(DateTimeExtensions::GetEpochTime(DateTime(1970, 1, 1, 0, 0, 1, 900)), 1);
  EXPECT_EQ(DateTimeExtensions::GetEpochTimeInMilliseconds(DateTime(1970, 1, 1, 0, 0, 1, 900)), 1900);
  // Parts of a millisecond are cut: 1999 microseconds give 1, not 2.
  EXPECT_EQ(DateTimeExtensions::GetEpochTimeInMilliseconds(DateTime(1970, 1, 1) + std::chrono::microseconds(1999)), 1);
  EXPECT_EQ(DateTimeExtensions::GetEpochTimeInMilliseconds(DateTime(1969, 12, 31, 23, 59, 59, 999)), -1);
}

class DateTimeExtensionsClockTest : public testsupport::EngineFixture {
protected:
  // Local "today" is 10 March 2024 in a zone 5:30 ahead of UTC (the wall clock is 22:00 UTC of
  // the 9th).
  DateTimeExtensionsClockTest() : mZone("IST-5:30") {
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(1710021600)));
  }
  // In a POSIX zone text a minus sign means ahead of UTC, so 22:00 UTC plus 5:30 is 03:30 on the
  // 10th.
  testsupport::ScopedTimeZone mZone;
};

// For the 1924 birth, 23:00 UTC would be the 11th in the local zone; the expected 100 rather than
// 99 shows that no conversion takes place.
TEST_F(DateTimeExtensionsClockTest, AgeCountsWholeYearsToTodaysLocalDate) {
  const struct {
    DateTime birth;
    int age;
  } cases[] = {
      {DateTime(2004, 3, 11), 19},  // a day after today's date, 20 years ago
      {DateTime(2004, 3, 10), 20},
      {DateTime(2004, 3, 9), 20},
      {DateTime(2004, 2, 29), 20},
      {DateTime(2024, 3, 10), 0},
      {DateTime(2025, 3, 10), -1},
      {DateTime(1924, 3, 10, 23, 0, 0, 0, DateTimeKind::Utc), 100},  // the date alone counts
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeExtensions::GetAge(c.birth), c.age) << c.age;
}

TEST_F(DateTimeExtensionsClockTest, ToTimeReadsTheDefaultAndGivenPatterns) {
  // The default pattern has no date, so today's local date fills in: the 10th, though UTC is still
  // on the 9th.
  EXPECT_EQ(DateTimeExtensions::ToTime("10:30:15"), DateTime(2024, 3, 10, 10, 30, 15));
  EXPECT_EQ(DateTimeExtensions::ToTime("2024-01-05 09:07:03.5", "yyyy-MM-dd HH:mm:ss.f"),
            DateTime(2024, 1, 5, 9, 7, 3, 500));
  // A text must fit the whole pattern: missing seconds or other separators throw instead of giving
  // a partial time.
  EXPECT_THROW(DateTimeExtensions::ToTime("10:30"), DateTimeFormatException);
  EXPECT_THROW(DateTimeExtensions::ToTime("10.30.15"), DateTimeFormatException);
}

}  // namespace
