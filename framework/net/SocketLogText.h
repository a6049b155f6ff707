#pragma once
// The form in which a socket text may reach a log line: the values of secret members (the
// player's token "at" among them, and every member the host bridge treats as sensitive) are
// replaced by "***" wherever they stand; a text that looks like JSON but cannot be read is
// replaced by a short note. Plain words are kept.
#include <string>
#include <string_view>

namespace VantrelGames::Socket {

std::string SocketLogText(std::string_view text);

}  // namespace VantrelGames::Socket
