/*
 * Drives the result screen of one table, shown while others declare and after a deal or game ends.
 * Signals arrive in OnCreate's listeners, filtered by mTableID; the parameters go to Init, which
 * stores the state, builds or refreshes a row per player and starts the countdown for the game
 * state. OnUpdate then turns the bar's remaining time into text, with mIsDeclarationtimerRunning
 * choosing between the declaration and the next-game message. Hide, CloseScreen and
 * OnFullGameStateReceived are three ways out that share mClosed, so the closed signal goes out
 * once and later parameters are ignored.
 */
#include "game/screens/results/UiResultScreenBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/Notification.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/screens/results/UiPlayerFinalHandBase.h"
#include "game/table/GameExtensions.h"
#include "game/table/cardviews/UiCardNonInteractive.h"
#include "game/table/overlays/ResultScreenParameters.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::Mask;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

namespace {
// The leave button goes when this many seconds or fewer are left.
constexpr int32_t kLeaveButtonSeconds = 3;
constexpr int32_t kLeaveDialogPriority = 5;
// Stands in for the seat count when the session, its table detail or a positive numSeats is
// missing, so Bounded still has a limit.
constexpr size_t kDefaultSeats = 6;

// Searches the enum's name table for an exact match. Unknown or empty text gives NONE, for which
// Init's switch starts no countdown.
GameStateEnum StateOf(const std::string& name) {
  for (const auto& [value, text] : JsonEnumNames(GameStateEnum{}))
    if (text == name) return value;
  return GameStateEnum::NONE;
}
}  // namespace

// Accepts null because callers pass Handle::Get() straight in, and a screen may lack some of the
// items.
void UiResultScreenBase::SetShown(UiItem* item, bool shown) {
  if (item != nullptr) item->gameObject()->SetActive(shown);
}

// Reads the item's own active flag, not that of its parents, so an item under a hidden parent
// still counts as shown.
bool UiResultScreenBase::IsShown(const UiItem* item) { return item != nullptr && item->gameObject()->activeSelf(); }

void UiResultScreenBase::SetText(UiItem* item, const std::string& text) {
  if (item != nullptr) item->SetText(text);
}

void UiResultScreenBase::OnCreate() {
  UiMenu::OnCreate();
  // Reads mTableID through this when a signal arrives, not when the listener is added, so the
  // filter follows the id Init stores later.
  const auto own = [this](int64_t t) { return t == mTableID; };
  Listen<Networking::SigPlayerWinsGame>([this, own](const SM_PLAYER_WINS_GAME& r) { if (own(r.tableID)) ShowWinner(r); });
  Listen<Networking::SigViewResultsTimeRemaining>([this, own](const SM_VIEW_RESULTS_TIME_REMAINING& r) {
    // Milliseconds are rounded up to whole seconds, and a negative time counts as 0: 4200 gives
    // 4.2 and so 5.
    if (own(r.tableID)) StartNextGameCountdown(int32_t(std::ceil(std::max(0, r.resultTimeRemaining) / 1000.0f)), true);
  });
  Listen<SigOnGameQuit>([this, own](int64_t t) { if (own(t)) Hide(); });
  Listen<Networking::SigBeginNewGame>([this, own](const SM_BEGIN_NEW_GAME& r) { if (own(r.tableID)) OnBeginNewGame(r); });
  Listen<Networking::SigFullGameState>([this, own](const SM_FULL_GAME_STATE& r) { if (own(r.tableID)) OnFullGameStateReceived(r); });
  Listen<Networking::SigLastGameInTournament>([this, own](const SM_LAST_GAME_IN_TOURNAMENT& r) {
    if (own(r.tableID)) mIsLastGameOfTournament = true;
  });
  Listen<SigResultScreenInit>([this, own](std::shared_ptr<ResultScreenParameters> parameters, int64_t t) {
    // A closed screen must not be filled again, or it would rebuild rows and restart bars after
    // its closed signal went out.
    if (own(t) && parameters && !mClosed) Init(*parameters, t);
  });
  Listen<SigShowLastGameMessageAtBottom>([this, own](int64_t t) { if (own(t)) ShowLastGameMessageAtBottom(); });
  if (UiItem* leave = mLeaveTableButton.Get())
    leave->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiResultScreenBase::OnLeaveClicked));
  if (UiItem* knowMore = mKnowMoreButton.Get())
    knowMore->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiResultScreenBase::OnKnowMoreClicked));
}

