/*
 * Runs the table's top bar: game id, fee, balance, prize, tournament figures and the buttons. Init
 * ties the bar to one table, and most signal handlers drop records of other tables before they
 * redraw their part. The session and start data are looked up afresh by table id, and several
 * handlers also write back into that session. Game ids pass through the SetGameId overloads, which
 * remember the id even while masking keeps it off the bar. Panels and dialogs arrive through
 * callbacks, and their hide or close handlers usually ask for the table's auto-drop check.
 */
#include "game/table/topbar/UiHud.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Transform.h"
#include "framework/core/NumericExtensions.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/UiToolkitContent.h"
#include "game/core/GameUtilities.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/screen/ShownItem.h"
#include "game/table/topbar/UiPrizeChange.h"
#include "game/table/topbar/UiTablePanel.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::DoubleExtensions;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {

// An empty handle is skipped, so a template that lacks an item loses just that item.
void SetShown(const engine::Handle<engine::GameObject>& node, bool shown) {
  if (node) node->SetActive(shown);
}
void SetText(const engine::Handle<UiItem>& item, const std::string& text) {
  if (item) item->SetText(text);
}
// The leave button is shown and hidden with its parent object.
void SetExitShown(const engine::Handle<UiItem>& exit, bool shown) {
  if (!exit) return;
  // A button without a parent object is switched itself.
  const engine::Transform* own = engine::Transform::Of(exit->gameObject());
  const engine::Transform* parent = own != nullptr ? own->parent() : nullptr;
  (parent != nullptr ? parent->gameObject() : exit->gameObject())->SetActive(shown);
}
std::string Prize(double prize) { return DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(prize); }

constexpr int32_t kLeavePriority = 5;
constexpr int32_t kRejoinPriority = 3;

}  // namespace

// ---- life ----

void UiHud::OnCreate() {
  UiMenu::OnCreate();
  ListenAll(true);
  // These parts start hidden and return separately: the leave and settings buttons in
  // OnTableLoaded, the top bar with the first balance update, and the score board button on its
  // own signal.
  SetExitShown(mExitButton, false);
  SetShown(mSettingButton, false);
  SetShown(mTopBar, false);
  SetShown(mBtnScoreBoard, false);
}

void UiHud::OnDestroy() {
  // Listeners go before the base class is torn down, so no signal reaches a half-destroyed bar.
  ListenAll(false);
  UiMenu::OnDestroy();
}

// Adds or removes one click handler. Both directions build it from the same object, method and
// name, so what is removed matches what was added.
void UiHud::ListenClick(const engine::Handle<UiItem>& item, void (UiHud::*handler)(UiItem*), const char* name, bool add) {
  if (!item) return;
  const VantrelGames::CGClickEvent::Handler click(this, handler, name);
  if (add)
    item->_OnClick.Add(click);
  else
    item->_OnClick.Remove(click);
}

void UiHud::ListenAll(bool add) {
  // A call that would change nothing returns here, so listeners are not added twice and nothing is
  // removed that was not added.
  if (add == mListening) return;
  mListening = add;
  using namespace Networking;
  // Each line below serves both adding and removing. A new signal therefore needs one line here
  // and no matching one in OnDestroy.
  mSigUpdatePlayerBalance.Listen(add, SigUpdatePlayerBalance::Listener(this, &UiHud::OnPlayerBalanceUpdated, "OnPlayerBalanceUpdated"));
  mSigOnGameQuit.Listen(add, SigOnGameQuit::Listener(this, &UiHud::OnGameQuitClicked, "OnGameQuitClicked"));
  mSigBeginNewGame.Listen(add, SigBeginNewGame::Listener(this, &UiHud::OnBeginNewGame, "OnBeginNewGame"));
  mSigBeginNewDeal.Listen(add, SigBeginNewDeal::Listener(this, &UiHud::SetDealNumber, "SetDealNumber"));
  mSigUpdateTable.Listen(add, SigUpdateTable::Listener(this, &UiHud::SetTableInfo, "SetTableInfo"));
  mSigTableLoaded.Listen(add, SigTableLoaded::Listener(this, &UiHud::OnTableLoaded, "OnTableLoaded"));
  mSigUpdateExitBttn.Listen(add, SigUpdateExitBttn::Listener(this, &UiHud::OnUpdateExitBttn, "OnUpdateExitBttn"));
  mSigUpdatedPrizePool.Listen(add, SigUpdatedPrizePool::Listener(this, &UiHud::OnUpdatePrizePool, "OnUpdatePrizePool"));
  mSigGameOver.Listen(add, SigGameOver::Listener(this, &UiHud::OnGameOver, "OnGameOver"));
  mSigFullGameState.Listen(add, SigFullGameState::Listener(this, &UiHud::OnFullGameState, "OnFullGameState"));
  mSigHideTopBar.Listen(add, SigHideTopBar::Listener(this, &UiHud::OnHideTopBar, "OnHideTopBar"));
  mSigChangeGameState.Listen(add, SigChangeGameState::Listener(this, &UiHud::OnGameStateChange, "OnGameStateChange"));
  mSigShowScoreBoardBtn.Listen(add, SigShowScoreBoardBtn::Listener(this, &UiHud::OnShowScoreBoardBtn, "OnShowScoreBoardBtn"));
  mSigShowTossInProgress.Listen(add, SigShowTossInProgress::Listener(this, &UiHud::OnTossShowMessage, "OnTossShowMessage"));
  mSigPlayerFirstTurnOver.Listen(add, SigPlayerFirstTurnOver::Listener(this, &UiHud::OnPlayerFirstTurnOver, "OnPlayerFirstTurnOver"));
  mSigResetTable.Listen(add, SigResetTable::Listener(this, &UiHud::OnResetTable, "OnResetTable"));
  mSigSnGTimersConfig.Listen(add, SigSnGTimersConfig::Listener(this, &UiHud::OnSnGTimerConfigReceived, "OnSnGTimerConfigReceived"));
  mSigTournamentInfo.Listen(add, SigTournamentInfo::Listener(this, &UiHud::OnTournamentInfo, "OnTournamentInfo"));
  mSigTournamentCashPoolChanged.Listen(add, SigTournamentCashPoolChanged::Listener(this, &UiHud::OnCashPoolChanged, "OnCashPoolChanged"));
  mSigViewResultsTimeRemaining.Listen(
      add, SigViewResultsTimeRemaining::Listener(this, &UiHud::StartNextGameCountdown, "StartNextGameCountdown"));
  ListenClick(mExitButton, &UiHud::OnGameExit, "OnGameExit", add);
  ListenClick(mBtnScoreBoard, &UiHud::OnScoreBoardBtnClick, "OnScoreBoardBtnClick", add);
  ListenClick(mSettingButton, &UiHud::OnHamburgerIconClick, "OnHamburgerIconClick", add);
  ListenClick(mBtnShield, &UiHud::OnShielButtonClick, "OnShielButtonClick", add);
  ListenClick(_AddCashButton, &UiHud::OnAddCashButtonClick, "OnAddCashButtonClick", add);
  ListenClick(mBtnLeaderboard, &UiHud::OnClickLeaderboard, "OnClickLeaderboard", add);
  ListenClick(mBtnGameInfo, &UiHud::OnClickGameInfo, "OnClickGameInfo", add);
  ListenClick(_SnGGameInfoBtn, &UiHud::OnSnGGameInfoBtnClick, "OnSnGGameInfoBtnClick", add);
}

