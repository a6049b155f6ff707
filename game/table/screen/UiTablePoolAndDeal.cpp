/*
 * Keeps the scoreboard, its button and the seat scores in step with the table's signals and game
 * events. Three listeners filter by table id and pass on to overridable handlers, so derived
 * tables can add their own steps. The scoreboard is loaded on demand by a deal or a result, and
 * its callback finishes the setup; seat scores are updated directly and do not wait for it.
 * Helpers for information pop-ups serve derived tables.
 */
#include "game/table/screen/UiTablePoolAndDeal.h"

#include <fmt/format.h>

#include <exception>
#include <numeric>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/UiPlayer.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/table/overlays/UiWaitingScreen.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Priority;
using VantrelGames::VDebug;

void UiTablePoolAndDeal::OnCreate() {
  UiTable::OnCreate();
  ListenToTable(true);
}

void UiTablePoolAndDeal::OnDestroy() {
  // The listeners go first, so that no signal is handled while the base is being torn down.
  ListenToTable(false);
  UiTable::OnDestroy();
}

void UiTablePoolAndDeal::ListenToTable(bool add) {
  // Calls that would not change the state are dropped, which keeps each listener registered at
  // most once.
  if (add == mListening) return;
  mListening = add;
  mSigScoreboardResult.Listen(add, Networking::SigScoreboardResult::Listener(
                                       this, &UiTablePoolAndDeal::OnScoreboardResultHeard, "OnScoreBoardResult"));
  mSigLoadScoreBoardScreen.Listen(
      add, SigLoadScoreBoardScreen::Listener(this, &UiTablePoolAndDeal::OnLoadScoreBoardHeard, "OnScoreBoardDisplay"));
  mSigWaitingOnPlayers.Listen(add, Networking::SigWaitingOnPlayers::Listener(
                                       this, &UiTablePoolAndDeal::OnWaitingOnPlayersHeard, "OnWaitingPlayers"));
}

// The listener is this filter rather than the handler itself: results for other tables stop here,
// and the call that follows reaches a derived class's override.
void UiTablePoolAndDeal::OnScoreboardResultHeard(const SM_SCOREBOARD_RESULT& record) {
  if (record.tableID == mTableID()) OnScoreBoardResult(record);
}
void UiTablePoolAndDeal::OnLoadScoreBoardHeard(int64_t tableId) {
  if (tableId == mTableID()) OnScoreBoardDisplay(tableId);
}
void UiTablePoolAndDeal::OnWaitingOnPlayersHeard(int64_t tableId) {
  if (tableId == mTableID()) OnWaitingPlayers(tableId);
}

// ---- what the table knows of itself ----

GameVariant UiTablePoolAndDeal::TableVariant() const {
  // The session's table detail takes precedence. The start data serves only while that detail is
  // absent, and None is the answer when neither exists.
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_TableDetail) return static_cast<GameVariant>(session->_TableDetail->gameVariant);
  const GameStartData* start = StartData();
  return start != nullptr ? start->gameVariant : GameVariant::None;
}

bool UiTablePoolAndDeal::IsSitAndGoOrKnockOut() const {
  const GameVariant variant = TableVariant();
  return variant == GameVariant::Deal_SnG || variant == GameVariant::KNOCK_OUT;
}

GameStateEnum UiTablePoolAndDeal::TableState() const {
  const SocketModelBase* session = Session();
  // Without a session the state is NONE, which matches none of the states tested in this class.
  return session != nullptr ? session->_GameStateEnum : GameStateEnum::NONE;
}

bool UiTablePoolAndDeal::IsTournamentTable() const {
  const SocketModelBase* session = Session();
  return session != nullptr && session->_isTournament;
}

bool UiTablePoolAndDeal::WaitingScreenActive() const {
  return mUiWaitingScreen && mUiWaitingScreen->gameObject()->activeSelf();
}

void UiTablePoolAndDeal::ShowStartingScores() {
  // Empty places in the player list are skipped; the others are set to the initial value, whatever
  // they showed before.
  for (const auto& player : mActivePlayers)
    if (player) player->UpdateScore(mInitialScoreValue);
}

void UiTablePoolAndDeal::ShowScoreBoardButton(bool show) {
  if (mSigShowScoreBoardBtn) mSigShowScoreBoardBtn->Dispatch(show, mTableID());
}

// ---- the scoreboard ----

