#pragma once
// Number texts in the client's one culture, en-US: "." before decimals, "," between groups of three
// digits, "-" before negative numbers. Every number the program shows or reads as text goes through
// here, so the culture is fixed in this one place.
//
// Patterns (as for Format):
//   standard  "D2" (integers: at least 2 digits), "F2" (fixed, 2 decimals), "N0" (grouped, no
//             decimals), "G" (the default text; "G5": 5 significant digits); letters in either case;
//             without digits "F" and "N" take 2 decimals. "" is "G".
//   custom    "0" a digit or zero, "#" a digit when there is one, "." the decimal point, "," between
//             digit places groups by thousands (right before the point or at the end it divides by
//             1000), "%" multiplies by 100, '...' or "..." and \x literal text, ";" separates the
//             sections for positive;negative;zero values. Anything else is copied as it is.
//             "0.##" gives 2.46 for 2.456 and 2 for 2; "0.0" gives 1.5; "#,##0" gives 1,234.
// Rounding keeps the digits that the platform formats with (15 significant digits for doubles, 7
// for floats) and then rounds half away from zero, so 2.675 with "0.00" gives 2.68.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace VantrelGames {

// A pattern the formatter cannot read, or a text that is not a number.
class NumberFormatException : public std::invalid_argument {
public:
  using std::invalid_argument::invalid_argument;
};

class NumberFormat {
public:
  struct Culture {
    char decimalSeparator = '.';
    char groupSeparator = ',';
    int groupSize = 3;
    char negativeSign = '-';
    // Decimals of "F" and "N" without a count.
    int defaultDecimals = 2;
    const char* nanSymbol = "NaN";
    const char* positiveInfinity = "Infinity";
    const char* negativeInfinity = "-Infinity";
  };
  // en-US.
  static const Culture& Current();

  // The default text: as few digits as read back to the same value; whole numbers without
  // decimals; scientific form ("1E+15", "1E-05") beyond 15 integer digits (7 for floats) or below
  // 0.0001.
  template <class T>
    requires std::is_arithmetic_v<T>
  static std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
    else if constexpr (std::is_floating_point_v<T>) return FloatText(double(value), std::is_same_v<T, float>);
    else if constexpr (std::is_signed_v<T>) return std::to_string(int64_t(value));
    else return std::to_string(uint64_t(value));
  }

  // `value` with the pattern. Throws NumberFormatException for a pattern it cannot read.
  template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
  static std::string Format(T value, std::string_view pattern) {
    if constexpr (std::is_floating_point_v<T>) return FormatFloating(double(value), std::is_same_v<T, float>, pattern);
    else if constexpr (std::is_signed_v<T>)
      return FormatInteger(value < 0, value < 0 ? 0 - uint64_t(value) : uint64_t(value), pattern);
    else return FormatInteger(false, uint64_t(value), pattern);
  }

  // Integers: blanks around, an optional sign, ASCII digits. Floats and doubles also take a decimal
  // part, an exponent, group separators in the integer part and the NaN and infinity symbols.
  static bool TryParseInt32(std::string_view text, int32_t& out);
  static bool TryParseDouble(std::string_view text, double& out);
  // The same, throwing NumberFormatException for a malformed text and std::out_of_range for an
  // integer beyond 32 bits.
  static int32_t ParseInt32(std::string_view text);
  static double ParseDouble(std::string_view text);
  static float ParseFloat(std::string_view text);

private:
  static std::string FloatText(double value, bool single);
  static std::string FormatFloating(double value, bool single, std::string_view pattern);
  static std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view pattern);
};

}  // namespace VantrelGames
