/*
 * Computes the digest that signs a web request. GetMd5Hash fetches the environment's key from the
 * product settings, joins it with the request's parts and passes the result to GetMD5OfText.
 */
#include "framework/web/VGCrypto.h"

#include <cstdio>

#include "framework/crypto/Digest.h"
#include "framework/services/ProductSettings.h"

namespace VantrelGames::Cryptography {
namespace {
constexpr const char* kUnsigned = "web requests are signed with an empty key";
}

std::string VGCrypto::GetSecretKey(Environment environment) {
  switch (environment) {
    case Environment::Dev:
    case Environment::Live: return ProductSettings::Key(&ProductSettings::_SigningKeyLive, "_SigningKeyLive", kUnsigned);
    case Environment::QA: return ProductSettings::Key(&ProductSettings::_SigningKeyQA, "_SigningKeyQA", kUnsigned);
    case Environment::Staging:
      return ProductSettings::Key(&ProductSettings::_SigningKeyStaging, "_SigningKeyStaging", kUnsigned);
  }
  // Reached only by a number cast to the enum that matches no enumerator, since each named value
  // returns above.
  std::printf("Invalid environment passed : %d\n", static_cast<int>(environment));
  std::fflush(stdout);
  return {};
}

std::string VGCrypto::GetMd5Hash(Environment environment, std::string_view text, std::string_view uuid,
                                 std::string_view ticks) {
  std::string joined;
  const std::string key = GetSecretKey(environment);
  joined.reserve(uuid.size() + key.size() + ticks.size() + text.size());
  // No separators are added, and the order is part of the signature: uuid "u", key "k", ticks "5"
  // and text "{}" are hashed as "uk5{}".
  joined.append(uuid).append(key).append(ticks).append(text);
  return GetMD5OfText(joined);
}

std::string VGCrypto::GetMD5OfText(std::string_view inText) {
  return Digest::ToHex(Digest::MD5(Digest::Bytes(inText)), false);
}

}  // namespace VantrelGames::Cryptography