void UiResultScreenBase::OnDestroy() {
  // The listeners capture this, so they have to be gone before the screen is; a signal sent later
  // would otherwise call into a destroyed object.
  for (const auto& remove : mRemovers) remove();
  mRemovers.clear();
  ListenToTournamentTime(false);
  // The handler is built anew from the same object and method as in OnCreate; that pair is what
  // identifies the one to remove.
  if (UiItem* leave = mLeaveTableButton.Get())
    leave->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiResultScreenBase::OnLeaveClicked));
  if (UiItem* knowMore = mKnowMoreButton.Get())
    knowMore->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiResultScreenBase::OnKnowMoreClicked));
  UiMenu::OnDestroy();
}

const Networking::SocketModelBase* UiResultScreenBase::Session() const { return MutableSession(); }

// Looks the session up afresh on each call and gives null when there is no model or no entry for
// the table. Callers check the result and don't keep it beyond the call they are in.
Networking::SocketModelBase* UiResultScreenBase::MutableSession() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
}

// Without a session the table counts as no tournament, so Init then leaves the tournament time
// unheard.
bool UiResultScreenBase::IsTournament() const {
  const Networking::SocketModelBase* session = Session();
  return session != nullptr && session->_isTournament;
}

GameVariant UiResultScreenBase::TableVariant() const {
  if (!mGameDataModel) return GameVariant::None;
  const auto start = mGameDataModel->gameStartData.find(mTableID);
  return start == mGameDataModel->gameStartData.end() ? GameVariant::None : start->second.gameVariant;
}

UiPlayerFinalHandBase* UiResultScreenBase::RowOf(int64_t userId) const {
  const auto row = mPlayerFinalHandsLookUpTable.find(userId);
  return row == mPlayerFinalHandsLookUpTable.end() ? nullptr : row->second.Get();
}

// Safe to call repeatedly with the same value: mListeningToTournamentTime makes the second call
// return, so Init may run again without adding a second listener. With no signal injected the flag
// stays as it was.
void UiResultScreenBase::ListenToTournamentTime(bool listen) {
  if (listen == mListeningToTournamentTime || !mSigTournamentNextRoundStartTime) return;
  mListeningToTournamentTime = listen;
  const Networking::SigTournamentNextRoundStartTime::Listener listener(this, &UiResultScreenBase::OnTournamentNextRoundStartTime);
  if (listen)
    mSigTournamentNextRoundStartTime->AddListener(listener);
  else
    mSigTournamentNextRoundStartTime->RemoveListener(listener);
}

// Keeps the first hand of each player, in the given order, up to the number of seats. With 2 seats
// and the ids 7, 7, 9 the second 7 is logged and skipped, and 7 and 9 are returned.
std::vector<SM_PLAYER_FINAL_HAND> UiResultScreenBase::Bounded(const std::vector<SM_PLAYER_FINAL_HAND>& hands) const {
  const Networking::SocketModelBase* session = Session();
  const size_t seats = session != nullptr && session->_TableDetail && session->_TableDetail->numSeats > 0
                           ? size_t(session->_TableDetail->numSeats)
                           : kDefaultSeats;
  std::vector<SM_PLAYER_FINAL_HAND> out;
  std::set<int64_t> seen;
  for (const SM_PLAYER_FINAL_HAND& hand : hands) {
    // Tested before the seat limit, so a repeated player after the last seat is skipped as a
    // duplicate and does not end the loop.
    if (!seen.insert(hand.userId).second) {
      VDebug::LogError(fmt::format("Table {0}: a result holds player {1} twice; shown once", mTableID, hand.userId), Mask::Game);
      continue;
    }
    // Checked before the push, so the result can't grow past the seat count; a hand that exactly
    // fills the last seat is still taken.
    if (out.size() == seats) {
      VDebug::LogError(fmt::format("Table {0}: a result holds more hands than the {1} seats; the rest left out", mTableID, seats),
                       Mask::Game);
      break;
    }
    out.push_back(hand);
  }
  return out;
}

