#pragma once
// A date and time of the Gregorian calendar (years 1 to 9999, microsecond steps) with what it is
// reckoned in: UTC, the device's local time, or unspecified. Values compare by their calendar
// position alone, whatever their kind. "Now" comes from the engine's clock, so tests can set it.
#include <chrono>
#include <compare>
#include <cstdint>

namespace VantrelGames {

// A span of time.
using TimeSpan = std::chrono::microseconds;

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
  // 0001-01-01 00:00:00, unspecified.
  DateTime();
  // Throws std::out_of_range for a value outside the calendar.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  // The date `sinceEpoch` after 1970-01-01 00:00:00 of its own reckoning.
  static DateTime FromSinceEpoch(TimeSpan sinceEpoch, DateTimeKind kind);

  static DateTime UtcNow();
  static DateTime Now();
  // Today's local date at 00:00.
  static DateTime Today();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // Microseconds within the second.
  int Microsecond() const;
  DayOfWeek GetDayOfWeek() const;
  DateTimeKind Kind() const { return mKind; }

  // The same day at 00:00, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;
  // Time from 1970-01-01 00:00:00 to this date as it stands (UTC or local alike).
  TimeSpan SinceEpoch() const { return mValue.time_since_epoch(); }

  // A UTC date (or an unspecified one, taken as UTC) in the device's local time; a local date as it is.
  DateTime ToLocalTime() const;
  // A local date (or an unspecified one, taken as local) in UTC; a UTC date as it is.
  DateTime ToUniversalTime() const;

  // Throws std::out_of_range when the result leaves the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + (-span); }
  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return a.mValue - b.mValue; }
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.mValue == b.mValue; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.mValue <=> b.mValue; }

  static bool IsLeapYear(int year);
  // Throws std::out_of_range for a month outside 1 to 12.
  static int DaysInMonth(int year, int month);

private:
  using Value = std::chrono::local_time<TimeSpan>;
  DateTime(Value value, DateTimeKind kind);
  static Value Checked(Value value);
  std::chrono::year_month_day Ymd() const;

  Value mValue;
  DateTimeKind mKind = DateTimeKind::Unspecified;
};

}  // namespace VantrelGames
