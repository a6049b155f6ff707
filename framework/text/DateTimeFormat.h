#pragma once
// Date and time texts by pattern, and the reading of a text in an exact pattern. The program shows
// dates in one culture, en-US, fixed here (Current); texts from outside are read in the invariant
// culture (Invariant), which has the same names and differs only in its standard patterns.
//
// Patterns: a single letter is a standard pattern of the culture ("d" short date M/d/yyyy, "D" long
// date, "t" and "T" short and long time, "f", "F", "g", "G" their combinations, "M" month and day,
// "Y" year and month, "s" sortable, "u" universal sortable). Anything longer is a custom pattern:
//   d dd          day of the month, 1 or 2 digits        ddd dddd  abbreviated and full weekday name
//   M MM          month, 1 or 2 digits                   MMM MMMM  abbreviated and full month name
//   y yy          year within the century                yyy yyyy yyyyy  year, at least 3, 4, 5 digits
//   h hh          hour on the 12-hour clock              H HH      hour on the 24-hour clock
//   m mm, s ss    minute, second                         f to fffffff  tenths to ten-millionths
//   F to FFFFFFF  as f without trailing zeros (and without the point before when all are zero)
//   t tt          first letter of, or the whole AM/PM designator
//   z zz zzz      UTC offset (+5, +05, +05:30; +00:00 for a UTC date)
//   K             "Z" for a UTC date, the offset for a local one, nothing for an unspecified one
//   g             era (A.D.)
//   : /           the culture's time and date separators
//   'text' "text" literal text; \c the character c; %c the single letter c as a custom pattern
// Other characters are copied as they are. Reading takes the same letters except z, K and g.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"

namespace VantrelGames {

// A pattern that cannot be read, or a text that does not match its pattern.
class DateTimeFormatException : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

struct DateCulture {
  std::array<const char*, 7> dayNames;
  std::array<const char*, 7> abbreviatedDayNames;
  std::array<const char*, 7> shortestDayNames;
  std::array<const char*, 12> monthNames;
  std::array<const char*, 12> abbreviatedMonthNames;
  const char* amDesignator;
  const char* pmDesignator;
  char dateSeparator;
  char timeSeparator;
  const char* era;
  const char* shortDatePattern;
  const char* longDatePattern;
  const char* shortTimePattern;
  const char* longTimePattern;
  const char* monthDayPattern;
  const char* yearMonthPattern;
};

class DateTimeFormat {
public:
  // en-US: the culture of every date text the program shows.
  static const DateCulture& Current();
  // The culture texts from outside are read in.
  static const DateCulture& Invariant();

  // Throws DateTimeFormatException for a pattern it cannot read.
  static std::string Format(const DateTime& value, std::string_view pattern, const DateCulture& culture = Current());

  // The date and time written in `text` exactly in `pattern`; the parts the pattern lacks are
  // taken from today's date (when it has no date part) or as the first month and day. The result
  // is unspecified in kind. Throws DateTimeFormatException when the text does not match.
  static DateTime ParseExact(std::string_view text, std::string_view pattern, const DateCulture& culture = Invariant());
  static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& out,
                            const DateCulture& culture = Invariant());
};

}  // namespace VantrelGames
