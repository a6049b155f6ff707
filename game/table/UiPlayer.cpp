/*
 * Runs one seat of a table: server records, filtered by table and mostly by user, become a status
 * or a change of timer, and the widgets follow. Status changes go through SetPlayerStatus, which
 * stores, shows and announces them. The three timer starts share StartBars; OnUpdate then
 * refreshes the number and the turn colour, and the timer finishes through the bar's callback or
 * through OnTurnEnd. Widgets, models and signals may be absent and are tested before use.
 */
#include "game/table/UiPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/AudioController.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiItem.h"
#include "framework/ui/UiProgressBar.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::UiItem;
using VantrelGames::UiProgressBar;
using VantrelGames::VDebug;

namespace {

// The sound that OnTurnEnd and OnPause look for and stop.
constexpr const char* kTenSecondsSound = "TimerTenSecLeft";

// The names come from the enum's JSON table and also serve as the seat's visible status text, so
// renaming a JSON value changes the label too.
const char* StatusName(PlayerStatus status) {
  for (const auto& [value, name] : JsonEnumNames(status))
    if (value == status) return name.data();
  return "Unknown";
}

void SetTextColor(UiItem* item, engine::Color color) {
  if (!item) return;
  if (engine::Text* label = item->_TextItem.Get()) label->SetColor(color);
}

void ShowItem(const engine::Handle<UiItem>& item, bool shown) {
  if (UiItem* widget = item.Get()) widget->SetVisibility(shown);
}

// Sets the alpha to 0.5 whatever it was before; it does not halve it.
engine::Color HalfAlpha(engine::Color color) {
  color.a = 0.5f;
  return color;
}

}  // namespace

const char* TurnColorName(TurnColor color) {
  switch (color) {
    case TurnColor::GREEN: return "GREEN";
    case TurnColor::RED: return "RED";
    case TurnColor::ORANGE: return "ORANGE";
    case TurnColor::None: break;
  }
  return "None";
}

// Both limits belong to the higher colour. With limits of 15 and 7.5, 15 is green, 14 down to 8
// are orange and 7 is red.
TurnColor TurnColorFor(int32_t shownSeconds, float greenThreshold, float orangeThreshold) {
  const auto s = static_cast<float>(shownSeconds);
  if (s >= greenThreshold) return TurnColor::GREEN;
  if (s >= orangeThreshold) return TurnColor::ORANGE;
  return TurnColor::RED;
}

// Counts the second that is running: 9.3 shows 10, 0.4 shows 1 and an exact 10 shows 11. From 0
// down to just above -1 it still shows 1, and from -1 on it shows 0.
int32_t ShownSeconds(float secondsLeft) {
  if (!(secondsLeft > 0)) return secondsLeft > -1 ? 1 : 0;  // not a number reads as run out
  // The cap keeps both the cast and the added 1 within int32_t, even for an infinite time.
  const float whole = std::trunc(std::min(secondsLeft, float(std::numeric_limits<int32_t>::max() / 2)));
  return static_cast<int32_t>(whole) + 1;
}

UiPlayer::UiPlayer() = default;

// --- Life ----------------------------------------------------------------------------------------

void UiPlayer::OnCreate() {
  UiBase::OnCreate();
  Listen(true);
  mDeclaringcards = false;
  // A virtual call, so a derived seat's override already runs here, before the rest of its own
  // OnCreate.
  SetPlayerStatus(PlayerStatus::Active);
  ShowItem(mTxtPlayerScore, false);
}

void UiPlayer::OnDestroy() {
  Listen(false);
  mAvatarRetry.Stop();
  UiBase::OnDestroy();
}

