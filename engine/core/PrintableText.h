#pragma once
// Text from outside (the host, a server, a file) shown in a log line: its control bytes are written
// as escapes, so that a line end, a terminal control sequence or a NUL cannot reach the console or
// the log file raw.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// True when the text holds a control byte (0x00-0x1F or 0x7F).
bool HasControlBytes(std::string_view text);

// The text with each control byte written as "\xNN" (two lower-case hex digits); every other byte,
// UTF-8 included, as it is. At most `maxBytes` bytes of the text are shown, followed by "..." when
// it is longer.
std::string PrintableText(std::string_view text, std::size_t maxBytes = std::string_view::npos);

}  // namespace engine
