#pragma once
// Constant sets of the game core: the server's game-state names as the full game state carries
// them, the reasons stored with a switch-table request, and the crash-report attribute names.
#include <cstdint>
#include <string_view>

namespace PelorinGames::Rummy {

struct GameState {
  static constexpr std::string_view INITIALIZED = "INITIALIZED";
  static constexpr std::string_view DEAL_STARTED = "DEAL_STARTED";
  static constexpr std::string_view RUNNING = "RUNNING";
  static constexpr std::string_view DECLARATION_PHASE = "DECLARATION_PHASE";
  static constexpr std::string_view DEAL_END_RESULT_SCREEN = "DEAL_END_RESULT_SCREEN";
  static constexpr std::string_view GAME_END_RESULT_SCREEN = "GAME_END_RESULT_SCREEN";
  static constexpr std::string_view GAME_OVER = "GAME_OVER";
  static constexpr std::string_view GAME_TIMED_OUT = "GAME_TIMED_OUT";
  static constexpr std::string_view TOSS_COMPLETED = "TOSS_COMPLETED";
};

struct SwitchTableReason {
  static constexpr std::int32_t Switch_After_Drop = 0;
  static constexpr std::int32_t Switch_While_Waiting = 1;
};

struct BackTraceAttributes {
  static constexpr std::string_view UserID = "user-id";
  static constexpr std::string_view TableID = "table-id";
};

}  // namespace PelorinGames::Rummy
