#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VantrelGames {

class Base64 {
public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);
  // Blanks and line breaks are skipped. Throws std::invalid_argument for a text that is not
  // Base64: a character outside the alphabet, a length that is not a multiple of four, or padding
  // anywhere but at the end.
  static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace VantrelGames
