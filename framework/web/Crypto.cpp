/*
 * Encrypts and decrypts content by handing the data to AesCryptography with a key and IV that are
 * fetched anew on each call, so nothing is cached here. Both directions read the same two sources.
 */
#include "framework/web/Crypto.h"

#include "framework/crypto/AesCryptography.h"
#include "framework/services/ProductSettings.h"

namespace VantrelGames::Cryptography {
namespace {
constexpr const char* kNoContentKey = "encrypted content cannot be read";

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }
}  // namespace

std::function<std::string()> Crypto::IVFunc;

std::vector<uint8_t> Crypto::AesKey() {
  return BytesOf(ProductSettings::Key(&ProductSettings::_ContentAesKey, "_ContentAesKey", kNoContentKey));
}

std::vector<uint8_t> Crypto::GetIV() {
  // A set IVFunc runs once per Encrypt and once per Decrypt, so it must give the same text for
  // both or the content will not come back.
  if (IVFunc) return BytesOf(IVFunc());
  return BytesOf(ProductSettings::Key(&ProductSettings::_ContentAesIV, "_ContentAesIV", kNoContentKey));
}

std::vector<uint8_t> Crypto::Encrypt(std::span<const uint8_t> data) {
  return AesCryptography::Encrypt(data, AesKey(), GetIV());
}

std::vector<uint8_t> Crypto::Decrypt(std::span<const uint8_t> data) {
  return AesCryptography::Decrypt(data, AesKey(), GetIV());
}

}  // namespace VantrelGames::Cryptography
