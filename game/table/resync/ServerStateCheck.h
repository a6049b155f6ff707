#pragma once
// The whole-record checks a table runs on the server's word before it changes anything: a full game
// state, a hand mismatch or a face-up mismatch either passes whole or is refused whole, so a hostile
// or broken record never leaves half a table.
//
// What passes: card ids among the table's own cards 0 .. 105 (-1 for "no card" in the face card,
// the finish card, the joker and the face-up mismatch), no card twice, no card both in the hand and
// on a pile, group and order ids not negative, at most 6 groups and 14 cards, a hand size that fits
// the state (none, 13 or 14 cards while a game runs or is being declared), times not negative.
// Each check answers the first fault as a text for the log, or nothing. Pure functions.
#include <optional>
#include <string>

#include "game/protocol/records/DealRecords.h"
#include "game/protocol/records/GameStateRecords.h"

namespace PelorinGames::Rummy::ServerStateCheck {

// The most groups and cards a hand holds.
inline constexpr size_t kMaxGroups = 6;
inline constexpr size_t kMaxHandCards = 14;

std::optional<std::string> FaultOf(const SM_FULL_GAME_STATE& record);
std::optional<std::string> FaultOf(const SM_HAND_MISMATCH& record);
std::optional<std::string> FaultOf(const SM_FACE_UP_MISMATCH& record);

}  // namespace PelorinGames::Rummy::ServerStateCheck
