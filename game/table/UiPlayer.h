#pragma once
// The seat view of one player at a table: who the player is (user id, name, seat, avatar, dealer
// mark, score, tournament rank and chips), the player's status, and the running timer of a turn, a
// bonus turn or the declaration, coloured green, orange and red as its time runs out.
//
// A seat acts only on records of its own table (`mTableId`) and, where a record names a player, of
// its own player (`UserId`). The table screen creates the views and calls the operations below; a
// view also listens to the status, avatar and rank signals itself (from creation to destruction).
//
// Timers: a timer runs while the per-frame update is on (`IsTurnPlaying`). Both bars fill by real
// time; the seconds text and the colour are rewritten only when the whole second or the colour
// changes, so a running timer costs no allocation per frame. A time of zero or less (or not a
// number) shows a full bar and starts no timer. The end of a bonus or a declaration timer ends the
// display and calls `OnTimerEndCallback`; a turn timer that runs out only hides its frames until
// the turn ends.
//
// Avatars: a failed load is asked again a bounded number of times (`AvatarRetry`) with a growing
// pause, always from a later frame, never from inside the failure callback; offline, the seat waits
// for the connection to come back. Names are escaped before they reach a rich-text label.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiBase.h"
#include "game/core/PlayerTurnData.h"
#include "game/core/SessionModels.h"
#include "game/core/TableStates.h"
#include "game/protocol/records/PlayerRecords.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"
#include "game/table/AvatarRetry.h"
#include "game/table/IPlayerSeat.h"

namespace engine {
struct FieldInfo;
class Sprite;
class Transform;
}  // namespace engine

namespace VantrelGames {
class UiItem;
class UiProgressBar;
class UiProgressBarBase;
}  // namespace VantrelGames

namespace PelorinGames::Rummy {

// The colour a running timer shows.
enum class TurnColor : int32_t { None = 0, GREEN = 1, RED = 2, ORANGE = 3 };
const char* TurnColorName(TurnColor color);
// An 8-bit colour as the engine's colour.
constexpr engine::Color Rgb(int r, int g, int b, int a = 255) {
  return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}
// The timer colour of `shownSeconds` against the two thresholds of the turn.
TurnColor TurnColorFor(int32_t shownSeconds, float greenThreshold, float orangeThreshold);
// The seconds a timer shows with `secondsLeft` to go: the whole seconds left plus one, never
// below zero.
int32_t ShownSeconds(float secondsLeft);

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
  using TurnTimer = Rummy::TurnTimer;
  using TurnColor = Rummy::TurnColor;
  using TimerEndCallback = std::function<void(UiPlayer*)>;

  UiPlayer();

  // Set in the seat's template.
  engine::Color mGreenColor = Rgb(112, 205, 3);
  engine::Color mOrangeColor = Rgb(238, 142, 52);
  engine::Color mRedColor = Rgb(255, 0, 0);
  engine::Color mYellowColor = Rgb(236, 182, 6);   // status text of Away and Disconnected
  engine::Color mWhiteColor = Rgb(255, 255, 255);  // status text of Active and Removed
  engine::Color mDroppedColor = Rgb(255, 255, 255);  // status text of WrongShow and Dropped
  engine::Color mWaitingColor = Rgb(255, 255, 255);  // status text of Waiting
  engine::Handle<VantrelGames::UiItem> mTimerBase;
  engine::Handle<VantrelGames::UiItem> mProgressBarBase;
  engine::Handle<VantrelGames::UiItem> mTimerInSec;
  engine::Handle<VantrelGames::UiItem> mTxtPlayerName;
  engine::Handle<VantrelGames::UiItem> mTxtPlayerStaus;
  engine::Handle<VantrelGames::UiItem> mTxtPlayerScore;
  engine::Handle<VantrelGames::UiItem> mAvatar;
  engine::Handle<VantrelGames::UiItem> mDealerIcon;
  // The timer bar and a second bar that runs with it at half alpha.
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBar;
  engine::Handle<VantrelGames::UiProgressBar> mUiProgressBarImage;
  // Where the player's toss card lands.
  engine::Handle<engine::GameObject> mTossCard;
  engine::Handle<VantrelGames::UiItem> DroppedBG;
  float _TossCardOffset = 190;
  std::shared_ptr<engine::Sprite> _Away;
  std::shared_ptr<engine::Sprite> _Disconnected;
  std::shared_ptr<engine::Sprite> _Dropped;
  engine::Handle<engine::GameObject> mPlayerOnlineObj;
  engine::Handle<VantrelGames::UiItem> mImgPlayerStatus;
  engine::Handle<VantrelGames::UiItem> mRankChipsInfoContainer;
  engine::Handle<VantrelGames::UiItem> mChipsValueText;
  engine::Handle<VantrelGames::UiItem> mRankValueText;
  // True on the local player's view.
  bool mIsLocalPlayer = false;

