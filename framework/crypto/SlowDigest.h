#pragma once
// The salted, slow digest of a phrase (PBKDF2 with HMAC-SHA-256, through OpenSSL), for phrases that
// unlock something and are checked on the device. The stored form is one text:
//
//   pbkdf2-sha256:<iterations>:<salt, hex>:<digest, hex>
//
// with at least 16 bytes of salt and a 32-byte digest. A phrase is checked by deriving its digest
// with the stored salt and iteration count and comparing the two in constant time. The same form
// comes from the OpenSSL command line:
//
//   openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt pass:PHRASE -kdfopt hexsalt:SALT
//               -kdfopt iter:N PBKDF2
//
// (its output, without the colons, is the digest part).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VantrelGames {

class SlowDigest {
public:
  // Bounds of the iteration count a stored digest may name: below the lower one a digest is too
  // cheap to guess against, above the upper one a check would stall the frame for seconds.
  static constexpr uint32_t kMinIterations = 10000;
  static constexpr uint32_t kMaxIterations = 2000000;
  static constexpr size_t kMinSaltBytes = 16;
  static constexpr size_t kDigestBytes = 32;

  struct Stored {
    uint32_t iterations = 0;
    std::vector<uint8_t> salt;
    std::vector<uint8_t> digest;
  };

  // The stored form read back; none for a text that is not one (wrong scheme, bad hex, salt too
  // short, digest of the wrong size, iteration count outside the bounds).
  static std::optional<Stored> Parse(std::string_view text);
  // The stored form of `phrase` with the given salt and iteration count.
  static std::string Make(std::string_view phrase, std::span<const uint8_t> salt, uint32_t iterations);
  // Whether `phrase` gives the stored digest; false for a stored text that does not parse.
  static bool Matches(std::string_view phrase, std::string_view stored);
};

}  // namespace VantrelGames
