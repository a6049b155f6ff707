#pragma once
// Turns the texts received on the table connections into typed records.
#include <string_view>

namespace PelorinGames::Networking {

class MessageProcessor {
public:
  // The bare keep-alive texts: the client sends Ping, the server answers Pong.
  static constexpr std::string_view Ping = "ping";
  static constexpr std::string_view Pong = "pong";
};

}  // namespace PelorinGames::Networking
