#pragma once
// One player of a background table as a small dot of the multi-table bar: black for a player out
// of the hand (WrongShow, Dropped), orange while the player's turn runs, blue otherwise, with a copy
// of the seat's timer bar that follows the seat's timer notices (SigShowTurnTimer) of its table.
// An empty dot (user id -1) keeps its colour; its turn mark and bar still clear. Exactly one of
// the three dot objects is active after each operation. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/math/Color.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/core/PlayerTurnData.h"
#include "game/session/GameSignals.h"
#include "game/table/IPlayerSeat.h"
#include "game/table/UiPlayer.h"

namespace VantrelGames {
class UiProgressBar;
class UiProgressBarBase;
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

class UiPlayerDot : public VantrelGames::UiBase, public IPlayerSeat {
public:
  // Set in the template.
  bool mIsLocalPlayer = false;
  engine::Handle<engine::GameObject> _BlackDot;
  engine::Handle<engine::GameObject> _BlueDot;
  engine::Handle<engine::GameObject> _OrangeDot;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Color mGreenColor = Rgb(112, 205, 3);
  engine::Color mOrangeColor = Rgb(238, 142, 52);
  engine::Color mRedColor = Rgb(255, 0, 0);

  int64_t mTableId = 0;
  // -1 while the dot is empty.
  int64_t mUserId = -1;
  int32_t mSeatId = 0;
  float mGreenColorThreshold = 0;
  float mOrangeColorThreshold = 0;
  TurnColor mTurnColor = TurnColor::None;
  TurnTimer mTurnTimer = TurnTimer::End;
  bool mIsTurnBegin = false;
  // The last timer notice of its table, whoever it was for.
  PlayerTurnData mPlayerTurnData;

  int32_t SeatId() const override { return mSeatId; }
  int64_t UserId() const override { return mUserId; }
  bool IsLocalPlayer() const override { return mIsLocalPlayer; }
  void SetParent(engine::Transform* parent) override;
  PlayerStatus mPlayerStatus() const override { return mStatus; }
  const std::shared_ptr<engine::LifeToken>& Life() const override { return engine::Object::Life(); }
  bool IsActive() const;

  // Copies the seat's table, user, seat and status.
  void Init(const IPlayerSeat& seat, int64_t tableId);
  void OnTurnBegin();
  void OnTurnEnd();
  void OnUpdateState(PlayerStatus status);
  void Reset();

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  VantrelGames::IOC::InjectSignal<SigShowTurnTimer> mSigShowTurnTimer{this};

private:
  void OnShowTurnTimer(int64_t tableId, PlayerTurnData notice);
  void OnBarEmpty(VantrelGames::UiProgressBarBase* bar);
  // Black, blue or orange.
  void ShowDot(engine::GameObject* dot);
  void ShowBar(bool shown);
  void PaintBar(TurnColor color);

  PlayerStatus mStatus = PlayerStatus::Active;
  bool mListening = false;
};

}  // namespace PelorinGames::Rummy
