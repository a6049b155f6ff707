#pragma once
// An opponent's seat: the seat view of UiPlayer that can hide the opponent's identity (masking, on
// tables that ask for it, while the game has not begun or one of the two is only watching) and
// shows a drop with its animations once per drop. The bonus-time banner names the opponent, escaped
// for the rich-text label. Main thread only.
#include "framework/ioc/Injectable.h"
#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy {

class UiOpponentPlayer : public UiPlayer {
public:
  // Set in the template: the normal identity, the masked identity, and a status mark shown inside
  // the masked identity.
  engine::Handle<engine::GameObject> mContainer;
  engine::Handle<engine::GameObject> mMaskedContainer;
  engine::Handle<engine::GameObject> mMaskedStatusContainer;
  // Optional: a blur over the seat while the opponent is not active.
  engine::Handle<VantrelGames::UiItem> blurImage;
  // The drop animations have played for the current drop.
  bool isDroppedAnimDone = false;

  void Init(const SM_UPDATE_PLAYER& record) override;
  void SendBonusMsg(float seconds) override;
  void SetPlayerStatus(PlayerStatus status) override;

  // Whether the opponent's identity is hidden in `state`.
  bool CanMasking(GameStateEnum state) const;
  void SetAvatarMasking(bool on);
  // The table asks for masking (its last table record).
  bool MaskingEnabled() const;

  void OnCreate() override;
  void OnDestroy() override;

  VantrelGames::IOC::InjectSignal<SigChangeGameState> mSigChangeGameState{this};

private:
  void ListenOpponent(bool add);
  void OnChangeGameState(int64_t tableId, GameStateEnum state);
  void OnAnyPlayerStatusUpdate(int64_t tableId, engine::Handle<IPlayerSeat> seat);

  bool mListeningOpponent = false;
};

}  // namespace PelorinGames::Rummy
