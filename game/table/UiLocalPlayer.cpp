/*
 * Runs the local player's own seat on top of UiPlayer: it follows missed turns, asks whether the
 * player is still there, and sends the request that brings the player back. Away records, whether
 * received directly or built from a status update, all pass through OnPlayerAway, which picks a
 * dialog from the missed count, the drop limit and the answer time left. The dialogs come back
 * through callbacks that start the timer and wire the buttons. The answer time is shared by these
 * steps and survives a pause or a disconnect. Signals carry a table id, and those for other tables
 * are ignored.
 */
#include "game/table/UiLocalPlayer.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/Notification.h"
#include "framework/ui/UiItem.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "engine/content/ComponentRegistry.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Notification;
using VantrelGames::NotificationHideAction;
using VantrelGames::NotificationPosition;
using VantrelGames::Priority;
using VantrelGames::VDebug;
using VantrelGames::Audio::AudioController;
using VantrelGames::Locale::Localization;

namespace {

constexpr const char* kTenSecondsSound = "TimerTenSecLeft";
// The reply the player-back request waits for (the away record).
constexpr const char* kPlayerBackReply = "p130";
// The reply the profile request waits for (SM_PLAYER_PROFILE).
constexpr const char* kPlayerProfileReply = "p226";
// Shared by the timed question and the missed-turn notice, so neither outranks the other.
constexpr int32_t kMissedTurnPriority = 4;

// A box that is already hiding counts as closed, so it is not hidden twice, given new text or
// asked for its remaining time.
bool IsOpen(const engine::Handle<UiRummyDialogBox>& box) { return box && !box->IsHiding(); }

}  // namespace

UiLocalPlayer::UiLocalPlayer() { mIsLocalPlayer = true; }

void UiLocalPlayer::OnCreate() {
  UiPlayer::OnCreate();
  ListenLocal(true);
}

void UiLocalPlayer::OnDestroy() {
  // The listeners go first, so no signal reaches this class while the base is being torn down.
  ListenLocal(false);
  HideOpenNotice();
  UiPlayer::OnDestroy();
}

void UiLocalPlayer::ListenLocal(bool add) {
  // Repeated calls with the same value do nothing, which keeps every listener registered at most
  // once.
  if (add == mListeningLocal) return;
  mListeningLocal = add;
  mSigOnDiscardCard.Listen(add, SigOnCardDiscard::Listener(this, &UiLocalPlayer::OnCardDiscarded));
  mSigSwitchTab.Listen(add, SigSwitchTab::Listener(this, &UiLocalPlayer::OnSwitchTab));
  mSigHangleUiOnDisconnectOrConnect.Listen(add,
      SigHangleUiOnDisconnectOrConnect::Listener(this, &UiLocalPlayer::OnDisconnectOrConnect));
  mSigSetLocalPlayerStatus.Listen(add,
      SigSetLocalPlayerStatus::Listener(this, &UiLocalPlayer::OnSetLocalPlayerStatus));
  mSigUpdateAvatar.Listen(add,
      Networking::SigUpdateAvatar::Listener(this, &UiLocalPlayer::OnLocalAvatarUpdate));
  if (VantrelGames::UiItem* button = mBtnProfile.Get()) {
    const VantrelGames::CGClickEvent::Handler handler{this, &UiLocalPlayer::OnProfileClicked};
    // Removed before it is added, so the button never holds this handler twice. When listening
    // ends, the removal alone is what is needed.
    button->_OnClick.Remove(handler);
    if (add) button->_OnClick.Add(handler);
  }
}

bool UiLocalPlayer::IsActiveTable() const {
  const Networking::SocketModelBase* session = Session();
  return session && session->_isActiveTable;
}

// --- The seat's own operations --------------------------------------------------------------------

void UiLocalPlayer::Init(const SM_UPDATE_PLAYER& record) {
  // The base sees the record before the table test; the missed-turn state and the chips below are
  // reset only for this seat's own table. With no model or no data for the local player, chips and
  // rank are shown as 0.
  UiPlayer::Init(record);
  if (record.tableID != mTableId) return;
  mAreUThereRemainingTime = mAreYouThereTime;
  consecutiveturnmissed = 0;
  mIsPartialTurnMiss = false;
  const SM_UPDATE_PLAYER* mine = mPlayerModel ? mPlayerModel->GetLocalPlayerData(mTableId) : nullptr;
  SetRankChipsInfo(mine ? mine->tournamentChips : 0, mine ? mine->tournamentRank : 0);
}

