/*
 * Scans text byte by byte; one control test serves both the check and the escaping, so they agree
 * on which bytes count.
 */
#include "engine/core/PrintableText.h"

namespace engine {
namespace {
bool IsControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass as below 0x20.
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}
}  // namespace

bool HasControlBytes(std::string_view text) {
  for (char c : text)
    if (IsControl(c)) return true;
  return false;
}

std::string PrintableText(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string_view shown = text.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 3);
  for (char c : shown) {
    if (IsControl(c)) {
      const auto b = static_cast<unsigned char>(c);
      out += "\\x";
      // 0x1B gives '1' from its high four bits and 'b' from its low four.
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else {
      out += c;
    }
  }
  if (text.size() > shown.size()) out += "...";
  return out;
}

}  // namespace engine
