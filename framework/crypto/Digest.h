#pragma once
// Message digests (through OpenSSL) and their hexadecimal text: two digits per byte, in byte order,
// without separators.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace VantrelGames {

class Digest {
public:
  static std::array<uint8_t, 16> MD5(std::span<const uint8_t> bytes);
  static std::array<uint8_t, 20> SHA1(std::span<const uint8_t> bytes);
  static std::array<uint8_t, 32> SHA256(std::span<const uint8_t> bytes);
  static std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  }
  static std::string ToHex(std::span<const uint8_t> bytes, bool upperCase);
};

}  // namespace VantrelGames