void UiLocalPlayer::SetPlayerStatus(PlayerStatus status) {
  UiPlayer::SetPlayerStatus(status);
  Networking::SocketModelBase* session = Session();
  if (!session) return;
  // Stored before the signal goes out, so a listener that reads the session finds the new status.
  // Without a session neither the store nor the signal happens.
  session->_localPlayerStatus = status;
  if (mSigOnLocalPlayerStatusUpdate) mSigOnLocalPlayerStatusUpdate->Dispatch(mTableId);
}

void UiLocalPlayer::SendBonusMsg(float seconds) {
  if (!mSigSendNotification) return;
  Notification notice;
  notice.Message = Localization::Get("msg_playerbonustime");
  notice.ActionType = NotificationHideAction::Timer;
  notice.ShowTime = seconds;
  notice.Priority = 2;
  notice.ShowImmediately = true;
  notice.Type = 0;  // a game-table message
  notice.Position = NotificationPosition::Default;
  notice.Parent = gameObject()->GetParent();
  mBonusMsgID = notice.ID;
  mSigSendNotification->Dispatch(notice, mTableId);
}

void UiLocalPlayer::OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record) {
  if (record.tableID != mTableId) return;
  UiPlayer::OnUpdatePlayerStatus(record);
  if (!record.isPlayerAway) return;
  // A status update that marks the player away is turned into an away record and takes the same
  // route as a real one, so both lead to the same dialogs. OnPlayerAway does the test for whose
  // record it is.
  SM_PLAYER_AWAY away;
  away.userId = record.userId;
  away.consecutiveTurnsMissedCount = record.consecutiveTurnsMissedCount;
  away.isAway = true;
  away.tableID = record.tableID;
  away.dropOnMissedTurns = record.dropOnMissedTurns;
  OnPlayerAway(away);
}

void UiLocalPlayer::SetGameInProgress() {
  if (mIsPayingOnTheTable) return;
  SetPlayerStatus(PlayerStatus::Waiting);
  if (!mSigSendNotification) return;
  const Networking::SocketModelBase* session = Session();
  // Without a session or table detail, switching counts as not allowed, and the player gets the
  // plain waiting message with no switch button.
  const bool canSwitch = session && session->_TableDetail && session->_TableDetail->switchOnWaitEnabled;
  if (canSwitch && mSigShowSwitchTableBtn) mSigShowSwitchTableBtn->Dispatch(mTableId);
  Notification notice;
  notice.ActionType = NotificationHideAction::Callback;
  notice.Priority = 1;
  notice.ShowImmediately = true;
  notice.Type = 0;
  notice.Position = NotificationPosition::Default;
  notice.Parent = gameObject();
  // A localisation key: the banner looks it up.
  notice.Message = canSwitch ? "table_waitting_gameinprogress_cashapp" : "table_waitting_gameinprogress";
  mSigSendNotification->Dispatch(notice, mTableId);
}

void UiLocalPlayer::OnTimerStart(float turnTime, float timeLeft) {
  UiPlayer::OnTimerStart(turnTime, timeLeft);
  if (IsTurnPlaying() && mSigVibrate) mSigVibrate->Dispatch();
}

void UiLocalPlayer::ResetData() {
  UiPlayer::ResetData();
  HideOpenNotice();
  consecutiveturnmissed = 0;
}

void UiLocalPlayer::OnTossStarts() { consecutiveturnmissed = 0; }

void UiLocalPlayer::OnGameOver() { mAreUThereRemainingTime = mAreYouThereTime; }

void UiLocalPlayer::OnPause(bool paused) {
  UiPlayer::OnPause(paused);
  // While the question is open only the box counts down; the seat's field still holds the value
  // the box was started with. The box's reading is therefore copied here so that AnswerTimeLeft
  // can carry on from it.
  if (paused && IsOpen(mAreYouThereBox)) mAreUThereRemainingTime = mAreYouThereBox->GetRemainingTimeOfPopUp();
}