// Repeating the same request does nothing, so a listener is neither added twice nor removed twice.
void UiPlayer::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  using namespace Networking;
  mSigFinishedInitialDeclaring.Listen(add,
      SigFinishedInitialDeclaring::Listener(this, &UiPlayer::OnFinishedInitialDeclaring));
  mSigPlayerAway.Listen(add, SigPlayerAway::Listener(this, &UiPlayer::OnPlayerAwayRecord));
  mSigUpdatePlayerStatus.Listen(add,
      SigUpdatePlayerStatus::Listener(this, &UiPlayer::OnUpdatePlayerStatusRecord));
  mSigPlayerDisconnected.Listen(add,
      SigPlayerDisconnected::Listener(this, &UiPlayer::OnPlayerDisconnectedStatus));
  mSigPlayerDropped.Listen(add, SigPlayerDropped::Listener(this, &UiPlayer::OnPlayerDropped));
  mSigPlayerLoseHand.Listen(add, SigPlayerLoseHand::Listener(this, &UiPlayer::OnPlayerLosesHand));
  mSigNextHandTimerBegin.Listen(add,
      SigNextHandTimerBegin::Listener(this, &UiPlayer::OnNextPlayerHandBegin));
  mSigUpdateAvatar.Listen(add, SigUpdateAvatar::Listener(this, &UiPlayer::OnUpdateAvatar));
  mSigAvatarDataLoaded.Listen(add,
      SigAvatarDataLoaded::Listener(this, &UiPlayer::OnAvatarDataLoaded));
  mSigUpdateTournamentRanks.Listen(add,
      SigUpdateTournamentRanks::Listener(this, &UiPlayer::OnTournamentRanksUpdate));
}

Networking::SocketModelBase* UiPlayer::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

// Points into the model's own entry, so use it at once and do not keep it; null until the table
// has start data.
const GameStartData* UiPlayer::StartData() const {
  if (!mGameDataModel) return nullptr;
  auto it = mGameDataModel->gameStartData.find(mTableId);
  return it == mGameDataModel->gameStartData.end() ? nullptr : &it->second;
}

GameStateEnum UiPlayer::TableState() const {
  const Networking::SocketModelBase* session = Session();
  return session ? session->_GameStateEnum : GameStateEnum::NONE;
}

float UiPlayer::Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void UiPlayer::SetParent(engine::Transform* parent) {
  // The test spares building the message text when it would not be logged.
  if (VDebug::CanLog(Mask::Game, Priority::Low))
    VDebug::Log("set parent for " + gameObject()->GetName() + " " + (parent ? parent->gameObject()->GetName() : "null"),
                Mask::Game, Priority::Low);
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr);
  engine::Transform* own = engine::Transform::Of(gameObject());
  if (!own) return;
  // Places the seat exactly on its new parent at normal size, whatever offset or scale it had
  // under the old one.
  own->SetLocalPosition({0, 0, 0});
  own->SetLocalScale({1, 1, 1});
}

engine::Vector3 UiPlayer::TossCardPos() const {
  const engine::GameObject* point = mTossCard.Get();
  const engine::Transform* transform = point ? engine::Transform::Of(point) : nullptr;
  // Without the marker object the result is just the offset above the origin; otherwise it is the
  // marker's world position raised by the offset.
  if (!transform) return {0, _TossCardOffset, 0};
  engine::Vector3 position = transform->position();
  position.y += _TossCardOffset;
  return position;
}

// --- Who sits here -------------------------------------------------------------------------------

void UiPlayer::Init(const SM_UPDATE_PLAYER& record) {
  UserId(record.userId);
  SetAvatar(record.avatarId);
  if (record.tableID != mTableId) return;
  mPlayerName = record.name.value_or("");
  SeatId(record.seat);
  // The label reads rich text, so markup inside a player's name is escaped here; mPlayerName keeps
  // the plain name.
  if (UiItem* name = mTxtPlayerName.Get()) name->SetText(VantrelGames::PlaceholderText::EscapeRichText(mPlayerName));
  SetTimerRunning(false);
  mIsPayingOnTheTable = record.isPlaying;
  // A player who is not playing also starts as Active; SetGameInProgress turns that into Waiting
  // by way of the flag set just above.
  SetPlayerStatus(PlayerStatus::Active);
  if (canPlayAnim && TableState() == GameStateEnum::INITIALIZED) {
    const engine::RectTransform* panel = _Panel.Get();
    auto* anim = panel ? panel->gameObject()->GetComponent<VantrelGames::UI::Animations::UiAnim>() : nullptr;
    if (anim) {
      // Cleared only once the animation is found, so the entrance plays a single time but is not
      // used up by a seat that lacks it.
      canPlayAnim = false;
      anim->Play("In");
    }
  }
}

