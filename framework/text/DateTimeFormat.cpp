/*
 * Turns dates into text and text into dates by walking a pattern of format letters. Both
 * directions first pass through Expand, which swaps a one-letter standard pattern for the
 * culture's full one. Format then lets FormatCustom append each piece to one string. ParseExact
 * has ReadCustom consume the text through a Reader and collect raw numbers in Fields, checks that
 * no text is left, and leaves defaults and range checks to Resolve. Letters are handled in two
 * separate switches, so a change to one usually needs its counterpart in the other.
 */
#include "framework/text/DateTimeFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <fmt/format.h>

#include "framework/core/AsciiText.h"

namespace VantrelGames {
namespace {

// Indexed by the day-of-week number, so Sunday must stay at 0; the month tables are indexed by
// month - 1.
constexpr std::array<const char*, 7> kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> kAbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 7> kShortestDayNames{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
constexpr std::array<const char*, 12> kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kAbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The values are positional and must follow the order in which DateCulture declares its fields.
constexpr DateCulture kEnUS{kDayNames,  kAbbreviatedDayNames, kShortestDayNames, kMonthNames, kAbbreviatedMonthNames,
                            "AM",       "PM",                 '/',               ':',         "A.D.",
                            "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt",         "h:mm:ss tt", "MMMM d",
                            "MMMM yyyy"};
constexpr DateCulture kInvariant{kDayNames,    kAbbreviatedDayNames, kShortestDayNames, kMonthNames, kAbbreviatedMonthNames,
                                 "AM",         "PM",                 '/',               ':',         "A.D.",
                                 "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm",           "HH:mm:ss",  "MMMM dd",
                                 "yyyy MMMM"};

// Length of the run of equal characters that starts at i: "yyyy-MM" gives 4 at index 0. For an i
// inside the pattern the result is at least 1, which keeps the pattern loops moving forward.
int Repeat(std::string_view p, size_t i) {
  size_t j = i;
  while (j < p.size() && p[j] == p[i]) ++j;
  return int(j - i);
}

// The width is a minimum and nothing is cut off: 7 with two digits gives "07", 2024 with two
// digits stays "2024". Callers shorten the value first where they need to.
void Pad(std::string& out, int64_t value, int digits) { fmt::format_to(std::back_inserter(out), "{:0{}}", value, digits); }

[[noreturn]] void BadPattern() { throw DateTimeFormatException("Input string was not in a correct format."); }

// Case matters for most letters: 'd' is the short date and 'D' the long one. An unknown letter
// throws.
std::string Standard(char letter, const DateCulture& k) {
  switch (letter) {
    case 'd': return k.shortDatePattern;
    case 'D': return k.longDatePattern;
    case 't': return k.shortTimePattern;
    case 'T': return k.longTimePattern;
    case 'f': return std::string(k.longDatePattern) + " " + k.shortTimePattern;
    case 'F': return std::string(k.longDatePattern) + " " + k.longTimePattern;
    case 'g': return std::string(k.shortDatePattern) + " " + k.shortTimePattern;
    case 'G': return std::string(k.shortDatePattern) + " " + k.longTimePattern;
    case 'M':
    case 'm': return k.monthDayPattern;
    case 'Y':
    case 'y': return k.yearMonthPattern;
    // The separators are quoted so that they are copied literally; a bare ':' would be replaced by
    // the culture's time separator.
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    default: BadPattern();
  }
}

// A single letter is a standard pattern; anything else is custom.
std::string_view Expand(std::string_view pattern, const DateCulture& k, std::string& storage) {
  // An empty pattern means "G", the short date with the long time.
  if (pattern.empty()) pattern = "G";
  // The result views either the caller's pattern or `storage`, so both must outlive it. With
  // en-US, "d" becomes "M/d/yyyy"; "%d" has two characters and stays custom, giving the day number
  // alone.
  if (pattern.size() != 1) return pattern;
  storage = Standard(pattern[0], k);
  return storage;
}

// The literal text of the quoted part starting at p[i]; i moves past the closing quote.
std::string Quoted(std::string_view p, size_t& i) {
  const char quote = p[i];
  std::string text;
  for (size_t j = i + 1; j < p.size(); ++j) {
    if (p[j] == quote) {
      i = j + 1;
      return text;
    }
    // A backslash takes the next character as it is, so the quote character itself can be part of
    // the text. A backslash at the very end leaves the part unclosed and leads to the throw below.
    if (p[j] == '\\') {
      if (++j == p.size()) break;
    }
    text += p[j];
  }
  throw DateTimeFormatException(fmt::format("Cannot find a matching quote character for the character '{}'.", quote));
}

// Local time minus universal time, so places ahead of UTC get a positive offset: 14:00 local at
// 12:00 UTC gives +2 hours.
TimeSpan UtcOffset(const DateTime& v) {
  if (v.Kind() == DateTimeKind::Utc) return TimeSpan{0};
  return v - v.ToUniversalTime();
}

void Offset(std::string& out, TimeSpan offset, int form) {
  const int64_t total = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
  // The sign is split off first so that the division and remainder work on a positive number. An
  // offset of -210 minutes gives "-3" in form 1, "-03" in form 2 and "-03:30" in form 3.
  const int64_t minutes = total < 0 ? -total : total;
  out += total < 0 ? '-' : '+';
  if (form == 1)
    out += std::to_string(minutes / 60);
  else
    Pad(out, minutes / 60, 2);
  if (form >= 3) {
    out += ':';
    Pad(out, minutes % 60, 2);
  }
}

// Appends to `out` without clearing it. In each turn n is the number of pattern characters used
// up, 1 unless a case changes it.
void FormatCustom(const DateTime& v, std::string_view p, const DateCulture& k, std::string& out) {
  size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    int n = 1;
    switch (c) {
      case 'g':
        n = Repeat(p, i);
        out += k.era;
        break;
      case 'h': {
        n = Repeat(p, i);
        // The twelve-hour clock has no zero: hours 0 and 12 both show 12, and 15 shows 3.
        const int h = v.Hour() % 12;
        Pad(out, h == 0 ? 12 : h, std::min(n, 2));
        break;
      }
      case 'H':
        n = Repeat(p, i);
        Pad(out, v.Hour(), std::min(n, 2));
        break;
      case 'm':
        n = Repeat(p, i);
        Pad(out, v.Minute(), std::min(n, 2));
        break;
      case 's':
        n = Repeat(p, i);
        Pad(out, v.Second(), std::min(n, 2));
        break;
      case 'f':
      case 'F': {
        n = Repeat(p, i);
        if (n > 7) BadPattern();
        int64_t fraction = int64_t(v.Microsecond()) * 10;  // ten-millionths
        // Starts from seven digits and drops those beyond n, without rounding. For 45000
        // microseconds and "fff", 450000 is divided four times down to 45, and padding makes it
        // "045".
        for (int d = 7; d > n; --d) fraction /= 10;
        std::string digits;
        Pad(digits, fraction, n);
        // 'F' drops trailing zeros, and when no digit is left also the point already written:
        // "ss.FFF" at exactly 7 seconds gives "07".
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        n = Repeat(p, i);
        const char* designator = v.Hour() < 12 ? k.amDesignator : k.pmDesignator;
        if (n == 1) {
          if (*designator) out += designator[0];
        } else {
          out += designator;
        }
        break;
      }
      case 'd':
        n = Repeat(p, i);
        // One or two letters give the day number, three the short weekday name, four or more the
        // full name; 'M' follows the same scheme.
        if (n <= 2)
          Pad(out, v.Day(), n);
        else
          out += (n == 3 ? k.abbreviatedDayNames : k.dayNames)[size_t(v.GetDayOfWeek())];
        break;
      case 'M':
        n = Repeat(p, i);
        if (n <= 2)
          Pad(out, v.Month(), n);
        else
          out += (n == 3 ? k.abbreviatedMonthNames : k.monthNames)[size_t(v.Month() - 1)];
        break;
      case 'y':
        n = Repeat(p, i);
        // For the year 2005, "y" gives "5", "yy" gives "05" and "yyyy" gives "2005".
        Pad(out, n <= 2 ? v.Year() % 100 : v.Year(), n);
        break;
      case 'z':
        n = Repeat(p, i);
        Offset(out, UtcOffset(v), std::min(n, 3));
        break;
      case 'K':
        // UTC is written as "Z" and local time as an offset such as "+02:00"; a value of any other
        // kind adds nothing.
        if (v.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (v.Kind() == DateTimeKind::Local)
          Offset(out, UtcOffset(v), 3);
        break;
      case ':': out += k.timeSeparator; break;
      case '/': out += k.dateSeparator; break;
      case '\'':
      case '"':
        out += Quoted(p, i);
        // Quoted has already moved i past the closing quote, so the step at the end of the loop
        // must be skipped.
        continue;
      case '%':
        if (i + 1 >= p.size() || p[i + 1] == '%') BadPattern();
        // Formats the next character as a pattern of its own, which allows a single custom letter
        // such as "%d". A second '%' is rejected above, so the recursion goes one level deep.
        FormatCustom(v, p.substr(i + 1, 1), k, out);
        n = 2;
        break;
      case '\\':
        if (i + 1 >= p.size()) BadPattern();
        out += p[i + 1];
        n = 2;
        break;
      default: out += c; break;
    }
    i += size_t(n);
  }
}

// ---- reading ----

struct Fields {
  // -1 marks a field the text did not supply. Set relies on it to spot repeats and Resolve to fill
  // in defaults.
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, dayOfWeek = -1, ampm = -1;
  int64_t microseconds = 0;
  bool twelveHour = false, twoDigitYear = false;
};

using AsciiText::SameLetterIgnoreCase;

// A cursor over text it does not own, so the text must outlive it. mPos moves only forward and
// never passes the end.
class Reader {
public:
  explicit Reader(std::string_view text) : mText(text) {}
  bool AtEnd() const { return mPos == mText.size(); }

  // Reads greedily up to maxLen digits and fails below minLen. Digits read before a failure stay
  // consumed, which is fine because callers then abandon the whole read. The limit of nine digits
  // also keeps the value within an int.
  bool Digits(int minLen, int maxLen, int& out) {
    if (maxLen > 9) return false;  // no field of a date has more digits
    int count = 0, value = 0;
    while (count < maxLen && mPos < mText.size() && mText[mPos] >= '0' && mText[mPos] <= '9') {
      value = value * 10 + (mText[mPos++] - '0');
      ++count;
    }
    out = value;
    return count >= minLen;
  }
  // The number of digits read (up to maxLen) into `out`.
  int SomeDigits(int maxLen, int64_t& out) {
    int count = 0;
    out = 0;
    while (count < maxLen && mPos < mText.size() && mText[mPos] >= '0' && mText[mPos] <= '9') {
      out = out * 10 + (mText[mPos++] - '0');
      ++count;
    }
    return count;
  }
  bool Literal(std::string_view s) {
    if (mText.substr(mPos, s.size()) != s) return false;
    mPos += s.size();
    return true;
  }
  bool LiteralIgnoreCase(std::string_view s) {
    // Checks the remaining length before indexing; on a mismatch the position stays where it was.
    if (mText.size() - mPos < s.size()) return false;
    for (size_t j = 0; j < s.size(); ++j)
      if (!SameLetterIgnoreCase(mText[mPos + j], s[j])) return false;
    mPos += s.size();
    return true;
  }
  // The index of the longest name the text goes on with (any case); -1 for none.
  template <size_t N>
  int Name(const std::array<const char*, N>& names) {
    int best = -1;
    size_t bestLen = 0;
    for (size_t j = 0; j < N; ++j) {
      const std::string_view name = names[j];
      // Skips names that cannot beat the best match so far, and names longer than the remaining
      // text, which would be indexed past its end.
      if (name.size() <= bestLen || mText.size() - mPos < name.size()) continue;
      bool match = true;
      for (size_t c = 0; c < name.size() && match; ++c) match = SameLetterIgnoreCase(mText[mPos + c], name[c]);
      if (match) {
        best = int(j);
        bestLen = name.size();
      }
    }
    mPos += bestLen;
    return best;
  }

private:
  std::string_view mText;
  size_t mPos = 0;
};

// Lets a pattern name the same field twice as long as both readings agree: day 5 followed by day 5
// passes, 5 followed by 6 fails.
bool Set(int& field, int value) {
  if (field != -1 && field != value) return false;
  field = value;
  return true;
}

// Returns false when the text does not fit the pattern and throws when the pattern itself is bad.
// After false, the reader and the fields may be partly changed.
bool ReadCustom(Reader& rd, std::string_view p, const DateCulture& k, Fields& f) {
  size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    int n = 1;
    int value = 0;
    switch (c) {
      case 'y':
        n = Repeat(p, i);
        // "y" accepts one or two digits; longer runs need exactly as many digits as letters, so
        // "yyyy" does not accept "24".
        if (!rd.Digits(n == 1 ? 1 : n, n == 1 ? 2 : n, value) || !Set(f.year, value)) return false;
        f.twoDigitYear = n <= 2;
        break;
      case 'M':
        n = Repeat(p, i);
        if (n <= 2) {
          if (!rd.Digits(n, 2, value)) return false;
        } else {
          // Name gives 0..11, or -1 for no match; adding 1 turns that into the month number, with
          // 0 left to mean failure.
          value = rd.Name(n == 3 ? k.abbreviatedMonthNames : k.monthNames) + 1;
          if (value == 0) return false;
        }
        if (!Set(f.month, value)) return false;
        break;
      case 'd':
        n = Repeat(p, i);
        if (n <= 2) {
          if (!rd.Digits(n, 2, value) || !Set(f.day, value)) return false;
        } else {
          value = rd.Name(n == 3 ? k.abbreviatedDayNames : k.dayNames);
          if (value < 0 || !Set(f.dayOfWeek, value)) return false;
        }
        break;
      case 'h':
      case 'H':
      case 'm':
      case 's': {
        n = Repeat(p, i);
        if (!rd.Digits(n == 1 ? 1 : 2, 2, value)) return false;
        // 'h' and 'H' share the hour field; only 'h' marks it as twelve-hour, which Resolve uses
        // to limit the range.
        int& field = c == 'm' ? f.minute : c == 's' ? f.second : f.hour;
        if (!Set(field, value)) return false;
        if (c == 'h') f.twelveHour = true;
        break;
      }
      case 'f':
      case 'F': {
        n = Repeat(p, i);
        if (n > 7) BadPattern();
        int64_t digits = 0;
        const int count = rd.SomeDigits(n, digits);
        // 'f' needs exactly n digits, while 'F' accepts fewer or none.
        if (c == 'f' && count != n) return false;
        // Scales what was read to seven digits, then drops the last to reach microseconds: "5"
        // becomes 5000000 and then 500000. A seventh digit in the text is lost.
        for (int d = count; d < 7; ++d) digits *= 10;
        f.microseconds = digits / 10;
        break;
      }
      case 't':
        n = Repeat(p, i);
        if (n == 1) {
          // Only the first letter of each designator is compared, so both must have at least one
          // character.
          if (rd.LiteralIgnoreCase(std::string_view(k.amDesignator, 1)))
            value = 0;
          else if (rd.LiteralIgnoreCase(std::string_view(k.pmDesignator, 1)))
            value = 1;
          else
            return false;
        } else {
          if (rd.LiteralIgnoreCase(k.amDesignator))
            value = 0;
          else if (rd.LiteralIgnoreCase(k.pmDesignator))
            value = 1;
          else
            return false;
        }
        if (!Set(f.ampm, value)) return false;
        break;
      case ':':
        if (!rd.Literal(std::string_view(&k.timeSeparator, 1))) return false;
        break;
      case '/':
        if (!rd.Literal(std::string_view(&k.dateSeparator, 1))) return false;
        break;
      case '\'':
      case '"':
        if (!rd.Literal(Quoted(p, i))) return false;
        continue;
      case '%':
        if (i + 1 >= p.size() || p[i + 1] == '%') BadPattern();
        // The nested call shares the reader and the fields, so its reading still counts against
        // repeated fields.
        if (!ReadCustom(rd, p.substr(i + 1, 1), k, f)) return false;
        n = 2;
        break;
      case '\\':
        if (i + 1 >= p.size()) BadPattern();
        if (!rd.Literal(p.substr(i + 1, 1))) return false;
        n = 2;
        break;
      // These letters can be written but not read, so text made with them cannot be parsed back
      // with the same pattern.
      case 'z':
      case 'K':
      case 'g':
        throw DateTimeFormatException(fmt::format("The pattern letter '{}' cannot be read.", c));
      default:
        if (!rd.Literal(std::string_view(&p[i], 1))) return false;
        break;
    }
    i += size_t(n);
  }
  return true;
}

bool Resolve(Fields& f, DateTime& out) {
  // Two-digit years split at 29: 29 becomes 2029 and 30 becomes 1930.
  if (f.year != -1 && f.twoDigitYear) f.year += f.year <= 29 ? 2000 : 1900;
  if (f.year == -1 || f.month == -1 || f.day == -1) {
    const DateTime now = DateTime::Now();
    // With no date at all, today is used, so a time-only pattern gives a time today. A year alone
    // means January 1. Otherwise the current year and 1 fill the gaps: "MMMM d" lands in this
    // year, "MMMM yyyy" on the first of the month.
    if (f.month == -1 && f.day == -1) {
      if (f.year == -1) {
        f.year = now.Year();
        f.month = now.Month();
        f.day = now.Day();
      } else {
        f.month = 1;
        f.day = 1;
      }
    } else {
      if (f.year == -1) f.year = now.Year();
      if (f.month == -1) f.month = 1;
      if (f.day == -1) f.day = 1;
    }
  }
  if (f.hour == -1) f.hour = 0;
  if (f.minute == -1) f.minute = 0;
  if (f.second == -1) f.second = 0;
  // Converts to the 24-hour clock: 3 PM becomes 15, 12 AM becomes 0 and 12 PM stays 12. An hour
  // above 12 is refused, even one read with 'H' if the text also has a designator.
  if (f.ampm != -1 || f.twelveHour) {
    if (f.hour > 12) return false;
    if (f.ampm == 1 && f.hour < 12) f.hour += 12;
    if (f.ampm == 0 && f.hour == 12) f.hour = 0;
  }
  try {
    DateTime value(f.year, f.month, f.day, f.hour, f.minute, f.second);
    // A weekday in the text is a check, not a source: "Tuesday, January 1, 2024" fails because
    // that day was a Monday.
    if (f.dayOfWeek != -1 && int(value.GetDayOfWeek()) != f.dayOfWeek) return false;
    out = value + TimeSpan{f.microseconds};
  } catch (const std::out_of_range&) {
    // An out_of_range thrown while the value is built counts as text that does not match, so
    // ParseExact reports it with its usual exception.
    return false;
  }
  return true;
}

}  // namespace

// Always en-US; the device's language has no influence here.
const DateCulture& DateTimeFormat::Current() { return kEnUS; }
const DateCulture& DateTimeFormat::Invariant() { return kInvariant; }

std::string DateTimeFormat::Format(const DateTime& value, std::string_view pattern, const DateCulture& culture) {
  // Has to live until FormatCustom returns, because the expanded pattern may point into it.
  std::string storage;
  std::string out;
  FormatCustom(value, Expand(pattern, culture, storage), culture, out);
  return out;
}

DateTime DateTimeFormat::ParseExact(std::string_view text, std::string_view pattern, const DateCulture& culture) {
  std::string storage;
  const std::string_view custom = Expand(pattern, culture, storage);
  Reader reader(text);
  Fields fields;
  DateTime out;
  // The order matters: Resolve fills gaps only after the whole pattern has matched and no text is
  // left over, so "12/25/2024x" fails for "M/d/yyyy".
  if (!ReadCustom(reader, custom, culture, fields) || !reader.AtEnd() || !Resolve(fields, out))
    throw DateTimeFormatException(fmt::format("String '{}' was not recognized as a valid DateTime.", text));
  return out;
}

bool DateTimeFormat::TryParseExact(std::string_view text, std::string_view pattern, DateTime& out,
                                   const DateCulture& culture) {
  // A bad pattern and unmatched text both give false. `out` keeps its old value then, because
  // ParseExact throws before the assignment.
  try {
    out = ParseExact(text, pattern, culture);
    return true;
  } catch (const DateTimeFormatException&) {
    return false;
  }
}

}  // namespace VantrelGames
