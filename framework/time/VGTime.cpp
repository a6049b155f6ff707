/*
 * Turns text into a time of day and back, and joins it to a date. The parsing constructor finds
 * each field's letters in the format and reads the two characters at the same position in the
 * text, so the two must line up. Range checks sit in the setters and in DateTime, not in parsing:
 * "99:00" is stored as 99 hours, which ToDateTime then rejects.
 */
#include "framework/time/VGTime.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/AsciiText.h"
#include "framework/core/NumberFormat.h"

namespace VantrelGames {
namespace {

size_t FindIgnoreCase(std::string_view text, std::string_view what) {
  auto it = std::search(text.begin(), text.end(), what.begin(), what.end(), AsciiText::SameLetterIgnoreCase);
  return it == text.end() ? std::string_view::npos : size_t(it - text.begin());
}

// The two characters of `time` at `index` as a number from 0 to 255 (blanks around allowed).
uint8_t Field(std::string_view time, std::string_view format, size_t index, const char* name) {
  // Tested before substr, which would quietly return a single character for a text that ends
  // inside the field.
  if (index + 2 > time.size())
    throw std::out_of_range(fmt::format("The text {0} is too short for the {1} of format {2}", time, name, format));
  int32_t value = 0;
  // The sign is checked before the cast, which would turn -5 into 251.
  if (!NumberFormat::TryParseInt32(time.substr(index, 2), value) || value < 0 || value > 255)
    throw std::invalid_argument(fmt::format("Could not parse {0} from {1} with format {2}", name, time, format));
  return uint8_t(value);
}

std::string Two(int v) { return NumberFormat::Format(v, "00"); }

}  // namespace

VGTime::VGTime(std::string_view time, std::string_view format) {
  if (size_t i = FindIgnoreCase(format, "hh"); i != std::string_view::npos) mHours = Field(time, format, i, "hours");
  if (size_t i = FindIgnoreCase(format, "mm"); i != std::string_view::npos)
    mMinutes = Field(time, format, i, "minutes");
  // With the default format "ss" is at 6, so "10:30" (5 characters) keeps 0 seconds, while
  // "10:30:0" (7) enters Field and throws, as 6 + 2 > 7.
  if (size_t i = FindIgnoreCase(format, "ss"); i != std::string_view::npos && i < time.size())
    mSeconds = Field(time, format, i, "seconds");
}

void VGTime::SetHours(uint8_t value) {
  // Checked before the store, so a rejected value leaves the time unchanged.
  if (value >= 24) throw std::invalid_argument(fmt::format("Inavlid hours passed: {0}", int(value)));
  mHours = value;
}

void VGTime::SetMinutes(uint8_t value) {
  if (value >= 60) throw std::invalid_argument(fmt::format("Inavlid minutes passed: {0}", int(value)));
  mMinutes = value;
}

void VGTime::SetSeconds(uint8_t value) {
  if (value >= 60) throw std::invalid_argument(fmt::format("Inavlid seconds passed: {0}", int(value)));
  mSeconds = value;
}

std::string VGTime::ToString() const {
  return fmt::format("{0}:{1}:{2}", Two(mHours), Two(mMinutes), Two(mSeconds));
}

std::string VGTime::ToStringTemp() const { return fmt::format("{0}:{1}", Two(mHours), Two(mMinutes)); }

std::string VGTime::ToString12HourFormat() const {
  const bool pm = mHours > 12;
  return fmt::format("{0}:{1} {2}", Two(pm ? mHours - 12 : mHours), Two(mMinutes), pm ? "PM" : "AM");
}

DateTime VGTime::ToDateTime() const { return ToDateTime(DateTime::Today()); }

DateTime VGTime::ToDateTime(const DateTime& date) const {
  return DateTime(date.Year(), date.Month(), date.Day(), mHours, mMinutes, 0);
}

}  // namespace VantrelGames
