#pragma once
// Texts the server and the host use as reasons and answers, each value equal to its name: why a
// table login failed, how a tournament rebuy ended, and the buddy requests and answers.
#include <string_view>

namespace PelorinGames::Rummy {

struct LoginFailReason {
  static constexpr std::string_view ALREADY_AUTHED = "ALREADY_AUTHED";
  static constexpr std::string_view INVALID_AUTH_TOKEN = "INVALID_AUTH_TOKEN";
  static constexpr std::string_view INVALID_PLAYER_ID = "INVALID_PLAYER_ID";
  static constexpr std::string_view PLAYER_LOCKED = "PLAYER_LOCKED";
  static constexpr std::string_view COULDNT_JOIN_TABLE = "COULDNT_JOIN_TABLE";
  static constexpr std::string_view SWITCH_TABLE = "SWITCH_TABLE";
};

struct BuyInResultType {
  static constexpr std::string_view SUCCESS = "SUCCESS";
  static constexpr std::string_view CANT_REJOIN = "CANT_REJOIN";
  static constexpr std::string_view NO_EMPTY_SLOTS = "NO_EMPTY_SLOTS";
  static constexpr std::string_view NOT_ENOUGH_MONEY = "NOT_ENOUGH_MONEY";
  static constexpr std::string_view SERVER_ERROR = "SERVER_ERROR";
};

struct BuddyRequestType {
  static constexpr std::string_view ADD_BUDDY = "ADD_BUDDY";
  static constexpr std::string_view REMOVE_BUDDY = "REMOVE_BUDDY";
};

struct BuddyResponseType {
  static constexpr std::string_view ACCEPTED = "ACCEPTED";
  static constexpr std::string_view REJECTED = "REJECTED";
};

}  // namespace PelorinGames::Rummy