void UiLocalPlayer::HideOpenNotice() {
  if (IsOpen(mUiDialogBox)) mUiDialogBox->Hide();
}

// --- Missed turns ---------------------------------------------------------------------------------

float UiLocalPlayer::AnswerTimeLeft() {
  // Only a partly used answer time is reduced. A full one means that no question has been
  // interrupted, and zero means that the time has run out. If 12 seconds were left at time 100, a
  // call at 105 returns 7 and a call at 108 returns 4. The result can fall below zero, so callers
  // test for <= 0.
  if (mAreUThereRemainingTime > 0 && mAreUThereRemainingTime < mAreYouThereTime) {
    const float now = Now();
    mAreUThereRemainingTime -= now - mBackGroundTime;
    // Taken off once: a later reading counts only the time since this one.
    mBackGroundTime = now;
  }
  return mAreUThereRemainingTime;
}

void UiLocalPlayer::OnPlayerAway(const SM_PLAYER_AWAY& record) {
  if (record.tableID != mTableId || mPlayerStatus() == PlayerStatus::WrongShow) return;
  // The base gets the away records of every player at the table; what follows is for the local
  // player's own record only.
  UiPlayer::OnPlayerAway(record);
  if (record.userId != UserId()) return;
  if (!record.isAway) {
    // A dropped player's return leaves the missed-turn state as it is.
    if (mPlayerStatus() == PlayerStatus::Dropped) return;
    mAreUThereRemainingTime = mAreYouThereTime;
    consecutiveturnmissed = 0;
    mIsPartialTurnMiss = false;
    return;
  }
  const int32_t missed = record.consecutiveTurnsMissedCount;
  const int32_t limit = record.dropOnMissedTurns;
  consecutiveturnmissed = missed;
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::PlayerMissedTurn, mTableId,
                                     "player missed turn count " + std::to_string(missed));
  if (missed < 0) return;
  if (missed == 0) {
    // A count of 0 with the away flag is treated as a turn missed in part. The player is asked
    // while answer time remains; once it is used up, the autoplay notice is shown instead.
    if (AnswerTimeLeft() <= 0) {
      LoadAutoDropPopUp();
      return;
    }
    mIsPartialTurnMiss = true;
    ShowAreYouThere(limit);
    return;
  }
  // With a limit of 3, the first miss normally asks the timed question, the second shows the count
  // and the third shows the drop notice. With a limit of 1 the first miss goes straight to the
  // drop notice. A limit of 0 means no limit, so this branch is never taken.
  if (limit > 0 && missed >= limit) {
    ShowDropOnMissedTurns(limit);
  } else if (missed != 1) {
    ShowTurnMissed(missed, limit);
    mIsPartialTurnMiss = false;
  } else if (AnswerTimeLeft() <= 0 || mIsPartialTurnMiss) {
    ShowTurnMissed(missed, limit);
  } else {
    ShowAreYouThere(limit);
  }
}

void UiLocalPlayer::ShowAreYouThere(int32_t dropOnMissedTurns) {
  // The question is asked only while the game is running, whereas the count and drop notices also
  // appear in the declaration phase.
  if (TableState() != GameStateEnum::RUNNING || !mSigLoadDialogBox) return;
  const Networking::SocketModelBase* session = Session();
  const std::string message = dropOnMissedTurns == 0
                                  ? Localization::Get("unlimitedturn_areyouthere_msg")
                                  : Localization::Format("areyouthere_msg", {std::to_string(dropOnMissedTurns)});
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      message, Localization::Get("areyouthere_header"), RummyDialogBoxType::OKAY,
      session ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, false, kMissedTurnPriority,
      RummyDialoBoxActionType::Server, DialogBoxStyle::Default);
  mSigLoadDialogBox->Dispatch(mTableId, parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [this, dropOnMissedTurns](engine::Handle<UiRummyDialogBox> box) {
                                    OnAreYouThereShown(box, dropOnMissedTurns);
                                  }));
}

