#pragma once
// Operations on a date: weekday and month names of the program's culture (en-US), the date texts
// that screens and logs show, reading a date from a text, and age.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"

namespace VantrelGames {

class DateTimeExtensions {
public:
  static std::string GetDayName(const DateTime& date);
  static std::string GetShortestDayName(const DateTime& date);
  static std::string GetAbbreviatedDayName(const DateTime& date);
  static std::string GetMonthName(const DateTime& date);
  static std::string GetAbbreviatedMonthName(const DateTime& date);

  // "Fri, Jan, 5"
  static std::string Format(const DateTime& date);
  // "Fri, Jan 5 9:7" (hour 0 to 23 and minute unpadded)
  static std::string FormatWithTime(const DateTime& date);
  // "Jan 5, 2024 9:7"
  static std::string FormatWithTime2(const DateTime& date);
  // "2024-01-05 09:07:03.042"
  static std::string FormatDateTimeWithMS(const DateTime& date);
  // "5, Jan 2024"
  static std::string FormatWithDate(const DateTime& date);
  // "Fri, Jan 5, 2024"
  static std::string FormatWithDateAndYear(const DateTime& date);
  // "Fri, Jan 5, 2024, 09:07 AM"
  static std::string FormatWithDateYearAndTime(const DateTime& date);

  // The date and time written in `time` exactly in `format` (invariant culture). Throws
  // DateTimeFormatException when the text does not match.
  static DateTime ToTime(std::string_view time, std::string_view format = "HH:mm:ss");

  // Whole years from the birth date to today's local date.
  static int32_t GetAge(const DateTime& dateOfBirth);

  // As TimeUtilities::GetEpochTime(date).
  static int64_t GetEpochTime(const DateTime& date);
  // Whole milliseconds from 1970-01-01 00:00:00 to the date as it stands, cut toward zero.
  static int64_t GetEpochTimeInMilliseconds(const DateTime& date);
};

}  // namespace VantrelGames
