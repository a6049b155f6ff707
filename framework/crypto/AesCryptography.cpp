#include "framework/crypto/AesCryptography.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace VantrelGames::Cryptography {
namespace {

constexpr size_t kBlock = 16;

const EVP_CIPHER* CipherFor(size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw std::invalid_argument("AES key must be 16, 24 or 32 bytes, not " + std::to_string(keySize));
  }
}

// Runs the whole of `data` through the cipher with OpenSSL's own padding off (the zero padding is
// done by the caller); the context is released on every path.
std::vector<uint8_t> Run(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (iv.size() != kBlock) throw std::invalid_argument("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
    throw std::runtime_error("AES cipher could not be set up");
  std::vector<uint8_t> out(data.size() + kBlock);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    throw std::runtime_error("AES cipher failed");
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::vector<uint8_t> AesCryptography::Encrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv) {
  if (data.size() % kBlock == 0) return Run(data, key, iv, true);
  std::vector<uint8_t> padded(data.begin(), data.end());
  padded.resize((data.size() / kBlock + 1) * kBlock, 0);
  return Run(padded, key, iv, true);
}

std::vector<uint8_t> AesCryptography::Decrypt(std::span<const uint8_t> data, std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv) {
  if (data.size() % kBlock != 0)
    throw std::invalid_argument("AES data to decrypt must be whole 16-byte blocks, not " + std::to_string(data.size()) +
                                " bytes");
  return Run(data, key, iv, false);
}

}  // namespace VantrelGames::Cryptography