// Unlike Init, leaves the status and the timer alone and writes the record into the player model.
void UiPlayer::UpdatePlayerData(const SM_UPDATE_PLAYER& record) {
  UserId(record.userId);
  SetAvatar(record.avatarId);
  mPlayerName = record.name.value_or("");
  SeatId(record.seat);
  if (UiItem* name = mTxtPlayerName.Get()) name->SetText(VantrelGames::PlaceholderText::EscapeRichText(mPlayerName));
  mIsPayingOnTheTable = record.isPlaying;
  if (mPlayerModel) mPlayerModel->AddPlayer(record);
}

void UiPlayer::SetRankChipsInfo(int32_t chips, int32_t rank) {
  const GameStartData* start = StartData();
  // Only tournament tables of the Points variant show chips and rank. Elsewhere, or before start
  // data is there, the container is hidden and its texts stay untouched.
  const bool shown = start && start->isTournament && start->gameVariant == GameVariant::Points;
  ShowItem(mRankChipsInfoContainer, shown);
  if (!shown) return;
  if (UiItem* text = mChipsValueText.Get()) text->SetText(std::to_string(chips));
  if (UiItem* text = mRankValueText.Get()) text->SetText(std::to_string(rank));
}

void UiPlayer::UpdatePlayerChips(int32_t chips) {
  if (mPlayerModel && mPlayerModel->mTablePlayers) {
    auto table = mPlayerModel->mTablePlayers->find(mTableId);
    if (table != mPlayerModel->mTablePlayers->end()) {
      // Looked up with find, so a player the model does not know is not added to it by a chip
      // update.
      auto player = table->second.find(mUserId);
      if (player != table->second.end()) player->second.tournamentChips = chips;
    }
  }
  if (UiItem* text = mChipsValueText.Get()) text->SetText(std::to_string(chips));
}

void UiPlayer::UpdateScore(int32_t score) {
  const GameStartData* start = StartData();
  // Without start data the score counts as visible.
  const bool hidden =
      start && (start->gameVariant == GameVariant::Deal_SnG || start->gameVariant == GameVariant::KNOCK_OUT);
  UiItem* text = mTxtPlayerScore.Get();
  if (!text) return;
  text->SetVisibility(!hidden);
  if (!hidden) text->SetText(std::to_string(score));
}

void UiPlayer::SetDealer() {
  IsDealer = true;
  ShowItem(mDealerIcon, true);
}

void UiPlayer::RemoveDealer() {
  IsDealer = false;
  ShowItem(mDealerIcon, false);
}

void UiPlayer::SetNewSeatID(int32_t seat) {
  SeatId(seat);
  mIsPayingOnTheTable = true;
  SetPlayerStatus(PlayerStatus::Active);
}

void UiPlayer::SetGameInProgress() {
  if (!mIsPayingOnTheTable) SetPlayerStatus(PlayerStatus::Waiting);
}

void UiPlayer::OnDealStarted() {
  const Networking::SocketModelBase* session = Session();
  // OnUpdatePlayerStatus saves records that arrive outside the running game as well, so a player
  // who went away between deals starts this one as Away. Only the away flag is carried over, not
  // an earlier drop.
  const SM_UPDATE_PLAYER_STATUS* saved = session ? session->savedPlayerStatus.Find(mUserId) : nullptr;
  SetPlayerStatus(saved && saved->isPlayerAway ? PlayerStatus::Away : PlayerStatus::Active);
}

void UiPlayer::OnDealOver() {
  ResetData();
  RemoveDealer();
  SetPlayerStatus(PlayerStatus::Active);
}

