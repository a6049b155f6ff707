#pragma once
// The web requests' signing: a key per environment (product settings, never in code or in a log
// line) and the MD5 digest of a request.
#include <cstdint>
#include <string>
#include <string_view>

namespace VantrelGames::Cryptography {

class VGCrypto {
public:
  enum class Environment : int32_t { Dev = 0, QA = 1, Staging = 2, Live = 3 };

  // The signing key of the environment (Dev and Live share one). Any other value writes "Invalid
  // environment passed : <value>" to the standard output and gives the empty text.
  static std::string GetSecretKey(Environment environment);
  // MD5 of uuid, the environment's key, ticks and text joined in that order, as 32 lower-case hex
  // digits.
  static std::string GetMd5Hash(Environment environment, std::string_view text, std::string_view uuid,
                                std::string_view ticks);
  // MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
  static std::string GetMD5OfText(std::string_view inText);
};

}  // namespace VantrelGames::Cryptography
