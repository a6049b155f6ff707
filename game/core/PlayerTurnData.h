#pragma once
// A seat's running timer as the seat reports it when its turn, bonus or declaration timer starts; the
// multi-table bar's player dots read it.
#include <cstdint>

namespace PelorinGames::Rummy {

enum class TurnTimer : int32_t { End = 0, Turn = 1, Bonus = 2 };

struct PlayerTurnData {
  TurnTimer turnTimer = TurnTimer::End;
  int64_t userId = 0;
  float turnTimeLeftInSec = 0;
  float totalTurnTimeSec = 0;
  bool IsLocalPlayer = false;
  float GreenColorThreshold = 0;
  float OrangeColorThreshold = 0;
};

}  // namespace PelorinGames::Rummy
