#include "game/table/screen/SeatViewCalls.h"

#include "engine/core/GameObject.h"
#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy::SeatViewCalls {

void SetTableId(UiPlayer&, int64_t) {}

void Init(UiPlayer& seat, const SM_UPDATE_PLAYER& record) {
  UpdatePlayerData(seat, record);
  seat.mPlayerStatus(PlayerStatus::Active);
  seat.mExposePlayerData.Isplaying = record.isPlaying;
}

void UpdatePlayerData(UiPlayer& seat, const SM_UPDATE_PLAYER& record) {
  seat.UserId(record.userId);
  seat.SeatId(record.seat);
  seat.mPlayerName = record.name.value_or("");
}

void ResetData(UiPlayer&) {}

void RemoveFromTable(UiPlayer& seat) {
  ResetData(seat);
  RemoveDealer(seat);
  seat.mPlayerStatus(PlayerStatus::Removed);
  seat.gameObject()->SetActive(false);
}

void RemoveDealer(UiPlayer& seat) { seat.IsDealer = false; }

}  // namespace PelorinGames::Rummy::SeatViewCalls