// Sets the table id first, because Session, Variant and IsTournament all look things up by it.
void UiHud::Init(int64_t tableId) {
  mTableID = tableId;
  SetShown(_AddCashButton, false);
  const SocketModelBase* session = Session();
  const bool cashGame = session != nullptr && session->_isCashGame;
  // The button shows in the cash app at a table that is not a cash game. A missing session counts
  // as not a cash game, so it shows then too.
  if (GameUtilities::GetAppType() == AppType::Cash && !cashGame) SetShown(_AddCashButton, true);
  // A points tournament swaps the score board button for the game info and leaderboard buttons. At
  // other tables those two are hidden and the score board button is left as it was.
  const bool pointsTournament = IsTournament() && Variant() == GameVariant::Points;
  if (pointsTournament) SetShown(mBtnScoreBoard, false);
  SetShown(mBtnGameInfo, pointsTournament);
  SetShown(mBtnLeaderboard, pointsTournament);
}

// ---- what the bar knows of its table ----

SocketModelBase* UiHud::Session() const {
  // Looked up on each call instead of cached, so callers get nullptr once the session is gone and
  // must check for it.
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
}

const GameStartData* UiHud::StartData() const {
  if (!mGameDataModel) return nullptr;
  const auto it = mGameDataModel->gameStartData.find(mTableID);
  // The pointer leads into the model's own entry, so use it at once and do not keep it.
  return it != mGameDataModel->gameStartData.end() ? &it->second : nullptr;
}

GameVariant UiHud::Variant() const {
  // The start data wins over the table details; with neither, the variant is None and the
  // variant-specific branches are skipped.
  if (const GameStartData* start = StartData()) return start->gameVariant;
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_TableDetail) return static_cast<GameVariant>(session->_TableDetail->gameVariant);
  return GameVariant::None;
}

bool UiHud::IsTournament() const {
  const SocketModelBase* session = Session();
  return session != nullptr && session->_isTournament;
}

GameStateEnum UiHud::State() const {
  const SocketModelBase* session = Session();
  return session != nullptr ? session->_GameStateEnum : GameStateEnum::NONE;
}

bool UiHud::ShowsDeal() const {
  const GameVariant variant = Variant();
  // A tournament shows its deal whatever the variant, so a points tournament counts here while a
  // plain points table does not.
  return variant == GameVariant::Pool || variant == GameVariant::Deal || IsTournament();
}

// ---- table information ----

void UiHud::SetTableInfo(const SM_UPDATE_TABLE& record) {
  if (record.tableID != mTableID) return;
  // Between games the session's game id is set to 0 and the remembered id is emptied, so
  // RefreshGameId has nothing old to print.
  if (!record.isGameInProgress) {
    if (SocketModelBase* session = Session())
      session->_gameId = 0;
    else
      VDebug::LogException(fmt::format("table id not found {0}", mTableID), Priority::High);
    SetGameId(std::string());
  }
  // Tournament tables stop here: fee, name and prize below are filled for ordinary tables only.
  if (IsTournament()) return;
  SetShown(_EntryFeeContainer, true);
  const GameVariant variant = static_cast<GameVariant>(record.gameVariant);
  if (_TableName) {
    // The server's name is shown as written, never read as markup.
    _TableName->SetText(variant == GameVariant::KNOCK_OUT
                            ? Localization::Get("name_KnockOut")
                            : VantrelGames::PlaceholderText::EscapeRichText(record.tableName.value_or("")));
    _TableName->SetVisibility(true);
  }
  SetText(_EntryFee, TextForm::Of(record.entryFee));
  if (GameUtilities::GetAppType() == AppType::Cash) {
    // A sit-and-go prize stays blank before the game and on the result screen. So a Deal_SnG table
    // in INITIALIZED gets an empty prize and in RUNNING the formatted one, while a points table
    // has no prize set here at all.
    const bool sitAndGo = variant == GameVariant::Deal_SnG;
    if (variant != GameVariant::Points) {
      const bool emptyPrize = sitAndGo && (State() == GameStateEnum::INITIALIZED || State() == GameStateEnum::GAME_END_RESULT_SCREEN);
      SetPrize(emptyPrize ? std::string() : Prize(record.prize));
    }
    SetShown(_SnGGameInfoBtn, sitAndGo);
  }
}

