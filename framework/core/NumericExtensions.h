#pragma once
// Number texts for the screens (money figures, counters) and small numeric helpers:
// FloatExtensions, DoubleExtensions and IntExtensions. All texts come from NumberFormat.
#include <cstdint>
#include <string>
#include <string_view>

namespace VantrelGames {

class FloatExtensions {
public:
  // "0.##": at most two decimals, rounded; 2 gives "2", 2.456 gives "2.46".
  static std::string FormatUptoTwoDecimalPlaces(float num);
  // num with a numeric pattern ("0", "0.#", ...); a pattern that cannot be read is logged as an
  // exception and gives the default text.
  static std::string FormatRegardingPattern(float num, std::string_view pattern);
  // At most decimalPlaces decimals, cut rather than rounded: 1.999 with 1 gives "1.9".
  static std::string FormatUptoDecimalPlaces(float num, int decimalPlaces);
  // Not clamped: a time outside 0..1 extrapolates.
  static float Lerp(float from, float to, float time) { return from + (to - from) * time; }
};

class DoubleExtensions {
public:
  // "0.00": always two decimals, rounded; 2 gives "2.00".
  static std::string FormatUpToTwoDecimalPlaces(double num);
  // A whole number in its default text ("100"), else "0.00" ("99.50").
  static std::string FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(double num);
  // As the float form.
  static std::string FormatUptoDecimalPlaces(double num, int decimalPlaces);
};

class IntExtensions {
public:
  // The decimal text with "0"s in front up to digitToPad characters (the minus sign counts:
  // -7 with 3 gives "0-7"); a longer text is unchanged.
  static std::string ToString(int32_t number, int digitToPad);
  // Grouped by commas, no decimals: 1234567 gives "1,234,567".
  static std::string ToUSNumber(int32_t num);
  static bool IsInRange(int32_t num, int32_t min, int32_t max) { return min <= num && num <= max; }
};

}  // namespace VantrelGames
