/*
 * Forwards each call straight to the UiPlayer method of the same name, so code using these
 * functions can work from the header's forward declaration of UiPlayer alone.
 */
#include "game/table/screen/SeatViewCalls.h"

#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy::SeatViewCalls {

void SetTableId(UiPlayer& seat, int64_t tableId) { seat.SetTableId(tableId); }

void Init(UiPlayer& seat, const SM_UPDATE_PLAYER& record) { seat.Init(record); }

void UpdatePlayerData(UiPlayer& seat, const SM_UPDATE_PLAYER& record) { seat.UpdatePlayerData(record); }

void ResetData(UiPlayer& seat) { seat.ResetData(); }

void RemoveFromTable(UiPlayer& seat) { seat.RemoveFromTable(); }

void RemoveDealer(UiPlayer& seat) { seat.RemoveDealer(); }

}  // namespace PelorinGames::Rummy::SeatViewCalls