// ---- game id ----

bool UiHud::IsMasking() const {
  const SocketModelBase* session = Session();
  // Masking is the table's choice; without table details the id is shown.
  if (session == nullptr || !session->_TableDetail || !session->_TableDetail->tableMaskingEnabled) return false;
  const GameStateEnum state = session->_GameStateEnum;
  if (state == GameStateEnum::INITIALIZED || state == GameStateEnum::TOSS_IN_PROGRESS ||
      state == GameStateEnum::GAME_END_RESULT_SCREEN || state == GameStateEnum::GAME_OVER)
    return true;
  // A points table stays masked through the start of the deal, one state longer than the others.
  if (state == GameStateEnum::DEAL_STARTED && Variant() == GameVariant::Points) return true;
  // A waiting player has the id masked in the remaining states as well.
  return session->_localPlayerStatus == PlayerStatus::Waiting;
}

void UiHud::SetGameId(const std::string& text) {
  // Remembered before the masking test, so RefreshGameId can print the id once masking ends.
  mGameId = text;
  if (IsMasking()) return;
  // The separator follows the id, so an empty id does not leave a lone divider beside the table
  // name.
  SetShown(_GameIdAndTableNameSeperator, !text.empty());
  SetShown(_GameId, !text.empty());
  SetText(_GameId, text.empty() ? std::string() : "#" + text);
}

// The form for tables that show a deal. Id 8812 in deal 2 reads "#8812 - 2" at a pool or deal
// table, but "#8812" in a tournament, where the deal has its own label.
void UiHud::SetGameId(const std::string& text, int32_t deal) {
  mGameId = text;
  const bool tournament = IsTournament();
  if (!IsMasking()) {
    SetShown(_GameIdAndTableNameSeperator, !text.empty());
    SetShown(_GameId, !text.empty());
    if (text.empty())
      SetText(_GameId, std::string());
    else
      SetText(_GameId, tournament ? "#" + text : fmt::format("#{0} - {1}", text, deal));
  }
  // The rest is for tournaments and runs even while the id is masked, since the deal label does
  // not reveal the id.
  if (!tournament) return;
  SetShown(_EntryFeeAndBalanceSeperator, true);
  if (Variant() == GameVariant::Deal) {
    const SocketModelBase* session = Session();
    // Without table details the number of rounds is 0; with them, deal 2 of 6 reads "Deal 2/6".
    const int32_t rounds = session != nullptr && session->_TableDetail ? session->_TableDetail->numRounds : 0;
    if (_Deal) {
      _Deal->SetVisibility(true);
      _Deal->SetText(fmt::format("Deal {0}/{1}", deal, rounds));
    }
    if (GameUtilities::GetAppType() == AppType::Cash) SetShown(_DealAndBalanceSeprator, true);
  }
}

void UiHud::SetGameId(int64_t, int64_t gameId) {
  const SocketModelBase* session = Session();
  // A waiting player is given an empty id, which also empties the remembered one, so a later
  // refresh prints nothing for a game they are not playing.
  const bool waiting = session != nullptr && session->_localPlayerStatus == PlayerStatus::Waiting;
  SetGameId(waiting ? std::string() : std::to_string(gameId));
}

// Prints the remembered id again, with masking judged anew. An empty id is left alone.
void UiHud::RefreshGameId() {
  if (mGameId.empty()) return;
  const SocketModelBase* session = Session();
  // The argument refers to mGameId itself, and SetGameId assigns it to mGameId. That is harmless
  // as it stands, but clearing the member there before reading the text would lose the id.
  if (ShowsDeal())
    SetGameId(mGameId, session != nullptr ? session->_CurrentDeal : 0);
  else
    SetGameId(mGameId);
}

// ---- prize and balance ----

void UiHud::SetPrize(const std::string& text) {
  // An empty text still shows the container and its separator, which is how the sit-and-go prize
  // appears as a blank field.
  SetShown(_BalanceAndPrizeSeperator, true);
  SetShown(_PrizeContainer, true);
  SetText(_Prize, text);
}

void UiHud::OnPlayerBalanceUpdated(const SM_UPDATE_PLAYER_BALANCE& record) {
  if (record.tableID != mTableID) return;
  // A balance update brings back a bar that OnHideTopBar switched off.
  gameObject()->SetActive(true);
  SetShown(mTopBar, true);
  // Money already in play is taken off first: 250.50 with 100 in play leaves 150.50.
  const float cash = record.moneyCash - record.inPlayBalanceRupees;
  // The model keeps whole units, so the fraction is cut: 150.50 is stored as 150.
  if (mPlayerModel) mPlayerModel->playerBalance = static_cast<int64_t>(cash);
  const bool cashApp = GameUtilities::GetAppType() == AppType::Cash;
  // Only a tournament outside the cash app hides the balance.
  if (!IsTournament() || cashApp) {
    SetShown(_BalanceContainer, true);
    SetShown(_EntryFeeAndBalanceSeperator, true);
    const SocketModelBase* session = Session();
    const bool cashGame = session != nullptr && session->_isCashGame;
    // A cash game shows two decimals of the cash amount; other tables show whole coins, again less
    // those in play.
    SetText(_Balance, cashGame ? fmt::format("{0:.2f}", cash) : std::to_string(record.moneyCoins - record.inPlayBalanceCoins));
  } else {
    SetShown(_BalanceContainer, false);
    SetShown(_EntryFeeAndBalanceSeperator, false);
  }
}