// May run more than once for a screen: the first call creates the rows, later ones refresh them.
// The order matters: the table id comes first because Session, IsTournament and TableVariant look
// up by it, and the player, joker and winner ids must be set before the rows are built.
void UiResultScreenBase::Init(const ResultScreenParameters& parameters, int64_t tableId) {
  mTableID = tableId;
  if (IsTournament()) ListenToTournamentTime(true);
  mGameVariant = parameters.gv;
  const Networking::SocketModelBase* session = Session();
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    // Drawn in its own order over the table it sits in, and only while that table is the shown one.
    canvas->SetOverrideSorting(true);
    // With no session the canvas is disabled as well, so nothing is drawn for a table that can't
    // be found.
    canvas->SetEnabled(session != nullptr && session->_isActiveTable);
  }
  if (UiItem* leave = mLeaveTableButton.Get()) leave->SetText(Localization::Get("button_leavetable"));

  mMyPlayerUserId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  mJokerCardId = parameters.JokerId;
  mIsBestDeclareEnabled = parameters.IsBestDeclareEnabled;
  // An id of 0 means the parameters name no winner; the one that ShowWinner may have stored
  // earlier is then kept.
  if (parameters.WinnerId != 0) mWinnerId = parameters.WinnerId;

  // Read without throwing: a text that is no number leaves the id at 0.
  int64_t gameId = 0;
  const char* begin = parameters.GameId.data();
  const auto [end, error] = std::from_chars(begin, begin + parameters.GameId.size(), gameId);
  // The end pointer is compared too, because from_chars stops at the first character that is no
  // digit: "12a" parses as 12 without an error. That partial value is why the id is set back to 0
  // here.
  if (error != std::errc{} || end != begin + parameters.GameId.size()) {
    VDebug::LogError(fmt::format("Table {0}: the game id \"{1}\" is no number", tableId, parameters.GameId), Mask::Game);
    gameId = 0;
  }
  mCachedGameId = gameId;
  if (UiCardNonInteractive* joker = mJokerCard.Get()) joker->SetUpCard(parameters.JokerId, mJokerCardId, tableId);

  const GameStateEnum state = StateOf(parameters.GameState);
  if (parameters.IsHalfScoreApplicable) {
    // A knock-out table doesn't get the half score message even when the parameters ask for it.
    // The variant comes from the table's start data, not from mGameVariant.
    mIsHalfScoreApplicable = TableVariant() != GameVariant::KNOCK_OUT;
    if (mIsHalfScoreApplicable) {
      SetShown(mHalfScoreApplicableMessageContainer.Get(), true);
      SetText(mHalfScoreApplicableMessage.Get(), Localization::Get("half_score_applicable_msg"));
      if (mSigSendAnalyticsEvent)
        mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::noDealShowTextShown, tableId,
                                         std::string(state == GameStateEnum::DECLARATION_PHASE ? "declaration" : "result"));
    }
  } else {
    mIsHalfScoreApplicable = false;
  }

  // Bounding comes before sorting, so that the row table, keyed by user id, gets one hand per
  // player.
  const std::vector<SM_PLAYER_FINAL_HAND> ordered =
      GameExtensions::GetPlayersInDesiredSequence(Bounded(parameters.SM_PLAYER_FINAL_HANDs), mMyPlayerUserId, mWinnerId);
  SetUpResults(ordered, state);

  mHasPlayerOptedForLastGame = parameters.HasPlayerOptedForLastGame;
  mIsDroppedFromTheGame = parameters.IsPlayerDroppedFromTheGame;
  mIsMyPlayerDroppedByMissingConsecutiveTurns = parameters.IsPlayerDroppedByMissingConsecutiveTurn;
  mIsPlayerAway = parameters.IsPlayerAway;
  mCurrentDeal = parameters.CurrentDeal;
  mNumOfConsecutiveMissedTurnsAllowed = parameters.NumOfConsecutiveMissedTurnsAllowed;
  // Stored together with the flags above before the countdown starts, since the switch below, Hide
  // and OnUpdate read them.
  mGameStateEnum = state;

  if (parameters.TimeLeft) {
    // A time below 0 counts as 0.
    const int32_t t = int32_t(std::ceil(float(std::max<int64_t>(0, *parameters.TimeLeft)) / 1000.0f));
    switch (mGameStateEnum) {
      case GameStateEnum::DECLARATION_PHASE:
        SetShown(mNextGameCountdownTimerText.Get(), false);
        // Sets the declaration flag before the bar starts, so OnUpdate writes the declaration
        // message from its first pass; OnDeclarationComplete clears it when the bar runs empty.
        ShowDeclarationText(true);
        RunBar(float(t), VantrelGames::UiProgressBarBase::Callback(this, &UiResultScreenBase::OnDeclarationComplete));
        break;
      case GameStateEnum::DEAL_END_RESULT_SCREEN:
        StartNextGameCountdown(t, false);
        break;
      case GameStateEnum::GAME_END_RESULT_SCREEN:
        StartNextGameCountdown(t, !IsTournament());
        break;
      default:
        break;
    }
  } else if (!mHasPlayerOptedForLastGame && mIsDroppedFromTheGame && !mIsPlayerAway &&
             !mIsMyPlayerDroppedByMissingConsecutiveTurns && session != nullptr &&
             session->_GameStateEnum == GameStateEnum::GAME_END_RESULT_SCREEN) {
    // Reached when no time was sent: the player has dropped, but is neither away nor dropped for
    // missed turns and hasn't chosen a last game. The live session, not the parameters, must say
    // that the game has ended.
    SetShown(mLeaveTableButton.Get(), !IsTournament());
  }

  if (mGameStateEnum == GameStateEnum::DEAL_END_RESULT_SCREEN || mGameStateEnum == GameStateEnum::GAME_END_RESULT_SCREEN) {
    if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(tableId, GameLogGameStates::RESULT_SCREEN);
    // Comes after the switch so that the last-game message replaces whatever the countdown put in
    // the bottom line.
    if (mHasPlayerOptedForLastGame) ShowLastGameMessageAtBottom();
  }
}

