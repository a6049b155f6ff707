#pragma once
// A time of day: hours, minutes and seconds.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"

namespace VantrelGames {

class VGTime {
public:
  // Stored as given, without checks.
  VGTime(uint8_t hours, uint8_t minutes, uint8_t seconds) : mHours(hours), mMinutes(minutes), mSeconds(seconds) {}
  // Reads the two-digit fields at the places of "hh", "mm" and "ss" (any case) in the format; a
  // field the format lacks is 0, and so are the seconds when "ss" lies beyond the end of the text.
  // Throws std::invalid_argument for a field that is not a number from 0 to 255 and
  // std::out_of_range for a text too short for its fields.
  explicit VGTime(std::string_view time, std::string_view format = "hh:mm:ss");

  uint8_t Hours() const { return mHours; }
  uint8_t Minutes() const { return mMinutes; }
  uint8_t Seconds() const { return mSeconds; }
  // Throw std::invalid_argument for 24 hours, or 60 minutes or seconds, or more.
  void SetHours(uint8_t value);
  void SetMinutes(uint8_t value);
  void SetSeconds(uint8_t value);

  // "10:30:00"
  std::string ToString() const;
  // "10:30"
  std::string ToStringTemp() const;
  // "03:05 PM" for 15:05; hours up to 12 as they are with "AM" (12:05 gives "12:05 AM").
  std::string ToString12HourFormat() const;

  // Today's local date (or the given date) with this time's hours and minutes; seconds 0.
  // Throws std::out_of_range for hours or minutes outside the clock.
  DateTime ToDateTime() const;
  DateTime ToDateTime(const DateTime& date) const;

private:
  uint8_t mHours = 0;
  uint8_t mMinutes = 0;
  uint8_t mSeconds = 0;
};

}  // namespace VantrelGames
