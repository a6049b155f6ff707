/*
 * Turns the option's text into a rectangle and an optional orientation, then applies them to the
 * screen. Parsing checks only the form and sign of the numbers; the fit is checked on applying,
 * against the screen's size at that moment.
 */
#include "app/SafeAreaOption.h"

#include <charconv>
#include <vector>

namespace app {
namespace {

// Empty pieces are kept, so "1,,2" gives three and an empty text gives one. The views point into
// the caller's text and must not outlive it.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t from = 0;;) {
    const size_t comma = text.find(',', from);
    out.push_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) return out;
    from = comma + 1;
  }
}

// from_chars stops at the first character it cannot use, so the end is compared too: "12px" is
// refused, as is a number too large for int.
std::optional<int> Whole(std::string_view piece) {
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<SafeAreaOption> ParseSafeArea(std::string_view text) {
  const std::vector<std::string_view> pieces = Pieces(text);
  if (pieces.size() != 4 && pieces.size() != 5) return std::nullopt;
  int numbers[4];
  for (size_t i = 0; i < 4; ++i) {
    const std::optional<int> n = Whole(pieces[i]);
    // The position may be 0, but the width and height, pieces 2 and 3, may not.
    if (!n || *n < 0 || (i >= 2 && *n == 0)) return std::nullopt;
    numbers[i] = *n;
  }
  SafeAreaOption option;
  option.area = {float(numbers[0]), float(numbers[1]), float(numbers[2]), float(numbers[3])};
  if (pieces.size() == 5) {
    option.orientation = engine::ParseScreenOrientation(pieces[4]);
    if (!option.orientation) return std::nullopt;
  }
  return option;
}

bool ApplySafeArea(const SafeAreaOption& option, std::string& why) {
  const engine::Rect& a = option.area;
  // Only the far edges are compared, as ParseSafeArea has already refused negative positions. An
  // area that ends exactly at the screen's edge passes.
  if (a.xMax() > float(engine::Screen::width()) || a.yMax() > float(engine::Screen::height())) {
    why = "the safe area " + Describe(option) + " reaches past the screen of " + std::to_string(engine::Screen::width()) +
          "x" + std::to_string(engine::Screen::height());
    return false;
  }
  engine::Screen::SetSafeArea(a);
  if (option.orientation) engine::Screen::SetOrientation(*option.orientation);
  return true;
}

// Without an orientation in the option, this names the screen's current one.
std::string Describe(const SafeAreaOption& option) {
  const engine::Rect& a = option.area;
  return std::to_string(int(a.x)) + "," + std::to_string(int(a.y)) + " " + std::to_string(int(a.width)) + "x" +
         std::to_string(int(a.height)) + ", orientation " +
         engine::ToString(option.orientation.value_or(engine::Screen::orientation()));
}

}  // namespace app
