/*
 * Connects request signing to the build: the platform environment is mapped to a signing
 * environment, which then selects the key that VGCrypto mixes into the digest.
 */
#include "framework/web/CryptoUtilities.h"

namespace VantrelGames::Cryptography {

VGCrypto::Environment CryptoUtilities::CryptoEnvOf(PlatformUtilities::Environment environment) {
  switch (environment) {
    case PlatformUtilities::Environment::dev: return VGCrypto::Environment::Dev;
    case PlatformUtilities::Environment::qa: return VGCrypto::Environment::QA;
    case PlatformUtilities::Environment::stage: return VGCrypto::Environment::Staging;
    default: return VGCrypto::Environment::Live;
  }
}

VGCrypto::Environment CryptoUtilities::GetCryptoEnv() { return CryptoEnvOf(PlatformUtilities::GetEnvironment()); }

std::string CryptoUtilities::EncryptOrDecrypt(std::string_view data) { return std::string(data); }

std::string CryptoUtilities::GetMd5Hash(std::string_view uuid, std::string_view ticks, std::string_view text) {
  // The order changes here, from uuid, ticks, text to text, uuid, ticks. All three share one type,
  // so the compiler would not notice a swap.
  return VGCrypto::GetMd5Hash(GetCryptoEnv(), text, uuid, ticks);
}

}  // namespace VantrelGames::Cryptography
