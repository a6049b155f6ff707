/*
 * Holds a calendar position as microseconds from 1970-01-01 and derives each field from that one
 * count when asked. The field constructor tests its arguments, and computed values pass through
 * Checked, so mValue stays between kMin and kMax. The kind is a label beside the count and alters
 * it only in ToLocalTime and ToUniversalTime. Those two split off whole seconds, let the C library
 * apply the device's time zone, and add the fraction back.
 */
#include "framework/core/DateTime.h"

#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"

namespace VantrelGames {
namespace {

using namespace std::chrono;
using Value = local_time<TimeSpan>;

constexpr Value kMin = local_days{year{1} / January / 1} + TimeSpan{0};
// The last microsecond of year 9999, so both limits are themselves valid values.
constexpr Value kMax = local_days{year{10000} / January / 1} - TimeSpan{1};

// Seconds from the epoch to the UTC instant, split into whole seconds and the rest.
void Split(TimeSpan sinceEpoch, std::time_t& seconds, TimeSpan& rest) {
  // Rounding down keeps the rest at zero or more before 1970 too: -1 microsecond becomes second -1
  // with a rest of 999999.
  const auto whole = floor<std::chrono::seconds>(sinceEpoch);
  seconds = std::time_t(whole.count());
  rest = sinceEpoch - whole;
}

}  // namespace

DateTime::DateTime() : mValue(kMin) {}

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) : mKind(kind) {
  // The month is tested before DaysInMonth is reached, because that call throws its own error for
  // a bad month.
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
    throw std::out_of_range("Year, Month, Day, Hour, Minute, Second or Millisecond out of range");
  mValue = local_days{year{y} / month{unsigned(mo)} / day{unsigned(d)}} + hours{h} + minutes{mi} +
           std::chrono::seconds{s} + milliseconds{ms};
}

DateTime::DateTime(Value value, DateTimeKind kind) : mValue(Checked(value)), mKind(kind) {}

DateTime::Value DateTime::Checked(Value value) {
  if (value < kMin || value > kMax) throw std::out_of_range("The date is outside the calendar (years 1 to 9999)");
  return value;
}

DateTime DateTime::FromSinceEpoch(TimeSpan sinceEpoch, DateTimeKind kind) {
  return DateTime(Value{sinceEpoch}, kind);
}

DateTime DateTime::UtcNow() {
  const auto wall = engine::Time::wallClock();
  return FromSinceEpoch(duration_cast<TimeSpan>(wall.time_since_epoch()), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

// Rounding down puts a time before 1970 in the day it falls in, where truncation would give the
// following day.
year_month_day DateTime::Ymd() const { return year_month_day{floor<days>(mValue)}; }

int DateTime::Year() const { return int(Ymd().year()); }
int DateTime::Month() const { return int(unsigned(Ymd().month())); }
int DateTime::Day() const { return int(unsigned(Ymd().day())); }
int DateTime::Hour() const { return int(duration_cast<hours>(TimeOfDay()).count()); }
// TimeOfDay is never negative, so a remainder is enough: 13:45:10 is 825 whole minutes, and 825 %
// 60 is 45.
int DateTime::Minute() const { return int(duration_cast<minutes>(TimeOfDay()).count() % 60); }
int DateTime::Second() const { return int(duration_cast<std::chrono::seconds>(TimeOfDay()).count() % 60); }
int DateTime::Millisecond() const { return int(duration_cast<milliseconds>(TimeOfDay()).count() % 1000); }
int DateTime::Microsecond() const { return int(TimeOfDay().count() % 1000000); }

DayOfWeek DateTime::GetDayOfWeek() const {
  // c_encoding counts from Sunday as 0, the same order as DayOfWeek.
  return DayOfWeek(int(weekday{floor<days>(mValue)}.c_encoding()));
}

DateTime DateTime::Date() const { return DateTime(Value{floor<days>(mValue)}, mKind); }

TimeSpan DateTime::TimeOfDay() const { return mValue - floor<days>(mValue); }

DateTime DateTime::ToLocalTime() const {
  if (mKind == DateTimeKind::Local) return *this;
  std::time_t seconds;
  TimeSpan rest;
  Split(SinceEpoch(), seconds, rest);
  std::tm local{};
  // Without a conversion the clock reading stays as it is and only the kind changes.
  if (!localtime_r(&seconds, &local)) return DateTime(mValue, DateTimeKind::Local);
  const auto day = local_days{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / std::chrono::day{unsigned(local.tm_mday)}};
  // The tm fields stop at whole seconds, so the fraction is added here. A zone offset that pushes
  // the result past the calendar throws in Checked.
  return DateTime(day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec} + rest,
                  DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (mKind == DateTimeKind::Utc) return *this;
  std::time_t seconds;
  TimeSpan rest;
  Split(SinceEpoch(), seconds, rest);
  // The local fields of this date, read back as an instant by the device's time zone.
  std::tm fields{};
  if (!gmtime_r(&seconds, &fields)) return DateTime(mValue, DateTimeKind::Utc);
  // gmtime_r only split the count into fields and left this flag at 0, which would mean standard
  // time. -1 lets mktime work out whether summer time applies.
  fields.tm_isdst = -1;
  const std::time_t instant = std::mktime(&fields);
  if (instant == std::time_t(-1)) return DateTime(mValue, DateTimeKind::Utc);
  return DateTime(Value{std::chrono::seconds{instant} + rest}, DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const { return DateTime(mValue + span, mKind); }

bool DateTime::IsLeapYear(int y) { return year{y}.is_leap(); }

int DateTime::DaysInMonth(int y, int mo) {
  if (mo < 1 || mo > 12) throw std::out_of_range("Month out of range: " + std::to_string(mo));
  return int(unsigned((year{y} / month{unsigned(mo)} / last).day()));
}

}  // namespace VantrelGames
