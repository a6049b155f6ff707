/*
 * Writes numbers as text by standard or custom patterns, and reads integers and doubles back. For
 * writing, a value first becomes a Number, a string of decimal digits with a scale, and Apply then
 * hands it to Standard or Custom. Rounding and layout work on those digits, not on the binary
 * value, and rounding has to come before digits are read out or the sign is decided. Parsing does
 * not use Number: integers are summed digit by digit, and doubles are rewritten into plain text
 * for std::from_chars. Both directions take their symbols from Current.
 */
#include "framework/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include "framework/core/AsciiText.h"

namespace VantrelGames {
namespace {

// Digits the platform keeps before a custom or fixed pattern rounds them.
constexpr int kDoubleDigits = 15;
constexpr int kSingleDigits = 7;

// A number as decimal digits: value = 0.<digits> x 10^scale. No leading or trailing zeros in
// `digits`; zero has no digits.
struct Number {
  bool negative = false;
  bool nan = false;
  bool infinite = false;
  bool integer = false;  // came from an integer type
  std::string digits;
  // Place of the decimal point relative to the start of the digits: 1234.5 is "12345" with scale
  // 4, 1200 is "12" with scale 4, and 0.05 is "5" with scale -1.
  int scale = 0;

  bool IsZero() const { return digits.empty(); }
};

// Restores the rules of Number after an edit. A dropped leading zero lowers the scale, a dropped
// trailing one does not: "00120" with scale 5 becomes "12" with scale 3, still 120. When nothing
// is left the scale returns to 0, the one form of zero.
void Normalise(Number& n) {
  size_t lead = 0;
  while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
  n.digits.erase(0, lead);
  n.scale -= int(lead);
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

Number FromInteger(bool negative, uint64_t magnitude) {
  Number n;
  n.integer = true;
  n.negative = negative && magnitude != 0;
  n.digits = std::to_string(magnitude);
  n.scale = int(n.digits.size());
  Normalise(n);
  return n;
}

// `precision` 0: the fewest digits that read back to the same value.
Number FromFloating(double value, bool single, int precision) {
  Number n;
  if (std::isnan(value)) {
    n.nan = true;
    return n;
  }
  n.negative = std::signbit(value);
  if (std::isinf(value)) {
    n.infinite = true;
    return n;
  }
  const double a = std::fabs(value);
  if (a == 0) {
    // Negative zero loses its sign here and prints like plain zero.
    n.negative = false;
    return n;
  }
  char buf[64];
  const char* end = buf;
  if (precision == 0) {
    // A single is narrowed to float first, so that 0.1f gives the one digit "1" and not the longer
    // tail its value has as a double.
    auto r = single ? std::to_chars(buf, buf + sizeof buf, float(a), std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    end = r.ptr;
  } else {
    // One digit stands before the point, so `precision` significant digits need precision - 1
    // after it.
    const int len = std::snprintf(buf, sizeof buf, "%.*e", precision - 1, a);
    end = buf + len;
  }
  // d.ddddde[+-]xx
  const char* p = buf;
  for (; p < end && *p != 'e'; ++p)
    if (*p != '.') n.digits += *p;
  int exponent = 0;
  // from_chars accepts a minus but no plus, hence the step over '+'.
  if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
  // The text has one digit before the point while Number has none, so the scale is one higher:
  // 1.5e+03 becomes "15" with scale 4.
  n.scale = exponent + 1;
  Normalise(n);
  return n;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundDecimals(Number& n, int decimals) {
  if (n.IsZero()) return;
  // Index of the first digit to drop. For 1.25 at one decimal it is 1 + 1 = 2, the '5' there
  // rounds up, and "13" remains. A negative index means the value is under a tenth of the last
  // kept place and becomes zero. Index 0 can still round up: 0.5 at no decimals becomes 1.
  const long pos = long(n.scale) + decimals;
  if (pos < 0) {
    n.digits.clear();
    Normalise(n);
    return;
  }
  if (size_t(pos) >= n.digits.size()) return;
  const bool up = n.digits[size_t(pos)] >= '5';
  n.digits.resize(size_t(pos));
  if (up) {
    // The carry runs left through the nines. If it passes the first digit, a new '1' goes in front
    // and the scale grows: 9.99 at one decimal turns "99" into "100" with scale 2, which is 10.
    long i = pos - 1;
    while (i >= 0 && n.digits[size_t(i)] == '9') n.digits[size_t(i--)] = '0';
    if (i >= 0) {
      ++n.digits[size_t(i)];
    } else {
      n.digits.insert(n.digits.begin(), '1');
      ++n.scale;
    }
  }
  Normalise(n);
}

// Keeps `count` significant digits, rounding half away from zero.
void RoundSignificant(Number& n, int count) {
  // The scale is the number of integer digits, so the difference may be negative and round left of
  // the point: 12345 to three digits asks for -2 decimals and becomes 12300.
  if (!n.IsZero()) RoundDecimals(n, count - n.scale);
}

std::string IntegerDigits(const Number& n) {
  // Values below 1 give an empty text, and callers that need a "0" add it themselves.
  if (n.scale <= 0) return {};
  std::string out = n.digits.substr(0, size_t(n.scale));
  // Puts back the trailing zeros that Normalise removed: "12" with scale 4 becomes "1200".
  out.resize(size_t(n.scale), '0');
  return out;
}

char FractionDigit(const Number& n, int k) {
  // `k` counts from 0 just after the point. For 0.05 the scale is -1, so k = 0 falls before the
  // stored digits and gives '0', and k = 1 gives '5'. Places past the stored digits are '0' as
  // well.
  const long index = long(n.scale) + k;
  return index >= 0 && size_t(index) < n.digits.size() ? n.digits[size_t(index)] : '0';
}

std::string Grouped(const std::string& digits) {
  const auto& c = NumberFormat::Current();
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    // Counts the digits still to come, since groups are measured from the right. With a group size
    // of 3, 1234567 gets separators after the 1 and the 4.
    const size_t fromRight = digits.size() - 1 - i;
    if (fromRight > 0 && fromRight % size_t(c.groupSize) == 0) out += c.groupSeparator;
  }
  return out;
}

std::string Special(const Number& n) {
  const auto& c = NumberFormat::Current();
  if (n.nan) return c.nanSymbol;
  return n.negative ? c.negativeInfinity : c.positiveInfinity;
}

std::string WithSign(const Number& n, std::string text) {
  // Callers round first, so a negative value whose digits have all been rounded away, such as
  // -0.001 at two decimals, shows no sign.
  if (n.negative && !n.IsZero()) text.insert(text.begin(), NumberFormat::Current().negativeSign);
  return text;
}

// Fixed or scientific text with at most the digits held; scientific beyond `maxIntegerDigits`
// integer digits or below 0.0001.
std::string General(const Number& n, int maxIntegerDigits, char exponentLetter) {
  if (n.nan || n.infinite) return Special(n);
  if (n.IsZero()) return "0";
  const auto& c = NumberFormat::Current();
  std::string out;
  // Scale -3 is 0.0001 and stays fixed, while 0.00001 has scale -4 and becomes 1E-05. With a limit
  // of 15, a 15-digit integer part is still written out and 1E+15, with 16, is not.
  if (n.scale > maxIntegerDigits || n.scale < -3) {
    out += n.digits[0];
    if (n.digits.size() > 1) {
      out += c.decimalSeparator;
      out.append(n.digits, 1);
    }
    const int exponent = n.scale - 1;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%c%c%02d", exponentLetter, exponent < 0 ? '-' : '+', std::abs(exponent));
    out += buf;
  } else if (n.scale <= 0) {
    out = "0";
    out += c.decimalSeparator;
    out.append(size_t(-n.scale), '0');
    out += n.digits;
  } else {
    out = IntegerDigits(n);
    if (n.digits.size() > size_t(n.scale)) {
      out += c.decimalSeparator;
      out.append(n.digits, size_t(n.scale));
    }
  }
  return WithSign(n, out);
}

[[noreturn]] void BadPattern() { throw NumberFormatException("Format specifier was invalid."); }

// A letter followed by up to nine digits is a standard pattern.
bool IsStandard(std::string_view pattern, char& letter, int& precision) {
  // The length limit keeps the precision within nine digits, so it fits an int. A precision of -1
  // means none was given, which Standard treats differently from 0 for F and N. A lone unknown
  // letter also counts as standard, so Standard refuses it for finite numbers instead of printing
  // it.
  if (pattern.empty() || pattern.size() > 10) return false;
  const char l = pattern[0];
  if (!((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z'))) return false;
  precision = -1;
  if (pattern.size() > 1) {
    precision = 0;
    for (char d : pattern.substr(1)) {
      if (d < '0' || d > '9') return false;
      precision = precision * 10 + (d - '0');
    }
  }
  letter = l;
  return true;
}

std::string Standard(Number n, char letter, int precision, int typeDigits) {
  const auto& c = NumberFormat::Current();
  const char upper = char(letter & ~0x20);
  // NaN and infinity go on to 'D' so that its integer check rejects them like other floating
  // values.
  if (upper != 'D' && (n.nan || n.infinite)) return Special(n);
  switch (upper) {
    case 'D': {
      if (!n.integer) BadPattern();
      std::string digits = IntegerDigits(n);
      if (digits.empty()) digits = "0";
      // The precision is a minimum digit count without the sign: -5 with D3 gives -005.
      if (precision > 0 && digits.size() < size_t(precision)) digits.insert(0, size_t(precision) - digits.size(), '0');
      return WithSign(n, digits);
    }
    case 'F':
    case 'N': {
      // The rounded number may have fewer stored digits than `decimals`; FractionDigit fills the
      // remaining places with zeros.
      const int decimals = precision < 0 ? c.defaultDecimals : precision;
      RoundDecimals(n, decimals);
      std::string digits = IntegerDigits(n);
      if (digits.empty()) digits = "0";
      std::string out = upper == 'N' ? Grouped(digits) : digits;
      if (decimals > 0) {
        out += c.decimalSeparator;
        for (int k = 0; k < decimals; ++k) out += FractionDigit(n, k);
      }
      return WithSign(n, out);
    }
    case 'G':
      // G0 acts like plain G. Otherwise the precision is also the limit for fixed notation: 1234
      // with G1 rounds to 1000, whose four integer digits exceed 1, and gives 1E+03.
      if (precision > 0) {
        RoundSignificant(n, precision);
        return General(n, precision, letter == 'g' ? 'e' : 'E');
      }
      // Integers get a limit that no scale reaches, so without a precision they are written in
      // full and never with an exponent.
      return General(n, n.integer ? std::numeric_limits<int>::max() : typeDigits, letter == 'g' ? 'e' : 'E');
    case 'R':
      return General(n, n.integer ? std::numeric_limits<int>::max() : typeDigits, 'E');
    default:
      BadPattern();
  }
}

// ---- custom patterns

enum class Tok { Zero, Hash, Point, Comma, Percent, PerMille, Literal };
struct Token {
  Tok kind;
  std::string text;  // for literals
};

// Cuts the pattern at semicolons that are neither quoted nor escaped, and returns at least one
// section, possibly empty. Quotes and backslashes stay in the sections for Tokenise, which must
// follow the same rules: a backslash inside quotes is an ordinary character.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if (quote) {
      if (ch == quote) quote = 0;
    } else if (ch == '\\') {
      ++i;
    } else if (ch == '\'' || ch == '"') {
      quote = ch;
    } else if (ch == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

// Byte length of a character judged by its first byte, so that Tokenise copies or escapes a
// multi-byte character whole.
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<Token> Tokenise(std::string_view section) {
  std::vector<Token> tokens;
  auto literal = [&](std::string_view text) {
    if (!tokens.empty() && tokens.back().kind == Tok::Literal) tokens.back().text += text;
    else tokens.push_back({Tok::Literal, std::string(text)});
  };
  for (size_t i = 0; i < section.size();) {
    const char ch = section[i];
    switch (ch) {
      case '0': tokens.push_back({Tok::Zero, {}}); ++i; break;
      case '#': tokens.push_back({Tok::Hash, {}}); ++i; break;
      case '.': tokens.push_back({Tok::Point, {}}); ++i; break;
      case ',': tokens.push_back({Tok::Comma, {}}); ++i; break;
      case '%': tokens.push_back({Tok::Percent, {}}); ++i; break;
      case '\'':
      case '"': {
        const size_t close = section.find(ch, i + 1);
        if (close == std::string_view::npos) BadPattern();
        literal(section.substr(i + 1, close - i - 1));
        i = close + 1;
        break;
      }
      case '\\': {
        if (i + 1 >= section.size()) BadPattern();
        const size_t len = Utf8Length(static_cast<unsigned char>(section[i + 1]));
        literal(section.substr(i + 1, len));
        i += 1 + len;
        break;
      }
      case 'E':
      case 'e':
        // Exponent patterns ("0.0E+0") are not used by the program.
        if (i + 1 < section.size() &&
            (section[i + 1] == '0' || ((section[i + 1] == '+' || section[i + 1] == '-') && i + 2 < section.size() &&
                                       section[i + 2] == '0')))
          BadPattern();
        // An E with no exponent digits after it is ordinary text.
        literal(section.substr(i, 1));
        ++i;
        break;
      default:
        if (section.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
          tokens.push_back({Tok::PerMille, {}});
          i += 3;
        } else {
          const size_t len = Utf8Length(static_cast<unsigned char>(ch));
          literal(section.substr(i, len));
          i += len;
        }
    }
  }
  return tokens;
}

// Formats by a custom pattern in fixed steps: choose the section, split it into tokens, count the
// digit places, apply commas and percent signs to the scale, round, then write the tokens out. The
// counts must be complete before rounding, because the number of decimal places decides where it
// rounds.
std::string Custom(Number n, std::string_view pattern) {
  if (n.nan || n.infinite) return Special(n);
  const std::vector<std::string_view> sections = SplitSections(pattern);
  if (sections.size() > 3) BadPattern();
  std::string_view section = sections[0];
  bool showSign = true;
  // Sections stand for positive, negative and zero values in that order. An empty or absent one
  // falls back to the first.
  if (n.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    section = sections[2];
  } else if (n.negative && !n.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    // The negative section supplies its own marking, so no minus is added for it.
    showSign = false;
  }

  std::vector<Token> tokens = Tokenise(section);
  // With no point in the pattern this stays at the end, and all places count as integer places.
  size_t point = tokens.size();
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == Tok::Point) {
      point = i;
      break;
    }
  auto isDigit = [](const Token& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; };

  // For "#,##0.0#" the loops find four integer places with the first "0" at index 3, so at least
  // one integer digit shows, and two decimal places of which one is required.
  int intCount = 0, decCount = 0, firstZero = -1, minDec = 0;
  long lastIntPlaceholder = -1;
  for (size_t i = 0; i < point; ++i)
    if (isDigit(tokens[i])) {
      if (tokens[i].kind == Tok::Zero && firstZero < 0) firstZero = intCount;
      ++intCount;
      lastIntPlaceholder = long(i);
    }
  // Every place from the first "0" up to the point always shows a digit.
  const int minInt = firstZero < 0 ? 0 : intCount - firstZero;
  for (size_t i = point; i < tokens.size(); ++i)
    if (isDigit(tokens[i])) {
      ++decCount;
      if (tokens[i].kind == Tok::Zero) minDec = decCount;
    }

  // Integer digits still show when the pattern has places only after the point (".00").
  if (intCount == 0 && (decCount > 0 || point < tokens.size())) {
    // The added place goes before the point token, so the point's index moves up by one.
    tokens.insert(tokens.begin() + long(point), Token{Tok::Hash, {}});
    lastIntPlaceholder = long(point);
    ++point;
    intCount = 1;
  }

  bool grouping = false;
  int thousands = 0;
  bool seenDigit = false;
  // A comma's meaning depends on its position. Between integer places it turns on grouping, after
  // the last one each comma divides by 1000, and before the first it is ignored. With "0,," the
  // shift is -6 and 1234567 shows as 1.
  for (size_t i = 0; i < point; ++i) {
    if (isDigit(tokens[i])) seenDigit = true;
    if (tokens[i].kind != Tok::Comma || !seenDigit) continue;
    if (long(i) < lastIntPlaceholder) grouping = true;
    else ++thousands;
  }

  int shift = -3 * thousands;
  for (const Token& t : tokens) {
    if (t.kind == Tok::Percent) shift += 2;
    if (t.kind == Tok::PerMille) shift += 3;
  }
  // Moving the scale multiplies by a power of ten without touching the digits: 0.25 with "0%" goes
  // from scale 0 to 2 and shows 25%. Zero must keep scale 0, or IntegerDigits would pad it to
  // "00".
  if (!n.IsZero()) n.scale += shift;
  RoundDecimals(n, decCount);

  std::string intDigits = IntegerDigits(n);
  if (intDigits.size() < size_t(minInt)) intDigits.insert(0, size_t(minInt) - intDigits.size(), '0');
  std::string fraction;
  for (int k = 0; k < decCount; ++k) fraction += FractionDigit(n, k);
  // Drops trailing zeros down to the last place marked "0": 1.5 with "0.0##" has the fraction
  // "500" and shows one digit of it.
  size_t shown = fraction.size();
  while (shown > size_t(minDec) && fraction[shown - 1] == '0') --shown;

  const auto& c = NumberFormat::Current();
  std::string out;
  const long length = long(intDigits.size());
  auto emitDigit = [&](long index) {
    out += intDigits[size_t(index)];
    const long fromRight = length - 1 - index;
    // Grouping follows the digit's distance from the right, wherever the comma stood in the
    // pattern.
    if (grouping && fromRight > 0 && fromRight % c.groupSize == 0) out += c.groupSeparator;
  };
  int placeholder = 0, decimal = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    const bool inInteger = i < point;
    switch (t.kind) {
      case Tok::Zero:
      case Tok::Hash:
        if (inInteger) {
          if (placeholder == 0) {
            // The first place also writes the digits that have no place of their own. 12345 with
            // "0-00" has five digits for three places, so it writes 123, the later places write 4
            // and 5, and the result is 123-45. With fewer digits than places the loop does not
            // run, and the later places line up from the right.
            for (long d = 0; d <= length - intCount; ++d) emitDigit(d);
          } else {
            const long index = length - (intCount - placeholder);
            if (index >= 0) emitDigit(index);
          }
          ++placeholder;
        } else {
          if (size_t(decimal) < shown) out += fraction[size_t(decimal)];
          ++decimal;
        }
        break;
      case Tok::Point:
        // With no fraction digit to show the separator goes too, so 3 with "0.##" is just 3. Later
        // points in the pattern print nothing.
        if (i == point && shown > 0) out += c.decimalSeparator;
        break;
      case Tok::Comma:
        break;
      case Tok::Percent:
        out += '%';
        break;
      case Tok::PerMille:
        out += "\xE2\x80\xB0";
        break;
      case Tok::Literal:
        out += t.text;
        break;
    }
  }
  // The test uses the rounded number, so -0.4 with "0" gives 0. The sign goes before leading
  // literals as well: -5 with "$0" gives -$5.
  if (showSign && n.negative && !n.IsZero()) out.insert(out.begin(), c.negativeSign);
  return out;
}

std::string Apply(const Number& n, std::string_view pattern, int typeDigits) {
  char letter = 0;
  int precision = -1;
  // The empty pattern means general format. Standard patterns are tried before custom ones, so a
  // letter with digits is never read as literal text.
  if (pattern.empty()) return Standard(n, 'G', -1, typeDigits);
  if (IsStandard(pattern, letter, precision)) return Standard(n, letter, precision, typeDigits);
  return Custom(n, pattern);
}

using AsciiText::EqualsIgnoreCase;
using AsciiText::Trim;

}  // namespace

const NumberFormat::Culture& NumberFormat::Current() {
  static const Culture enUS{};
  return enUS;
}

std::string NumberFormat::FloatText(double value, bool single) {
  // The shortest digits are used, but the type's digit count still decides when an exponent
  // appears: a single of 1000000 is written out, and 10000000 becomes 1E+07.
  return General(FromFloating(value, single, 0), single ? kSingleDigits : kDoubleDigits, 'E');
}

std::string NumberFormat::FormatFloating(double value, bool single, std::string_view pattern) {
  const int digits = single ? kSingleDigits : kDoubleDigits;
  char letter = 0;
  int precision = -1;
  const bool standard = IsStandard(pattern, letter, precision);
  // The default and round-trip texts keep every digit; all other patterns start from the
  // platform's fixed count of significant digits.
  const bool shortest =
      pattern.empty() || (standard && ((letter | 0x20) == 'r' || ((letter | 0x20) == 'g' && precision <= 0)));
  // A larger precision in the pattern cannot bring back digits beyond the type's count: G17 on a
  // double still starts from 15.
  return Apply(FromFloating(value, single, shortest ? 0 : digits), pattern, digits);
}

std::string NumberFormat::FormatInteger(bool negative, uint64_t magnitude, std::string_view pattern) {
  // The magnitude is unsigned and separate from the sign, so the lowest 64-bit integer, with
  // magnitude 2^63, fits. The digit count passed on has no effect on integers.
  return Apply(FromInteger(negative, magnitude), pattern, kDoubleDigits);
}

// Accepts one optional sign and then only digits, after trimming. `out` is written only on
// success.
bool NumberFormat::TryParseInt32(std::string_view text, int32_t& out) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  int64_t value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
    // Allows one more than the maximum because -2147483648 is valid; the check after the sign then
    // refuses +2147483648. Testing at each digit also keeps the 64-bit sum from overflowing on
    // long texts.
    if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) return false;
  out = int32_t(value);
  return true;
}

int32_t NumberFormat::ParseInt32(std::string_view text) {
  int32_t value = 0;
  if (TryParseInt32(text, value)) return value;
  // Tell a well-formed but too long number apart from a malformed text.
  std::string_view t = Trim(text);
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
  bool digitsOnly = !t.empty();
  for (char ch : t) digitsOnly = digitsOnly && ch >= '0' && ch <= '9';
  // Only texts that TryParseInt32 refused get here, so a purely numeric one must be out of range.
  if (digitsOnly) throw std::out_of_range("Value was either too large or too small for an Int32.");
  throw NumberFormatException("Input string was not in a correct format.");
}

bool NumberFormat::TryParseDouble(std::string_view text, double& out) {
  const Culture& c = Current();
  text = Trim(text);
  // NaN is compared before the sign is taken off, so a signed NaN is not accepted.
  if (EqualsIgnoreCase(text, c.nanSymbol)) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoreCase(body, c.positiveInfinity) || body == "\xE2\x88\x9E") {
    out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return true;
  }

