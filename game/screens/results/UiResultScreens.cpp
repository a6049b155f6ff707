/*
 * Turns server records into what the variants' result screens show: a countdown with its line, a
 * split button, and dialogs for an away player or a tie-breaker. Init stores the table id, fills
 * the variant's labels and then hands over to the base, while the listeners bound in OnCreate drop
 * records of other tables. A countdown to the next deal or game goes through
 * StartNextGameCountdown, whose bar calls OnBeginNextDeal when it runs empty. The line's wording
 * is picked from the screen's state each time it is asked for, so flags and buttons are set before
 * a countdown starts or the line is rewritten.
 */
#include "game/screens/results/UiResultScreens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiDialogBox.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/screens/results/UiCongratulationsPopup.h"
#include "game/screens/results/UiPlayerFinalHands.h"
#include "game/table/GameExtensions.h"
#include "game/table/overlays/ResultScreenParameters.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::Mask;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
namespace Support = TableCommandSupport;

namespace {
constexpr int32_t kQuestionPriority = 4;
constexpr int32_t kTieBreakerPriority = 5;
constexpr float kTournamentPrizeDelay = 0.1f;
// Searched for with exact case in the server's custom messages; a message that lacks it opens no
// dialog.
constexpr const char* kTieBreakerMark = "Tie Breaker Deal";

// Rounds up, so a started second still counts: 14200 ms gives 15, 3000 ms gives 3. A negative
// remainder is raised to 0 first.
int32_t CeilSeconds(int64_t milliseconds) {
  return int32_t(std::ceil(float(std::max<int64_t>(0, milliseconds)) / 1000.0f));
}

// Upper-cases the ASCII letters; the bytes of other characters stay as they are, so a multi-byte
// character is never cut.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

std::string Seconds(int32_t r) { return std::to_string(r); }
}  // namespace

// ---- points ----

void UiResultScreenPoints::OnCreate() {
  UiResultScreenBase::OnCreate();
  // The handler reads mTableID when a record arrives, not when it is bound, so binding it here
  // works although Init sets the id later.
  Listen<Networking::SigTournamentPrize>([this](const SM_TOURNAMENT_PRIZE& r) {
    if (r.tableID == mTableID) OnTournamentPrize(r);
  });
}

void UiResultScreenPoints::Init(const ResultScreenParameters& parameters, int64_t tableId) {
  // Stored before the base Init, because IsTournament() takes no argument and can go only by what
  // the screen already holds.
  mTableID = tableId;
  SetText(mGameId.Get(), parameters.GameId);
  if (IsTournament()) {
    SetShown(mRoundSeprator.Get(), true);
    SetShown(mRoundLabel.Get(), true);
    SetText(mRoundlNo.Get(), std::to_string(parameters.CurrentRound));
  }
  UiResultScreenBase::Init(parameters, tableId);
  // The away and last-game flags belong to the base and are not set here, so they are read after
  // its Init. The mark goes on the session, not the screen, and so is still there when this screen
  // has closed.
  if (mIsPlayerAway && !mHasPlayerOptedForLastGame && parameters.GameState == "GAME_END_RESULT_SCREEN") {
    if (Networking::SocketModelBase* session = MutableSession()) session->_isPlaySimilarTablePopupShown = true;
  }
}

