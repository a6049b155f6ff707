#pragma once
// Countdown texts of durations, and conversions between dates and Unix times.
//
// A countdown text takes the duration of the given seconds, taken to the nearest millisecond, and
// writes its components: whole days, hours within the day (0 to 23), minutes and seconds (0 to 59);
// a negative duration has components of zero or below (-65 s is -1 m -5 s). The operations with a
// seconds argument throw std::invalid_argument for a value that is not a number and
// std::out_of_range for one beyond about 29 000 years.
#include <cstdint>
#include <string>

#include "framework/core/DateTime.h"

namespace VantrelGames {

class TimeUtilities {
public:
  // 1d 1h 1m / 01h:02m:05s / 02m:05s / 05s
  static std::string GetTimerString(double secs);
  // 1d 1h 1m / 01:02:05
  static std::string GetStandardTimerString(double secs);
  // 01:02:05, days dropped.
  static std::string GetTimerStringFull(double secs);
  // 1d 1h / 01h 02m or 01h / 02m:05s or 02m / 05s
  static std::string GetTimerStringShort(double secs);
  // 1d 1h / 01h 02m or 01h / 02m
  static std::string GetTimerStringShortWithoutSeconds(int64_t secs);
  // 1:1 (days, hours) / 01:02 (hours, minutes) / 02:05 (minutes, seconds)
  static std::string GetTimerStringShortNoAbbreviations(double secs);
  // 01:02:05, days dropped.
  static std::string GetTimerString(int32_t secs);
  // 1d 1h 1m / 01h 02m / 02m:05s / 05s
  static std::string GetTimerString(TimeSpan ts);
  // "Jan 5, 2024"
  static std::string GetTimerString(const DateTime& date);

  // 1970-01-01 00:00:00 UTC plus epoch seconds (to the nearest millisecond), as a UTC date.
  static DateTime GetEpoch2DateTime(double epoch);
  // The same in the device's local time.
  static DateTime GetEpoch2LocalDateTime(double epoch);
  // The short date text (M/d/yyyy) of GetEpoch2DateTime(epoch).
  static std::string GetEpoch2String(int64_t epoch);
  static TimeSpan GetEpoch2TimeSpan(int64_t epoch);
  // Whole seconds from 1970-01-01 00:00:00 to now (UTC), or to the date as it stands (UTC or
  // local alike), cut toward zero.
  static int64_t GetEpochTime();
  static int64_t GetEpochTime(const DateTime& date);
  // seconds / 60 in single precision, cut toward zero.
  static float SecondsToMinutes(int64_t seconds);

  // The duration of `secs` seconds to the nearest millisecond (halves away from zero).
  static TimeSpan FromSeconds(double secs);
};

}  // namespace VantrelGames