void UiTablePoolAndDeal::LoadScoreBoard(std::optional<SM_SCOREBOARD_RESULT> result) {
  if (!mSigLoadAssetFromBundle) return;
  // The result is moved into shared storage owned by the callback, because the load may complete
  // after the signal's record is gone. It is empty when a new deal, not a result, started the
  // load.
  auto carried = std::make_shared<std::optional<SM_SCOREBOARD_RESULT>>(std::move(result));
  mSigLoadAssetFromBundle->Dispatch(
      kScoreBoardTemplate, engine::Handle<engine::GameObject>(), false, 1,
      engine::Delegate<void(engine::GameObject*)>::Bind(
          this, [this, carried](engine::GameObject* node) { OnScoreBoardLoaded(node, *carried); },
          "UiTablePoolAndDeal::OnScoreBoardLoaded"));
}

void UiTablePoolAndDeal::OnScoreBoardLoaded(engine::GameObject* node, const std::optional<SM_SCOREBOARD_RESULT>& result) {
  if (node == nullptr) return;  // a load that failed leaves no board; the next trigger loads again
  ScoreBoardView* board = node->GetComponent<ScoreBoardView>();
  if (mPfUiScoreBoardBase || board == nullptr) {
    // An earlier load already made the board, or the template carries none.
    if (board == nullptr)
      VDebug::LogException(fmt::format("Table {0}: the \"{1}\" template has no scoreboard", mTableID(), kScoreBoardTemplate),
                           Priority::High);
    engine::Engine::Current().Destroy(node);
    return;
  }
  try {
    node->SetName(kScoreBoardTemplate);
    node->SetParent(gameObject());
    // The handle must be set before InitScoreBoard, which reads it and returns early when it is
    // empty. The carried result follows, so that it lands on a board that already has its players.
    mPfUiScoreBoardBase = board;
    InitScoreBoard();
    if (result) board->OnUpdateScoreBoard(*result);
    // The finished board stays inactive until OnScoreBoardDisplay shows it; the button is what
    // appears now.
    node->SetActive(false);
    ShowScoreBoardButton(true);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("UiTablePoolAndDeal - OnScoreBoardLoaded : Object state: {0} , exception - {1}",
                                     ObjectState(), e.what()),
                         Priority::High);
  }
}

void UiTablePoolAndDeal::InitScoreBoard() {
  ScoreBoardView* board = mPfUiScoreBoardBase.Get();
  if (board == nullptr) return;
  std::vector<std::string> names;
  names.reserve(mActivePlayers.size());
  // Names follow the order of the player list, with empty places left out, so three players in a
  // list of six give three names.
  for (const auto& player : mActivePlayers)
    if (player) names.push_back(player->mPlayerName);
  board->Init(mTableID(), mInitialScoreValue, names);
}

void UiTablePoolAndDeal::OnScoreBoardDisplay(int64_t) {
  // A display signal that comes before the board has loaded is dropped, not remembered.
  if (mPfUiScoreBoardBase) mPfUiScoreBoardBase->Show();
}

void UiTablePoolAndDeal::OnScoreBoardResult(const SM_SCOREBOARD_RESULT& record) {
  // The first result travels with the load so that the new board can show it. With a board
  // present, the button appears only if a countdown exists and is inactive.
  if (!mPfUiScoreBoardBase)
    LoadScoreBoard(record);
  else if (mUiGameCountdown && !mUiGameCountdown->gameObject()->activeSelf())
    ShowScoreBoardButton(true);
  // Seats take the scores now, even while the board is still loading.
  UpdateSeatScores(record);
}

void UiTablePoolAndDeal::UpdateSeatScores(const SM_SCOREBOARD_RESULT& record) {
  const GameStateEnum state = TableState();
  // While players are awaited or the game has ended, the record's totals are not used and the
  // seats go back to the initial value.
  if (WaitingScreenActive() || state == GameStateEnum::GAME_END_RESULT_SCREEN || state == GameStateEnum::GAME_OVER) {
    ShowStartingScores();
    return;
  }
  if (!record.scores) return;
  for (const SCORE_PD& entry : *record.scores) {
    if (!entry.playerName) continue;
    for (const auto& player : mActivePlayers) {
      // Entries are matched to seats by player name, and the first seat with that name takes the
      // score. An entry that matches no seat has no effect.
      if (!player || player->mPlayerName != *entry.playerName) continue;
      const std::vector<int32_t> none;
      // An entry without deal scores counts as an empty list, so its total is just the initial
      // value.
      const std::vector<int32_t>& deals = entry.scores ? *entry.scores : none;
      // The sum starts from the initial value: with 0 and deals of 25, 40 and 10 the seat shows
      // 75. It is recomputed from the whole list, so a repeated result does not add up twice.
      player->UpdateScore(std::accumulate(deals.begin(), deals.end(), mInitialScoreValue));
      break;
    }
  }
}

