/*
 * Runs a game clock on a progress bar and posts a reminder late in the game. A time message starts
 * the bar; OnUpdate then reads the seconds left and, when the second changes or the reminder falls
 * due, has GetGameTimeLeft build the text. That method also records the shown second, sets the
 * blink colour and posts the reminder. The turn flag and the shown flag, changed by the turn and
 * tournament signals, decide whether a reminder may go out.
 */
#include "game/table/overlays/UiTournamentTimer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/Notification.h"

namespace PelorinGames::Rummy {

using VantrelGames::Notification;
using VantrelGames::Locale::Localization;

namespace {
constexpr int32_t kBlinkMinutes = 2;
constexpr int32_t kDeclareNoticePriority = 3;
constexpr int32_t kGameTableMessageOutlined = 2;

}  // namespace

void UiTournamentTimer::OnCreate() {
  UiItem::OnCreate();
  if (VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiTournamentTimer::OnTimerEmpty);
  // Reads mTableID when a signal arrives, not when the listener is added, so SetTableId may come
  // after OnCreate.
  const auto own = [this](int64_t tableId) { return tableId == mTableID; };
  mSubscriptions.Listen<Networking::SigGameTimeLeft>(this, [this, own](const SM_GAME_TIME_LEFT& r) {
    if (own(r.tableID)) OnGameTimeLeft(r);
  });
  mSubscriptions.Listen<Networking::SigPlayerTurnBegin>(this, [this, own](const SM_PLAYER_TURN_BEGIN& r) {
    if (own(r.tableID)) OnPlayerTurnBegin(r);
  });
  mSubscriptions.Listen<Networking::SigTournamentInfo>(this, [this, own](const SM_TOURNAMENT_INFO& r) {
    if (own(r.tableID)) mNoNewGameTimeInSecs = r.nowNewGameSeconds;
  });
  mSubscriptions.Listen<SigOnLocalPlayerTurnStart>(this, [this, own](int64_t t) {
    if (own(t)) mIsItMyPlayerTurn = true;
  });
  mSubscriptions.Listen<Networking::SigTournamentPrize>(this, [this, own](const SM_TOURNAMENT_PRIZE& r) {
    if (own(r.tableID)) ResetDeclareNotif();
  });
  mSubscriptions.Listen<Networking::SigEliminatedFromTournament>(this, [this, own](const SM_ELIMINATED_FROM_TOURNAMENT& r) {
    if (own(r.tableID)) ResetDeclareNotif();
  });
  mSubscriptions.Listen<Networking::SigTournamentPromotedPlayersList>(this, [this, own](const SM_LIST_OF_PROMOTED_PLAYERS& r) {
    if (own(r.tableID)) ResetDeclareNotif();
  });
  mSubscriptions.Listen<Networking::SigDisableTournamentTimer>(this, [this, own](int64_t t) {
    if (own(t)) StopClock();
  });
  StopClock();
}

void UiTournamentTimer::OnDestroy() {
  // The handlers capture this object, so they must be gone before it is.
  mSubscriptions.RemoveAll();
  if (VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get()) bar->OnEmpty = {};
  UiItem::OnDestroy();
}

void UiTournamentTimer::StopClock() {
  if (VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get()) bar->SetProgress(0.0f);
  if (VantrelGames::UiItem* background = mGameTimeLeftBG.Get()) background->SetVisibility(false);
  mShownSecond = -1;
}

void UiTournamentTimer::OnGameTimeLeft(const SM_GAME_TIME_LEFT& record) {
  if (record.timeRemaining <= 0) {
    StopClock();
    return;
  }
  if (VantrelGames::UiItem* background = mGameTimeLeftBG.Get()) background->SetVisibility(true);
  if (!mGameTimerColor.empty()) SetClockColour(mGameTimerColor[0]);
  // Makes the next update write the text even if the new time starts at the second already shown.
  mShownSecond = -1;
  // Milliseconds to whole seconds, the fraction dropped: 125999 gives 125.
  const int64_t seconds = record.timeRemaining / 1000;
  if (VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get()) bar->SetProgress(1.0f, 0.0f, static_cast<float>(seconds));
}

void UiTournamentTimer::OnTimerEmpty(VantrelGames::UiProgressBarBase*) {
  // The clock has run out: its background stays on, reading zero.
  if (VantrelGames::UiItem* background = mGameTimeLeftBG.Get()) background->SetVisibility(true);
}

void UiTournamentTimer::OnPlayerTurnBegin(const SM_PLAYER_TURN_BEGIN& record) {
  // Until the player model has its initData no turn counts as the local player's, and a reminder
  // on show is taken down.
  const bool mine = mPlayerModel && mPlayerModel->initData && mPlayerModel->initData->playerId == record.userId;
  mIsItMyPlayerTurn = mine;
  if (!mine) HideDeclareNotif();
}

void UiTournamentTimer::ResetDeclareNotif() {
  mIsItMyPlayerTurn = false;
  HideDeclareNotif();
}

void UiTournamentTimer::HideDeclareNotif() {
  // Spares a hide signal when no reminder is up; several signals may lead here for the same one.
  if (!mIsDeclareNotifShown) return;
  mIsDeclareNotifShown = false;
  if (mSigHideNotification) mSigHideNotification->Dispatch(mDeclareNotifId, mTableID);
}

bool UiTournamentTimer::IsTournamentTable() const {
  const Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
  return session != nullptr && session->_isTournament;
}

void UiTournamentTimer::OnUpdate() {
  UiItem::OnUpdate();
  if (mTableID == 0 || !IsTournamentTable()) return;
  VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get();
  if (bar == nullptr) return;
  const int32_t seconds = static_cast<int32_t>(std::trunc(bar->GetRemainingSecondsNow()));
  // Strictly below the limit: with a limit of 300, second 300 is not due and 299 is. Before the
  // tournament information arrives the optional is empty and nothing is due. Tested beside the
  // second so that a turn starting mid-second posts the reminder at once rather than at the next
  // change.
  const bool due = mNoNewGameTimeInSecs && seconds < *mNoNewGameTimeInSecs && !mIsDeclareNotifShown && mIsItMyPlayerTurn;
  if (seconds == mShownSecond && !due) return;
  bar->SetText(GetGameTimeLeft());
}

std::string UiTournamentTimer::GetGameTimeLeft() {
  const VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get();
  const int32_t seconds = bar ? std::max(0, static_cast<int32_t>(std::trunc(bar->GetRemainingSecondsNow()))) : 0;
  mShownSecond = seconds;
  // Looks at the minutes part: 179 s gives 2 and blinks, 180 s gives 3 and does not. Even seconds
  // take colour 1 and odd ones colour 2, so 178 and 179 differ. A list of fewer than three colours
  // turns the blinking off.
  if ((seconds / 60) % 60 <= kBlinkMinutes && mGameTimerColor.size() >= 3)
    SetClockColour(mGameTimerColor[seconds % 2 == 0 ? 1 : 2]);
  // PostDeclareNotif sets the shown flag, so this does not hold again until HideDeclareNotif
  // clears it.
  if (mNoNewGameTimeInSecs && seconds < *mNoNewGameTimeInSecs && !mIsDeclareNotifShown && mIsItMyPlayerTurn)
    PostDeclareNotif();
  return FormatTimeLeft(seconds);
}

void UiTournamentTimer::PostDeclareNotif() {
  Notification notice;
  notice.Message = Localization::Get("declare_notification_on_no_new_game_time");
  notice.Priority = kDeclareNoticePriority;
  notice.Type = kGameTableMessageOutlined;
  notice.Position = VantrelGames::NotificationPosition::Default;
  notice.ShowImmediately = true;
  notice.Parent = gameObject();
  notice.ActionType = VantrelGames::NotificationHideAction::Callback;
  // Kept because the hide signal names the notice by this ID.
  mDeclareNotifId = notice.ID;
  mIsDeclareNotifShown = true;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notice, mTableID);
}

std::string UiTournamentTimer::FormatTimeLeft(int32_t seconds) {
  seconds = std::max(seconds, 0);
  // Hours are neither wrapped at 24 nor cut to two digits: 3725 gives 01:02:05 and 360000 gives
  // 100:00:00.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

void UiTournamentTimer::SetClockColour(const engine::Color& colour) {
  VantrelGames::UiProgressBar* bar = mGameTimeLeft.Get();
  if (engine::Text* text = bar ? bar->_TextItem.Get() : nullptr) text->SetColor(colour);
}

}  // namespace PelorinGames::Rummy