// Runs the bar from full to empty over the given seconds and calls onEmpty at the end. Without a
// bar nothing runs and onEmpty is not called.
void UiResultScreenBase::RunBar(float seconds, VantrelGames::UiProgressBarBase::Callback onEmpty) {
  VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  if (bar == nullptr) return;
  bar->gameObject()->SetActive(true);
  bar->OnEmpty = onEmpty;
  bar->SetProgress(1, 0, seconds);
  ResetShownSecond();
}

void UiResultScreenBase::SetUpResults(const std::vector<SM_PLAYER_FINAL_HAND>& hands, GameStateEnum state) {
  if (mPlayerFinalHandsLookUpTable.empty())
    SetUpANewUi(hands, state);
  else
    UpdateExistingUi(hands, state);
}

// Creates a row per hand, in the given order, and records it by user id for later refreshes. A
// missing row template ends the whole build, as the next hand would fail the same way.
void UiResultScreenBase::SetUpANewUi(const std::vector<SM_PLAYER_FINAL_HAND>& hands, GameStateEnum state) {
  const bool wonAutomatically = GameExtensions::HasPlayerWonAutomatically(hands, mWinnerId);
  for (const SM_PLAYER_FINAL_HAND& hand : hands) {
    UiPlayerFinalHandBase* row = GetUiPlayerFinalHand(hand.userName.value_or(""));
    if (row == nullptr) {
      VDebug::LogError(fmt::format("Table {0}: the result screen's row template holds no row", mTableID), Mask::Game);
      return;
    }
    row->Init(hand, mWinnerId, mJokerCardId, mMyPlayerUserId, wonAutomatically, mIsBestDeclareEnabled, mTableID, state,
              mIsCashGame, mGameVariant);
    mPlayerFinalHandsLookUpTable[hand.userId] = row;
    // The player's own winnings are kept on the screen; they stay unchanged when the player has no
    // hand in the result.
    if (hand.userId == mMyPlayerUserId) mWinnings = hand.winnings;
  }
}

