#pragma once
// The reasons a game server gives when it closes a table's connection (member `reason` of
// SM_CONNECTION_CLOSED). Each value is its own name.
#include <string_view>

namespace PelorinGames::Networking {

struct ConnectionCloseReason {
  static constexpr std::string_view NOT_AUTHED = "NOT_AUTHED";
  static constexpr std::string_view END_OF_HANDLING = "END_OF_HANDLING";
  static constexpr std::string_view ERROR = "ERROR";
  static constexpr std::string_view ENCRYPTION_ERROR = "ENCRYPTION_ERROR";
  static constexpr std::string_view SOMEBODY_LOGGED_IN_ON_ACC = "SOMEBODY_LOGGED_IN_ON_ACC";
  static constexpr std::string_view SERVER_RESTART = "SERVER_RESTART";
  static constexpr std::string_view INCOMPATIBLE = "INCOMPATIBLE";
  static constexpr std::string_view KICK = "KICK";
  static constexpr std::string_view BAN = "BAN";
  static constexpr std::string_view TIMED_OUT_IDLE = "TIMED_OUT_IDLE";
};

}  // namespace PelorinGames::Networking