// Has three outcomes. A player dropped for missed turns who is not away, or one who chose the last
// game, gets no countdown: the connection is closed locally. An away player gets the bar and the
// question, but neither the leave button nor the countdown line is turned on. Everybody else gets
// bar, button and line, and the winner may also get the congratulations popup.
void UiResultScreenPoints::StartNextGameCountdown(int32_t seconds, bool showLeaveTableButton) {
  ShowDeclarationText(false);
  if ((mIsMyPlayerDroppedByMissingConsecutiveTurns && !mIsPlayerAway) || mHasPlayerOptedForLastGame) {
    CloseConnectionLocally(mSigConnectionClosed.Get());
    return;
  }
  // The cast only makes the object match the base's member pointer. OnBeginNextDeal is virtual, so
  // the emptied bar still reaches the override below, which answers an open question first.
  RunBar(float(seconds), VantrelGames::UiProgressBarBase::Callback(static_cast<UiResultScreenBase*>(this), &UiResultScreenBase::OnBeginNextDeal));
  if (mIsPlayerAway) {
    OnGameEndShowMissedConsecutiveTurnsDialogueBox();
    return;
  }
  SetShown(mLeaveTableButton.Get(), showLeaveTableButton);
  SetShown(mNextGameCountdownTimerText.Get(), true);
  if (!mSocketDataModel || !mPlayerModel || !mSocketDataModel->IsShowCongratulationPopupToWinner(*mPlayerModel, mTableID)) return;
  if (!mSigLoadAssetFromBundle) return;
  // The popup's values are copied and the callback does not hold the screen, because the asset may
  // arrive after the screen has closed.
  const int64_t tableId = mTableID;
  const int64_t gameId = mCachedGameId;
  const double winnings = mWinnings;
  auto sessions = mSocketDataModel.Shared();
  Support::LoadScreen(mSigLoadAssetFromBundle.Get(), kCongratulationsAsset, {}, false,
                      [sessions, tableId, gameId, winnings](engine::GameObject* node) {
                        if (node == nullptr) return;
                        // The session is looked up again by table id, as the table may have gone
                        // while the asset loaded. Without a session the popup is not moved under
                        // the table's parent but is still initialised.
                        const Networking::SocketModelBase* session = sessions ? sessions->_socketValue.Find(tableId) : nullptr;
                        if (session != nullptr) node->SetParent(session->_parentTransform.Get());
                        if (auto* popup = node->GetComponentInChildren<UiCongratulationsPopup>(true))
                          popup->Init(tableId, gameId, winnings);
                      });
}

// An away player who has not answered by the time the countdown ends is treated as having pressed
// No. This has to come before the base call, which closes the screen.
void UiResultScreenPoints::OnBeginNextDeal(VantrelGames::UiProgressBarBase* bar) {
  UiRummyDialogBox* dialog = mMissedTurnsDialogBox.Get();
  if (mIsPlayerAway && dialog != nullptr && dialog->OnNo) dialog->OnNo();
  UiResultScreenBase::OnBeginNextDeal(bar);
}

// Gives the same default answer as OnBeginNextDeal, for a new game that begins while the question
// is still open.
void UiResultScreenPoints::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  UiRummyDialogBox* dialog = mMissedTurnsDialogBox.Get();
  if (mIsPlayerAway && dialog != nullptr && dialog->OnNo) dialog->OnNo();
  UiResultScreenBase::OnBeginNewGame(record);
}

void UiResultScreenPoints::OnGameEndShowMissedConsecutiveTurnsDialogueBox() {
  const Networking::SocketModelBase* session = Session();
  // The question is asked only at a points table; a missing session or table detail means no
  // dialog.
  if (session == nullptr || !session->_TableDetail || session->_TableDetail->gameVariant != int32_t(GameVariant::Points)) return;
  LoadMissedTurnsDialog(mMissedTurnsDialogBox);
}

std::string UiResultScreenPoints::GetNextGameBeginMessage(int32_t remainingSeconds) {
  // At a tournament the seconds are ignored and the base supplies the text.
  if (IsTournament()) return GetBottomBarMessageForTournament();
  return Localization::Format("next_game_starts_points", {Seconds(remainingSeconds)});
}

UiPlayerFinalHandBase* UiResultScreenPoints::GetUiPlayerFinalHand(const std::string& userName) {
  return AddWidget<UiPlayerFinalHandPoints>(userName);
}

// Prizes of other players are ignored. The bottom line is composed when the delay has passed, not
// when the record arrives, so it reflects the state at that later moment.
void UiResultScreenPoints::OnTournamentPrize(const SM_TOURNAMENT_PRIZE& record) {
  const int64_t local = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  if (int64_t(record.playerId) != local) return;
  GameExtensions::Invoke(this, kTournamentPrizeDelay, [this] { SetBottomLine(GetBottomBarMessageForTournament()); });
}

// ---- knock-out and sit-and-go ----

