#pragma once
// What the table screen asks of a seat view while seating players: tie it to the table, seat a
// player in it, update the player, take the player off the table, end its timer, drop the dealer
// mark. Each is the seat view's own operation (UiPlayer.h). Main thread only.
#include <cstdint>

#include "game/protocol/records/PlayerRecords.h"

namespace PelorinGames::Rummy {

class UiPlayer;

namespace SeatViewCalls {
void SetTableId(UiPlayer& seat, int64_t tableId);
// The player's user id, avatar, name and seat; the seat is Active.
void Init(UiPlayer& seat, const SM_UPDATE_PLAYER& record);
// The same during a running game (the status stays); the player model keeps the record.
void UpdatePlayerData(UiPlayer& seat, const SM_UPDATE_PLAYER& record);
// The running timer ends.
void ResetData(UiPlayer& seat);
// Reset, dealer mark off, status Removed, the view deactivated.
void RemoveFromTable(UiPlayer& seat);
void RemoveDealer(UiPlayer& seat);
}  // namespace SeatViewCalls

}  // namespace PelorinGames::Rummy
