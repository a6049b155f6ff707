#pragma once
// The checks a game-server address passes before a table connects to it.
//
// A table's address is the start data's server URL followed by its game address. Its scheme decides
// the transport: "wss" (in any case) is TLS; plain "ws" is accepted only to this machine (127.0.0.0/8,
// ::1, "localhost", as `engine::IsLoopbackHost` decides), for tests and development, and the engine refuses it anyway in a product
// build. Any other scheme is refused.
//
// The address a server switch hands over replaces only the game address, so it must be a bare
// host[:port]: no "/", "@", "?", "#", "\", blanks or control characters, a non-empty host and, when
// there is a port, 1 to 65535 in digits.
#include <string>
#include <string_view>

namespace PelorinGames::Networking {

struct ServerAddress {
  // True when a table may connect to `url`; otherwise false with the reason in `why`.
  static bool IsAllowed(std::string_view url, std::string& why);
  // True when `text` is a bare host[:port].
  static bool IsHostAndPort(std::string_view text);
};

}  // namespace PelorinGames::Networking