void UiPlayer::RemoveFromTable() {
  ResetData();
  RemoveDealer();
  // Set while the object is still active, so listeners hear of the removal before the seat is
  // switched off.
  SetPlayerStatus(PlayerStatus::Removed);
  gameObject()->SetActive(false);
}

void UiPlayer::ResetData() { OnTurnEnd(mTableId); }

// --- Status --------------------------------------------------------------------------------------

void UiPlayer::SetPlayerStatus(PlayerStatus status) {
  try {
    // Stored first, because listeners of the signal below get only the seat and read the status
    // from it. If one of them throws, the exception is logged, the new status stays and the icon
    // updates after it are skipped.
    mStatus = status;
    ShowPlayerStatus(status);
    if (mSigOnPlayerStatusUpdate) mSigOnPlayerStatusUpdate->Dispatch(mTableId, engine::Handle<IPlayerSeat>(this));
    RefreshPlayerStatusIcon();
    RefreshPlayerOnlineStatusIcon();
  } catch (const std::exception& e) {
    VDebug::LogException(VantrelGames::PlaceholderText::Format(
                             "mPlayerStatus: {0}, mTxtPlayerStaus null? {1},mSocketDataModel null ? {2}, exc: {3}",
                             {StatusName(status), mTxtPlayerStaus ? "False" : "True",
                              mSocketDataModel ? "False" : "True", e.what()}),
                         Priority::High);
  }
}

void UiPlayer::ShowPlayerStatus(PlayerStatus status) {
  // Comes before the early return for Active, so that leaving Dropped clears the background in
  // that case too.
  if (status != PlayerStatus::Dropped) ShowItem(DroppedBG, false);
  UiItem* text = mTxtPlayerStaus.Get();
  if (status == PlayerStatus::Active) {
    if (text) text->SetVisibility(false);
    return;
  }
  engine::Color color = mWhiteColor;
  switch (status) {
    case PlayerStatus::Away:
    case PlayerStatus::Disconnected: color = mYellowColor; break;
    case PlayerStatus::WrongShow:
    case PlayerStatus::Dropped: color = mDroppedColor; break;
    case PlayerStatus::Waiting: color = mWaitingColor; break;
    default: break;
  }
  if (text) {
    SetTextColor(text, color);
    text->SetVisibility(true);
    text->SetText(StatusName(status));
  }
  if (status == PlayerStatus::Dropped) ShowItem(DroppedBG, true);
}

void UiPlayer::RefreshPlayerStatusIcon() {
  UiItem* icon = mImgPlayerStatus.Get();
  if (!icon) return;
  std::shared_ptr<engine::Sprite> sprite;
  bool shown = true;
  switch (mStatus) {
    case PlayerStatus::WrongShow:
    case PlayerStatus::Dropped: sprite = _Dropped; break;
    case PlayerStatus::Away: sprite = _Away; break;
    case PlayerStatus::Disconnected: sprite = _Disconnected; break;
    default: shown = false; break;
  }
  icon->gameObject()->SetActive(shown);
  // With no sprite set for the status, the icon is shown with the picture it already had.
  if (shown && sprite) icon->SetSprite(sprite, false);
}

void UiPlayer::RefreshPlayerOnlineStatusIcon() {
  const Networking::SocketModelBase* session = Session();
  engine::GameObject* mark = mPlayerOnlineObj.Get();
  if (!session || !mark) return;
  mark->SetActive(!mIsLocalPlayer && mStatus == PlayerStatus::Active &&
                  session->_GameStateEnum == GameStateEnum::RUNNING);
}

