#include "framework/crypto/TextScramble.h"

#include "framework/crypto/Base64.h"
#include "framework/text/Unicode.h"

namespace VantrelGames {

std::string TextScramble::Scramble(std::string_view text, std::string_view key) {
  if (key.empty()) return std::string(text);
  const std::u16string k = Unicode::ToUtf16(key);
  std::u16string units = Unicode::ToUtf16(text);
  for (size_t i = 0; i < units.size(); ++i) units[i] = char16_t(units[i] ^ k[i % k.size()]);
  return Unicode::FromUtf16(units);
}

std::string TextScramble::ScrambleAndEncode(std::string_view text, std::string_view key) {
  return Base64::Encode(Scramble(text, key));
}

std::string TextScramble::DecodeAndUnscramble(std::string_view text, std::string_view key) {
  std::string unquoted;
  for (char c : text)
    if (c != '"') unquoted += c;
  return Scramble(DecodeText(unquoted), key);
}

std::string TextScramble::DecodeText(std::string_view base64) {
  const std::vector<uint8_t> bytes = Base64::Decode(base64);
  return Unicode::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace VantrelGames