void UiResultScreenBase::UpdateExistingUi(const std::vector<SM_PLAYER_FINAL_HAND>& hands, GameStateEnum state) {
  const bool wonAutomatically = GameExtensions::HasPlayerWonAutomatically(hands, mWinnerId);
  for (const SM_PLAYER_FINAL_HAND& hand : hands) {
    UiPlayerFinalHandBase* row = RowOf(hand.userId);
    // Rows are created in the first build alone, so a player who first appears in a later result
    // is passed over.
    if (row == nullptr) continue;
    // Each row in turn goes last: the rows end in the new order, whatever else the grid holds
    // (its row template).
    engine::GameObject* node = row->gameObject();
    // With the template and rows A, B in the grid and the new order B, A: B moves to index 2,
    // giving template, A, B; then A moves there, giving template, B, A.
    if (engine::GameObject* grid = node->GetParent()) node->SetSiblingIndex(int(grid->ChildCount()) - 1);
    row->Init(hand, mWinnerId, mJokerCardId, mMyPlayerUserId, wonAutomatically, mIsBestDeclareEnabled, mTableID, state,
              mIsCashGame, mGameVariant);
    if (hand.userId == mMyPlayerUserId) mWinnings = hand.winnings;
  }
}

void UiResultScreenBase::OnUpdate() {
  // Leaves the last-game message in place: the next-game countdown would otherwise write over it.
  // A running declaration still gets its text.
  if (mHasPlayerOptedForLastGame && !mIsDeclarationtimerRunning) return;
  VantrelGames::UiProgressBar* bar = mUiProgressBar.Get();
  if (bar == nullptr || !bar->gameObject()->activeInHierarchy() || !bar->enabled()) return;
  UiMenu::OnUpdate();
  // The fraction is cut off, so 4.9 seconds left shows as 4.
  const int32_t r = int32_t(bar->GetRemainingSecondsNow());
  if (r < 0) return;
  // Writes the text when the second or the mode changes, not on each frame. The mode is compared
  // as well because a switch from declaration to next game can fall within the same second.
  if (r != mShownSecond || mShownDeclaration != mIsDeclarationtimerRunning) {
    mShownSecond = r;
    mShownDeclaration = mIsDeclarationtimerRunning;
    if (mIsDeclarationtimerRunning)
      SetText(mDeclarationTimeLeftForOtherPlayersText.Get(),
              Localization::Format("declaration_in_progress_message", {std::to_string(r)}));
    else
      SetText(mNextGameCountdownTimerText.Get(), GetNextGameBeginMessage(r));
  }
  // Since the seconds are cut off, the button goes as soon as less than 4 seconds remain. Hiding
  // it makes IsShown false, so this step runs once per showing.
  if (!mIsDeclarationtimerRunning && r <= kLeaveButtonSeconds && IsShown(mLeaveTableButton.Get())) {
    SetShown(mLeaveTableButton.Get(), false);
    OnLeaveBtnTimerEnd();
  }
}

// Takes down a leave dialog still open when the button goes, so the question doesn't outlast the
// time for asking it.
void UiResultScreenBase::OnLeaveBtnTimerEnd() {
  if (UiRummyDialogBox* dialog = mLeaveTableDialogBox.Get()) dialog->Hide();
}

// Uses neither argument and starts no bar; it just ends the declaration mode, after which OnUpdate
// writes the next-game message.
void UiResultScreenBase::StartNextGameCountdown(int32_t, bool) { ShowDeclarationText(false); }

// The flag set here also decides which notification Hide sends and whether the know-more panel may
// open, so change the mode through this method.
void UiResultScreenBase::ShowDeclarationText(bool show) {
  mIsDeclarationtimerRunning = show;
  SetShown(mDeclarationTimeLeftForOtherPlayersText.Get(), show);
  ResetShownSecond();
}

void UiResultScreenBase::OnDeclarationComplete(VantrelGames::UiProgressBarBase*) {
  ShowDeclarationText(false);
  // Players who were dropped for missed turns or have chosen a last game don't get the leave
  // button back.
  if (!mIsMyPlayerDroppedByMissingConsecutiveTurns && !mHasPlayerOptedForLastGame) SetShown(mLeaveTableButton.Get(), true);
}

