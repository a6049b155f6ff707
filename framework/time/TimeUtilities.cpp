/*
 * Turns durations into countdown texts and converts between dates and Unix times, with no state of
 * its own. A countdown given in seconds is rounded to milliseconds by FromSeconds, cut into
 * components by Split, and written in a layout that usually depends on the largest component above
 * zero. The int32_t and TimeSpan overloads go straight to Split, without the rounding and the
 * range check.
 */
#include "framework/time/TimeUtilities.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/text/DateTimeFormat.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {
namespace {

struct Parts {
  int64_t days, hours, minutes, seconds;
};

// A component is the total in its unit, less the whole larger units: 93784000 ms is 1 day, 26 % 24
// = 2 hours, 1563 % 60 = 3 minutes and 93784 % 60 = 4 seconds. Leftover milliseconds are dropped.
Parts Split(TimeSpan span) {
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
  return Parts{ms / 86400000, ms / 3600000 % 24, ms / 60000 % 60, ms / 1000 % 60};
}

std::string D1(int64_t v) { return NumberFormat::Format(v, "D1"); }
std::string D2(int64_t v) { return NumberFormat::Format(v, "D2"); }

// The largest span of milliseconds a duration holds.
constexpr double kMaxMilliseconds = 922337203685477.0;

}  // namespace

TimeSpan TimeUtilities::FromSeconds(double secs) {
  // NaN would pass both range comparisons below and reach the integer cast, so it is refused
  // first; infinities are caught by the range.
  if (std::isnan(secs)) throw std::invalid_argument("A duration cannot be NaN seconds.");
  // The cast below cuts toward zero, so half a millisecond is added away from zero first: 0.0625 s
  // is 62.5 ms, becomes 63.0 and gives 63, and -0.0625 s gives -63.
  const double ms = secs * 1000.0 + (secs >= 0 ? 0.5 : -0.5);
  if (ms > kMaxMilliseconds || ms < -kMaxMilliseconds)
    throw std::out_of_range("The duration is too long: " + NumberFormat::ToText(secs) + " seconds.");
  return std::chrono::milliseconds(int64_t(ms));
}

// Rounding comes before the choice of layout, so 59.9996 s is a full minute and reads "01m:00s".
std::string TimeUtilities::GetTimerString(double secs) {
  const Parts p = Split(FromSeconds(secs));
  if (p.days > 0) return fmt::format("{0}d {1}h {2}m", D1(p.days), D1(p.hours), D1(p.minutes));
  if (p.hours > 0) return fmt::format("{0}h:{1}m:{2}s", D2(p.hours), D2(p.minutes), D2(p.seconds));
  if (p.minutes > 0) return fmt::format("{0}m:{1}s", D2(p.minutes), D2(p.seconds));
  return fmt::format("{0}s", D2(p.seconds));
}

std::string TimeUtilities::GetStandardTimerString(double secs) {
  const Parts p = Split(FromSeconds(secs));
  if (p.days > 0) return fmt::format("{0}d {1}h {2}m", D1(p.days), D1(p.hours), D1(p.minutes));
  return fmt::format("{0}:{1}:{2}", D2(p.hours), D2(p.minutes), D2(p.seconds));
}

std::string TimeUtilities::GetTimerStringFull(double secs) {
  const Parts p = Split(FromSeconds(secs));
  return fmt::format("{0}:{1}:{2}", D2(p.hours), D2(p.minutes), D2(p.seconds));
}

// A second part of zero is left out, but not beside days: 7200 s is "02h", 86400 s is "1d 0h".
std::string TimeUtilities::GetTimerStringShort(double secs) {
  const Parts p = Split(FromSeconds(secs));
  if (p.days > 0) return fmt::format("{0}d {1}h", D1(p.days), D1(p.hours));
  if (p.hours > 0)
    return p.minutes == 0 ? fmt::format("{0}h", D2(p.hours)) : fmt::format("{0}h {1}m", D2(p.hours), D2(p.minutes));
  if (p.minutes > 0)
    return p.seconds == 0 ? fmt::format("{0}m", D2(p.minutes))
                          : fmt::format("{0}m:{1}s", D2(p.minutes), D2(p.seconds));
  return fmt::format("{0}s", D2(p.seconds));
}

