#pragma once
// The web-request layer's entry to signing: the build's signing environment and the request digest.
#include <string>
#include <string_view>

#include "framework/services/PlatformUtilities.h"
#include "framework/web/VGCrypto.h"

namespace VantrelGames::Cryptography {

class CryptoUtilities {
public:
  // dev -> Dev, qa -> QA, stage -> Staging; every other environment (live, beta, demo, None) -> Live.
  static VGCrypto::Environment CryptoEnvOf(PlatformUtilities::Environment environment);
  // Of the build's environment.
  static VGCrypto::Environment GetCryptoEnv();
  // The data unchanged (the transport's own encryption is TLS).
  static std::string EncryptOrDecrypt(std::string_view data);
  // VGCrypto::GetMd5Hash(GetCryptoEnv(), text, uuid, ticks).
  static std::string GetMd5Hash(std::string_view uuid, std::string_view ticks, std::string_view text);
};

}  // namespace VantrelGames::Cryptography
