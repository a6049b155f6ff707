/*
 * Runs a date formatter, its exact-pattern parser and the calendar arithmetic beneath them against
 * tables of literal expected results. The formatting tests need no engine set up, while the
 * parsing tests use a fixture with a fixed clock and zone, because fields absent from a text may
 * be filled from the current date. Offsets and conversions depend on the process time zone, so
 * those tests set one before they convert or format anything.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "framework/text/DateTimeFormat.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"

namespace {

using VantrelGames::DateTime;
using VantrelGames::DateTimeFormat;
using VantrelGames::DateTimeFormatException;
using VantrelGames::DateTimeKind;
using namespace std::chrono_literals;

// Friday 5 January 2024, 09:07:03.042.
const DateTime kMorning(2024, 1, 5, 9, 7, 3, 42);
// Sunday 31 December 2023, 23:59:00.
const DateTime kEvening(2023, 12, 31, 23, 59, 0);

// A lone letter names a whole standard format, while a percent sign makes it a single custom
// field: d gives 1/5/2024 but %d gives 5. Capital F drops trailing zeros and, when nothing is
// left, the point as well, so 500 ms gives 03.5 and 0 ms gives 03. In the microsecond row, 0.042 s
// plus 0.123456 s is 0.165456 s, which seven digits show as 1654560.
TEST(DateTimeFormatTest, Patterns) {
  const struct {
    // A reference is enough here: brace initialization of the array extends the life of the
    // temporary dates to that of the array itself.
    const DateTime& date;
    const char* pattern;
    const char* text;
  } cases[] = {
      {kMorning, "yyyy-MM-dd HH:mm:ss.fff", "2024-01-05 09:07:03.042"},
      {kMorning, "dd-MM-yyyy_HH-mm-ss.fff", "05-01-2024_09-07-03.042"},
      {kMorning, "dd:MM:yy HH:mm:ss.fff", "05:01:24 09:07:03.042"},
      {kMorning, "yyyy-MM-dd HH:mm:ss.f", "2024-01-05 09:07:03.0"},
      {kMorning, "hh:mm tt", "09:07 AM"},
      {kMorning, "hh:mm:ss tt", "09:07:03 AM"},
      {kEvening, "hh:mm tt", "11:59 PM"},
      {kEvening, "h:m:s t", "11:59:0 P"},
      {DateTime(2024, 1, 5, 0, 30, 0), "hh:mm tt", "12:30 AM"},
      {DateTime(2024, 1, 5, 12, 0, 0), "hh:mm tt", "12:00 PM"},
      {kMorning, "d/M/y H:m", "5/1/24 9:7"},
      {DateTime(2009, 6, 1), "y yy yyy yyyy yyyyy", "9 09 2009 2009 02009"},
      {kMorning, "ddd dddd MMM MMMM", "Fri Friday Jan January"},
      {kEvening, "ddd dddd MMM MMMM", "Sun Sunday Dec December"},
      {kMorning, "ss.FFF", "03.042"},
      {DateTime(2024, 1, 5, 9, 7, 3, 500), "ss.FFF", "03.5"},
      {DateTime(2024, 1, 5, 9, 7, 3, 0), "ss.FFF", "03"},
      {kMorning + 123456us, "fffffff", "1654560"},
      {kMorning, "'at' HH\\h \"o'clock\"", "at 09h o'clock"},
      {kMorning, "%d", "5"},
      {kMorning, "%M", "1"},
      {kMorning, "g", "1/5/2024 9:07 AM"},
      {kMorning, "gg yyyy", "A.D. 2024"},
      {kMorning, "d", "1/5/2024"},
      {kMorning, "D", "Friday, January 5, 2024"},
      {kMorning, "t", "9:07 AM"},
      {kMorning, "T", "9:07:03 AM"},
      {kMorning, "f", "Friday, January 5, 2024 9:07 AM"},
      {kMorning, "G", "1/5/2024 9:07:03 AM"},
      {kMorning, "M", "January 5"},
      {kMorning, "Y", "January 2024"},
      {kMorning, "s", "2024-01-05T09:07:03"},
      {kMorning, "u", "2024-01-05 09:07:03Z"},
      {DateTime(2024, 1, 5, 9, 7, 3, 0, DateTimeKind::Utc), "K zzz", "Z +00:00"},
      {kMorning, "%K", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTimeFormat::Format(c.date, c.pattern), c.text) << c.pattern;
}

// POSIX zone strings count hours west of Greenwich as positive, so IST-5:30 lies at +05:30 and
// NST+3:30 at -03:30. The date stores no offset of its own: the same value prints a different one
// once the second zone is set. The short forms drop the minutes, so -03:30 becomes -3.
TEST(DateTimeFormatTest, OffsetsOfLocalDates) {
  testsupport::ScopedTimeZone zone("IST-5:30");
  const DateTime local(2024, 1, 5, 9, 7, 3, 0, DateTimeKind::Local);
  EXPECT_EQ(DateTimeFormat::Format(local, "z|zz|zzz|K"), "+5|+05|+05:30|+05:30");
  testsupport::ScopedTimeZone west("NST+3:30");
  EXPECT_EQ(DateTimeFormat::Format(local, "z|zz|zzz"), "-3|-03|-03:30");
}

// Each pattern breaks one rule: eight f where seven is the limit, an unclosed quote, a backslash
// or percent sign with nothing after it, a doubled percent sign, or a lone letter that names no
// standard format. K fails only when it stands alone, since %K is accepted above.
TEST(DateTimeFormatTest, PatternsItCannotReadFail) {
  for (const char* pattern : {"ffffffff", "'open", "HH\\", "%", "%%", "Q", "x", "K"})
    EXPECT_THROW(DateTimeFormat::Format(kMorning, pattern), DateTimeFormatException) << pattern;
}

class DateTimeParseTest : public testsupport::EngineFixture {
protected:
  // Local "now" is 10 March 2024, 12:00 UTC, in a UTC zone.
  DateTimeParseTest() : mZone("UTC0") {
    // Noon rather than midnight makes a leak visible: a missing hour must read as 0, and copying
    // the clock would give 12 instead.
    Clock().SetWall(std::chrono::system_clock::time_point(std::chrono::seconds(1710072000)));
  }
  // As a member it keeps the zone set through the whole test body, not just the constructor.
  testsupport::ScopedTimeZone mZone;
};

// When a date part is given, missing smaller fields become 1, so 2024 alone is 1 January. Missing
// time fields become 0. Two-digit years fall in different centuries: 24 is 2024 but 99 is 1999.
// With a day-half marker, 9 PM is 9 + 12 = 21, 12 AM is 0 and 12 PM stays 12. Month names and
// markers match in any case.
TEST_F(DateTimeParseTest, ReadsTextsInTheirExactPattern) {
  const struct {
    const char* text;
    const char* pattern;
    DateTime expected;
  } cases[] = {
      {"2024-01-05 09:07:03.5", "yyyy-MM-dd HH:mm:ss.f", DateTime(2024, 1, 5, 9, 7, 3, 500)},
      {"2024-01-05 09:07:03.042", "yyyy-MM-dd HH:mm:ss.fff", kMorning},
      {"05-01-2024_09-07-03.042", "dd-MM-yyyy_HH-mm-ss.fff", kMorning},
      {"10:30:15", "HH:mm:ss", DateTime(2024, 3, 10, 10, 30, 15)},  // no date part: today
      {"1:30:15", "H:mm:ss", DateTime(2024, 3, 10, 1, 30, 15)},
      {"09:07 PM", "hh:mm tt", DateTime(2024, 3, 10, 21, 7, 0)},
      {"12:15 AM", "hh:mm tt", DateTime(2024, 3, 10, 0, 15, 0)},
      {"12:15 pm", "hh:mm tt", DateTime(2024, 3, 10, 12, 15, 0)},
      {"9:07 p", "h:mm t", DateTime(2024, 3, 10, 21, 7, 0)},
      {"Jan 5 2024", "MMM d yyyy", DateTime(2024, 1, 5)},
      {"january 5 2024", "MMMM d yyyy", DateTime(2024, 1, 5)},
      {"Fri, 05 Jan 2024", "ddd, dd MMM yyyy", DateTime(2024, 1, 5)},
      {"2024", "yyyy", DateTime(2024, 1, 1)},
      {"5/1", "d/M", DateTime(2024, 1, 5)},  // the current year
      {"24-02-29", "yy-MM-dd", DateTime(2024, 2, 29)},
      {"99-01-01", "yy-MM-dd", DateTime(1999, 1, 1)},
      {"at 09h", "'at' HH\\h", DateTime(2024, 3, 10, 9, 0, 0)},
      {"03.5", "ss.FFF", DateTime(2024, 3, 10, 0, 0, 3, 500)},
      {"03.", "ss.FFF", DateTime(2024, 3, 10, 0, 0, 3)},
      {"01/05/2024", "d", DateTime(2024, 1, 5)},  // the invariant short date
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " as " + c.pattern);
    DateTime parsed;
    // A failed parse ends the test here, so the checks below never compare a date that was not
    // read.
    ASSERT_TRUE(DateTimeFormat::TryParseExact(c.text, c.pattern, parsed));
    EXPECT_EQ(parsed, c.expected);
    // The result is not marked as local even when its date came from the local clock.
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
  }
}

// A text must use up the whole pattern, with no spare spaces and with the exact digit count for
// doubled letters. Values must also agree with the calendar and each other: 2023 has no 29
// February, 5 January 2024 was no Saturday, and 10 and 11 cannot both be the hour. A malformed
// pattern gives false here, where formatting with it throws.
TEST_F(DateTimeParseTest, TextsThatDoNotMatchFail) {
  const struct {
    const char* text;
    const char* pattern;
  } cases[] = {
      {"10:30", "HH:mm:ss"},          {"10:30:15 ", "HH:mm:ss"},        {" 10:30:15", "HH:mm:ss"},
      {"1:30:15", "HH:mm:ss"},        {"25:00:00", "HH:mm:ss"},         {"10:60:00", "HH:mm:ss"},
      {"10:30:60", "HH:mm:ss"},       {"13:00 PM", "hh:mm tt"},         {"10:00 XM", "hh:mm tt"},
      {"", "HH"},                     {"23-02-29", "yy-MM-dd"},         {"2024-13-01", "yyyy-MM-dd"},
      {"Sat, 05 Jan 2024", "ddd, dd MMM yyyy"}, {"Jam 5 2024", "MMM d yyyy"},
      {"10 11", "HH HH"},             {"2024-01-05 09:07:03.04", "yyyy-MM-dd HH:mm:ss.fff"},
      {"10:30:15", "HH:mm:ss zzz"},   {"10:30:15", "ffffffff"},
  };
  for (const auto& c : cases) {
    DateTime parsed;
    EXPECT_FALSE(DateTimeFormat::TryParseExact(c.text, c.pattern, parsed)) << c.text << " as " << c.pattern;
  }
  // Two equal readings of one field are one value.
  DateTime same;
  EXPECT_TRUE(DateTimeFormat::TryParseExact("10 10", "HH HH", same));
  // The throwing variant refuses the same input for which the first row above expects false.
  EXPECT_THROW(DateTimeFormat::ParseExact("10:30", "HH:mm:ss"), DateTimeFormatException);
}

TEST(DateTimeTest, CalendarAndZones) {
  testsupport::ScopedTimeZone zone("IST-5:30");
  EXPECT_EQ(DateTime(), DateTime(1, 1, 1));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(9999, 12, 31) + std::chrono::hours(24), std::out_of_range);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  // A century year is a leap year only if 400 divides it, which 1900 fails.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(int(kMorning.GetDayOfWeek()), 5);
  EXPECT_EQ(kMorning.Date(), DateTime(2024, 1, 5));
  EXPECT_EQ(kMorning - DateTime(2024, 1, 5), std::chrono::milliseconds(9 * 3600000 + 7 * 60000 + 3042));

  const DateTime utc(2024, 1, 5, 20, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local = utc.ToLocalTime();
  // Equality compares the clock reading and ignores the kind, which is why the kind needs its own
  // check below. 20:00 plus 5:30 is 25:30, hence 01:30 on the 6th.
  EXPECT_EQ(local, DateTime(2024, 1, 6, 1, 30, 0));  // the next day in the zone
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // Converting a date to the kind it already has must change nothing, or a repeated call would add
  // the offset twice.
  EXPECT_EQ(local.ToLocalTime(), local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  // Unspecified dates count as UTC going to local, and as local going to UTC.
  EXPECT_EQ(DateTime(2024, 1, 5, 20, 0, 0).ToLocalTime(), local);
  EXPECT_EQ(DateTime(2024, 1, 6, 1, 30, 0).ToUniversalTime(), utc);
}

}  // namespace
