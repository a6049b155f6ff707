#pragma once
// The one UTF-8 codec of the program: UTF-8 to code points and back, strict. A malformed sequence (a
// stray byte, an overlong or truncated sequence, an encoded surrogate, a value past U+10FFFF) reads
// as U+FFFD, one per bad byte; writing turns a surrogate or a value past U+10FFFF into U+FFFD. The
// framework's text functions (framework/text/Unicode.h) are built on it.
#include <string>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point that starts at `i` and moves `i` past it (by one byte when malformed).
// `i` must be less than `text.size()`.
char32_t Next(std::string_view text, size_t& i);
// Appends the UTF-8 form of `codePoint`.
void Append(std::string& utf8, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace engine::Utf8
