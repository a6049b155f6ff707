/*
 * Defines four independent enums and, for each, a JsonEnumNames overload that lists its values
 * with their texts. The overload is chosen by the enum type alone; the argument has no name and
 * its value is not used. The numbers are fixed explicitly and each enum has its own numbering, so
 * a value must not be cast from one enum to another: 4 is RUNNING as a table state but
 * DEAL_ANIMATION as a log phase.
 */
#pragma once
// The states a table and its players go through, as the session record keeps them: the local
// player's seat status, the tournament standing, the table's game state and the phase reported in
// game logs.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace PelorinGames::Rummy {

// There is no "none" value: zero is Active, so a zero-initialised status reads as an active
// player.
enum class PlayerStatus : int32_t { Active = 0, Waiting = 1, Away = 2, Disconnected = 3, WrongShow = 4, Dropped = 5, Removed = 6 };

// Results come in three pairs, for a game, for a round and, without a prefix, WON and LOOSE. The
// spelling LOOSE is also in the name texts below, so changing it there changes the JSON text.
enum class TournamentStatus : int32_t {
  NONE = 0,
  GAME_WON = 1,
  GAME_LOOSE = 2,
  ROUND_WON = 3,
  ROUND_LOOSE = 4,
  WON = 5,
  LOOSE = 6,
  REJOIN = 7
};

enum class GameStateEnum : int32_t {
  NONE = 0,
  INITIALIZED = 1,
  TOSS_IN_PROGRESS = 2,
  DEAL_STARTED = 3,
  RUNNING = 4,
  DECLARATION_PHASE = 5,
  DEAL_END_RESULT_SCREEN = 6,
  GAME_END_RESULT_SCREEN = 7,
  GAME_OVER = 8,
  GAME_TIMED_OUT = 9,
  // Numbered last although a toss ends before the deal starts, so the numbers do not follow the
  // course of play: a test such as state >= DEAL_STARTED (3) also holds for TOSS_COMPLETED (10).
  // Compare with single values instead.
  TOSS_COMPLETED = 10
};

// Finer than GameStateEnum around the declaration: values 6 to 9 tell apart who declared and who
// is awaited, where the table state has the one DECLARATION_PHASE. Zero is a real phase here, not
// "none".
enum class GameLogGameStates : int32_t {
  WAITING_TO_JOIN_GAME = 0,
  WAITING_FOR_MORE_PLAYERS = 1,
  GAME_START_TIMER = 2,
  TOSS_ANIMATION = 3,
  DEAL_ANIMATION = 4,
  GAME_IN_PROGRESS = 5,
  OTHER_PLAYER_INITIATED_DECLARATION = 6,
  ALL_PLAYERS_DECLARATION = 7,
  CURRENT_PLAYER_INITIATED_DECLARATION = 8,
  WAITING_FOR_OTHERS_TO_DECLARE = 9,
  RESULT_SCREEN = 10,
  TOURNAMENT_ROUND_ENDED = 11
};

constexpr auto JsonEnumNames(PlayerStatus) {
  using S = PlayerStatus;
  // The array's length and element type are deduced from the pairs, so all pairs must have the
  // same type. A new enumerator needs its own pair here; the compiler does not report one left
  // out.
  return std::array{std::pair{S::Active, std::string_view("Active")},       std::pair{S::Waiting, std::string_view("Waiting")},
                    std::pair{S::Away, std::string_view("Away")},           std::pair{S::Disconnected, std::string_view("Disconnected")},
                    std::pair{S::WrongShow, std::string_view("WrongShow")}, std::pair{S::Dropped, std::string_view("Dropped")},
                    std::pair{S::Removed, std::string_view("Removed")}};
}

constexpr auto JsonEnumNames(TournamentStatus) {
  using S = TournamentStatus;
  return std::array{std::pair{S::NONE, std::string_view("NONE")},           std::pair{S::GAME_WON, std::string_view("GAME_WON")},
                    std::pair{S::GAME_LOOSE, std::string_view("GAME_LOOSE")}, std::pair{S::ROUND_WON, std::string_view("ROUND_WON")},
                    std::pair{S::ROUND_LOOSE, std::string_view("ROUND_LOOSE")}, std::pair{S::WON, std::string_view("WON")},
                    std::pair{S::LOOSE, std::string_view("LOOSE")},         std::pair{S::REJOIN, std::string_view("REJOIN")}};
}

constexpr auto JsonEnumNames(GameStateEnum) {
  using S = GameStateEnum;
  return std::array{std::pair{S::NONE, std::string_view("NONE")},
                    std::pair{S::INITIALIZED, std::string_view("INITIALIZED")},
                    std::pair{S::TOSS_IN_PROGRESS, std::string_view("TOSS_IN_PROGRESS")},
                    std::pair{S::DEAL_STARTED, std::string_view("DEAL_STARTED")},
                    std::pair{S::RUNNING, std::string_view("RUNNING")},
                    std::pair{S::DECLARATION_PHASE, std::string_view("DECLARATION_PHASE")},
                    std::pair{S::DEAL_END_RESULT_SCREEN, std::string_view("DEAL_END_RESULT_SCREEN")},
                    std::pair{S::GAME_END_RESULT_SCREEN, std::string_view("GAME_END_RESULT_SCREEN")},
                    std::pair{S::GAME_OVER, std::string_view("GAME_OVER")},
                    std::pair{S::GAME_TIMED_OUT, std::string_view("GAME_TIMED_OUT")},
                    std::pair{S::TOSS_COMPLETED, std::string_view("TOSS_COMPLETED")}};
}

constexpr auto JsonEnumNames(GameLogGameStates) {
  using S = GameLogGameStates;
  return std::array{std::pair{S::WAITING_TO_JOIN_GAME, std::string_view("WAITING_TO_JOIN_GAME")},
                    std::pair{S::WAITING_FOR_MORE_PLAYERS, std::string_view("WAITING_FOR_MORE_PLAYERS")},
                    std::pair{S::GAME_START_TIMER, std::string_view("GAME_START_TIMER")},
                    std::pair{S::TOSS_ANIMATION, std::string_view("TOSS_ANIMATION")},
                    std::pair{S::DEAL_ANIMATION, std::string_view("DEAL_ANIMATION")},
                    std::pair{S::GAME_IN_PROGRESS, std::string_view("GAME_IN_PROGRESS")},
                    std::pair{S::OTHER_PLAYER_INITIATED_DECLARATION, std::string_view("OTHER_PLAYER_INITIATED_DECLARATION")},
                    std::pair{S::ALL_PLAYERS_DECLARATION, std::string_view("ALL_PLAYERS_DECLARATION")},
                    std::pair{S::CURRENT_PLAYER_INITIATED_DECLARATION, std::string_view("CURRENT_PLAYER_INITIATED_DECLARATION")},
                    std::pair{S::WAITING_FOR_OTHERS_TO_DECLARE, std::string_view("WAITING_FOR_OTHERS_TO_DECLARE")},
                    std::pair{S::RESULT_SCREEN, std::string_view("RESULT_SCREEN")},
                    std::pair{S::TOURNAMENT_ROUND_ENDED, std::string_view("TOURNAMENT_ROUND_ENDED")}};
}

}  // namespace PelorinGames::Rummy
