#pragma once
// Scrambling of texts with a key: each UTF-16 unit of the text XOR the key's unit at the same
// position modulo the key's length. Its own inverse. This is obfuscation, not encryption: it
// protects nothing and nothing relies on it for secrecy.
#include <string>
#include <string_view>

namespace VantrelGames {

class TextScramble {
public:
  // The key must not be empty (an empty key gives the text back unchanged).
  static std::string Scramble(std::string_view text, std::string_view key);
  // Base64 of the scrambled text's UTF-8 bytes.
  static std::string ScrambleAndEncode(std::string_view text, std::string_view key);
  // Double quotes removed, Base64-decoded, read as UTF-8 and unscrambled. Throws
  // std::invalid_argument for malformed Base64.
  static std::string DecodeAndUnscramble(std::string_view text, std::string_view key);
  // Base64 text to UTF-8 text (malformed UTF-8 read as U+FFFD).
  static std::string DecodeText(std::string_view base64);
};

}  // namespace VantrelGames