void UiResultScreenBase::CloseScreen() {
  if (mClosed) return;
  // Set before the dispatch, so a listener that closes the screen in turn returns at the guard
  // above.
  mClosed = true;
  UiRummyDialogBox* dialog = mLeaveTableDialogBox.Get();
  if (dialog != nullptr && dialog->gameObject()->activeInHierarchy()) dialog->Hide();
  if (mSigResultScreenClosed) mSigResultScreenClosed->Dispatch(mTableID);
  // Calls the base class's Hide directly: this class's own would return at mClosed, and its
  // notifications and tournament time handover are not wanted when play simply goes on.
  UiMenu::Hide();
}

void UiResultScreenBase::OnBeginNextDeal(VantrelGames::UiProgressBarBase*) { CloseScreen(); }

void UiResultScreenBase::OnBeginNewGame(const SM_BEGIN_NEW_GAME&) { CloseScreen(); }

void UiResultScreenBase::OnFullGameStateReceived(const SM_FULL_GAME_STATE& record) {
  const std::string state = record.gameState.value_or("");
  // In these three states the table still belongs on a result screen. Any other text, or none,
  // means it has moved on, and the screen closes.
  if (state == "GAME_END_RESULT_SCREEN" || state == "DEAL_END_RESULT_SCREEN" || state == "DECLARATION_PHASE") return;
  if (mClosed) return;
  mClosed = true;
  if (mSigResultScreenClosed) mSigResultScreenClosed->Dispatch(mTableID);
  OnVisibilityChanged(false);
}

void UiResultScreenBase::Hide() {
  if (mClosed) return;
  mClosed = true;
  if (mSigResultScreenClosed) mSigResultScreenClosed->Dispatch(mTableID);
  // A declaration still running takes precedence: the player is told to wait for the others, and
  // the last-game notification is then not sent.
  if (mIsDeclarationtimerRunning) {
    if (mSigShowWaitForAllPlayersToDeclareNotif) mSigShowWaitForAllPlayersToDeclareNotif->Dispatch(mTableID);
  } else if (mHasPlayerOptedForLastGame) {
    ShowLastGameNotification();
  }
  if (IsTournament()) {
    // The table's own countdown takes the tournament time over, only when the bar ran.
    VantrelGames::UiProgressBar* time = mTournamentNextGameTime.Get();
    // OnTournamentTimeEnded deactivates the bar when it runs empty, so an active one still has
    // time to hand over.
    const bool ran = time != nullptr && time->gameObject()->activeSelf();
    if (mGameStateEnum == GameStateEnum::GAME_END_RESULT_SCREEN && !mIsLastGameOfTournament && ran &&
        mSigTournamentNextRoundStartTime) {
      SM_TOURNAMENT_NEXT_ROUND_START_TIME next;
      next.tableID = mTableID;
      next.nextRoundStartsIn = std::max<int64_t>(0, int64_t(time->GetRemainingSecondsNow()));
      // Must come before the dispatch: this screen listens to the same signal and would start its
      // own bar again while closing. The remaining time goes out in whole seconds, 12.7 as 12.
      ListenToTournamentTime(false);
      mSigTournamentNextRoundStartTime->Dispatch(next);
      return UiMenu::Hide();
    }
    ListenToTournamentTime(false);
  }
  UiMenu::Hide();
}

void UiResultScreenBase::ShowLastGameNotification() {
  VantrelGames::Notification notification;
  notification.ActionType = VantrelGames::NotificationHideAction::Timer;
  notification.Priority = 1;
  notification.Type = 0;
  notification.Position = VantrelGames::NotificationPosition::Default;
  notification.ShowImmediately = true;
  notification.Message = Localization::Get("last_game_chosen_message");
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableID);
}

void UiResultScreenBase::ShowLastGameMessageAtBottom() {
  SetShown(mLeaveTableButton.Get(), false);
  SetShown(mNextGameCountdownTimerText.Get(), true);
  ShowDeclarationText(false);
  SetText(mNextGameCountdownTimerText.Get(), Localization::Get("last_game_chosen_message"));
}

void UiResultScreenBase::SetBottomLine(const std::string& text) {
  SetShown(mNextGameCountdownTimerText.Get(), true);
  SetText(mNextGameCountdownTimerText.Get(), text);
}