void UiLocalPlayer::OnAreYouThereShown(engine::Handle<UiRummyDialogBox> handle, int32_t dropOnMissedTurns) {
  UiRummyDialogBox* box = handle.Get();
  if (!box) return;
  // Kept so that a pause or a disconnect can read the remaining time from the open box.
  mAreYouThereBox = handle;
  box->SetBackButton(false);
  box->SetProgreessBarLeftText(Localization::Get("timeleft_msg"));
  box->StartTimer(Localization::Get("timeleft_seconds"), mAreUThereRemainingTime, true);
  // The box's callbacks hold a handle and not a plain pointer, because they may run after the seat
  // is destroyed; the handle then tests as absent.
  const engine::Handle<UiLocalPlayer> self(this);
  box->OnOkay = [self] {
    if (self) self->SendPlayerBack();
  };
  box->OnTimerUp = [self, dropOnMissedTurns] {
    UiLocalPlayer* seat = self.Get();
    if (!seat) return;
    seat->mAreUThereRemainingTime = 0;
    // The count is read when the timer ends, not when the box opened, so a miss recorded in
    // between is the one reported. Zero means that only part of a turn was missed, which leads to
    // the autoplay notice.
    if (seat->consecutiveturnmissed != 0)
      seat->ShowTurnMissed(seat->consecutiveturnmissed, dropOnMissedTurns);
    else
      seat->LoadAutoDropPopUp();
  };
}

void UiLocalPlayer::ShowTurnMissed(int32_t missed, int32_t dropOnMissedTurns) {
  const GameStateEnum state = TableState();
  if (state != GameStateEnum::RUNNING && state != GameStateEnum::DECLARATION_PHASE) return;
  // Marks the answer time as used up, so a later first miss shows the notice directly until a
  // return or a new Init restores the time.
  mAreUThereRemainingTime = 0;
  const std::string message =
      dropOnMissedTurns == 0
          ? Localization::Format("unlimitedturn_miss_msg", {std::to_string(missed)})
          : Localization::Format("player_missed_turn_count", {std::to_string(missed), std::to_string(dropOnMissedTurns)});
  // From the second miss on, an open notice only gets new text, which avoids stacking a box for
  // each turn. If the player has closed it, a new one is loaded.
  if (missed > 1 && IsOpen(mUiDialogBox)) {
    mUiDialogBox->SetMessageText(message);
    return;
  }
  ShowMissedTurnNotice(message);
}

// Unlike the count and drop notices, this one is shown without a test of the table state.
void UiLocalPlayer::LoadAutoDropPopUp() { ShowMissedTurnNotice(Localization::Get("autoplay_message")); }

void UiLocalPlayer::ShowDropOnMissedTurns(int32_t dropOnMissedTurns) {
  const GameStateEnum state = TableState();
  if (state != GameStateEnum::RUNNING && state != GameStateEnum::DECLARATION_PHASE) return;
  ShowMissedTurnNotice(Localization::Format("playerdrop_msg", {std::to_string(dropOnMissedTurns)}));
}

void UiLocalPlayer::ShowMissedTurnNotice(const std::string& message) {
  if (!mSigLoadDialogBox) return;
  const Networking::SocketModelBase* session = Session();
  auto parameters = std::make_shared<DialogBoxWithPredefinedHeaderParameters>(
      message, DialogBoxHeaderType::INFO, RummyDialogBoxType::OKAY,
      session ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, kMissedTurnPriority,
      RummyDialoBoxActionType::Server, DialogBoxStyle::Layered);
  mSigLoadDialogBox->Dispatch(
      mTableId, nullptr, parameters,
      engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
          this, [this, message](engine::Handle<UiRummyDialogBox> box) { OnNoticeShown(box, message); }));
}

void UiLocalPlayer::OnNoticeShown(engine::Handle<UiRummyDialogBox> handle, const std::string& message) {
  UiRummyDialogBox* box = handle.Get();
  if (!box) return;
  box->SetAsTransParentDialogBox();
  box->ShowDB(message, "", VantrelGames::DialogBoxType::OKAY);
  box->SetButtonText("", "", "", "btn_name_iamback");
  const engine::Handle<UiLocalPlayer> self(this);
  box->OnOkay = [self] {
    if (self) self->SendPlayerBack();
  };
  // Remembered so that ShowTurnMissed can update its text and HideOpenNotice can close it on a
  // reset or when the seat is destroyed.
  mUiDialogBox = handle;
}

