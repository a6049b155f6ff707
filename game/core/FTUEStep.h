#pragma once
// The steps of the first-time tutorial at the table.
#include <cstdint>

namespace PelorinGames::Rummy {

enum class FTUEStep : int32_t {
  None = 0,
  Avatar = 1,
  Sort = 2,
  Drop = 3,
  PickCard = 4,
  Timer = 5,
  Discard = 6,
  DragCard = 7,
  AddGame = 8,
  GameInfo = 9,
  Balance = 10,
  DeclareYou = 11,
  DeclareOpp = 12,
  End = 13
};

}  // namespace PelorinGames::Rummy