void UiHud::OnUpdatePrizePool(const SM_UPDATE_PRIZE_POOL& record) {
  if (record.tableID != mTableID) return;
  SetPrize(Prize(record.prize));
  const std::string names = record.rejoinedUserNames.value_or("");
  // The prize is already updated by now; without names there is no one to announce.
  if (names.empty() || !mSigLoadDialogBox) return;
  // The names come as one comma-separated string, so "a,b" has one comma and counts as 2, giving
  // "have"; a single name gives "has".
  const size_t count = static_cast<size_t>(std::count(names.begin(), names.end(), ',')) + 1;
  // The names are the server's: shown as written, never read as markup or a format.
  const std::string message =
      Localization::Format("rejoinedplayers_msg", {VantrelGames::PlaceholderText::EscapeRichText(names),
                                                   count < 2 ? "has" : "have", std::to_string(record.points),
                                                   Prize(record.prize)});
  const SocketModelBase* session = Session();
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      message, Localization::Get("header_rejoin"), RummyDialogBoxType::OKAY,
      session != nullptr ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, false, kRejoinPriority,
      RummyDialoBoxActionType::Server, DialogBoxStyle::Default);
  mSigLoadDialogBox->Dispatch(mTableID, parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [this](engine::Handle<UiRummyDialogBox> box) { OnRejoinPopUpShown(box); },
                                  "UiHud::OnRejoinPopUpShown"));
}

// Kept so that OnGameStateChange can close the notice when the game moves on.
void UiHud::OnRejoinPopUpShown(engine::Handle<UiRummyDialogBox> box) { mRejoinPopUp = box; }

// ---- the server's game events ----

void UiHud::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  if (record.tableID != mTableID) return;
  // This overload blanks the id for a waiting player.
  SetGameId(mTableID, record.gameId);
  const GameVariant variant = Variant();
  if (!IsTournament() && (variant == GameVariant::Pool || variant == GameVariant::Deal || variant == GameVariant::KNOCK_OUT))
    SetPrize(Prize(record.prize));
  // A sit-and-go prize is stored but not shown yet. It reaches the bar from the toss message near
  // its end or from a full game state.
  if (variant == GameVariant::Deal_SnG)
    if (SocketModelBase* session = Session(); session != nullptr && session->_TableDetail)
      session->_TableDetail->prize = record.prize;
}

void UiHud::SetDealNumber(const SM_BEGIN_NEW_DEAL& record) {
  if (record.tableID != mTableID) return;
  SocketModelBase* session = Session();
  // A new deal starts with the first-drop score; OnPlayerFirstTurnOver later replaces it with the
  // mid-drop score. The leave question quotes whichever is current.
  if (session != nullptr && session->_TableDetail)
    mDropPoints = session->_TableDetail->firstDropScore;
  else
    VDebug::LogException(fmt::format("UiHud - SetDealNumber : no table details for table {0}", mTableID), Priority::High);
  if (!ShowsDeal()) return;
  if (StartData() == nullptr) {
    VDebug::LogException(fmt::format("table id not found in gamestartdata {0}", mTableID), Priority::High);
    return;
  }
  // The deal is written to the session so that RefreshGameId can repeat it after a state change.
  if (session != nullptr) session->_CurrentDeal = record.currentDeal;
  SetGameId(mGameId, record.currentDeal);
}

void UiHud::OnGameOver(int64_t tableId) {
  if (tableId == mTableID) SetGameId(std::string());
}

void UiHud::OnFullGameState(const SM_FULL_GAME_STATE& record) {
  if (record.tableID != mTableID) return;
  SocketModelBase* session = Session();
  // A full state can arrive in the middle of a deal, so the drop score is chosen by the record's
  // turn flag instead of waiting for the turn signals.
  if (session != nullptr && session->_TableDetail)
    mDropPoints = record.isFurstTurn ? session->_TableDetail->firstDropScore : session->_TableDetail->midDropScore;
  // A waiting player or a finished game gets an empty id and, at a sit-and-go table, an empty
  // prize.
  const bool cleared = (session != nullptr && session->_localPlayerStatus == PlayerStatus::Waiting) ||
                       record.gameState.value_or("") == "GAME_END_RESULT_SCREEN";
  if (cleared) {
    SetGameId(std::string());
  } else if (ShowsDeal()) {
    if (session != nullptr) session->_CurrentDeal = record.currentDeal;
    SetGameId(std::to_string(record.gameId), record.currentDeal);
  } else {
    SetGameId(std::to_string(record.gameId));
  }
  if (Variant() == GameVariant::Deal_SnG)
    SetPrize(cleared || session == nullptr || !session->_TableDetail ? std::string() : Prize(session->_TableDetail->prize));
}

void UiHud::OnTossShowMessage(const SM_SHOW_TOSS_IN_PROGRESS& record) {
  if (record.tableID != mTableID) return;
  SetGameId(mTableID, record.gameId);
  // The prize is timed only for a sit-and-go whose timer settings have already arrived.
  if (Variant() != GameVariant::Deal_SnG || !mSM_SPIN_AND_GO_TIMERS_CONFIG) return;
  const SM_SPIN_AND_GO_TIMERS_CONFIG& timers = *mSM_SPIN_AND_GO_TIMERS_CONFIG;
  // The prize appears once less time is left than the three timers add up to. With timers of 3000,
  // 1000 and 2000 it is set at 5999 left, but not at 6000.
  if (record.timeLeftMs < timers.resultTime + timers.prizeUpdateTime + timers.tossAnimationDelayTime)
    SetPrize(Prize(record.prize));
}

void UiHud::OnPlayerFirstTurnOver(const SM_PLAYER_FIRST_TURN_OVER& record) {
  if (record.tableID != mTableID) return;
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_TableDetail) mDropPoints = session->_TableDetail->midDropScore;
}

