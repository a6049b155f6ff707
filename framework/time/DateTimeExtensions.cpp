/*
 * Builds date texts from two sources: names looked up in the current culture's tables, and numbers
 * written without padding. The small helpers turn a date into a table index or a number into text,
 * and the name methods and fixed layouts are put together from them. Layouts that need padded
 * numbers or a 12-hour clock go through a DateTimeFormat pattern instead. Nothing is kept between
 * calls.
 */
#include "framework/time/DateTimeExtensions.h"

#include <fmt/format.h>

#include "framework/text/DateTimeFormat.h"
#include "framework/core/NumberFormat.h"
#include "framework/time/TimeUtilities.h"

namespace VantrelGames {
namespace {

const DateCulture& C() { return DateTimeFormat::Current(); }
// The name tables must list the days in the order of the day-of-week values, since the value is
// the index.
size_t Weekday(const DateTime& d) { return size_t(d.GetDayOfWeek()); }
// Months count from 1 and the tables from 0, so January (1) reads entry 0.
size_t MonthIndex(const DateTime& d) { return size_t(d.Month() - 1); }
std::string N(int v) { return NumberFormat::ToText(v); }

}  // namespace

std::string DateTimeExtensions::GetDayName(const DateTime& date) { return C().dayNames[Weekday(date)]; }
std::string DateTimeExtensions::GetShortestDayName(const DateTime& date) { return C().shortestDayNames[Weekday(date)]; }
std::string DateTimeExtensions::GetAbbreviatedDayName(const DateTime& date) {
  return C().abbreviatedDayNames[Weekday(date)];
}
std::string DateTimeExtensions::GetMonthName(const DateTime& date) { return C().monthNames[MonthIndex(date)]; }
std::string DateTimeExtensions::GetAbbreviatedMonthName(const DateTime& date) {
  return C().abbreviatedMonthNames[MonthIndex(date)];
}

std::string DateTimeExtensions::Format(const DateTime& date) {
  return fmt::format("{0}, {1}, {2}", GetAbbreviatedDayName(date), GetAbbreviatedMonthName(date), N(date.Day()));
}

std::string DateTimeExtensions::FormatWithTime(const DateTime& date) {
  return fmt::format("{0}, {1} {2} {3}:{4}", GetAbbreviatedDayName(date), GetAbbreviatedMonthName(date),
                     N(date.Day()), N(date.Hour()), N(date.Minute()));
}

std::string DateTimeExtensions::FormatWithTime2(const DateTime& date) {
  return fmt::format("{0} {1}, {2} {3}:{4}", GetAbbreviatedMonthName(date), N(date.Day()), N(date.Year()),
                     N(date.Hour()), N(date.Minute()));
}

std::string DateTimeExtensions::FormatDateTimeWithMS(const DateTime& date) {
  return DateTimeFormat::Format(date, "yyyy-MM-dd HH:mm:ss.fff");
}

std::string DateTimeExtensions::FormatWithDate(const DateTime& date) {
  return fmt::format("{0}, {1} {2}", N(date.Day()), GetAbbreviatedMonthName(date), N(date.Year()));
}

std::string DateTimeExtensions::FormatWithDateAndYear(const DateTime& date) {
  return fmt::format("{0}, {1} {2}, {3}", GetAbbreviatedDayName(date), GetAbbreviatedMonthName(date), N(date.Day()),
                     N(date.Year()));
}

// Only the time goes through a pattern, which gives the padded 12-hour form: 21:07 reads "09:07
// PM".
std::string DateTimeExtensions::FormatWithDateYearAndTime(const DateTime& date) {
  return fmt::format("{0}, {1} {2}, {3}, {4}", GetAbbreviatedDayName(date), GetAbbreviatedMonthName(date),
                     N(date.Day()), N(date.Year()), DateTimeFormat::Format(date, "hh:mm tt"));
}

// The invariant culture keeps the reading independent of the culture the texts above are written
// in.
DateTime DateTimeExtensions::ToTime(std::string_view time, std::string_view format) {
  return DateTimeFormat::ParseExact(time, format, DateTimeFormat::Invariant());
}

// Dates become numbers of the form yyyymmdd, so the birthday needs no separate test: born
// 2000-01-06, on 2024-01-05 the difference is 20240105 - 20000106 = 239999, which gives 23, and a
// day later 240000 gives 24. A birth date less than a year ahead gives 0, as the division cuts
// toward zero.
int32_t DateTimeExtensions::GetAge(const DateTime& dateOfBirth) {
  const DateTime today = DateTime::Today();
  const int32_t t = today.Year() * 10000 + today.Month() * 100 + today.Day();
  const int32_t b = dateOfBirth.Year() * 10000 + dateOfBirth.Month() * 100 + dateOfBirth.Day();
  return (t - b) / 10000;
}

int64_t DateTimeExtensions::GetEpochTime(const DateTime& date) { return TimeUtilities::GetEpochTime(date); }

int64_t DateTimeExtensions::GetEpochTimeInMilliseconds(const DateTime& date) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(date.SinceEpoch()).count();
}

}  // namespace VantrelGames