void UiResultScreenKO_SNG::Init(const ResultScreenParameters& parameters, int64_t tableId) {
  mTableID = tableId;
  // Kept before the base Init runs, so that code called from there already finds the variant.
  mGameVariant = parameters.gv;
  SetShown(_DealNumSeperator.Get(), false);
  SetShown(_DealNumText.Get(), false);
  SetShown(_DealNumLabel.Get(), false);
  SetText(mGameId.Get(), parameters.GameId);
  UiResultScreenBase::Init(parameters, tableId);
  if (mIsPlayerAway && parameters.GameState == "GAME_END_RESULT_SCREEN") {
    if (Networking::SocketModelBase* session = MutableSession()) session->_isPlaySimilarTablePopupShown = true;
  }
}

// The button argument is unnamed because it has no effect: a player who is neither away nor out
// gets the leave button whatever the caller passes. The order of the checks is that of the points
// screen, but 0 seconds is a case of its own.
void UiResultScreenKO_SNG::StartNextGameCountdown(int32_t seconds, bool) {
  ShowDeclarationText(false);
  if ((mIsMyPlayerDroppedByMissingConsecutiveTurns && !mIsPlayerAway) || mHasPlayerOptedForLastGame) {
    CloseConnectionLocally(mSigConnectionClosed.Get());
    return;
  }
  // With 0 seconds no bar is started, so no emptied callback closes the screen from here.
  if (seconds != 0)
    RunBar(float(seconds), VantrelGames::UiProgressBarBase::Callback(static_cast<UiResultScreenBase*>(this), &UiResultScreenBase::OnBeginNextDeal));
  if (mIsPlayerAway) {
    OnGameEndShowMissedConsecutiveTurnsDialogueBox();
    return;
  }
  SetShown(mLeaveTableButton.Get(), true);
  SetShown(mNextGameCountdownTimerText.Get(), true);
  // No countdown runs in this case, so the line is written once here, with 0 as its number.
  if (seconds == 0) SetText(mNextGameCountdownTimerText.Get(), GetNextGameBeginMessage(0));
}

void UiResultScreenKO_SNG::OnBeginNextDeal(VantrelGames::UiProgressBarBase* bar) {
  UiRummyDialogBox* dialog = mMissedTurnsDialogBox.Get();
  // No answer counts as No, given before the base closes the screen.
  if (mIsPlayerAway && dialog != nullptr && dialog->OnNo) dialog->OnNo();
  UiResultScreenBase::OnBeginNextDeal(bar);
}

void UiResultScreenKO_SNG::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  UiRummyDialogBox* dialog = mMissedTurnsDialogBox.Get();
  if (mIsPlayerAway && dialog != nullptr && dialog->OnNo) dialog->OnNo();
  UiResultScreenBase::OnBeginNewGame(record);
}

// Replaces the base's handling without calling it: the end of the declaration timer only takes its
// text away, and the screen stays until a countdown or a new game.
void UiResultScreenKO_SNG::OnDeclarationComplete(VantrelGames::UiProgressBarBase*) { ShowDeclarationText(false); }

void UiResultScreenKO_SNG::OnGameEndShowMissedConsecutiveTurnsDialogueBox() { LoadMissedTurnsDialog(mMissedTurnsDialogBox); }

std::string UiResultScreenKO_SNG::GetNextGameBeginMessage(int32_t remainingSeconds) {
  return Localization::Format("next_game_starts_points", {Seconds(remainingSeconds)});
}

UiPlayerFinalHandBase* UiResultScreenKO_SNG::GetUiPlayerFinalHand(const std::string& userName) {
  return AddWidget<UiPlayerFinalHandKO_SNG>(userName);
}

// ---- pool and deals ----

void UiResultScreenPoolAndDealBase::OnCreate() {
  UiResultScreenBase::OnCreate();
  Listen<Networking::SigNextHandTimerBegin>([this](const SM_NEXT_HAND_TIMER_BEGIN& r) {
    if (r.tableID == mTableID) OnNextHandTimerBegin(r);
  });
}