void UiPlayer::OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record) {
  if (record.tableID != mTableId) return;
  const bool mine = record.userId == mUserId;
  if (mine)
    if (Networking::SocketModelBase* session = Session()) session->savedPlayerStatus.Set(record.userId, record);
  if (TableState() != GameStateEnum::RUNNING || !mine) return;
  // The first flag that matches wins: a record marked both dropped and away gives Dropped. A bad
  // declaration is told apart only for the local player; an opponent's falls through to the other
  // flags.
  if (record.isDroppedOnBadDeclare && mIsLocalPlayer) {
    SetPlayerStatus(PlayerStatus::WrongShow);
  } else if (record.dropped) {
    SetPlayerStatus(PlayerStatus::Dropped);
  } else if (record.isPlayerAway) {
    SetPlayerStatus(PlayerStatus::Away);
    OnTurnEnd(mTableId);
  } else if (record.isDisconencted) {
    SetPlayerStatus(PlayerStatus::Disconnected);
  } else {
    // With no flag set, the model decides: a player it does not know, or knows as not playing,
    // becomes Waiting.
    const SM_UPDATE_PLAYER* player = mPlayerModel ? mPlayerModel->GetPlayerData(mTableId, mUserId) : nullptr;
    SetPlayerStatus(player && player->isPlaying ? PlayerStatus::Active : PlayerStatus::Waiting);
  }
}

void UiPlayer::OnPlayerAway(const SM_PLAYER_AWAY& record) {
  // A lost hand outranks being away, so WrongShow is not overwritten in either direction.
  if (record.tableID != mTableId || mStatus == PlayerStatus::WrongShow || record.userId != mUserId) return;
  if (!record.isAway) {
    if (mStatus != PlayerStatus::Dropped) SetPlayerStatus(PlayerStatus::Active);
    return;
  }
  // A dropped player who goes away keeps the Dropped status; only a turn still showing is ended.
  if (mStatus == PlayerStatus::Dropped) {
    OnTurnEnd(mTableId);
    return;
  }
  SetPlayerStatus(PlayerStatus::Away);
  // In the declaration phase the timer on the seat runs on although the player is away.
  if (TableState() != GameStateEnum::DECLARATION_PHASE) OnTurnEnd(mTableId);
}

void UiPlayer::OnPlayerDisconnectedStatus(SM_PLAYER_DISCONNECTED record) {
  // A drop outlasts a lost connection: neither disconnecting nor coming back changes it.
  if (record.tableID != mTableId || record.userId != mUserId || mStatus == PlayerStatus::Dropped) return;
  SetPlayerStatus(record.flag ? PlayerStatus::Disconnected : PlayerStatus::Active);
}

void UiPlayer::OnPlayerDropped(SM_PLAYER_DROPPED record) {
  if (record.tableID != mTableId || record.userId != mUserId) return;
  SetPlayerStatus(PlayerStatus::Dropped);
  OnTurnEnd(mTableId);
}

void UiPlayer::OnPlayerLosesHand(SM_PLAYER_LOSES_HAND record) {
  if (record.tableID != mTableId || record.userId != mUserId) return;
  SetPlayerStatus(PlayerStatus::WrongShow);
  OnTurnEnd(mTableId);
}

void UiPlayer::OnNextPlayerHandBegin(SM_NEXT_HAND_TIMER_BEGIN record) {
  // No user test here: the next hand resets each seat of the table, clearing drops and lost hands
  // of the last one.
  if (record.tableID == mTableId) SetPlayerStatus(PlayerStatus::Active);
}

void UiPlayer::OnTournamentRanksUpdate(SM_UPDATE_TOURNAMENT_RANKS record) {
  if (record.tableID != mTableId || !record.playerRanks) return;
  for (const PLAYER_RANK_PD& entry : *record.playerRanks) {
    if (entry.playerId != mUserId) continue;
    if (UiItem* text = mRankValueText.Get()) text->SetText(std::to_string(entry.rank));
    if (mPlayerModel && mPlayerModel->mTablePlayers) {
      auto table = mPlayerModel->mTablePlayers->find(mTableId);
      if (table != mPlayerModel->mTablePlayers->end()) {
        auto player = table->second.find(mUserId);
        // Kept in the model as well, so that a later read of the player's entry gets the new rank
        // and not only the label has it.
        if (player != table->second.end()) player->second.tournamentRank = entry.rank;
      }
    }
    return;
  }
}