void UiHud::OnSnGTimerConfigReceived(const SM_SPIN_AND_GO_TIMERS_CONFIG& record) {
  // Kept for OnTossShowMessage, which needs these times to decide when the prize may appear.
  if (record.tableID == mTableID) mSM_SPIN_AND_GO_TIMERS_CONFIG = record;
}

void UiHud::StartNextGameCountdown(const SM_VIEW_RESULTS_TIME_REMAINING& record) {
  // The finished game's prize is blanked while the next sit-and-go is counted down.
  if (record.tableID == mTableID && Variant() == GameVariant::Deal_SnG) SetPrize(std::string());
}

void UiHud::OnGameStateChange(int64_t tableId, GameStateEnum state) {
  if (tableId != mTableID) return;
  const auto hideRejoin = [this] {
    if (UiRummyDialogBox* box = mRejoinPopUp.Get()) box->Hide();
  };
  switch (state) {
    case GameStateEnum::INITIALIZED:
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    // These states empty the id and return, so the refresh at the end is skipped and the leave
    // button and rejoin notice stay as they are.
    case GameStateEnum::GAME_OVER: SetGameId(std::string()); return;
    case GameStateEnum::TOSS_IN_PROGRESS:
      // Leaving is blocked during the toss except in tournaments. RUNNING or DECLARATION_PHASE
      // allows it again.
      if (!IsTournament()) SetLeaveInteractive(false);
      hideRejoin();
      break;
    case GameStateEnum::DEAL_STARTED:
    case GameStateEnum::TOSS_COMPLETED: hideRejoin(); break;
    case GameStateEnum::RUNNING:
      SetLeaveInteractive(true);
      hideRejoin();
      break;
    case GameStateEnum::DECLARATION_PHASE: SetLeaveInteractive(true); break;
    default: break;
  }
  // Masking depends on the game state, so the id is printed again after a change. The test reads
  // the state held by the session, not the argument.
  RefreshGameId();
}

// ---- the bar's own state ----

void UiHud::OnTableLoaded(int64_t) {
  // The table id is not compared here, so the signal shows the buttons whichever table loaded.
  SetExitShown(mExitButton, true);
  SetShown(mSettingButton, true);
}

void UiHud::SetLeaveInteractive(bool interactive) {
  if (mExitButton) mExitButton->SetInteractive(interactive);
  // Blocking the button also closes an open leave question; otherwise the player could still
  // answer yes to it.
  if (!interactive)
    if (UiRummyDialogBox* box = mLeaveDialogBox.Get()) box->Hide();
}

void UiHud::OnUpdateExitBttn(int64_t tableId, bool enabled) {
  if (tableId == mTableID) SetLeaveInteractive(enabled);
}

void UiHud::OnResetTable(int64_t tableId) {
  if (tableId == mTableID && mExitButton) mExitButton->SetInteractive(true);
}

void UiHud::OnHideTopBar(int64_t tableId) {
  if (tableId == mTableID) gameObject()->SetActive(false);
}

void UiHud::OnShowScoreBoardBtn(bool show, int64_t tableId) {
  if (tableId != mTableID) return;
  const GameVariant variant = Variant();
  // A request to show the button is refused for these two variants, while a request to hide it
  // works for all.
  SetShown(mBtnScoreBoard, show && variant != GameVariant::Deal_SnG && variant != GameVariant::KNOCK_OUT);
}

void UiHud::OnGameQuitClicked(int64_t tableId) {
  // The bar is cleared only when the last table has closed; with others still open the signal is
  // ignored.
  if (tableId != mTableID || !mSocketDataModel || mSocketDataModel->_tableCount != 0) return;
  SetExitShown(mExitButton, false);
  SetShown(mSettingButton, false);
  SetShown(mBtnScoreBoard, false);
  SetShown(mBtnGameInfo, false);
  SetShown(mBtnLeaderboard, false);
  ResetHudView();
}

// Undoes what the table information, game id, prize and balance handlers switched on, so the next
// table starts from an empty bar.
void UiHud::ResetHudView() {
  SetShown(_EntryFeeContainer, false);
  SetShown(_BalanceAndPrizeSeperator, false);
  SetShown(_PrizeContainer, false);
  SetShown(_GameIdAndTableNameSeperator, false);
  SetShown(_GameId, false);
  SetText(_EntryFee, std::string());
  SetText(_GameId, std::string());
  SetText(_TableName, std::string());
  SetShown(_BalanceContainer, false);
  SetShown(_EntryFeeAndBalanceSeperator, false);
}

// ---- tournaments ----

void UiHud::OnTournamentInfo(const SM_TOURNAMENT_INFO& record) {
  if (record.tableID != mTableID) return;
  if (_Round) {
    _Round->SetVisibility(true);
    _Round->SetText(fmt::format("Round {0}/{1}", record.currentRound, record.totalRounds));
  }
  // The round is written to the session too, so that code outside the bar can read it there.
  if (SocketModelBase* session = Session()) session->_tournamentRoundNumber = record.currentRound;
  // Only a points tournament shows the total pool in this label.
  if (IsTournament() && Variant() == GameVariant::Points) {
    SetShown(mPrize, true);
    SetShown(mPrizeSeperator, true);
    SetText(mPrize, std::to_string(record.totalPoolValue));
  }
}

