#pragma once
// The app's own AES cipher (AES-256-CBC, zero padding) for content the product stores encrypted:
// its key and IV are product settings shared with the content pipeline.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace VantrelGames::Cryptography {

class Crypto {
public:
  // When set, supplies the IV text (16 characters) in place of the settings' one.
  static std::function<std::string()> IVFunc;

  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data);
  static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data);
  static std::vector<uint8_t> GetIV();
  // The UTF-8 bytes of the settings' key text.
  static std::vector<uint8_t> AesKey();
};

}  // namespace VantrelGames::Cryptography
