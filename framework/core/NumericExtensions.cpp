#include "framework/core/NumericExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/NumberFormat.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {
namespace {

// Cuts the default text after decimalPlaces decimals and reads it back, so trailing zeros go.
template <class T>
std::string CutDecimals(T num, int decimalPlaces, const char* owner) {
  const std::string s = NumberFormat::ToText(num);
  if (std::fmod(num, T(1)) == 0) return s;
  // Below 0.0001 the default text is scientific ("1.234E-05"); cutting that text would read back
  // as another number (1.23), so such values are cut from their plain decimal form instead.
  const std::string plain =
      s.find('E') == std::string::npos ? s : NumberFormat::Format(num, "0." + std::string(40, '#'));
  try {
    const size_t found = plain.find('.');
    const long point = found == std::string::npos ? -1 : long(found);
    const long keep = std::min(long(plain.size()), point + 1 + long(decimalPlaces));
    if (keep < 0) throw std::out_of_range("Length cannot be less than zero.");
    return NumberFormat::ToText(T(NumberFormat::ParseDouble(std::string_view(plain).substr(0, size_t(keep)))));
  } catch (const std::exception& e) {
    // No stack trace is at hand in C++; its place in the text stays empty.
    VDebug::LogException(std::string(owner) +
                             fmt::format("::FormatUptoDecimalPlaces:Failed to parse, {0}:{1}, {2}:{3}, {4}:{5}\n{6}\n{7}",
                                         "num", s, "value", s, "decimalPlaces", decimalPlaces, e.what(), ""),
                         Priority::High);
    return s;
  }
}

}  // namespace

std::string FloatExtensions::FormatUptoTwoDecimalPlaces(float num) { return NumberFormat::Format(num, "0.##"); }

std::string FloatExtensions::FormatRegardingPattern(float num, std::string_view pattern) {
  try {
    return NumberFormat::Format(num, pattern);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("FloatExtensions::FormatRegardingPattern:Failed to format, {0}:{1}, {2}:{3}\n{4}",
                                     "num", NumberFormat::ToText(num), "pattern", pattern, e.what()),
                         Priority::High);
    return NumberFormat::ToText(num);
  }
}

std::string FloatExtensions::FormatUptoDecimalPlaces(float num, int decimalPlaces) {
  return CutDecimals(num, decimalPlaces, "FloatExtensions");
}

std::string DoubleExtensions::FormatUpToTwoDecimalPlaces(double num) { return NumberFormat::Format(num, "0.00"); }

std::string DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(double num) {
  return std::fmod(num, 1.0) == 0 ? NumberFormat::ToText(num) : NumberFormat::Format(num, "0.00");
}

std::string DoubleExtensions::FormatUptoDecimalPlaces(double num, int decimalPlaces) {
  return CutDecimals(num, decimalPlaces, "DoubleExtensions");
}

std::string IntExtensions::ToString(int32_t number, int digitToPad) {
  std::string text = std::to_string(number);
  if (digitToPad > 0 && text.size() < size_t(digitToPad)) text.insert(0, size_t(digitToPad) - text.size(), '0');
  return text;
}

std::string IntExtensions::ToUSNumber(int32_t num) { return NumberFormat::Format(num, "N0"); }

}  // namespace VantrelGames