  // The entry animation has not played yet.
  bool canPlayAnim = true;
  // Colour thresholds of the current turn, in seconds.
  float mGreenColorThreshold = 0;
  float mOrangeColorThreshold = 0;
  // The bonus-time banner on screen, if any.
  std::optional<std::string> mBonusMsgID;
  TurnTimer mTurnTimer = TurnTimer::End;
  ExposePlayerData mExposePlayerData;
  int64_t mTableId = 0;
  int32_t mAvatarId = -1;
  std::string mPlayerName;
  int64_t mGameId = 0;
  bool IsDealer = false;
  // The declaration timer has started.
  bool mDeclaringcards = false;
  // The player takes part in the running game.
  bool mIsPayingOnTheTable = false;
  TurnColor mTurnColor = TurnColor::None;
  // The card id of the player's toss card (set by the table screen).
  int32_t TossCardID = -1;
  // Real time when the app was paused (or, on the local seat, the connection lost).
  float mBackGroundTime = 0;
  // Called with this view when a bonus or a declaration timer runs out.
  TimerEndCallback OnTimerEndCallback;

  // IPlayerSeat.
  virtual const ExposePlayerData& ExposeData() const { return mExposePlayerData; }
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
  // Stores the status without its display (SetPlayerStatus shows it).
  void mPlayerStatus(PlayerStatus status) { mStatus = status; }
  const std::shared_ptr<engine::LifeToken>& Life() const override { return engine::Object::Life(); }

  // The player's place in the turn order of the deal (the dealer 0).
  int32_t mTurnSeqCounter() const { return mExposePlayerData.TurnSequenceNumber; }
  void mTurnSeqCounter(int32_t number) { mExposePlayerData.TurnSequenceNumber = number; }
  // A timer runs.
  bool IsTurnPlaying() const { return mTimerRunning; }
  // Where the toss card lands: the toss point raised by `_TossCardOffset`.
  engine::Vector3 TossCardPos() const;