void UiResultScreenPoolAndDealBase::Init(const ResultScreenParameters& parameters, int64_t tableId) {
  mTableID = tableId;
  SetShown(_DealNumSeperator.Get(), true);
  SetShown(_DealNumLabel.Get(), true);
  SetText(_DealNumText.Get(), std::to_string(parameters.CurrentDeal));
  SetText(mGameId.Get(), parameters.GameId);
  UiResultScreenBase::Init(parameters, tableId);
  // Comes after the base Init because the missed-turn count and both flags are the base's. Which
  // dialog opens, if one does, is decided by the session's state in LoadDropOnTurnMiss.
  if (mIsMyPlayerDroppedByMissingConsecutiveTurns) LoadDropOnTurnMiss(mNumOfConsecutiveMissedTurnsAllowed, mIsPlayerAway);
}

// Unlike the single-deal screens this one does not close the connection for a dropped player, and
// an away player keeps the countdown line and the requested leave button beside the dialog, since
// the next deal is still to come.
void UiResultScreenPoolAndDealBase::StartNextGameCountdown(int32_t seconds, bool showLeaveTableButton) {
  ShowDeclarationText(false);
  // A count of 0 shows the line without a bar, so the screen is not closed by a callback that
  // would come at once.
  if (seconds != 0)
    RunBar(float(seconds), VantrelGames::UiProgressBarBase::Callback(static_cast<UiResultScreenBase*>(this), &UiResultScreenBase::OnBeginNextDeal));
  if (mIsPlayerAway) OnGameEndShowMissedConsecutiveTurnsDialogueBox();
  SetShown(mLeaveTableButton.Get(), showLeaveTableButton);
  SetShown(mNextGameCountdownTimerText.Get(), true);
}

void UiResultScreenPoolAndDealBase::OnDeclarationComplete(VantrelGames::UiProgressBarBase*) { ShowDeclarationText(false); }

void UiResultScreenPoolAndDealBase::OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) {
  // Set before the countdown starts, because the message getters read it to name the next deal
  // rather than the next game. Nothing in these classes clears it again.
  mIsThisDealEndResultScreen = true;
  // For 14200 ms left the bar runs 15 s; the leave button is hidden during this countdown.
  StartNextGameCountdown(CeilSeconds(record.nextHandTimeRemaining), false);
}

void UiResultScreenPoolAndDealBase::WireIAmBack(UiRummyDialogBox& box, const std::string& message) {
  box.ShowDB(message, std::string(), VantrelGames::DialogBoxType::OKAY);
  box.SetButtonText("", "", "", "btn_name_iamback");
  // The dialog can outlive the screen, so the click goes through a handle: once the screen is
  // gone, Okay sends nothing.
  const engine::Handle<UiResultScreenPoolAndDealBase> self(this);
  box.OnOkay = [self] {
    UiResultScreenPoolAndDealBase* screen = self.Get();
    if (screen != nullptr && screen->mSigClientRequest)
      screen->mSigClientRequest->Dispatch("p130", std::make_shared<CM_PLAYER_BACK>(), screen->mTableID);
  };
}

void UiResultScreenPoolAndDealBase::OnGameEndShowMissedConsecutiveTurnsDialogueBox() {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return;
  const std::string message = Localization::Get("autoplay_message");
  const engine::Handle<UiResultScreenPoolAndDealBase> self(this);
  Support::RequestHeaderTypeDialog(mSigLoadDialogBox.Get(), *session, mTableID, message, VantrelGames::DialogBoxHeaderType::INFO,
                                   RummyDialogBoxType::OKAY, kQuestionPriority, RummyDialoBoxActionType::Server,
                                   DialogBoxStyle::Layered, [self, message](UiRummyDialogBox& box) {
                                     UiResultScreenPoolAndDealBase* screen = self.Get();
                                     if (screen == nullptr) return;
                                     // Without the back button the dialog is left with Okay, the
                                     // one that tells the server the player has returned.
                                     box.SetBackButton(false);
                                     screen->WireIAmBack(box, message);
                                   });
  SetShown(mNextGameCountdownTimerText.Get(), true);
}