  // Rebuild the number without group separators for the standard reader.
  std::string clean;
  size_t i = 0;
  bool anyDigit = false;
  int integerDigits = 0;  // significant digits before the point
  int leadingFractionZeros = 0;
  bool nonZeroSeen = false;
  // Separators are skipped anywhere after the first digit, and the group widths are not checked.
  for (; i < body.size() && ((body[i] >= '0' && body[i] <= '9') || body[i] == c.groupSeparator); ++i) {
    if (body[i] == c.groupSeparator) {
      if (!anyDigit) return false;
      continue;
    }
    anyDigit = true;
    nonZeroSeen = nonZeroSeen || body[i] != '0';
    if (nonZeroSeen) ++integerDigits;
    clean += body[i];
  }
  if (i < body.size() && body[i] == c.decimalSeparator) {
    // from_chars reads only '.', so the culture's separator is replaced by it.
    clean += '.';
    for (++i; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
      anyDigit = true;
      if (!nonZeroSeen && body[i] == '0') ++leadingFractionZeros;
      nonZeroSeen = nonZeroSeen || body[i] != '0';
      clean += body[i];
    }
  }
  if (!anyDigit) return false;
  long exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    clean += 'e';
    ++i;
    bool negativeExponent = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      negativeExponent = body[i] == '-';
      clean += body[i++];
    }
    const size_t expStart = i;
    for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
      clean += body[i];
      // The cap keeps the exponent from overflowing; at that size it already lies far beyond the
      // range of a double. The text for from_chars still receives each digit.
      if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
    }
    if (i == expStart) return false;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != body.size()) return false;

  double value = 0;
  auto [p, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (p != clean.data() + clean.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range of doubles: infinity when large, zero when small.
    const long magnitude =
        nonZeroSeen ? (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) + exponent : -1;
    // from_chars leaves `value` unchanged in this case, so the power of ten of the first nonzero
    // digit decides: "1e400" has 400 and gives infinity, "0.001e-400" has -403 and gives zero.
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  out = negative ? -value : value;
  return true;
}

double NumberFormat::ParseDouble(std::string_view text) {
  double value = 0;
  // Only malformed text throws; a number too large for a double comes back as infinity.
  if (!TryParseDouble(text, value)) throw NumberFormatException("Input string was not in a correct format.");
  return value;
}

float NumberFormat::ParseFloat(std::string_view text) { return float(ParseDouble(text)); }

}  // namespace VantrelGames
