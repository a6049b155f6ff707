#include "framework/crypto/SlowDigest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <stdexcept>

#include "framework/crypto/Digest.h"

namespace VantrelGames {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";

std::optional<std::vector<uint8_t>> FromHex(std::string_view hex) {
  if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> out(hex.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) {
    const char* first = hex.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, out[i], 16);
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return out;
}

std::vector<uint8_t> Derive(std::string_view phrase, std::span<const uint8_t> salt, uint32_t iterations) {
  std::vector<uint8_t> out(SlowDigest::kDigestBytes);
  if (PKCS5_PBKDF2_HMAC(phrase.data(), static_cast<int>(phrase.size()), salt.data(), static_cast<int>(salt.size()),
                        static_cast<int>(iterations), EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return out;
}

// The next ':'-separated part of `rest`, taken off it.
std::string_view Take(std::string_view& rest) {
  const size_t colon = rest.find(':');
  const std::string_view part = rest.substr(0, colon);
  rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  return part;
}

}  // namespace

std::optional<SlowDigest::Stored> SlowDigest::Parse(std::string_view text) {
  std::string_view rest = text;
  if (Take(rest) != kScheme) return std::nullopt;
  const std::string_view count = Take(rest);
  Stored stored;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), stored.iterations);
  if (count.empty() || error != std::errc() || end != count.data() + count.size()) return std::nullopt;
  if (stored.iterations < kMinIterations || stored.iterations > kMaxIterations) return std::nullopt;
  std::optional<std::vector<uint8_t>> salt = FromHex(Take(rest));
  std::optional<std::vector<uint8_t>> digest = FromHex(Take(rest));
  if (!rest.empty() || !salt || !digest || salt->size() < kMinSaltBytes || digest->size() != kDigestBytes)
    return std::nullopt;
  stored.salt = std::move(*salt);
  stored.digest = std::move(*digest);
  return stored;
}

std::string SlowDigest::Make(std::string_view phrase, std::span<const uint8_t> salt, uint32_t iterations) {
  return std::string(kScheme) + ":" + std::to_string(iterations) + ":" + Digest::ToHex(salt, false) + ":" +
         Digest::ToHex(Derive(phrase, salt, iterations), false);
}

bool SlowDigest::Matches(std::string_view phrase, std::string_view stored) {
  const std::optional<Stored> parsed = Parse(stored);
  if (!parsed) return false;
  const std::vector<uint8_t> derived = Derive(phrase, parsed->salt, parsed->iterations);
  return CRYPTO_memcmp(derived.data(), parsed->digest.data(), kDigestBytes) == 0;
}

}  // namespace VantrelGames