// --- Timers --------------------------------------------------------------------------------------

void UiPlayer::SetTimerRunning(bool running) { mTimerRunning = running; }

void UiPlayer::SetTimerFramesActive(bool active) {
  ShowItem(mTimerBase, active);
  ShowItem(mProgressBarBase, active);
}

void UiPlayer::PaintBars(engine::Color color) {
  if (UiItem* frame = mTimerBase.Get()) frame->SetColor(color);
  if (UiProgressBar* bar = mUiProgressBar.Get()) bar->SetColor(color);
  if (UiProgressBar* back = mUiProgressBarImage.Get()) back->SetColor(HalfAlpha(color));
}

// Fills both bars from the share already used up to full over the time left: 12 of 30 seconds left
// starts them at 0.6 and takes 12 seconds. Returns false when there is no time to run; callers
// then stop without announcing a timer.
bool UiPlayer::StartBars(float total, float left, engine::Color color, const char* what) {
  SetTimerFramesActive(true);
  PaintBars(color);
  UiProgressBar* bar = mUiProgressBar.Get();
  UiProgressBar* back = mUiProgressBarImage.Get();
  // Written as negated comparisons so that a value that is not a number is refused along with zero
  // and negative ones; it also keeps the division below from having a zero divisor.
  if (!(total > 0) || !(left > 0)) {
    VDebug::LogWarning(VantrelGames::PlaceholderText::Format("{0} timer without time (total {1} s, left {2} s): no timer",
                                                             {what, std::to_string(total), std::to_string(left)}),
                       Mask::Game, Priority::Mid);
    for (UiProgressBar* b : {bar, back})
      if (b) {
        b->SetEnabled(false);
        b->SetProgress(1.0f);
      }
    mTurnTimer = TurnTimer::End;
    SetTimerRunning(false);
    if (UiItem* text = mTimerInSec.Get()) text->SetText("0");
    mShownSeconds = 0;
    return false;
  }
  const float start = 1.0f - left / total;
  if (back) back->SetProgress(start, 1.0f, left);
  if (bar) {
    // Only the front bar reports being full, so that one timer does not end twice.
    bar->OnFull = VantrelGames::UiProgressBarBase::Callback(this, &UiPlayer::OnBarFull);
    bar->SetProgress(start, 1.0f, left);
  }
  // ShownSeconds does not return a negative number, so the next OnUpdate is sure to write the
  // text.
  mShownSeconds = -1;
  SetTimerRunning(true);
  return true;
}

void UiPlayer::DispatchTurnTimer(TurnTimer kind, float left, float total) {
  if (!mSigShowTurnTimer) return;
  PlayerTurnData notice;
  notice.turnTimer = kind;
  notice.userId = mUserId;
  notice.turnTimeLeftInSec = left;
  notice.totalTurnTimeSec = total;
  notice.IsLocalPlayer = mIsLocalPlayer;
  // The limits travel with the notice, so a listener can choose its colours by the same rule as
  // the seat.
  notice.GreenColorThreshold = mGreenColorThreshold;
  notice.OrangeColorThreshold = mOrangeColorThreshold;
  mSigShowTurnTimer->Dispatch(mTableId, notice);
}

void UiPlayer::OnTimerStart(float turnTime, float timeLeft) {
  // A turn of 40 seconds is green from 20 shown seconds up, orange from 10 and red below. Set
  // before the dispatch, which copies both limits.
  mGreenColorThreshold = 0.5f * turnTime;
  mOrangeColorThreshold = 0.25f * turnTime;
  mIsDeclarationTimer = false;
  if (!StartBars(turnTime, timeLeft, mGreenColor, "Turn")) return;
  mExposePlayerData.Isplaying = true;
  mTurnTimer = TurnTimer::Turn;
  // None matches no computed colour, so the next OnUpdate repaints: a turn of 40 seconds joined
  // with 8 left shows 9 and goes from green to red.
  mTurnColor = TurnColor::None;
  DispatchTurnTimer(TurnTimer::Turn, timeLeft, turnTime);
}