void UiResultScreenBase::ShowWinner(const SM_PLAYER_WINS_GAME& record) {
  // Kept even when the winner has no row yet; a later Init passes it to the rows.
  mWinnerId = int64_t(record.winner);
  if (UiPlayerFinalHandBase* row = RowOf(mWinnerId)) row->ShowAsAWinner();
}

void UiResultScreenBase::OnTournamentNextRoundStartTime(SM_TOURNAMENT_NEXT_ROUND_START_TIME record) {
  // This listener is added directly to the signal, without OnCreate's table filter, so it has to
  // check the table itself.
  if (record.tableID != mTableID) return;
  VantrelGames::UiProgressBar* time = mTournamentNextGameTime.Get();
  if (time == nullptr) return;
  time->gameObject()->SetActive(true);
  time->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiResultScreenBase::OnTournamentTimeEnded);
  // The record's time is taken as seconds here, unlike the millisecond times in Init; Hide fills
  // it in the same unit.
  time->SetProgress(1, 0, float(std::max<int64_t>(0, record.nextRoundStartsIn)));
}

void UiResultScreenBase::OnTournamentTimeEnded(VantrelGames::UiProgressBarBase* bar) {
  if (bar != nullptr) bar->gameObject()->SetActive(false);
}

void UiResultScreenBase::OnLeaveGameButtonClick() {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::LeaveTableFrmResult, mTableID, std::nullopt);
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return;
  // The dialog arrives and is answered later, when the screen may be gone. The callbacks hold a
  // handle in place of this and do nothing once it is null.
  const engine::Handle<UiResultScreenBase> self(this);
  TableCommandSupport::RequestDialog(mSigLoadDialogBox.Get(), *session, mTableID, "msg_leavetable_confirmation",
                                     "heading_leavetable", RummyDialogBoxType::YES_NO, kLeaveDialogPriority,
                                     RummyDialoBoxActionType::UserAction, [self](UiRummyDialogBox& box) {
                                       UiResultScreenBase* screen = self.Get();
                                       if (screen == nullptr) return;
                                       // Remembered so that OnLeaveBtnTimerEnd and CloseScreen can
                                       // take the dialog down.
                                       screen->mLeaveTableDialogBox = &box;
                                       box.OnYes = [self] {
                                         UiResultScreenBase* owner = self.Get();
                                         if (owner != nullptr && owner->mSigSendLeaveTableEventAnalytics)
                                           owner->mSigSendLeaveTableEventAnalytics->Dispatch(
                                               owner->mTableID, AnalyticEvent::LeaveTableYesClick, true);
                                       };
                                     });
}

void UiResultScreenBase::OnKnowMoreButtonClick() {
  if (!mIsDeclarationtimerRunning) return;
  if (engine::RectTransform* panel = _Panel.Get()) panel->gameObject()->SetActive(true);
}

// Picks the bottom line from the session's tournament status and, as a side effect, hides the
// leave button. An empty string means there is nothing to say: no session, or a status or buy-in
// result without a text.
std::string UiResultScreenBase::GetBottomBarMessageForTournament() {
  if (IsShown(mLeaveTableButton.Get())) SetShown(mLeaveTableButton.Get(), false);
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return {};
  const TournamentStatus status = session->_tournamentStatus;
  // Handled ahead of the switch because it depends on the variant too; a won game in another
  // variant falls to the default and gives an empty text.
  if (TableVariant() == GameVariant::Points && status == TournamentStatus::GAME_WON)
    return Localization::Get("tournament_round_win_message_without_time");
  switch (status) {
    case TournamentStatus::ROUND_WON: {
      const VantrelGames::UiProgressBar* time = mTournamentNextGameTime.Get();
      const int32_t seconds = time != nullptr ? std::max(0, int32_t(time->GetRemainingSecondsNow())) : 0;
      // 125 seconds left give "2" and "5" as the minutes and seconds; neither is padded with a
      // zero.
      return Localization::Get("rich_tournament_round_win_message") + " " +
             Localization::Format("tournament_time_minutes", {std::to_string((seconds / 60) % 60), std::to_string(seconds % 60)});
    }
    case TournamentStatus::ROUND_LOOSE:
      return Localization::Get("tournament_round_lose_message");
    case TournamentStatus::WON: {
      std::string text = Localization::Get("tournament_win_message_prefix") + session->_tournamentWinMessage.value_or("") +
                         Localization::Get("tournament_win_message");
      // The parts may bring their own line breaks; these are taken out so that the message stays
      // on one line.
      std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
      return text;
    }
    case TournamentStatus::LOOSE:
      return Localization::Get("tournament_lose_message");
    case TournamentStatus::REJOIN: {
      const std::string result = session->_buyInResult.value_or("");
      if (result == "SUCCESS") {
        // Without tournament info the message reports 0 chips.
        const int64_t chips = session->_TOURNAMENT_INFO ? int64_t(session->_TOURNAMENT_INFO->rebuyChips) : 0;
        return Localization::Format("tournament_rejoin_success", {std::to_string(chips)});
      }
      if (result == "CANT_REJOIN") return Localization::Get("tournament_rejoin_cant_rejoin");
      if (result == "NOT_ENOUGH_MONEY") return Localization::Get("tournament_rejoin_not_enough_money");
      if (result == "NO_EMPTY_SLOTS") return Localization::Get("tournament_rejoin_no_slots");
      if (result == "SERVER_ERROR") return Localization::Get("tournament_rejoin_server_error");
      return {};
    }
    default:
      return {};
  }
}

