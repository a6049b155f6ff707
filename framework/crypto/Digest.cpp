#include "framework/crypto/Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace VantrelGames {
namespace {

template <size_t N>
std::array<uint8_t, N> Run(const EVP_MD* md, std::span<const uint8_t> bytes) {
  std::array<uint8_t, N> out{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, md, nullptr) != 1 || size != N)
    throw std::runtime_error("digest failed");
  return out;
}

}  // namespace

std::array<uint8_t, 16> Digest::MD5(std::span<const uint8_t> bytes) { return Run<16>(EVP_md5(), bytes); }
std::array<uint8_t, 20> Digest::SHA1(std::span<const uint8_t> bytes) { return Run<20>(EVP_sha1(), bytes); }
std::array<uint8_t, 32> Digest::SHA256(std::span<const uint8_t> bytes) { return Run<32>(EVP_sha256(), bytes); }

std::string Digest::ToHex(std::span<const uint8_t> bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0xF];
  }
  return out;
}

}  // namespace VantrelGames