// Draws the next start position for a flying label and avoids the last one, so two changes in a
// row do not start from the same place.
int32_t UiHud::NextFlyOutValue() {
  std::vector<int32_t> choices;
  choices.reserve(mFlyOutValRange.size());
  for (int32_t value : mFlyOutValRange)
    if (value != mlastFlyOutVal) choices.push_back(value);
  // If the range offers nothing but the last value, that value is used again; this also avoids a
  // division by zero in the draw below.
  if (choices.empty()) return mlastFlyOutVal;
  // xorshift: a fair enough draw among six positions, seeded for tests.
  mRandomState ^= mRandomState << 13;
  mRandomState ^= mRandomState >> 17;
  mRandomState ^= mRandomState << 5;
  // A state of 0 would stay 0 through the shifts and pick the first choice each time, so the seed
  // must not be 0.
  mlastFlyOutVal = choices[mRandomState % choices.size()];
  return mlastFlyOutVal;
}

void UiHud::OnCashPoolChanged(const SM_TOURNAMENT_CASH_POOL_CHANGED& record) {
  if (record.tableID != mTableID) return;
  // Must come before the label is started, because its Init takes the position from
  // mlastFlyOutVal.
  NextFlyOutValue();
  // The session gets the new total before the label takes off, since the landing callback reads it
  // from there.
  if (SocketModelBase* session = Session(); session != nullptr && session->_TOURNAMENT_INFO)
    session->_TOURNAMENT_INFO->totalPoolValue = record.totalPoolValue;
  // The change flies from the bar's label template to the prize, which shows the new pool when it
  // lands; without a template the prize shows it at once.
  engine::GameObject* grid = _Grid.Get();
  // Counted before the new label is made, so it tells whether others are in the grid already.
  const bool severalFlying = grid != nullptr && grid->ChildCount() > 1;
  UiItem* made = _Template ? AddWidget() : nullptr;
  auto* label = dynamic_cast<UiPrizeChange*>(made);
  // Covers both a missing template and a widget of the wrong type; only the latter leaves an
  // object to destroy.
  if (label == nullptr) {
    if (made != nullptr) {
      VDebug::LogError("UiHud: the prize-change template has no UiPrizeChange", VantrelGames::Mask::Game);
      engine::Engine::Current().Destroy(made->gameObject());
    }
    SetText(mPrize, std::to_string(record.totalPoolValue));
    return;
  }
  label->gameObject()->SetName("UiPrizeChange" + std::to_string(record.totalPoolValue));
  engine::Handle<UiHud> self(this);
  // The landing shows the session's newest total. If the pool goes to 500 and then 800 while both
  // labels fly, both landings write 800, so an early label does not bring back an old figure. The
  // captured total is used only when the session has no tournament record. The handle covers a bar
  // that is gone by then.
  label->OnFlyAnimDone = [self, total = record.totalPoolValue] {
    UiHud* hud = self.Get();
    if (!hud) return;
    const SocketModelBase* session = hud->Session();
    SetText(hud->mPrize, std::to_string(session && session->_TOURNAMENT_INFO ? session->_TOURNAMENT_INFO->totalPoolValue : total));
  };
  // Started last, after the landing callback is in place.
  label->Init(record.change.value_or(""), static_cast<float>(mlastFlyOutVal), severalFlying);
}

// ---- buttons ----

void UiHud::SendAnalytics(AnalyticEvent event) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, mTableID, std::nullopt);
}

void UiHud::OnHamburgerIconClick(UiItem*) {
  if (mSigShowSettings) mSigShowSettings->Dispatch(mTableID);
  SendAnalytics(AnalyticEvent::SideMenuClicked);
}

void UiHud::OnShielButtonClick(UiItem*) {
  SendAnalytics(AnalyticEvent::GameTable_securityicon_click);
  if (mSigShowShieldPopUp) mSigShowShieldPopUp->Dispatch(mTableID);
}

void UiHud::OnAddCashButtonClick(UiItem*) {
  if (mSigAddCash) mSigAddCash->Dispatch(mTableID);
}

void UiHud::OnScoreBoardBtnClick(UiItem*) {
  if (mSigLoadScoreBoardScreen) mSigLoadScoreBoardScreen->Dispatch(mTableID);
}

void UiHud::LoadPanel(const std::string& name, std::function<void(engine::GameObject*)> loaded) {
  // Without the signal nothing is loaded and the callback does not run.
  if (!mSigLoadAssetFromBundle) return;
  mSigLoadAssetFromBundle->Dispatch(name, engine::Handle<engine::GameObject>(), true, 1,
                                    engine::Delegate<void(engine::GameObject*)>::Bind(
                                        this, [loaded = std::move(loaded)](engine::GameObject* node) { loaded(node); },
                                        "UiHud::OnPanelLoaded"));
}

namespace {
// The loaded panel gets its table; `hidden` runs when it hides. A panel without the table's panel
// part is only shown.
UiTablePanel* StartPanel(engine::GameObject* node, int64_t tableId, std::function<void()> hidden) {
  UiTablePanel* panel = node != nullptr ? node->GetComponent<UiTablePanel>() : nullptr;
  // Returning nullptr tells the caller that the hide callback was not attached, so the caller has
  // to undo its own click flag.
  if (panel == nullptr) return nullptr;
  panel->Init(tableId);
  panel->OnHidden = [hidden = std::move(hidden)](VantrelGames::UiBase*) { hidden(); };
  return panel;
}
}  // namespace

void UiHud::OnClickGameInfo(UiItem*) {
  // The flag stays up from the click until the panel hides, so a second click while it loads or
  // shows opens nothing more.
  if (isGameInfoClicked) return;
  isGameInfoClicked = true;
  SendAnalytics(AnalyticEvent::GameInfoClicked);
  // A tournament has two panels of its own, one for the deal variant and one for the rest; other
  // tables share a single panel.
  const std::string name =
      !IsTournament() ? "gameinfo" : (Variant() == GameVariant::Deal ? "gameinfotournament" : "gameinfopointstournament");
  const engine::Handle<UiHud> self(this);
  LoadPanel(name, [self](engine::GameObject* node) {
    if (!self) return;
    // The id is taken when the panel opens, so hiding it reports the same table even if the bar
    // has been given another one since.
    const int64_t tableId = self->mTableID;
    if (StartPanel(node, tableId, [self, tableId] {
          if (!self) return;
          if (self->mSigCheckAutoDrop) self->mSigCheckAutoDrop->Dispatch(tableId);
          self->isGameInfoClicked = false;
        }) == nullptr)
      self->isGameInfoClicked = false;  // nothing opened
  });
}