// Opens one of two dialogs by the session's state. While a game is RUNNING the player is told of
// the drop, with the limit in the text: 3 allowed turns put "3" into the message. In any other
// state an away player gets the autoplay dialog and a present player gets none.
void UiResultScreenPoolAndDealBase::LoadDropOnTurnMiss(int32_t maxMissedTurns, bool away) {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return;
  if (session->_GameStateEnum != GameStateEnum::RUNNING) {
    if (away) OnGameEndShowMissedConsecutiveTurnsDialogueBox();
    return;
  }
  VDebug::Log("loading auto drop on missed turn", Mask::Game, VantrelGames::Priority::Low);
  const std::string message = Localization::Format("playerdrop_msg", {std::to_string(maxMissedTurns)});
  const engine::Handle<UiResultScreenPoolAndDealBase> self(this);
  Support::RequestHeaderTypeDialog(mSigLoadDialogBox.Get(), *session, mTableID, message, VantrelGames::DialogBoxHeaderType::INFO,
                                   RummyDialogBoxType::OKAY, kQuestionPriority, RummyDialoBoxActionType::Server,
                                   DialogBoxStyle::Layered, [self, message](UiRummyDialogBox& box) {
                                     if (UiResultScreenPoolAndDealBase* screen = self.Get()) screen->WireIAmBack(box, message);
                                   });
}

// ---- pool ----

void UiResultScreenPool::OnCreate() {
  UiResultScreenPoolAndDealBase::OnCreate();
  // Hidden at the start, since the button appears only when the server allows a split or reports
  // one still waiting.
  SetShown(mSplitBtn.Get(), false);
  if (UiItem* split = mSplitBtn.Get()) split->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiResultScreenPool::OnSplitClicked));
  const auto own = [this](int64_t t) { return t == mTableID; };
  Listen<Networking::SigSplitAllowed>([this, own](const SM_SPLIT_ALLOWED& r) {
    if (!own(r.tableID)) return;
    ShowDeclarationText(false);
    SetShown(mSplitBtn.Get(), true);
    // The line's wording depends on whether the split button is visible. Without the reset, the
    // old wording would stay until the second changes.
    ResetShownSecond();
    if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::SplitButtonSeen, mTableID, std::nullopt);
  });
  Listen<Networking::SigSocketDisconnection>([this, own](int64_t t) {
    if (!own(t)) return;
    // A countdown running at the disconnection no longer closes the screen.
    if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) bar->OnEmpty = {};
    SetShown(mNextGameCountdownTimerText.Get(), false);
  });
  // The rejoin text takes the place of the countdown line, and the player cannot leave by the
  // button during that time.
  Listen<Networking::SigRejoinTimers>([this, own](const SM_START_REJOIN_TIMERS& r) {
    if (!own(r.tableID)) return;
    SetBottomLine(Localization::Get("rejointimer_msg"));
    SetShown(mLeaveTableButton.Get(), false);
    ShowDeclarationText(false);
  });
  Listen<Networking::SigStartManualSplitTimer>([this, own](const SM_START_MANUAL_SPLIT_TIMERS& r) {
    if (!own(r.tableID)) return;
    SetShown(mNextGameCountdownTimerText.Get(), true);
    // Milliseconds become fractional seconds without rounding, 12500 giving 12.5. This bar has its
    // own callback, so its end hides the split button instead of closing the screen.
    RunBar(float(r.time) / 1000.0f, VantrelGames::UiProgressBarBase::Callback(this, &UiResultScreenPool::OnManualSplitTimerEnded));
  });
  Listen<Networking::SigSplitStatusCombined>([this, own](const SM_SPLIT_STATUS_COMBINED& r) {
    if (own(r.tableID)) OnSplitStatusCombined(r);
  });
}

void UiResultScreenPool::OnDestroy() {
  // The handler is rebuilt from the same object and method as in OnCreate, so that it matches the
  // one to be removed.
  if (UiItem* split = mSplitBtn.Get())
    split->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiResultScreenPool::OnSplitClicked));
  UiResultScreenPoolAndDealBase::OnDestroy();
}

