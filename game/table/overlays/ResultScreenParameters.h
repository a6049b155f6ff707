#pragma once
// What a result screen is opened or refreshed with: the hands to show and what the table's result
// phase knows of the deal and of the local player. The table's ResultScreenManager makes one per
// result; the screens only read it. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/HostRecords.h"
#include "game/protocol/records/FinalHandRecords.h"

namespace PelorinGames::Rummy {

class ResultScreenParameters {
public:
  std::vector<SM_PLAYER_FINAL_HAND> SM_PLAYER_FINAL_HANDs;
  // The game id in decimal.
  std::string GameId;
  int32_t JokerId = 0;
  // Milliseconds of the declaration phase or countdown, as the server sent them; none for the
  // final results.
  std::optional<int64_t> TimeLeft;
  bool HasPlayerOptedForLastGame = false;
  // 0 when no winner is known yet.
  int64_t WinnerId = 0;
  bool IsPlayerDroppedFromTheGame = false;
  bool IsPlayerDroppedByMissingConsecutiveTurn = false;
  bool IsPlayerAway = false;
  // "DECLARATION_PHASE", "DEAL_END_RESULT_SCREEN", "GAME_END_RESULT_SCREEN" or the server's text.
  std::string GameState;
  int32_t CurrentDeal = 0;
  int32_t NumOfConsecutiveMissedTurnsAllowed = 0;
  bool IsHalfScoreApplicable = false;
  bool IsBestDeclareEnabled = false;
  int32_t CurrentRound = 0;
  // Set by the loader from the table's start data.
  GameVariant gv = GameVariant::None;
};

}  // namespace PelorinGames::Rummy