void UiHud::OnClickLeaderboard(UiItem*) {
  // Works like the game info button, but the missing signal is tested before the flag is raised,
  // so the button is not locked when no pop-up can be requested.
  if (isLeaderboardClicked || !mSigShowRankPopUp) return;
  isLeaderboardClicked = true;
  SendAnalytics(AnalyticEvent::LeaderboardClicked);
  const engine::Handle<UiHud> self(this);
  mSigShowRankPopUp->Dispatch(mTableID, NodeCallback::Bind(this, [self](Node node) {
    if (!self) return;
    const int64_t tableId = self->mTableID;
    if (StartPanel(node.Get(), tableId, [self, tableId] {
          if (!self) return;
          if (self->mSigCheckAutoDrop) self->mSigCheckAutoDrop->Dispatch(tableId);
          self->isLeaderboardClicked = false;
        }) == nullptr)
      self->isLeaderboardClicked = false;
  }, "UiHud::OnLeaderboardLoaded"));
}

void UiHud::OnSnGGameInfoBtnClick(UiItem*) {
  const SocketModelBase* session = Session();
  // The variant is read from the table details, not through Variant, so the start data has no say
  // in which rules panel opens.
  const bool sitAndGo = session != nullptr && session->_TableDetail &&
                        static_cast<GameVariant>(session->_TableDetail->gameVariant) == GameVariant::Deal_SnG;
  const engine::Handle<UiHud> self(this);
  LoadPanel(sitAndGo ? "gamerulessng" : "gamerules", [self](engine::GameObject* node) {
    if (!self) return;
    const int64_t tableId = self->mTableID;
    // This button has no click flag to restore, so the result of StartPanel is not needed.
    StartPanel(node, tableId, [self, tableId] {
      if (self && self->mSigCheckAutoDrop) self->mSigCheckAutoDrop->Dispatch(tableId);
    });
  });
}

// ---- leaving ----

bool UiHud::CheckIfDropAndLeave() const {
  // True when leaving now also drops the hand: an active player in a running game, outside
  // tournaments, at one of the three variants below. Pool and deal tables give false and keep the
  // plain question.
  const SocketModelBase* session = Session();
  if (session == nullptr || session->_GameStateEnum != GameStateEnum::RUNNING ||
      session->_localPlayerStatus != PlayerStatus::Active || session->_isTournament)
    return false;
  const GameVariant variant = Variant();
  return variant == GameVariant::Points || variant == GameVariant::Deal_SnG || variant == GameVariant::KNOCK_OUT;
}

void UiHud::OnGameExit(UiItem*) {
  const SocketModelBase* session = Session();
  if (session == nullptr) return;
  SendAnalytics(AnalyticEvent::LeaveTableFrmGame);
  const std::optional<SM_UPDATE_TABLE>& detail = session->_TableDetail;
  // The plain question stands unless leaving would also drop the hand.
  std::string message = Localization::Get("msg_leavetable_confirmation");
  if (CheckIfDropAndLeave()) {
    switch (Variant()) {
      case GameVariant::Deal_SnG: message = Localization::Get("sng_drop_leave_msg"); break;
      case GameVariant::KNOCK_OUT:
        // Missing table details count as not currency type 0 and give a fee of 0.
        message = Localization::Format(detail && detail->currencyType == 0 ? "cashknockout_drop_leave_msg"
                                                                            : "psknockout_drop_leave_msg",
                                       {TextForm::Of(detail ? detail->entryFee : 0.0)});
        break;
      case GameVariant::Points:
        // The cash text names the cost of the drop: a point value of 0.5 and 20 drop points give
        // 10. Without details, or with another currency type, the text carries no amounts.
        if (detail && detail->currencyType == 0)
          message = Localization::Format("cash_drop_leave_msg", {TextForm::Of(detail->pointsRummyValue * float(mDropPoints)),
                                                                 std::to_string(mDropPoints)});
        else
          message = Localization::Get("drop_leave_msg") + "\n\n" + Localization::Get("msg_dropleave_sure");
        break;
      default: break;
    }
  }
  if (!mSigLoadDialogBox) return;
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      message, Localization::Get("heading_leavetable"), RummyDialogBoxType::YES_NO, session->_parentTransform, true, false,
      kLeavePriority, RummyDialoBoxActionType::UserAction, DialogBoxStyle::Default);
  mSigLoadDialogBox->Dispatch(mTableID, parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [this](engine::Handle<UiRummyDialogBox> box) { OnLeaveDialogShown(box); },
                                  "UiHud::OnLeaveDialogShown"));
}