void UiResultScreenPool::OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) {
  // The button goes first: while it is visible GetNextGameBeginMessage returns the split text and
  // would not name the next deal.
  SetShown(mSplitBtn.Get(), false);
  UiResultScreenPoolAndDealBase::OnNextHandTimerBegin(record);
}

// Does not hide the button itself. It stays until a split status record, the next-hand timer or
// the end of the manual split timer takes it away.
void UiResultScreenPool::OnSplitBtnClicked() {
  if (mSigOnSplitBtnClicked) mSigOnSplitBtnClicked->Dispatch(mTableID);
  if (mSigClientRequest) mSigClientRequest->Dispatch("p257", std::make_shared<CM_GET_SPLIT_STATUS_COMBINED>(), mTableID);
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::SplitButtonClicked, mTableID, std::nullopt);
}

// The button stays while at least one player has status 0 and time is left. Statuses 1 and 0 with
// 5000 left show it; 1 and 1, a missing list or a time of 0 hide it.
void UiResultScreenPool::OnSplitStatusCombined(const SM_SPLIT_STATUS_COMBINED& record) {
  bool waiting = false;
  for (const PLAYER_SPLIT_STATUS_PD& entry : record.splitStatusDetails.value_or(std::vector<PLAYER_SPLIT_STATUS_PD>{}))
    if (entry.splitStatus == 0) waiting = true;
  SetShown(mSplitBtn.Get(), waiting && record.timeLeft > 0);
  ResetShownSecond();
}

void UiResultScreenPool::OnManualSplitTimerEnded(VantrelGames::UiProgressBarBase*) { SetShown(mSplitBtn.Get(), false); }

std::string UiResultScreenPool::GetNextDealBeginMessage(int32_t remainingSeconds) {
  return Localization::Format("next_deal_starts_msg", {std::to_string(mCurrentDeal + 1), Seconds(remainingSeconds)});
}

// The order is the priority: an open split comes first, then the next deal, then the next game. A
// deal end is recognised by the state Init was given or by a next-hand timer received since.
std::string UiResultScreenPool::GetNextGameBeginMessage(int32_t remainingSeconds) {
  if (IsShown(mSplitBtn.Get())) return Localization::Format("pool_split_msg_userMessage", {Seconds(remainingSeconds)});
  if (mGameStateEnum == GameStateEnum::DEAL_END_RESULT_SCREEN || mIsThisDealEndResultScreen)
    return GetNextDealBeginMessage(remainingSeconds);
  return Localization::Format("next_game_starts_pool_deal", {Seconds(remainingSeconds)});
}

UiPlayerFinalHandBase* UiResultScreenPool::GetUiPlayerFinalHand(const std::string& userName) {
  return AddWidget<UiPlayerFinalHandPool>(userName);
}

// ---- deals ----

void UiResultScreenDeals::OnCreate() {
  UiResultScreenPoolAndDealBase::OnCreate();
  Listen<Networking::SigCustomServerMessage>([this](const SM_CUSTOM_SERVER_MESSAGE& r) {
    if (r.tableID == mTableID) OnCustomServerMessage(r);
  });
}

void UiResultScreenDeals::OnDestroy() {
  // Covers a screen destroyed without Hide. The handle yields null when the dialog has already
  // gone, so running after Hide does no harm.
  if (UiRummyDialogBox* dialog = mTieBreakerPopUp.Get()) dialog->Hide();
  UiResultScreenPoolAndDealBase::OnDestroy();
}

void UiResultScreenDeals::Hide() {
  if (UiRummyDialogBox* dialog = mTieBreakerPopUp.Get()) dialog->Hide();
  UiResultScreenPoolAndDealBase::Hide();
}

void UiResultScreenDeals::Init(const ResultScreenParameters& parameters, int64_t tableId) {
  mTableID = tableId;
  // Set ahead of IsTournament() and of the base Init, like the table id.
  mGameVariant = parameters.gv;
  if (IsTournament()) {
    SetShown(mRoundSeprator.Get(), true);
    SetShown(mRoundLabel.Get(), true);
    SetText(mRoundlNo.Get(), std::to_string(parameters.CurrentRound));
  }
  UiResultScreenPoolAndDealBase::Init(parameters, tableId);
}