  // Status and records (each for its own table).
  virtual void OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record);
  virtual void OnPlayerAway(const SM_PLAYER_AWAY& record);
  virtual void SetPlayerStatus(PlayerStatus status);
  // Takes the player of the record; the rest only for a record of its own table.
  virtual void Init(const SM_UPDATE_PLAYER& record);
  // A player not taking part in the running game becomes Waiting.
  virtual void SetGameInProgress();
  // A turn of `turnTime` seconds with `timeLeft` to go.
  virtual void OnTimerStart(float turnTime, float timeLeft);
  virtual void SendBonusMsg(float seconds) { (void)seconds; }
  virtual void OnTossStarts() {}
  // Ends the timer.
  virtual void ResetData();
  virtual void OnGameOver() {}
  // The app is paused (true) or resumed (false).
  void OnPause(bool paused) override;

  void SetTableId(int64_t tableId) { mTableId = tableId; }
  void SetGameID(int64_t gameId) { mGameId = gameId; }
  void UpdatePlayerData(const SM_UPDATE_PLAYER& record);
  // Shown, with both numbers, only on a points tournament table.
  void SetRankChipsInfo(int32_t chips, int32_t rank);
  void UpdatePlayerChips(int32_t chips);
  // Hidden on sit-and-go and knock-out tables.
  void UpdateScore(int32_t score);
  void SetDealer();
  void RemoveDealer();
  void SetNewSeatID(int32_t seat);
  void OnDealStarted();
  void OnDealOver();
  void RemoveFromTable();
  void OnBonusTimerStart(float bonusTime, float bonusTimeLeft, bool showMessage);
  void OnDeclareExtraTime(float declarationTimeLeft, float totalDeclarationTime);
  void OnTurnEnd(int64_t tableId);
  void SetAvatar(int32_t avatarId);
  void RefreshPlayerStatusIcon();
  void RefreshPlayerOnlineStatusIcon();
  // The bar ran out.
  void OnTimerEnds();

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  VantrelGames::IOC::InjectSignal<SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<SigHideNotification> mSigHideNotification{this};
  VantrelGames::IOC::InjectSignal<Networking::SigFinishedInitialDeclaring> mSigFinishedInitialDeclaring{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerAway> mSigPlayerAway{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdatePlayerStatus> mSigUpdatePlayerStatus{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerDisconnected> mSigPlayerDisconnected{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerDropped> mSigPlayerDropped{this};
  VantrelGames::IOC::InjectSignal<Networking::SigPlayerLoseHand> mSigPlayerLoseHand{this};
  VantrelGames::IOC::InjectSignal<Networking::SigNextHandTimerBegin> mSigNextHandTimerBegin{this};
  VantrelGames::IOC::InjectSignal<SigSetPlayerAvatar> mSigSetPlayerAvatar{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateAvatar> mSigUpdateAvatar{this};
  VantrelGames::IOC::InjectSignal<SigAvatarDataLoaded> mSigAvatarDataLoaded{this};
  VantrelGames::IOC::InjectSignal<SigOnPlayerStatusUpdate> mSigOnPlayerStatusUpdate{this};
  VantrelGames::IOC::InjectSignal<SigShowTurnTimer> mSigShowTurnTimer{this};
  VantrelGames::IOC::InjectSignal<Networking::SigUpdateTournamentRanks> mSigUpdateTournamentRanks{this};
  VantrelGames::IOC::InjectModel<Networking::SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectModel<PlayerModel> mPlayerModel{this};
  VantrelGames::IOC::InjectModel<GameDataModel> mGameDataModel{this};

protected:
  // The table's session; none when the table is not known.
  Networking::SocketModelBase* Session() const;
  const GameStartData* StartData() const;
  GameStateEnum TableState() const;
  // Real time now, in seconds.
  static float Now();
  // Whole seconds left on the bar (truncated); 0 without a bar.
  int32_t WholeSecondsLeft() const;
  // Hides a bonus banner still on screen and forgets it.
  void HideBonusMessage();
  void SetTimerFramesActive(bool active);

private:
  void Listen(bool add);
  void OnFinishedInitialDeclaring(int64_t tableId) { OnTurnEnd(tableId); }
  void OnPlayerDisconnectedStatus(SM_PLAYER_DISCONNECTED record);
  void OnPlayerDropped(SM_PLAYER_DROPPED record);
  void OnPlayerLosesHand(SM_PLAYER_LOSES_HAND record);
  void OnNextPlayerHandBegin(SM_NEXT_HAND_TIMER_BEGIN record);
  void OnUpdateAvatar(SM_UPDATE_AVATAR record);
  void OnAvatarDataLoaded();
  void OnTournamentRanksUpdate(SM_UPDATE_TOURNAMENT_RANKS record);
  void OnPlayerAwayRecord(SM_PLAYER_AWAY record) { OnPlayerAway(record); }
  void OnUpdatePlayerStatusRecord(SM_UPDATE_PLAYER_STATUS record) { OnUpdatePlayerStatus(record); }
  void ShowPlayerStatus(PlayerStatus status);
  // Starts both bars from 1 - left / total to full over `left` seconds, in `color`; false (a full
  // bar, nothing started) for a time of zero or less.
  bool StartBars(float total, float left, engine::Color color, const char* what);
  void PaintBars(engine::Color color);
  void OnBarFull(VantrelGames::UiProgressBarBase* bar);
  void DispatchTurnTimer(TurnTimer kind, float left, float total);
  void SetTimerRunning(bool running);
  void RequestAvatar();
  void OnAvatarIconSet(bool loaded);

  int32_t mSeatId = 0;
  int64_t mUserId = 0;
  PlayerStatus mStatus = PlayerStatus::Active;
  bool mListening = false;
  bool mTimerRunning = false;
  // The running timer is the declaration's (its end calls OnTimerEndCallback, as a bonus's does).
  bool mIsDeclarationTimer = false;
  // The seconds now written to the timer text; -1 before the first frame of a timer.
  int32_t mShownSeconds = -1;
  AvatarRetry mAvatarRetry{*this, engine::Delegate<void()>(this, &UiPlayer::RequestAvatar), "Seat",
                           VantrelGames::Mask::Game};
};

// Registers the seat views' components and their template fields (once); the local seat's is
// RegisterLocalPlayerComponent.
void RegisterSeatComponents();
// The template fields every seat view carries.
std::vector<engine::FieldInfo> SeatFields();

}  // namespace PelorinGames::Rummy
