/*
 * Pins the countdown texts made from seconds and spans, and the conversions between Unix times and
 * dates. The same duration goes through several formatters side by side, because they differ in
 * when days appear, which units are left out and how negative parts read. Conversions are also
 * checked just before the epoch, where cutting toward zero and rounding down give different
 * results. The last test fixes the clock and the zone, since it reads the current time.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/time/TimeUtilities.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"

namespace {

using VantrelGames::DateTime;
using VantrelGames::DateTimeKind;
using VantrelGames::TimeSpan;
using VantrelGames::TimeUtilities;
using namespace std::chrono_literals;

struct TimerCase {
  double secs;
  const char* timer;     // GetTimerString(double)
  const char* standard;  // GetStandardTimerString
  // Has no place for days: 90061 s (1 day 1:01:01) reads 01:01:01.
  const char* full;      // GetTimerStringFull
  const char* shortText; // GetTimerStringShort
  // Shows two neighbouring units without saying which: 01:02 is hours and minutes for 3725 s,
  // 02:05 is minutes and seconds for 125 s.
  const char* noAbbrev;  // GetTimerStringShortNoAbbreviations
};

// In the timer and short texts, units are chosen as if parts below zero were absent: -3725 s has
// parts of -1 h, -2 min and -5 s, yet shows its seconds alone as -05s.
TEST(TimeUtilitiesTest, CountdownTextsOfSeconds) {
  const TimerCase cases[] = {
      {0, "00s", "00:00:00", "00:00:00", "00s", "00:00"},
      {5, "05s", "00:00:05", "00:00:05", "05s", "00:05"},
      {59, "59s", "00:00:59", "00:00:59", "59s", "00:59"},
      {120, "02m:00s", "00:02:00", "00:02:00", "02m", "02:00"},
      {125, "02m:05s", "00:02:05", "00:02:05", "02m:05s", "02:05"},
      {3600, "01h:00m:00s", "01:00:00", "01:00:00", "01h", "01:00"},
      {3660, "01h:01m:00s", "01:01:00", "01:01:00", "01h 01m", "01:01"},
      {3725, "01h:02m:05s", "01:02:05", "01:02:05", "01h 02m", "01:02"},
      {86400, "1d 0h 0m", "1d 0h 0m", "00:00:00", "1d 0h", "1:0"},
      {90061, "1d 1h 1m", "1d 1h 1m", "01:01:01", "1d 1h", "1:1"},
      {12 * 86400 + 23 * 3600 + 59 * 60 + 59, "12d 23h 59m", "12d 23h 59m", "23:59:59", "12d 23h", "12:23"},
      // Taken to the nearest millisecond first.
      {59.9996, "01m:00s", "00:01:00", "00:01:00", "01m", "01:00"},
      {59.9994, "59s", "00:00:59", "00:00:59", "59s", "00:59"},
      // Negative durations have components of zero or below.
      {-65, "-05s", "00:-01:-05", "00:-01:-05", "-05s", "-01:-05"},
      {-3725, "-05s", "-01:-02:-05", "-01:-02:-05", "-05s", "-02:-05"},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.secs);
    EXPECT_EQ(TimeUtilities::GetTimerString(c.secs), c.timer);
    EXPECT_EQ(TimeUtilities::GetStandardTimerString(c.secs), c.standard);
    EXPECT_EQ(TimeUtilities::GetTimerStringFull(c.secs), c.full);
    EXPECT_EQ(TimeUtilities::GetTimerStringShort(c.secs), c.shortText);
    EXPECT_EQ(TimeUtilities::GetTimerStringShortNoAbbreviations(c.secs), c.noAbbrev);
  }
}

TEST(TimeUtilitiesTest, CountdownTextsOfWholeSecondsAndSpans) {
  const struct {
    int64_t secs;
    const char* withoutSeconds;  // GetTimerStringShortWithoutSeconds
    const char* clock;           // GetTimerString(int)
    const char* span;            // GetTimerString(TimeSpan)
  } cases[] = {
      {0, "00m", "00:00:00", "00s"},
      {59, "00m", "00:00:59", "59s"},
      {125, "02m", "00:02:05", "02m:05s"},
      {3600, "01h", "01:00:00", "01h 00m"},
      {3725, "01h 02m", "01:02:05", "01h 02m"},
      {90061, "1d 1h", "01:01:01", "1d 1h 1m"},
      {-65, "-01m", "00:-01:-05", "-05s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secs);
    EXPECT_EQ(TimeUtilities::GetTimerStringShortWithoutSeconds(c.secs), c.withoutSeconds);
    // The cast picks the whole-second overload; as a double, 125 would give 02m:05s instead of
    // 00:02:05.
    EXPECT_EQ(TimeUtilities::GetTimerString(int32_t(c.secs)), c.clock);
    EXPECT_EQ(TimeUtilities::GetTimerString(TimeSpan(std::chrono::seconds(c.secs))), c.span);
  }
  // 1.5 s shows as 01s: the half second is cut, not rounded.
  EXPECT_EQ(TimeUtilities::GetTimerString(TimeSpan(1500ms)), "01s");
}

TEST(TimeUtilitiesTest, SecondsThatAreNoDurationFailToTheCaller) {
  EXPECT_THROW(TimeUtilities::GetTimerString(std::nan("")), std::invalid_argument);
  EXPECT_THROW(TimeUtilities::GetTimerString(1e300), std::out_of_range);
  // Infinity counts as out of range, while NaN is an invalid argument.
  EXPECT_THROW(TimeUtilities::GetTimerStringShort(-std::numeric_limits<double>::infinity()), std::out_of_range);
}

TEST(TimeUtilitiesTest, UnixTimes) {
  const DateTime epoch = TimeUtilities::GetEpoch2DateTime(0);
  EXPECT_EQ(epoch, DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimeUtilities::GetEpoch2DateTime(1002.5), DateTime(1970, 1, 1, 0, 16, 42, 500));
  // Rounded to the nearest millisecond: 0.4 ms gives 0, and the half at 0.5 ms goes up to 1.
  EXPECT_EQ(TimeUtilities::GetEpoch2DateTime(0.0004), epoch);
  EXPECT_EQ(TimeUtilities::GetEpoch2DateTime(0.0005), epoch + 1ms);
  EXPECT_EQ(TimeUtilities::GetEpoch2DateTime(-1.5), DateTime(1969, 12, 31, 23, 59, 58, 500));

  const struct {
    DateTime date;
    int64_t seconds;
  } cuts[] = {
      {DateTime(1970, 1, 1, 0, 0, 1, 900), 1},
      {DateTime(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Local), 1},  // taken as it stands
      {DateTime(1969, 12, 31, 23, 59, 59, 500), 0},                  // cut toward zero
      {DateTime(1969, 12, 31, 23, 59, 58, 0), -2},
      {DateTime(2024, 1, 5, 9, 7, 3), 1704445623},
  };
  for (const auto& c : cuts) EXPECT_EQ(TimeUtilities::GetEpochTime(c.date), c.seconds) << c.seconds;

  // Month and day come without leading zeros, month first.
  EXPECT_EQ(TimeUtilities::GetEpoch2String(0), "1/1/1970");
  EXPECT_EQ(TimeUtilities::GetEpoch2String(1704445623), "1/5/2024");
  EXPECT_EQ(TimeUtilities::GetEpoch2TimeSpan(90), TimeSpan(90s));
  EXPECT_EQ(TimeUtilities::GetTimerString(DateTime(2024, 1, 5)), "Jan 5, 2024");
  EXPECT_EQ(TimeUtilities::GetTimerString(DateTime(1999, 12, 31, 23, 0, 0)), "Dec 31, 1999");

  EXPECT_FLOAT_EQ(TimeUtilities::SecondsToMinutes(119), 1.0f);
  EXPECT_FLOAT_EQ(TimeUtilities::SecondsToMinutes(120), 2.0f);
  // Whole minutes are cut toward zero: -119 / 60 gives -1, where rounding down would give -2.
  EXPECT_FLOAT_EQ(TimeUtilities::SecondsToMinutes(-119), -1.0f);
}

class TimeUtilitiesClockTest : public testsupport::EngineFixture {};

TEST_F(TimeUtilitiesClockTest, NowComesFromTheEngineClockAndLocalTimeFromTheDeviceZone) {
  testsupport::ScopedTimeZone zone("IST-5:30");
  Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(1704445623)));
  EXPECT_EQ(TimeUtilities::GetEpochTime(), 1704445623);
  Clock().Advance(2.5);
  // The clock now stands half a second past this value; the half is cut.
  EXPECT_EQ(TimeUtilities::GetEpochTime(), 1704445625);

  const DateTime local = TimeUtilities::GetEpoch2LocalDateTime(0);
  // Kind is checked on its own because dates of different kinds compare equal when their clock
  // values match.
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, DateTime(1970, 1, 1, 5, 30, 0));
  EXPECT_EQ(local.ToUniversalTime(), DateTime(1970, 1, 1, 0, 0, 0));
  // 09:07:03 UTC + 2.5 s + 5:30 for the zone = 14:37:05.5.
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 5, 14, 37, 5, 500));
}

}  // namespace