// Only sends the request. The missed-turn state is reset when an away record with isAway false
// arrives in OnPlayerAway.
void UiLocalPlayer::SendPlayerBack() {
  if (!mSigClientRequest) return;
  auto request = std::make_shared<CM_PLAYER_BACK>();
  request->tableID = mTableId;
  mSigClientRequest->Dispatch(kPlayerBackReply, request, mTableId);
}

void UiLocalPlayer::OnClickPlayer() {
  if (!mSigClientRequest) return;
  auto request = std::make_shared<CM_PLAYER_PROFILE>();
  request->tableID = mTableId;
  request->userId = UserId();
  mSigClientRequest->Dispatch(kPlayerProfileReply, request, mTableId);
}

void UiLocalPlayer::OnProfileClicked(VantrelGames::UiItem*) { OnClickPlayer(); }

// --- Listeners ------------------------------------------------------------------------------------

void UiLocalPlayer::OnCardDiscarded(int64_t tableId, engine::Handle<UiCard>) {
  // A discard at this table ends the turn on this seat by way of OnTurnEnd.
  if (tableId == mTableId) OnTurnEnd(tableId);
}

void UiLocalPlayer::OnSwitchTab(int64_t tableId, bool) {
  if (tableId != mTableId) return;
  // The shown value is one above the whole seconds left: 9 left counts as 10 and may start the
  // sound, while 10 left counts as 11 and stops it. A sound that is already playing is also
  // stopped, and outside a turn nothing is started.
  const int32_t shown = WholeSecondsLeft() + 1;
  const bool playing = AudioController::IsPlayingSound(kTenSecondsSound);
  if (shown > 10 || !IsTurnPlaying() || playing)
    AudioController::Stop(kTenSecondsSound);
  else
    AudioController::Play(kTenSecondsSound, false, "SFX", 1, 1, 0);
}

void UiLocalPlayer::OnDisconnectOrConnect(int64_t tableId, bool connected) {
  if (tableId != mTableId || connected) return;
  // Takes the moment the connection was lost, from which AnswerTimeLeft later subtracts the time
  // that has passed. Reconnecting needs no step here.
  mBackGroundTime = Now();
  if (IsOpen(mAreYouThereBox)) mAreUThereRemainingTime = mAreYouThereBox->GetRemainingTimeOfPopUp();
}

void UiLocalPlayer::OnSetLocalPlayerStatus(int64_t tableId, PlayerStatus status) {
  if (tableId == mTableId) SetPlayerStatus(status);
}

void UiLocalPlayer::OnLocalAvatarUpdate(SM_UPDATE_AVATAR record) {
  // Changes only the stored player data, not the picture on the seat. The lookups use find, so an
  // unknown table or player is left out and no empty entry is created.
  if (record.playerId != UserId() || !mPlayerModel || !mPlayerModel->mTablePlayers) return;
  auto table = mPlayerModel->mTablePlayers->find(mTableId);
  if (table == mPlayerModel->mTablePlayers->end()) return;
  auto player = table->second.find(UserId());
  if (player != table->second.end()) player->second.avatarId = record.avatarId;
}

void UiLocalPlayer::OnUpdate() {
  UiPlayer::OnUpdate();
  // Seats of tables that are not in front stay silent, so several running tables do not start the
  // countdown sound together.
  if (!IsTurnPlaying() || !IsActiveTable()) return;
  const int32_t whole = WholeSecondsLeft();
  if (whole == 9) {
    // The value stays at 9 for many frames, and the playing test keeps each of them from starting
    // the sound again.
    if (!AudioController::IsPlayingSound(kTenSecondsSound)) AudioController::Play(kTenSecondsSound, false, "SFX", 1, 1, 0);
  } else if (whole == -1) {
    if (AudioController::IsPlayingSound(kTenSecondsSound)) AudioController::Stop(kTenSecondsSound);
  }
}

void RegisterLocalPlayerComponent() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Has its own guard, separate from that of RegisterSeatComponents, so the two can be called in
  // either order and more than once.
  if (registry.Find("UiLocalPlayer")) return;
  std::vector<engine::FieldInfo> fields = SeatFields();
  fields.push_back(engine::Field("mBtnProfile", &UiLocalPlayer::mBtnProfile));
  registry.Register<UiLocalPlayer>("UiLocalPlayer", std::move(fields));
}

}  // namespace PelorinGames::Rummy