void UiPlayer::OnBonusTimerStart(float bonusTime, float bonusTimeLeft, bool showMessage) {
  mIsDeclarationTimer = false;
  if (!StartBars(bonusTime, bonusTimeLeft, mRedColor, "Bonus")) return;
  mTurnTimer = TurnTimer::Bonus;
  // OnUpdate recolours only turn timers, so the bonus time stays red to its end.
  mTurnColor = TurnColor::RED;
  mExposePlayerData.timerColor = TurnColorName(TurnColor::RED);
  if (showMessage) SendBonusMsg(bonusTimeLeft);
  DispatchTurnTimer(TurnTimer::Bonus, bonusTimeLeft, bonusTime);
}

void UiPlayer::OnDeclareExtraTime(float declarationTimeLeft, float totalDeclarationTime) {
  mDeclaringcards = true;
  HideBonusMessage();
  if (!StartBars(totalDeclarationTime, declarationTimeLeft, mGreenColor, "Declaration")) return;
  // A declaration runs as a Turn timer, which lets its colours change in OnUpdate; this flag is
  // what tells it from a plain turn in OnTimerEnds.
  mIsDeclarationTimer = true;
  mTurnTimer = TurnTimer::Turn;
  mTurnColor = TurnColor::None;
  DispatchTurnTimer(TurnTimer::Turn, declarationTimeLeft, totalDeclarationTime);
}

void UiPlayer::OnBarFull(VantrelGames::UiProgressBarBase*) { OnTimerEnds(); }

void UiPlayer::OnTimerEnds() {
  VDebug::Log("OnTimerEnds", Mask::Game, Priority::Low);
  if (mTurnTimer == TurnTimer::Bonus || (mTurnTimer == TurnTimer::Turn && mIsDeclarationTimer)) {
    // The timer is marked as ended before the callback runs, so the callback finds a finished
    // timer and its own changes are not undone afterwards.
    mTurnTimer = TurnTimer::End;
    mIsDeclarationTimer = false;
    SetTimerFramesActive(false);
    SetTimerRunning(false);
    if (OnTimerEndCallback) OnTimerEndCallback(this);
    return;
  }
  // The end of a plain turn time only hides the frames. The kind and the running flag stay until a
  // bonus timer takes over or OnTurnEnd closes the turn.
  if (mTurnTimer == TurnTimer::Turn) SetTimerFramesActive(false);
}

void UiPlayer::HideBonusMessage() {
  if (!mBonusMsgID) return;
  if (mSigHideNotification) mSigHideNotification->Dispatch(*mBonusMsgID, mTableId);
  // Forgetting the id makes a second call do nothing.
  mBonusMsgID.reset();
}

// Can be called with no turn running, as ResetData does: it just puts the bars, frames, flags and
// banner back to rest.
void UiPlayer::OnTurnEnd(int64_t tableId) {
  if (tableId != mTableId || !IsAlive()) return;
  mTurnTimer = TurnTimer::End;
  mIsDeclarationTimer = false;
  for (UiProgressBar* bar : {mUiProgressBar.Get(), mUiProgressBarImage.Get()})
    if (bar) {
      bar->SetEnabled(false);
      bar->SetProgress(0.0f);
    }
  SetTimerFramesActive(false);
  SetTimerRunning(false);
  mExposePlayerData.Isplaying = false;
  HideBonusMessage();
  const Networking::SocketModelBase* session = Session();
  // The sound is stopped by name and not per table, so only the table on screen may stop it; a
  // seat on another table would otherwise silence the warning heard here.
  if (session && session->_isActiveTable && VantrelGames::Audio::AudioController::IsPlayingSound(kTenSecondsSound))
    VantrelGames::Audio::AudioController::Stop(kTenSecondsSound);
}

