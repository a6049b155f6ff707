#pragma once
// UTF-8 to code points and back. A broken sequence decodes to U+FFFD, one per bad lead byte.
#include <string>
#include <string_view>

namespace engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(const std::u32string& text);

}  // namespace engine::Utf8