// Under a minute the text is "00m".
std::string TimeUtilities::GetTimerStringShortWithoutSeconds(int64_t secs) {
  const Parts p = Split(FromSeconds(double(secs)));
  if (p.days > 0) return fmt::format("{0}d {1}h", D1(p.days), D1(p.hours));
  if (p.hours > 0)
    return p.minutes == 0 ? fmt::format("{0}h", D2(p.hours)) : fmt::format("{0}h {1}m", D2(p.hours), D2(p.minutes));
  return fmt::format("{0}m", D2(p.minutes));
}

// The units do not show in the text: 3720 s (hours, minutes) and 62 s (minutes, seconds) both read
// "01:02".
std::string TimeUtilities::GetTimerStringShortNoAbbreviations(double secs) {
  const Parts p = Split(FromSeconds(secs));
  if (p.days > 0) return fmt::format("{0}:{1}", D1(p.days), D1(p.hours));
  if (p.hours > 0) return fmt::format("{0}:{1}", D2(p.hours), D2(p.minutes));
  return fmt::format("{0}:{1}", D2(p.minutes), D2(p.seconds));
}

// The argument's type picks the layout: 65 as an int32_t reads "00:01:05" here, 65.0 as a double
// "01m:05s".
std::string TimeUtilities::GetTimerString(int32_t secs) {
  const Parts p = Split(std::chrono::seconds(secs));
  return fmt::format("{0}:{1}:{2}", D2(p.hours), D2(p.minutes), D2(p.seconds));
}

// Differs from the double overload in the hours layout, which has no seconds: 3725 s reads "01h
// 02m", not "01h:02m:05s".
std::string TimeUtilities::GetTimerString(TimeSpan ts) {
  const Parts p = Split(ts);
  if (p.days > 0)
    return NumberFormat::ToText(p.days) + "d " + NumberFormat::ToText(p.hours) + "h " +
           NumberFormat::ToText(p.minutes) + "m";
  if (p.hours > 0) return fmt::format("{0}h {1}m", D2(p.hours), D2(p.minutes));
  if (p.minutes > 0) return fmt::format("{0}m:{1}s", D2(p.minutes), D2(p.seconds));
  return fmt::format("{0}s", D2(p.seconds));
}

std::string TimeUtilities::GetTimerString(const DateTime& date) {
  const DateCulture& culture = DateTimeFormat::Current();
  return std::string(culture.abbreviatedMonthNames[size_t(date.Month() - 1)]) + " " +
         NumberFormat::ToText(date.Day()) + ", " + NumberFormat::ToText(date.Year());
}

DateTime TimeUtilities::GetEpoch2DateTime(double epoch) {
  return DateTime::FromSinceEpoch(FromSeconds(epoch), DateTimeKind::Utc);
}

DateTime TimeUtilities::GetEpoch2LocalDateTime(double epoch) { return GetEpoch2DateTime(epoch).ToLocalTime(); }

// The change to double loses nothing for an epoch within FromSeconds' range, which lies far below
// 2^53.
std::string TimeUtilities::GetEpoch2String(int64_t epoch) {
  return DateTimeFormat::Format(GetEpoch2DateTime(double(epoch)), "d");
}

TimeSpan TimeUtilities::GetEpoch2TimeSpan(int64_t epoch) { return std::chrono::seconds(epoch); }

int64_t TimeUtilities::GetEpochTime() { return GetEpochTime(DateTime::UtcNow()); }

int64_t TimeUtilities::GetEpochTime(const DateTime& date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.SinceEpoch()).count();
}

float TimeUtilities::SecondsToMinutes(int64_t seconds) { return std::trunc(float(seconds) / 60.0f); }

}  // namespace VantrelGames
