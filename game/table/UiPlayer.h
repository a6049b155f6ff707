#pragma once
// The seat view of one player at a table: who the player is (user id, name, seat, dealer mark,
// whether it is the local player), the player's status and the turn number the game core gives it,
// kept in the seat's exposed-state record for debugging tools.
#include <cstdint>
#include <string>

#include "framework/ui/UiBase.h"
#include "game/table/IPlayerSeat.h"

namespace PelorinGames::Rummy {

// The seat's state for debugging tools.
struct ExposePlayerData {
  bool Isplaying = false;
  int64_t UserId = 0;
  int32_t seatId = 0;
  int32_t TurnSequenceNumber = 0;
  std::string timerColor;
};

class UiPlayer : public VantrelGames::UiBase, public IPlayerSeat {
public:
  using PlayerStatus = Rummy::PlayerStatus;

  std::string mPlayerName;
  bool IsDealer = false;
  // Set in the seat's template on the local player's view.
  bool mIsLocalPlayer = false;
  ExposePlayerData mExposePlayerData;

  const ExposePlayerData& ExposeData() const { return mExposePlayerData; }

  int32_t SeatId() const override { return mSeatId; }
  void SeatId(int32_t seat) {
    mSeatId = seat;
    mExposePlayerData.seatId = seat;
  }
  int64_t UserId() const override { return mUserId; }
  void UserId(int64_t id) {
    mUserId = id;
    mExposePlayerData.UserId = id;
  }
  bool IsLocalPlayer() const override { return mIsLocalPlayer; }
  void SetParent(engine::Transform* parent) override;
  PlayerStatus mPlayerStatus() const override { return mStatus; }
  void mPlayerStatus(PlayerStatus status) { mStatus = status; }

  // The player's place in the turn order of the deal (the dealer 0).
  int32_t mTurnSeqCounter() const { return mExposePlayerData.TurnSequenceNumber; }
  void mTurnSeqCounter(int32_t number) { mExposePlayerData.TurnSequenceNumber = number; }

private:
  int32_t mSeatId = 0;
  int64_t mUserId = 0;
  PlayerStatus mStatus = PlayerStatus::Active;
};

}  // namespace PelorinGames::Rummy