void UiHud::OnLeaveDialogShown(engine::Handle<UiRummyDialogBox> handle) {
  UiRummyDialogBox* box = handle.Get();
  if (box == nullptr) return;
  // Kept so that SetLeaveInteractive can close the question when leaving is blocked.
  mLeaveDialogBox = handle;
  const SocketModelBase* session = Session();
  const GameVariant variant = Variant();
  // The buttons name the drop under the same test that chose the message, but made again now,
  // since the game may have moved on while the dialog loaded.
  if (mTableID != 0 && session != nullptr && CheckIfDropAndLeave())
    box->SetButtonText("NO", variant == GameVariant::KNOCK_OUT ? "bttn_leave" : "bttn_dropleave", "", "");
  const engine::Handle<UiHud> self(this);
  box->OnYes = [self] {
    if (!self) return;
    // Everything is read again when the player answers, because the dialog can stay open across
    // state changes.
    const SocketModelBase* at = self->Session();
    const GameVariant v = self->Variant();
    const bool tournament = self->IsTournament();
    const GameStateEnum state = self->State();
    // The flag is set outside tournaments for the three variants below in any state, for any
    // variant on the result screen, and for pool or deal tables before their first deal. A pool
    // table in INITIALIZED with deal 0 gives true; the same table in RUNNING gives false.
    bool forceDrop = false;
    if (v == GameVariant::KNOCK_OUT || v == GameVariant::Points || v == GameVariant::Deal_SnG ||
        state == GameStateEnum::GAME_END_RESULT_SCREEN)
      forceDrop = !tournament;
    else if ((v == GameVariant::Pool || v == GameVariant::Deal) && state == GameStateEnum::INITIALIZED && at != nullptr &&
             at->_CurrentDeal == 0)
      forceDrop = !tournament;
    if (self->mSigSendLeaveTableEventAnalytics)
      self->mSigSendLeaveTableEventAnalytics->Dispatch(self->mTableID, AnalyticEvent::LeaveTableYesClick, forceDrop);
  };
  // Declining and closing mean the same thing: the player stays, so the auto-drop check is asked
  // for.
  const auto checkAutoDrop = [self] {
    if (self && self->mSigCheckAutoDrop) self->mSigCheckAutoDrop->Dispatch(self->mTableID);
  };
  box->OnNo = checkAutoDrop;
  box->OnClose = checkAutoDrop;
}

// ---- template fields ----

void RegisterTopBarComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Each type is tested on its own, so a call after some of them are registered adds just the
  // rest.
  if (!registry.Find("UiTablePanel"))
    registry.Register<UiTablePanel>("UiTablePanel", VantrelGames::ScreenFieldsOf<UiTablePanel>());
  if (!registry.Find("UiPrizeChange"))
    registry.Register<UiPrizeChange>(
        "UiPrizeChange", [] {
          // The list is built in a lambda that is called on the spot, so the two position fields
          // join the item fields before registration.
          std::vector<engine::FieldInfo> fields = VantrelGames::ItemFieldsOf<UiPrizeChange>();
          fields.push_back(engine::Field("endpos", &UiPrizeChange::endpos));
          fields.push_back(engine::Field("startpos", &UiPrizeChange::startpos));
          return fields;
        }());
  if (registry.Find("UiHud")) return;
  std::vector<engine::FieldInfo> fields = VantrelGames::ScreenFieldsOf<UiHud>();
  // The prize-change labels are copies of the bar's row template, made under its grid.
  for (engine::FieldInfo& field : VantrelGames::ListFieldsOf<UiHud>()) fields.push_back(std::move(field));
  // The strings are the names templates use, so changing one breaks the templates that fill that
  // field, even if the member keeps its name.
  const std::vector<engine::FieldInfo> own = {
      engine::Field("_GameId", &UiHud::_GameId),
      engine::Field("_GameIdAndTableNameSeperator", &UiHud::_GameIdAndTableNameSeperator),
      engine::Field("_Balance", &UiHud::_Balance),
      engine::Field("_TableName", &UiHud::_TableName),
      engine::Field("_EntryFee", &UiHud::_EntryFee),
      engine::Field("_EntryFeeContainer", &UiHud::_EntryFeeContainer),
      engine::Field("_PrizeContainer", &UiHud::_PrizeContainer),
      engine::Field("_BalanceContainer", &UiHud::_BalanceContainer),
      engine::Field("_EntryFeeAndBalanceSeperator", &UiHud::_EntryFeeAndBalanceSeperator),
      engine::Field("_BalanceAndPrizeSeperator", &UiHud::_BalanceAndPrizeSeperator),
      engine::Field("_Prize", &UiHud::_Prize),
      engine::Field("mExitButton", &UiHud::mExitButton),
      engine::Field("mSettingButton", &UiHud::mSettingButton),
      engine::Field("mTopBar", &UiHud::mTopBar),
      engine::Field("mBtnScoreBoard", &UiHud::mBtnScoreBoard),
      engine::Field("_EntryFeeCurrencyImage", &UiHud::_EntryFeeCurrencyImage),
      engine::Field("_BalanceCurrencyImage", &UiHud::_BalanceCurrencyImage),
      engine::Field("_PrizeCurrencyImage", &UiHud::_PrizeCurrencyImage),
      engine::Field("_AddCashButton", &UiHud::_AddCashButton),
      engine::Field("_SnGGameInfoBtn", &UiHud::_SnGGameInfoBtn),
      engine::Field("_Round", &UiHud::_Round),
      engine::Field("_Deal", &UiHud::_Deal),
      engine::Field("_DealAndBalanceSeprator", &UiHud::_DealAndBalanceSeprator),
      engine::Field("mBtnGameInfo", &UiHud::mBtnGameInfo),
      engine::Field("mBtnLeaderboard", &UiHud::mBtnLeaderboard),
      engine::Field("mPrize", &UiHud::mPrize),
      engine::Field("mPrizeSeperator", &UiHud::mPrizeSeperator),
      engine::Field("mBtnShield", &UiHud::mBtnShield),
      engine::Field("mlastFlyOutVal", &UiHud::mlastFlyOutVal)};
  // The list is const, so its entries are copied in after the inherited ones.
  fields.insert(fields.end(), own.begin(), own.end());
  registry.Register<UiHud>("UiHud", std::move(fields));
}

}  // namespace PelorinGames::Rummy