// ---- the information pop-ups ----

void UiTablePoolAndDeal::RequestInfoPopUp(const std::string& messageKey, const std::string& headerKey,
                                          std::function<void(engine::Handle<UiRummyDialogBox>)> shown) {
  if (!mSigLoadDialogBox) return;
  const SocketModelBase* session = Session();
  // Without a session the dialog gets an empty parent handle.
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      messageKey, headerKey, RummyDialogBoxType::OKAY,
      session != nullptr ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, true, 5,
      RummyDialoBoxActionType::UserAction, DialogBoxStyle::Default);
  // The caller's function is moved into the delegate, so it stays alive until the dialog is
  // reported as shown.
  mSigLoadDialogBox->Dispatch(mTableID(), parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [shown = std::move(shown)](engine::Handle<UiRummyDialogBox> box) { shown(box); },
                                  "UiTablePoolAndDeal::OnInfoPopUpShown"));
}

void UiTablePoolAndDeal::OfferDontShowAgain(engine::Handle<UiRummyDialogBox> handle, void (*store)(bool)) {
  UiRummyDialogBox* box = handle.Get();
  if (box == nullptr) return;
  box->ShowCheckBox(VantrelGames::Locale::Localization::Get("txt_dontshow"));
  // Only the plain function pointer is captured, so toggling the box does not depend on this table
  // still existing.
  box->mToggleCallback = [store](bool isOn) { store(isOn); };
  // The handle is captured instead of the raw pointer and looked up again on the click, so a
  // dialog destroyed by then is skipped.
  box->OnOkay = [handle] {
    if (UiRummyDialogBox* open = handle.Get()) open->Hide();
  };
}

// ---- the table's events ----

void UiTablePoolAndDeal::OnWaitingPlayers(int64_t) {
  ShowScoreBoardButton(false);
  ShowStartingScores();
}

void UiTablePoolAndDeal::OnAddPlayerIntoTheTable(const SM_UPDATE_PLAYER& record) {
  UiTable::OnAddPlayerIntoTheTable(record);
  // Both conditions are needed. A countdown visible during TOSS_IN_PROGRESS resets the scores when
  // someone joins, but in RUNNING the same countdown leaves them alone.
  const bool waiting = WaitingScreenActive() || (mUiGameCountdown && mUiGameCountdown->gameObject()->activeSelf());
  const GameStateEnum state = TableState();
  const bool betweenGames = state == GameStateEnum::INITIALIZED || state == GameStateEnum::TOSS_IN_PROGRESS ||
                            state == GameStateEnum::GAME_END_RESULT_SCREEN || state == GameStateEnum::GAME_OVER;
  if (waiting && betweenGames) ShowStartingScores();
}

void UiTablePoolAndDeal::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  UiTable::OnBeginNewGame(record);
  // This comes before the variant check because the toggle is switched off for all variants.
  ChangeAutoDropToggleButton(false);
  // Sit-and-go and knock-out tables stop here, so a new game does not reset their board or seat
  // scores.
  if (IsSitAndGoOrKnockOut()) return;
  InitScoreBoard();
  ShowStartingScores();
}

void UiTablePoolAndDeal::OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) {
  UiTable::OnBeginNewDeal(record);
  // For sit-and-go and knock-out a new deal neither loads the board nor shows its button.
  if (!IsSitAndGoOrKnockOut()) {
    if (!mPfUiScoreBoardBase)
      LoadScoreBoard(std::nullopt);
    else
      ShowScoreBoardButton(true);
  }
  // Outside the variant check, so seated players hear of the deal on every kind of table.
  for (const auto& player : mActivePlayers)
    if (player) player->OnDealStarted();
}

void UiTablePoolAndDeal::OnGameOver(int64_t tableID) {
  UiTable::OnGameOver(tableID);
  // The reset follows the base handler, so the initial scores are what remains on the seats.
  ShowStartingScores();
  ShowScoreBoardButton(false);
}

void UiTablePoolAndDeal::LoadFullGameState(const SM_FULL_GAME_STATE& record) {
  UiTable::LoadFullGameState(record);
  // An absent state reads as an empty string and fails the comparison. Only a table restored on
  // the end-of-game result screen is reset; in other states the scores from the base call stand.
  if (record.gameState.value_or("") != "GAME_END_RESULT_SCREEN") return;
  ShowStartingScores();
  ShowScoreBoardButton(false);
}

}  // namespace PelorinGames::Rummy