// Sends a closed record made here through the given signal, so its listeners react as to any other
// closing. A null signal does nothing.
void UiResultScreenBase::CloseConnectionLocally(Networking::SigConnectionClosed* signal) {
  if (signal == nullptr) return;
  SM_CONNECTION_CLOSED closed;
  closed.tableID = mTableID;
  closed.reason = "END_OF_HANDLING";
  signal->Dispatch(closed);
}

void UiResultScreenBase::LoadMissedTurnsDialog(engine::Handle<UiRummyDialogBox>& keep) {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr) return;
  const std::string allowed = std::to_string(mNumOfConsecutiveMissedTurnsAllowed);
  const engine::Handle<UiResultScreenBase> self(this);
  // The address is used when the dialog arrives, guarded only by the check on the screen. So keep
  // must live at least as long as the screen, for example as one of its members.
  engine::Handle<UiRummyDialogBox>* slot = &keep;
  TableCommandSupport::RequestTextDialog(
      mSigLoadDialogBox.Get(), *session, mTableID, Localization::Format("missed_three_consecutive_turns_message", {allowed}),
      Localization::Format("missed_three_consecutive_turns_header", {allowed}), RummyDialogBoxType::YES_NO, 4,
      RummyDialoBoxActionType::Server, [self, slot](UiRummyDialogBox& box) {
        if (!self) return;
        box.SetBackButton(false);
        // One record shared by both handlers; each sets accepted just before sending it.
        auto answer = std::make_shared<CM_PLAY_AGAIN_SIMILAR_TABLE>();
        box.OnYes = [self, answer] {
          UiResultScreenBase* screen = self.Get();
          if (screen == nullptr) return;
          // The session is looked up again, since the one checked at the request may have gone
          // while the dialog was open.
          if (Networking::SocketModelBase* s = screen->MutableSession()) s->_isPlaySimilarTableSelected = true;
          answer->accepted = true;
          if (screen->mSigClientRequest) screen->mSigClientRequest->Dispatch("p165", answer, screen->mTableID);
          if (screen->mSigChangeGameLogGameState)
            screen->mSigChangeGameLogGameState->Dispatch(screen->mTableID, GameLogGameStates::GAME_START_TIMER);
        };
        // Serves both No and Close, so closing the dialog counts as a refusal: the answer is sent
        // first, then leaving the table is started with the game id stored by Init.
        const auto decline = [self, answer] {
          UiResultScreenBase* screen = self.Get();
          if (screen == nullptr) return;
          answer->accepted = false;
          if (screen->mSigClientRequest) screen->mSigClientRequest->Dispatch("", answer, screen->mTableID);
          if (screen->mSigInitiateLeaveTable)
            screen->mSigInitiateLeaveTable->Dispatch(true, std::make_tuple(screen->mCachedGameId, screen->mTableID));
        };
        box.OnNo = decline;
        box.OnClose = decline;
        *slot = &box;
      });
}

}  // namespace PelorinGames::Rummy
