#pragma once
// The local player's own seat (here beside the dialogs it raises; the table knows it as a UiPlayer). Beside the seat view it handles missed turns: the are-you-there
// question with its ten-second answer time, the turn-missed notice, the auto-play notice and the
// drop-on-missed-turns notice, each a game dialog asked for through SigLoadDialogBox; it plays the
// ten-second warning sound of its own turn on the table on screen, keeps the table's local status
// in step with its own, and asks for a player's profile when tapped (answered by "p226").
//
// The answer time counts down while the question is open and stands still while it is not; time
// spent paused or disconnected since the last reading is taken off it when an away record reads it.
// Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "game/table/UiPlayer.h"

namespace PelorinGames::Rummy {

class UiRummyDialogBox;
class UiCard;

class UiLocalPlayer : public UiPlayer {
public:
  // The time the player has to answer the are-you-there question, in seconds.
  static constexpr float mAreYouThereTime = 10.0f;

  UiLocalPlayer();

  // Set in the template: the tap target that asks for the player's profile.
  engine::Handle<VantrelGames::UiItem> mBtnProfile;

  // The open turn-missed (or auto-play, or drop) notice, or none.
  engine::Handle<UiRummyDialogBox> mUiDialogBox;
  // The open are-you-there question, or none.
  engine::Handle<UiRummyDialogBox> mAreYouThereBox;
  // The time left to answer the are-you-there question.
  float mAreUThereRemainingTime = mAreYouThereTime;
  int32_t consecutiveturnmissed = 0;
  // The player was already asked the are-you-there question in the current run of misses.
  bool mIsPartialTurnMiss = false;

  void Init(const SM_UPDATE_PLAYER& record) override;
  void SetPlayerStatus(PlayerStatus status) override;
  void SendBonusMsg(float seconds) override;
  void OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record) override;
  void OnPlayerAway(const SM_PLAYER_AWAY& record) override;
  void SetGameInProgress() override;
  void OnTimerStart(float turnTime, float timeLeft) override;
  void ResetData() override;
  void OnTossStarts() override;
  void OnGameOver() override;
  void OnPause(bool paused) override;
  // Asks the server for this player's profile.
  void OnClickPlayer();
  // The auto-play notice.
  void LoadAutoDropPopUp();

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  VantrelGames::IOC::InjectSignal<Networking::SigClientRequest> mSigClientRequest{this};
  VantrelGames::IOC::InjectSignal<SigLoadDialogBox> mSigLoadDialogBox{this};
  VantrelGames::IOC::InjectSignal<SigSendAnalyticsEvent> mSigSendAnalyticsEvent{this};
  VantrelGames::IOC::InjectSignal<VantrelGames::SigVibrate> mSigVibrate{this};
  VantrelGames::IOC::InjectSignal<SigOnLocalPlayerStatusUpdate> mSigOnLocalPlayerStatusUpdate{this};
  VantrelGames::IOC::InjectSignal<SigOnCardDiscard> mSigOnDiscardCard{this};
  VantrelGames::IOC::InjectSignal<Networking::SigShowSwitchTableBtn> mSigShowSwitchTableBtn{this};
  VantrelGames::IOC::InjectSignal<SigSwitchTab> mSigSwitchTab{this};
  VantrelGames::IOC::InjectSignal<SigHangleUiOnDisconnectOrConnect> mSigHangleUiOnDisconnectOrConnect{this};
  VantrelGames::IOC::InjectSignal<SigSetLocalPlayerStatus> mSigSetLocalPlayerStatus{this};

private:
  void ListenLocal(bool add);
  // The answer time, brought up to date with the time spent away since the last reading.
  float AnswerTimeLeft();
  void ShowAreYouThere(int32_t dropOnMissedTurns);
  void ShowTurnMissed(int32_t missed, int32_t dropOnMissedTurns);
  void ShowDropOnMissedTurns(int32_t dropOnMissedTurns);
  // A server notice of the turn-missed kind with `message`, under `parent`.
  void ShowMissedTurnNotice(const std::string& message);
  void OnAreYouThereShown(engine::Handle<UiRummyDialogBox> box, int32_t dropOnMissedTurns);
  void OnNoticeShown(engine::Handle<UiRummyDialogBox> box, const std::string& message);
  void SendPlayerBack();
  void HideOpenNotice();
  bool IsActiveTable() const;
  void OnCardDiscarded(int64_t tableId, engine::Handle<UiCard> card);
  void OnSwitchTab(int64_t tableId, bool fromButton);
  void OnDisconnectOrConnect(int64_t tableId, bool connected);
  void OnSetLocalPlayerStatus(int64_t tableId, PlayerStatus status);
  void OnLocalAvatarUpdate(SM_UPDATE_AVATAR record);
  void OnProfileClicked(VantrelGames::UiItem* item);

  bool mListeningLocal = false;
};

// Registers the local seat's component and its template fields (once).
void RegisterLocalPlayerComponent();

}  // namespace PelorinGames::Rummy