void UiResultScreenDeals::OnNextHandTimerBegin(const SM_NEXT_HAND_TIMER_BEGIN& record) {
  // Stored before the base call, which starts the countdown whose text reads it. Each timer
  // overwrites it, so an ordinary deal after a tie-breaker gets the ordinary text again.
  misTieBreaker = record.isTieBreaker;
  UiResultScreenPoolAndDealBase::OnNextHandTimerBegin(record);
}

std::string UiResultScreenDeals::GetNextDealBeginMessage(int32_t remainingSeconds) {
  // mCurrentDeal is the deal just finished: after deal 2 the text announces deal 3.
  const std::string deal = std::to_string(mCurrentDeal + 1);
  if (IsTournament()) {
    const Networking::SocketModelBase* session = Session();
    const int64_t local = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
    // At a tournament the wording depends on whether the local player is the session's winner, and
    // the tie-breaker flag plays no part.
    const bool won = session != nullptr && session->_WinnerID == local;
    return Localization::Format(won ? "rich_next_hand_starts_tournaments_win" : "rich_next_hand_starts_tournaments_loose", {deal}) +
           " " + Localization::Format("tournament_TimeRemaining", {Seconds(remainingSeconds)});
  }
  return Localization::Format(misTieBreaker ? "tie_breaker_deal_starts" : "next_deal_starts_msg", {deal, Seconds(remainingSeconds)});
}

std::string UiResultScreenDeals::GetNextGameBeginMessage(int32_t remainingSeconds) {
  // Checked before the tournament case, so between two deals of a tournament the player sees the
  // next deal and not the tournament's closing text.
  if (mGameStateEnum == GameStateEnum::DEAL_END_RESULT_SCREEN || mIsThisDealEndResultScreen)
    return GetNextDealBeginMessage(remainingSeconds);
  if (IsTournament()) return GetBottomBarMessageForTournament();
  return Localization::Format("next_game_starts_pool_deal", {Seconds(remainingSeconds)});
}

UiPlayerFinalHandBase* UiResultScreenDeals::GetUiPlayerFinalHand(const std::string& userName) {
  return AddWidget<UiPlayerFinalHandDeals>(userName);
}

// Takes a message of parts divided by '|': the first is the header, the second the text, and later
// ones are dropped. "Tie Breaker Deal|Scores are level|x" gives the header "TIE BREAKER DEAL" and
// the text "Scores are level". The header is upper-cased before it is escaped, so whatever the
// escaping adds keeps its case.
void UiResultScreenDeals::OnCustomServerMessage(const SM_CUSTOM_SERVER_MESSAGE& record) {
  const std::string text = record.message.value_or("");
  if (text.find(kTieBreakerMark) == std::string::npos) return;
  const size_t bar = text.find('|');
  if (bar == std::string::npos) {
    VDebug::LogWarning("A tie-breaker message without its text: no dialog", Mask::Game);
    return;
  }
  const std::string header = text.substr(0, bar);
  const std::string rest = text.substr(bar + 1);
  // If there is no second '|', find returns npos and substr keeps the whole rest.
  const std::string message = rest.substr(0, rest.find('|'));
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return;
  const engine::Handle<UiResultScreenDeals> self(this);
  // The server's texts are shown as sent, never read as markup.
  Support::RequestTextDialog(mSigLoadDialogBox.Get(), *session, mTableID,
                             VantrelGames::PlaceholderText::EscapeRichText(message),
                             VantrelGames::PlaceholderText::EscapeRichText(Upper(header)), RummyDialogBoxType::OKAY,
                             kTieBreakerPriority, RummyDialoBoxActionType::UserAction, [self](UiRummyDialogBox& box) {
                               UiResultScreenDeals* screen = self.Get();
                               if (screen == nullptr) return;
                               // Kept so that Hide and OnDestroy can take the dialog down with the
                               // screen.
                               screen->mTieBreakerPopUp = &box;
                               box.SetButtonText("", "", "", "btn_Name_OK");
                             });
}

}  // namespace PelorinGames::Rummy
