/*
 * Parses hex colour texts into four float channels and applies them to graphics. Both Color
 * overloads go through ParseHex and touch the graphic only after it succeeds.
 */
#include "framework/services/ColorUtilities.h"

#include <array>

namespace VantrelGames {

namespace {
// Takes either letter case; -1 marks any other character, which makes ParseHex reject the whole
// text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<engine::Color> ColorUtilities::ParseHex(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::string_view digits = text.substr(1);
  const size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  const bool shortForm = n <= 4;
  const size_t per = shortForm ? 1 : 2;
  // Starting at 1 leaves alpha opaque when the text gives only three channels.
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t c = 0; c < n / per; ++c) {
    int value = 0;
    for (size_t k = 0; k < per; ++k) {
      const int d = HexDigit(digits[c * per + k]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    // 17 is 0x11, so one digit is doubled: "8" gives 8 * 17 = 136, which is 0x88.
    if (shortForm) value *= 17;  // "F" stands for "FF"
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

bool ColorUtilities::Color(engine::Graphic* graphic, std::string_view hexRGBA) {
  const auto colour = ParseHex(hexRGBA);
  if (!colour) return false;
  graphic->SetColor(*colour);
  return true;
}

bool ColorUtilities::Color(engine::Graphic* graphic, std::string_view hexRGB, float alpha) {
  auto colour = ParseHex(hexRGB);
  if (!colour) return false;
  // Replaces even an alpha given in the text; the value is not clamped.
  colour->a = alpha;
  graphic->SetColor(*colour);
  return true;
}

}  // namespace VantrelGames