int32_t UiPlayer::WholeSecondsLeft() const {
  const UiProgressBar* bar = mUiProgressBar.Get();
  if (!bar) return 0;
  // The comparison with itself fails only for a value that is not a number, which reads as 0; the
  // clamp keeps the cast within int32_t.
  const float left = bar->GetRemainingSecondsNow();
  return left == left ? static_cast<int32_t>(std::trunc(std::clamp(left, -1e6f, 1e6f))) : 0;
}

void UiPlayer::OnUpdate() {
  UiBase::OnUpdate();
  if (!mTimerRunning) return;
  const UiProgressBar* bar = mUiProgressBar.Get();
  const int32_t shown = ShownSeconds(bar ? bar->GetRemainingSecondsNow() : 0.0f);
  // The label is touched only when the number changes, about once a second and not on each frame.
  if (shown != mShownSeconds) {
    mShownSeconds = shown;
    if (UiItem* text = mTimerInSec.Get()) text->SetText(std::to_string(shown));
  }
  if (mTurnTimer != TurnTimer::Turn) return;
  // Judged by the shown whole number and not by the exact time, so the colour changes together
  // with the digit.
  const TurnColor color = TurnColorFor(shown, mGreenColorThreshold, mOrangeColorThreshold);
  if (color == mTurnColor) return;
  mTurnColor = color;
  PaintBars(color == TurnColor::GREEN ? mGreenColor : color == TurnColor::ORANGE ? mOrangeColor : mRedColor);
  mExposePlayerData.timerColor = TurnColorName(color);
}

void UiPlayer::OnPause(bool paused) {
  if (paused) {
    mBackGroundTime = Now();
    return;
  }
  // The bars count real time, so the seconds left already take the time away into account.
  if (!mUiProgressBar || !mTimerRunning || WholeSecondsLeft() >= 1) return;
  // Reached with less than one whole second left, as 0.9 truncates to 0. Only the frames and the
  // sound go; the timer's kind and running flag are left for OnTimerEnds or OnTurnEnd.
  SetTimerFramesActive(false);
  const Networking::SocketModelBase* session = Session();
  if (session && session->_isActiveTable && VantrelGames::Audio::AudioController::IsPlayingSound(kTenSecondsSound))
    VantrelGames::Audio::AudioController::Stop(kTenSecondsSound);
}

// --- Avatar --------------------------------------------------------------------------------------

void UiPlayer::SetAvatar(int32_t avatarId) {
  mAvatarId = avatarId;
  if (VDebug::CanLog(Mask::Game, Priority::Low))
    VDebug::Log("SetAvatar : " + std::to_string(avatarId), Mask::Game, Priority::Low);
  // Restarted before the request, so that its answer is counted for the new avatar and not for the
  // one before.
  mAvatarRetry.Restart();
  RequestAvatar();
}

void UiPlayer::RequestAvatar() {
  if (!mSigSetPlayerAvatar) return;
  // Reads mAvatarId at the time of the call, so asking again requests the latest avatar. The
  // answer comes back through OnAvatarIconSet, which hands it to the retry.
  mSigSetPlayerAvatar->Dispatch(mAvatarId, mAvatar, engine::Delegate<void(bool)>(this, &UiPlayer::OnAvatarIconSet));
}

void UiPlayer::OnAvatarIconSet(bool loaded) { mAvatarRetry.OnResult(loaded, mAvatarId); }

void UiPlayer::OnUpdateAvatar(SM_UPDATE_AVATAR record) {
  // Matched by player alone, without a table test, since the record is about the player and not a
  // seat.
  if (record.playerId == mUserId) SetAvatar(record.avatarId);
}

void UiPlayer::OnAvatarDataLoaded() {
  // Takes the id from the model and requests the picture anew; a player the model does not know
  // keeps what is shown.
  const SM_UPDATE_PLAYER* player = mPlayerModel ? mPlayerModel->GetPlayerData(mTableId, mUserId) : nullptr;
  if (player) SetAvatar(player->avatarId);
}

}  // namespace PelorinGames::Rummy
