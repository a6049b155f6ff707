/*
 * Runs one table's screen from creation to destruction. OnCreate empties the lists and subscribes,
 * Init ties the screen to a session through its table id, and the first greeting resets it for
 * play. Signals are shared between tables, so most handlers set up in Bindings first compare the
 * id. Session state is not kept here but looked up through Session(), which can give null.
 * ResetTableData returns cards, groups and buttons to an empty table, and OnDestroy unsubscribes
 * before it hands the view to another table or to the lobby.
 */
#include "game/table/screen/ShownItem.h"
#include "game/table/screen/UiTable.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/ui/AudioController.h"
#include "game/cards/UiCard.h"
#include "game/core/AnalyticEvent.h"
#include "game/table/GameExtensions.h"
#include "game/core/GameMilestones.h"
#include "game/popups/PopUpManager.h"
#include "game/popups/RummyNotificationController.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/table/UiOpponentPlayerSeat.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/overlays/ResultScreenManager.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/table/overlays/UiPointTournamentManager.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/overlays/UiSquareCard.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "game/table/screen/SeatViewCalls.h"
#include "game/table/topbar/UiHud.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::UiItem;
using VantrelGames::VDebug;

namespace {

// Gives the name listed for the value, or its number as text when the list has no entry, so a
// value of 99 that is not listed reads "99" in a log.
template <class E>
std::string EnumName(E value) {
  for (const auto& [v, name] : JsonEnumNames(value))
    if (v == value) return std::string(name);
  return std::to_string(static_cast<int32_t>(value));
}

// The table id a listener's values carry: a record's stamp, or the id given with the signal.
int64_t TableOf(const QelPacket& record) { return record.tableID; }

}  // namespace

UiTable::UiTable() = default;
UiTable::~UiTable() = default;

// Answers 0 when the table has no session, and SendLeaveTable then passes that 0 on as the game
// id.
int64_t UiTable::mGameId() const {
  const SocketModelBase* session = Session();
  return session != nullptr ? session->_gameId : 0;
}

// Looks the session up by mTableId on each call, so the answer follows the model as sessions come
// and go. It is null without an injected model or without an entry for this id; callers have to
// test it.
SocketModelBase* UiTable::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableId) : nullptr;
}

// Finds a card by its id, with two separate log texts for the two failures: an id outside the
// table's range, and a valid id that none of the held cards carries. Both give null, so a caller
// must test the result. Empty handles in the list are skipped.
UiCard* UiTable::TableCard(int32_t cardId) const {
  if (!CardModel::IsTableCardId(cardId)) {
    engine::Log::Error(fmt::format("Table {0}: card id {1} is not one of the table's cards", mTableId, cardId));
    return nullptr;
  }
  for (const auto& card : mTotalCards)
    if (card && card->mCardId == cardId) return card.Get();
  engine::Log::Error(fmt::format("Table {0}: no card with id {1}", mTableId, cardId));
  return nullptr;
}

// Describes the table for the error logs. It reads members and list sizes only and needs no
// session, so it still works in a catch block that was reached because the session is missing.
std::string UiTable::ObjectState() const {
  return fmt::format("mTableID: {0}, mTotalPlayers: {1}, mActivePlayers: {2}, mUiPlayers: {3}, mTotalCards: {4}, "
                     "mHandCards: {5}, mGroupElements: {6}, mJokerCardId: {7}, mIsFirstTurn: {8}, mDeclaringCards: {9}",
                     mTableId, mTotalPlayerCount, mActivePlayers.size(), mUiPlayers.size(), mTotalCards.size(),
                     mHandCards.size(), mGroupElements.size(), mJokerCardId, TextForm::Of(mIsFirstTurn),
                     TextForm::Of(mDeclaringCards));
}

// ---- creation ----

void UiTable::OnCreate() {
  UiMenu::OnCreate();
  GameMilestones::Record("TableLoaded");
  if (mSocketDataModel) {
    // The count is shared by the tables and is taken down again in OnDestroy, which opens the
    // lobby once it reaches zero. The two changes must stay paired.
    ++mSocketDataModel->_tableCount;
    VDebug::Log(fmt::format("table created {0}", mSocketDataModel->_tableCount), Mask::Game, Priority::Low);
  }
  mSelectedCards.clear();
  mHandCards.clear();
  mGroupElements.clear();
  mActivePlayers.clear();
  mUiPlayers.clear();
  if (mCreateNewCardGroupIcon) mNewGroupIconRect = mCreateNewCardGroupIcon->rectTransform();
  // The name is what Invoke and CancelInvoke use later, so it must match the text in OnWaiting and
  // HideSwitchButton exactly.
  RegisterOperation("ShowSwitchButton", [this] { ShowSwitchButton(); });
  RegisterOperation("closeDeck", [this] { closeDeck(); });
  // Subscribing happens before Init stores the table id, so until then the handlers that filter by
  // table compare against the starting value of mTableId.
  Bindings();

  SetShown(mGroupBtn, false);
  SetShown(mSortBtn, false);
  SetShown(mFinishBtn, false);
  SetShown(mDiscardBtn, false);
  SetShown(mCreateNewCardGroupIcon, false);
  // Unlike the buttons around it, this one is made unresponsive and not hidden.
  if (mBtnUiDiscarded) mBtnUiDiscarded->SetInteractive(false);
  if (MiddlePanel) MiddlePanel->SetActive(false);
  SetShown(mClosedDeckCards, false);
  if (_TossCardSpawnPoint) _TossCardSpawnPoint->gameObject()->SetActive(false);
  SetShown(mDropBtn, false);
  SetShown(mToggleAutoDropBtn, false);
  SetShown(mShowBestGroupBtn, false);
  SetShown(mSwitchBtn, false);
}

// Binds a click handler and records how to undo it. A button that the template leaves out is
// skipped, so the variants can share one list of bindings. The remover keeps its own copy of the
// handler, to take off the same one that was added, and a handle to the item, which it tests
// because the item may be gone before the table is destroyed.
void UiTable::ListenClick(const engine::Handle<UiItem>& item, void (UiTable::*handler)(UiItem*), const char* name) {
  if (!item) return;
  const VantrelGames::CGClickEvent::Handler click(this, handler, name);
  item->_OnClick.Add(click);
  engine::Handle<UiItem> target = item;
  mSubscriptions.Add([target, click] {
    if (target) target->_OnClick.Remove(click);
  });
}

// The 73 bindings, in their order. "Own" handlers compare the table id first; the five that reach
// every table do not.
void UiTable::Bindings() {
  using namespace Networking;
  using CardH = engine::Handle<UiCard>;
  // Captures the table and is copied into the handlers below, so none of them may outlive it;
  // OnDestroy removes the subscriptions for that reason.
  const auto own = [this](int64_t tableId) { return tableId == mTableId; };
  Listen<SigOnCardDrag>([this, own](CardH card, int64_t t) { if (own(t)) OnCardDragging(card); });
  Listen<SigOnCardDropped>([this, own](CardH card, int64_t t) { if (own(t)) OnCardDropped(card); });
  Listen<SigOnCardSelected>([this, own](CardH card, int64_t t) { if (own(t)) OnCardSelected(card); });
  Listen<SigOnGameQuit>([this, own](int64_t t) { if (own(t)) OnGameQuitBtnClicked(t); });
  Listen<SigOnFinishCard>([this, own](CardH card, int64_t t) { if (own(t)) OnFinishGame(card); });
  Listen<SigSetFaceUp>([this, own](const SM_SET_FACE_UP& r) { if (own(TableOf(r))) OnSetFaceUpCard(r); });
  Listen<SigShowTossInProgress>([this, own](const SM_SHOW_TOSS_IN_PROGRESS& r) { if (own(TableOf(r))) OnTossShowMessage(r); });
  Listen<SigGameStart>([this, own](const SM_GAME_START& r) { if (own(TableOf(r))) OnGameStart(r); });
  // The signal only offers the button. OnWaiting starts a delay, and the button appears when that
  // delay ends.
  Listen<SigShowSwitchTableBtn>([this, own](int64_t t) { if (own(t)) OnWaiting(t); });
  Listen<SigOnSortEnabled>([this](engine::Handle<UiItem> item) { OnSortBtnClicked(item); });
  Listen<SigAddCard>([this, own](const SM_ADD_CARD& r) { if (own(TableOf(r))) OnAddCardResponse(r); });
  Listen<SigSetFinishSlot>([this, own](const SM_SET_FINISH_SLOT& r) { if (own(TableOf(r))) OnFinishSlotSet(r); });
  Listen<SigAllDeclare>([this, own](const SM_ALL_DECLARE& r) { if (own(TableOf(r))) OnSomeOneMadeValidDeclaration(r); });
  Listen<SigLoadResultsScreen>([this, own](Node, std::shared_ptr<ResultScreenParameters>,
                                           engine::Delegate<void(engine::Handle<UiResultScreenBase>)>, int64_t t) {
    if (own(t)) OnResultScreenLoaded();
  });
  Listen<SigShowLastGamePopup>([this, own](const SM_SHOW_LAST_GAME_POPUP& r) { if (own(TableOf(r))) InitiateLastGamePopUpProcess(r); });
  Listen<SigPlayerOnLastGame>([this, own](const SM_PLAYER_ON_LAST_GAME& r) { if (own(TableOf(r))) OnPlayerOptedForLastGame(r); });
  Listen<SigSMOpenDeckShuffledIntoClosedDeck>([this, own](int64_t t) { if (own(t)) ShuffleTheCards(); });
  Listen<SigUpdateTable>([this, own](const SM_UPDATE_TABLE& r) { if (own(TableOf(r))) OnUpdateTableInfo(r); });
  Listen<SigSnGTimersConfig>([this, own](const SM_SPIN_AND_GO_TIMERS_CONFIG& r) { if (own(TableOf(r))) OnSnGTimerConfigReceived(r); });
  Listen<SigUpdateScore>([this, own](const SM_UPDATE_SCORE& r) { if (own(TableOf(r))) OnUpdatePlayerScore(r); });
  ListenClick(mGroupBtn, &UiTable::OnGroupBtnClicked, "OnGroupBtnClicked");
  ListenClick(mSortBtn, &UiTable::OnSortClick, "OnSortBtnClicked");
  ListenClick(mDiscardBtn, &UiTable::OnDiscardBtnClicked, "OnDiscardBtnClicked");
  // The toggle has its own event type, so ListenClick cannot take it; the steps and the remover
  // follow the same pattern.
  if (mToggleAutoDropBtn) {
    const VantrelGames::VGToggleEvent::Handler toggle(this, &UiTable::OnAutoDropBtnClicked, "OnAutoDropBtnClicked");
    mToggleAutoDropBtn->_OnToggleClick.Add(toggle);
    engine::Handle<VantrelGames::UiToggleItem> target = mToggleAutoDropBtn;
    mSubscriptions.Add([target, toggle] {
      if (target) target->_OnToggleClick.Remove(toggle);
    });
  }
  ListenClick(mDropBtn, &UiTable::OnDropBtnClicked, "OnDropBtnClicked");
  ListenClick(mFinishBtn, &UiTable::OnFinishBtnClicked, "OnFinishBtnClicked");
  ListenClick(mBtnUiDiscarded, &UiTable::OnDiscardUiBtnClick, "OnDiscardUiBtnClick");
  Listen<SigOnCardDiscard>([this, own](int64_t t, CardH card) { if (own(t)) OnCardDiscardedToOpenDeckByUser(card); });
  ListenClick(mSwitchBtn, &UiTable::OnSwitchClick, "OnSwitchClick");
  ListenClick(mShowBestGroupBtn, &UiTable::OnBestGroupShowClick, "OnBestGroupShowClick");
  Listen<SigOnCloseDeckClicked>([this, own](int64_t t) { if (own(t)) OnCloseDeckBtnClicked(); });
  Listen<SigPlayerHandCards>([this, own](const SM_PLAYER_HAND_CARDS& r) { if (own(TableOf(r))) OnLocalPlayerInitialCards(r); });
  Listen<SigUpdatePlayer>([this, own](const SM_UPDATE_PLAYER& r) { if (own(TableOf(r))) OnAddPlayerIntoTheTable(r); });
  Listen<SigDiscardToFaceUp>([this, own](const SM_DISCARD_TO_FACE_UP& r) { if (own(TableOf(r))) OnDiscaredToFaceUp(r); });
  Listen<SigBeginNewGame>([this, own](const SM_BEGIN_NEW_GAME& r) { if (own(TableOf(r))) OnBeginNewGame(r); });
  Listen<SigBeginNewDeal>([this, own](const SM_BEGIN_NEW_DEAL& r) { if (own(TableOf(r))) OnBeginNewDeal(r); });
  Listen<SigUpdatePlayerCombined>([this, own](const SM_UPDATE_PLAYER_COMBINED& r) { if (own(TableOf(r))) OnUpdatePlayers(r); });
  Listen<SigDrewFromClosed>([this, own](const SM_DREW_FROM_CLOSED& r) { if (own(TableOf(r))) OnDrewCardFromClosedDeck(r); });
  Listen<SigDrewFromOpen>([this, own](const SM_DREW_FROM_OPEN& r) { if (own(TableOf(r))) OnDrewCardFromOpen(r); });
  Listen<SigDiscardedCards>([this, own](const SM_DISCARDED_CARDS& r) { if (own(TableOf(r))) OnDiscardCardsList(r); });
  Listen<SigGameOver>([this, own](int64_t t) { if (own(t)) OnGameOver(t); });
  Listen<SigRemoveplayer>([this, own](const SM_REMOVE_PLAYER& r) { if (own(TableOf(r))) OnRemovePlayerFromTheTable(r); });
  Listen<SigPlayerFirstTurnOver>([this, own](const SM_PLAYER_FIRST_TURN_OVER& r) { if (own(TableOf(r))) OnPlayerFirstTurnOver(r); });
  Listen<SigPlayerLoseHand>([this, own](const SM_PLAYER_LOSES_HAND& r) { if (own(TableOf(r))) OnPlayerLosesHand(r); });
  Listen<SigHideLoadedTable>([this, own](int64_t t) { if (own(t)) OnSigHideLoadedTable(t); });
  Listen<SigCardArrangementDeclared>([this, own](int64_t t, bool other) { if (own(t)) OnCardArrangementDeclared(other); });
  Listen<SigPlayerWinsGame>([this, own](const SM_PLAYER_WINS_GAME& r) { if (own(TableOf(r))) OnPlayerWinsGame(r); });
  Listen<SigFaceUpMismatch>([this, own](const SM_FACE_UP_MISMATCH& r) { if (own(TableOf(r))) OnFaceUpMisMatch(r); });
  Listen<SigPlayerAway>([this, own](const SM_PLAYER_AWAY& r) { if (own(TableOf(r))) OnPlayerAway(r); });
  Listen<SigRefreshStatus>([this, own](RefreshStatus status, int64_t t) { if (own(t)) OnRefreshBtnClicked(status); });
  Listen<SigSocketInit>([this, own](const SM_INIT& r) { if (own(TableOf(r))) OnSocketInit(r); });
  Listen<SigNextHandTimerBegin>([this, own](const SM_NEXT_HAND_TIMER_BEGIN& r) { if (own(TableOf(r))) OnNextGameBegins(r); });
  Listen<SigTipsToDeclareCloseClick>([this, own](int64_t t) { if (own(t)) OnTipToDeclareCloseBtnClicked(); });
  Listen<SigPlayerTurnBegin>([this, own](const SM_PLAYER_TURN_BEGIN& r) { if (own(TableOf(r))) OnPlayerTurnBegin(r); });
  Listen<SigFullGameState>([this, own](const SM_FULL_GAME_STATE& r) { if (own(TableOf(r))) LoadFullGameState(r); });
  Listen<SigHandMismatch>([this, own](const SM_HAND_MISMATCH& r) { if (own(TableOf(r))) OnPlayerHandMisMatch(r); });
  Listen<SigCheckAutoDrop>([this, own](int64_t t) { if (own(t)) OnCheckAutoDrop(); });
  Listen<SigDropCheckStatus>([this, own](const SM_DROP_CHECK_STATUS& r) { if (own(TableOf(r))) OnDropCheckStatus(r); });
  Listen<SigUpdatePlayerStatus>([this, own](const SM_UPDATE_PLAYER_STATUS& r) { if (own(TableOf(r))) OnUpdatePlayerStatus(r); });
  Listen<SigPlayerTurnBonusTime>([this, own](const SM_PLAYER_TURN_BONUS_TIME& r) { if (own(TableOf(r))) OnAddBonusTimer(r); });
  Listen<SigPlayerDropped>([this, own](const SM_PLAYER_DROPPED& r) { if (own(TableOf(r))) OnPlayerDropped(r); });
  // Passed on for every id, because the tables that are not named have to switch themselves off
  // when another one is shown.
  Listen<SigSwitchTab>([this](int64_t t, bool toggle) { OnSwitchTab(t, toggle); });
  Listen<SigFTUEStepComplete>([this](FTUEStep step) { OnFTUEStepComplete(step); });
  Listen<SigFTUEStepSkipped>([this](FTUEStep step) { OnFTUEStepSkipped(step); });
  Listen<SigPlayerFinalHandCombined>([this, own](const SM_PLAYER_FINAL_HAND_COMBINED& r) { if (own(TableOf(r))) LoadResultsScreen(r); });
  Listen<SigSendLeaveTableEventAnalytics>([this, own](int64_t t, AnalyticEvent e, bool forced) { if (own(t)) SendLeaveTable(t, e, forced); });
  Listen<SigGamePlayHints>([this, own](const SM_GAME_PLAY_HINTS& r) { if (own(TableOf(r))) OnGetGamePlayHints(r); });
  Listen<SigExpertTipsBetterAction>([this, own](const SM_EXPERT_TIP_BETTER_ACTION& r) { if (own(TableOf(r))) OnExpertTipsBetterAction(r); });
  Listen<SigExpertTipsAvailable>([this, own](const SM_EXPERT_TIPS_AVAILABLE& r) { if (own(TableOf(r))) OnGetExpertTipsAvailable(r); });
  Listen<SigWaitingPlayersToJoin>([this, own](int64_t t) { if (own(t)) OnWaitingForPlayerToJoin(t); });
  Listen<SigAutoGroupHandCards>([this, own](int64_t t, std::vector<CARD_GROUP_PD> groups) { if (own(t)) OnAutoGroupClicked(groups); });
  Listen<SigOnBestGroupSwitch>([this] { OnBestGroupSwitch(); });
  Listen<SigResetTable>([this, own](int64_t t) { if (own(t)) OnResetTable(t); });
}

// ---- initialisation ----

void UiTable::Init(int64_t tableId, int32_t totalPlayers, const std::vector<UiCard*>& cards) {
  // A throw anywhere below ends Init at that point: the steps already done stay, the rest are
  // skipped, and the error is logged with the table's state. Keep steps that others depend on
  // early.
  try {
    // mTableId is not yet the new id here, so Session() alone would look under the old one; the
    // second test looks under the id just given. An unknown id is only logged at this point, and
    // the missing session throws a few lines below.
    if (Session() == nullptr && (!mSocketDataModel || !mSocketDataModel->_socketValue.Find(tableId)))
      VDebug::LogException("Table ID Not Found: " + std::to_string(tableId), Priority::High);
    mTableId = tableId;
    SocketModelBase* session = Session();
    if (session == nullptr) throw std::runtime_error("the table has no session");
    session->_tableName = gameObject()->GetName();
    if (mRummyServerConnectionMonitor) mRummyServerConnectionMonitor->mTableid = tableId;
    session->_parentTransform = gameObject();
    if (mSigLoadLoadingInfo) mSigLoadLoadingInfo->Dispatch(tableId);

    if (mLocalPlayer) {
      // The local seat takes the first place in mUiPlayers, which OnCreate emptied.
      mUiPlayers.emplace_back(mLocalPlayer.Get());
      SeatViewCalls::SetTableId(*mLocalPlayer, tableId);
    }
    mTotalCards.clear();
    for (UiCard* card : cards) mTotalCards.emplace_back(card);
    if (mResultScreenManager) mResultScreenManager->Init(tableId, gameObject(), mLocalPlayer.Get());
    if (mLocalPlayer) mLocalPlayer->gameObject()->SetActive(false);
    mTotalPlayerCount = totalPlayers;

    // Sent before the overlays are requested and before the notices, top bar and pop-ups below
    // receive their table id, so a listener cannot count on those being ready.
    if (mSigTableLoaded) mSigTableLoaded->Dispatch(tableId);

    // Each overlay is requested only while its handle is empty, which keeps a second copy from
    // being loaded. The handles are filled in OnOverlayLoaded, so code that uses them must allow
    // for null until then.
    if (!mUiWaitingScreen) LoadOverlay("waitingscreen");
    if (!mUiGameCountdown) LoadOverlay("gamecountdown");
    // Stays false when there is no game data or no start entry for this table, and the score menu
    // is then not loaded.
    bool scoreIndicator = false;
    if (mGameDataModel) {
      const auto start = mGameDataModel->gameStartData.find(tableId);
      if (start != mGameDataModel->gameStartData.end()) scoreIndicator = start->second.isScoreIndicatorActive;
    }
    if (scoreIndicator && !mUiScoreMenu) LoadOverlay("scoremenu");
    VDebug::Log("Can show score indicator " + TextForm::Of(scoreIndicator), Mask::Game, Priority::Low);

    if (mRummyNotificationController) mRummyNotificationController->Init(tableId);
    if (_UiHud) _UiHud->Init(tableId);
    if (mPopUpManager) mPopUpManager->Init(tableId);
    if (mUiRefreshTable) mUiRefreshTable->SetTableId(tableId);
    if (mUiPlayerDiscardedCards) mUiPlayerDiscardedCards->SetTableIdIndex(tableId);
    if (mUiPointTournamentManager) mUiPointTournamentManager->SetTableId(tableId);
    if (mClosedDeck) {
      mClosedDeck->mTableID(tableId);
      mClosedDeck->DisableButtonTouch();
    }
    if (mSquareCard) mSquareCard->Init(tableId);
    if (MiddlePanel) MiddlePanel->SetActive(false);

    // The first card stands for the whole deck: its parent becomes the parent given to each card,
    // so an empty list or an empty first handle leaves nothing to work from.
    if (mTotalCards.empty() || !mTotalCards.front()) throw std::runtime_error("the table has no cards");
    engine::Transform* root = engine::Transform::Of(mTotalCards.front()->gameObject())->parent();
    for (const auto& card : mTotalCards)
      if (card) card->SetCardsParent(root);

    if (mSigShowScoreBoardBtn) mSigShowScoreBoardBtn->Dispatch(false, tableId);
    // Read again because the dispatches above run other listeners, which may have changed the
    // sessions since the first lookup.
    session = Session();
    if (session != nullptr && session->_fromSwitch) DisplayNotification("table_switch_searching", 2);
    bool background = false;
    if (mGameDataModel) {
      const auto start = mGameDataModel->gameStartData.find(tableId);
      if (start != mGameDataModel->gameStartData.end()) background = start->second.isBackgroundTable;
    }
    // A table opened in the background starts with its canvases off. Without a start entry the
    // flag stays false and the table starts visible.
    UpdateCanvases(!background);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("UiTable - Init : Object state: {0} , exception - {1}", ObjectState(), e.what()),
                         Priority::High);
  }
}

// Requests an overlay by name. The name is copied into a string that the callback holds, since the
// pointer may no longer be valid when the asset arrives.
void UiTable::LoadOverlay(const char* name) {
  if (!mSigLoadAssetFromBundle) return;
  const std::string asset = name;
  mSigLoadAssetFromBundle->Dispatch(
      asset, engine::Handle<engine::GameObject>(), false, 1,
      engine::Delegate<void(engine::GameObject*)>::Bind(
          this, [this, asset](engine::GameObject* node) { OnOverlayLoaded(asset, node); }, "UiTable::OnOverlayLoaded"));
}

// Takes over a loaded overlay: keeps its handle, puts it under the table, sets its canvas and only
// then initialises it. A missing node and a node without an overlay component are treated alike,
// and such a node is destroyed.
void UiTable::OnOverlayLoaded(const std::string& name, engine::GameObject* node) {
  TableOverlay* overlay = node != nullptr ? node->GetComponent<TableOverlay>() : nullptr;
  if (overlay == nullptr) {
    // The score menu may be absent without a log entry; the other overlays are reported as
    // missing.
    if (name != "scoremenu")
      VDebug::LogException(fmt::format("Table {0}: the overlay \"{1}\" is missing", mTableId, name), Priority::High);
    if (node != nullptr) engine::Engine::Current().Destroy(node);
    return;
  }
  try {
    // The name picks the handle to fill. An overlay under another name would still be attached and
    // initialised below, but no handle would be kept, so a new overlay needs its line here.
    if (name == "waitingscreen") mUiWaitingScreen = dynamic_cast<UiWaitingScreen*>(overlay);
    if (name == "gamecountdown") mUiGameCountdown = dynamic_cast<UiGameCountdown*>(overlay);
    if (name == "scoremenu") mUiScoreMenu = dynamic_cast<ScoreMenuOverlay*>(overlay);
    node->SetParent(gameObject());
    const SocketModelBase* session = Session();
    // The asset may arrive after the player has moved to another table, so the canvas follows what
    // the session says now and not what held when it was requested.
    if (engine::Canvas* canvas = node->GetComponent<engine::Canvas>())
      canvas->SetEnabled(session != nullptr && session->_isActiveTable);
    overlay->Init(mTableId);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("UiTable - OnWaitingScreenLoaded : Object state: {0} , exception - {1}",
                                     ObjectState(), e.what()),
                         Priority::High);
  }
}

// ---- connection ----

void UiTable::OnSocketInit(const SM_INIT&) {
  // The table handles its first greeting only; a later one resets it through SigResetTable.
  if (mSocketInitHandled || !gameObject()) return;
  // Set before the work starts, so a greeting that fails part way is not handled a second time.
  mSocketInitHandled = true;
  try {
    // Arms the joined-table log for one use; SendPlayerJoinedTableLog clears the flag when it
    // sends.
    mCanSendPlayerJoinLog = true;
    // The table is emptied before the new state is announced, so listeners to that signal find no
    // old hand or groups.
    ResetTableData();
    SocketModelBase* session = Session();
    if (session == nullptr) throw std::runtime_error("the table has no session");
    session->_parentTransform = gameObject();
    if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::INITIALIZED);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("{0} mSocketDataModel : {1} _socketValue : {2}", e.what(),
                                     TextForm::Of(!mSocketDataModel),
                                     TextForm::Of(!mSocketDataModel || Session() == nullptr)),
                         Priority::High);
  }
}

// ---- the joined-table and leave logs ----

namespace {
// Joins the state name and, while the countdown runs, the time left, with nothing between them: a
// state named "A" and a time text of "12" give "Atimeleft 12". Without a session the first part is
// empty.
std::string JoinLogText(const SocketModelBase* session, const UiGameCountdown* countdown) {
  std::string text = session != nullptr ? EnumName(session->_GameLogGameStates) : std::string();
  if (countdown != nullptr && countdown->IsTimerRunning()) text += "timeleft " + countdown->TimeLeftText();
  return text;
}
}  // namespace

void UiTable::SendPlayerJoinedTableLog() {
  if (!mCanSendPlayerJoinLog) return;
  // Cleared before the dispatch, so a listener that leads back here does not send the log twice.
  mCanSendPlayerJoinLog = false;
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::PlayerJoinedGameTable, mTableId,
                                     JoinLogText(Session(), mUiGameCountdown.Get()));
}

void UiTable::OnWaitingForPlayerToJoin(int64_t tableId) {
  // Goes out ahead of the log, because the log text reads the state from the session.
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(tableId, GameLogGameStates::WAITING_FOR_MORE_PLAYERS);
  SendPlayerJoinedTableLog();
}

// Logs the leave first and then asks for it, so the text is built while the session can still be
// read. The tuple holds the game id and then the table id; swapping them would compile unnoticed,
// as both have the same type.
void UiTable::SendLeaveTable(int64_t tableId, AnalyticEvent event, bool forced) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, tableId, JoinLogText(Session(), mUiGameCountdown.Get()));
  if (mSigLeaveTable) mSigLeaveTable->Dispatch(forced, std::tuple<int64_t, int64_t>{mGameId(), tableId});
}

// ---- reset ----

void UiTable::StopTableTasks() {
  StopAllTasks();
  // Card flights run on the cards' own animators; they stop with the table's reset.
  for (const auto& card : mTotalCards)
    if (card) {
      // A card without a rect or without an animator has no flight to stop, but its delayed calls
      // are still cancelled below.
      if (auto* anim = card->GetCardRect() ? card->GetCardRect()->gameObject()->GetComponent<VantrelGames::UI::Animations::UiAnim>()
                                           : nullptr)
        if (anim->IsAnyAnimPlaying()) anim->StopAndResetToEnd("move");
      card->CancelInvoke();
    }
}

// Empties the table for a new start while the screen itself stays. Tasks, flights and timers are
// stopped first, so that none of them moves a card or shows a button after it has been reset. The
// players are left alone; OnResetTable deals with those.
void UiTable::ResetTableData() {
  if (!gameObject()) {
    VDebug::LogException("Table Already Destroyed. Don't Panic", Priority::High);
    return;
  }
  try {
    StopTableTasks();
    UnregisterTableTimers();
    // Moved back to the panel before the groups are destroyed, since a placeholder still lying
    // under a group would go with it.
    if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
    mDraggableCard = nullptr;
    mDroppedCard = nullptr;
    for (const auto& card : mTotalCards)
      if (card) card->ResetCard();
    for (const auto& group : mGroupElements)
      if (group) group->DestroyGroup();
    // The highlights are taken off while the list still tells which cards were selected; after the
    // clear that is no longer known.
    for (const auto& card : mSelectedCards)
      if (card) card->DeHighlightCard();
    mSelectedCards.clear();
    mGroupElements.clear();
    // An empty hand also makes OnUpdate return early, so the hand checks of each frame pause until
    // cards are dealt again.
    mHandCards.clear();
    SetShown(mSortBtn, false);
    SetShown(mFinishBtn, false);
    SetShown(mDiscardBtn, false);
    SetShown(mCreateNewCardGroupIcon, false);
    SetShown(mToggleAutoDropBtn, false);
    SetShown(mDropBtn, false);
    HideHistory();
    if (mClosedDeck) {
      mClosedDeck->DisableButtonTouch();
      mClosedDeck->DeHighLightCloseDeck();
    }
    if (mOpenDeck) {
      mOpenDeck->DeHighLightOpenDeck();
      mOpenDeck->OnResetTable();
    }
    if (mFinishDeck) mFinishDeck->DeHighLightFinishDeck();
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("{0} mTotalCards {1}", e.what(), TextForm::Of(mTotalCards.empty())) +
                             fmt::format("mGroupElements {0} mHandCards {1}", TextForm::Of(mGroupElements.empty()),
                                         TextForm::Of(mHandCards.empty())) +
                             fmt::format("Panel {0}", TextForm::Of(!_Panel)),
                         Priority::High);
  }
}

// Clears the cards and then takes the opponents off the table, keeping only the local player. The
// survivors are gathered in a second list, so nothing is erased from mActivePlayers while it is
// being walked.
void UiTable::OnResetTable(int64_t) {
  ResetTableData();
  if (MiddlePanel) MiddlePanel->SetActive(false);
  std::vector<engine::Handle<UiPlayer>> kept;
  for (const auto& player : mActivePlayers) {
    if (!player) continue;
    if (player.Get() == mLocalPlayer.Get()) {
      kept.push_back(player);
      continue;
    }
    // The history entry goes first, because it is found by the user id that the seat still holds
    // before it is reset.
    RemoveFromHistory(player->UserId());
    SeatViewCalls::RemoveFromTable(*player);
  }
  mActivePlayers = std::move(kept);
  // The local player keeps the seat and loses only the running timer.
  if (mLocalPlayer) SeatViewCalls::ResetData(*mLocalPlayer);
}

// ---- timers of this table ----

void UiTable::RegisterTableTimer(const VantrelGames::Timer::TimerHandler& handler, float seconds, int32_t repeat) {
  if (!mSigTimerRegister) return;
  // Remembered here so that UnregisterTableTimers can end this table's timers one by one. A timer
  // sent to the signal directly, without this method, would outlive a reset.
  mTableTimers.push_back(handler);
  mSigTimerRegister->Dispatch(handler, seconds, true, repeat);
}

void UiTable::UnregisterTableTimers() {
  if (mSigTimerUnregister)
    for (const auto& handler : mTableTimers) mSigTimerUnregister->Dispatch(handler);
  // The list is cleared even when the signal is absent, so old handlers are not carried into the
  // next round.
  mTableTimers.clear();
}

// ---- the switch-table button ----

void UiTable::OnWaiting(int64_t) {
  const SocketModelBase* session = Session();
  double millis = 0;
  if (session != nullptr && session->_TableDetail) millis = double(session->_TableDetail->switchTableInitiationTime);
  // The server's time is in milliseconds and the delay in seconds, with half a second as the
  // least: 4000 gives 4.0, while 200 or a missing table detail gives 0.5.
  Invoke("ShowSwitchButton", std::max(millis / 1000.0, 0.5));
}

void UiTable::ShowSwitchButton() { SetShown(mSwitchBtn, true); }

void UiTable::HideSwitchButton() {
  // The delayed call is cancelled before hiding; otherwise one still pending would bring the
  // button back afterwards.
  CancelInvoke("ShowSwitchButton");
  SetShown(mSwitchBtn, false);
  if (mSigHideCustomServerMessage) mSigHideCustomServerMessage->Dispatch(mTableId);
}

void UiTable::OnSwitchClick(UiItem*) {
  // The same reason is kept in the session and sent in the request below; change both together.
  // Without a session the request still goes out.
  if (SocketModelBase* session = Session()) session->_switchTableReason = 1;
  auto request = std::make_shared<CM_SWITCH_TABLE>();
  request->switchTableReason = 1;
  if (mSigClientRequest) mSigClientRequest->Dispatch("p165", std::move(request), mTableId);
}

// ---- last game ----

void UiTable::OnPlayerOptedForLastGame(const SM_PLAYER_ON_LAST_GAME& record) {
  // Only the local player's own choice counts. Records about others are ignored, and so is every
  // record that comes before the player's start data.
  if (!mPlayerModel || !mPlayerModel->initData || record.userId != mPlayerModel->initData->playerId) return;
  if (SocketModelBase* session = Session()) session->_isLastGameSelected = record.flag;
}

// Starts a bar that closes the table when it runs empty. The callback is set before the bar is
// started, so even a very short delay cannot run out unheard. The record's delay is in
// milliseconds: 5000 becomes 5.0 seconds.
void UiTable::InitiateLastGamePopUpProcess(const SM_SHOW_LAST_GAME_POPUP& record) {
  if (!mUiProgressBar) return;
  mUiProgressBar->OnEmpty = VantrelGames::UiProgressBarBase::Callback::Bind(
      this, [this](VantrelGames::UiProgressBarBase*) { ShowTableClosed(mTableId); }, "UiTable::OnLastGameBarEmpty");
  mUiProgressBar->SetProgress(1.0f, 0.0f, float(record.popupDelay) / 1000.0f);
}

// ---- which table is shown ----

void UiTable::OnSwitchTab(int64_t tableId, bool) {
  SocketModelBase* session = Session();
  if (session == nullptr) return;
  // Each table works out its own flag from the same signal, so a switch to table 8 turns 8 on and
  // the others off without any table touching another's session.
  session->_isActiveTable = tableId == mTableId;
  UpdateCanvases(session->_isActiveTable);
}

// Switches the canvases and leaves the node active, so a table that is not shown still gets its
// frames and signals and keeps up with its game.
void UiTable::UpdateCanvases(bool on) {
  for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(false)) canvas->SetEnabled(on);
}

// ---- hiding, quitting, closing ----

void UiTable::OnSigHideLoadedTable(int64_t) { Hide(); }

void UiTable::OnTipToDeclareCloseBtnClicked() {
  // The handle may be empty or the dialog already closed, so it is hidden only while it is really
  // open.
  if (UiRummyDialogBox* resume = mResumeGameUiDialogBox.Get(); resume && resume->gameObject()->activeSelf()) resume->Hide();
  if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
  SetShown(mSortBtn, false);
}

void UiTable::OnGameQuitBtnClicked(int64_t tableId) {
  VantrelGames::Audio::AudioController::StopAllMusic();
  // The notices are taken down while the table still exists, as Hide destroys its node.
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(tableId);
  Hide();
}

// Hiding a table is final: the node is destroyed and OnDestroy does the rest. To take a table out
// of view for a while, use UpdateCanvases. The node is tested again after the base call, which may
// leave none.
void UiTable::Hide() {
  UiMenu::Hide();
  if (gameObject()) engine::Engine::Current().Destroy(gameObject());
}

// Builds the record here and sends it through the usual signal, so listeners treat it like a
// closing connection.
void UiTable::ShowTableClosed(int64_t tableID) {
  SM_CONNECTION_CLOSED closed;
  closed.tableID = tableID;
  closed.reason = "END_OF_HANDLING";
  if (mSigConnectionClosed) mSigConnectionClosed->Dispatch(closed);
}

// Sends two signals, the failed login first and the full table second, both stamped with the same
// id so that handlers filtering by table accept them.
void UiTable::ShowTableFull(int64_t tableID) {
  SM_LOGIN_FAILED failed;
  failed.tableID = tableID;
  failed.reason = "COULDNT_JOIN_TABLE";
  if (mSigLoginFailed) mSigLoginFailed->Dispatch(failed);
  SM_TABLE_FULL full;
  full.tableID = tableID;
  if (mSigTableFull) mSigTableFull->Dispatch(full);
}

// The notice hangs under this table's node and is sent with its id, so listeners can tell which
// table it belongs to.
void UiTable::DisplayNotification(const std::string& message, int32_t priority) {
  VantrelGames::Notification notification;
  notification.Message = message;
  notification.Priority = priority;
  notification.ActionType = VantrelGames::NotificationHideAction::Callback;
  notification.ShowImmediately = true;
  notification.Type = 0;
  notification.Position = VantrelGames::NotificationPosition::Default;
  notification.Parent = gameObject();
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);
}

void UiTable::closeDeck() { SetShown(mClosedDeckCards, false); }


// ---- each frame ----

void UiTable::OnUpdate() {
  UiMenu::OnUpdate();
  // The steps below work on a dealt hand and a live session, so a frame without either does only
  // the base update.
  if (mHandCards.empty() || Session() == nullptr) return;
  UpdateHandOrder();
  TrackDropPlace();
  GuardHandSize();
}

// ---- destruction ----

void UiTable::OnDestroy() {
  // Comes first because SigSwitchTab is sent further down: a table still subscribed would run its
  // own handler in the middle of its destruction.
  mSubscriptions.RemoveAll();
  // Only this table's own timers: another table's running timers go on.
  UnregisterTableTimers();
  SocketModelBase* session = Session();
  // Marked before a successor is sought, so that other tables closing at about the same time do
  // not choose this one.
  if (session != nullptr) session->_isTableRemoved = true;
  if (mSocketDataModel) {
    --mSocketDataModel->_tableCount;
    VDebug::Log(fmt::format("[{0}]table destroyed, Table Count is : {1}", mTableId, mSocketDataModel->_tableCount),
                Mask::Game, Priority::Low);
  }
  VDebug::Log("Stopping all SFX", Mask::Game, Priority::Low);
  VantrelGames::Audio::AudioController::StopCategory("SFX");
  // With no table left the lobby opens. Otherwise a successor is needed only if this table was the
  // one shown; closing a background table leaves the view as it is.
  if (mSocketDataModel && mSocketDataModel->_tableCount <= 0) {
    if (mSigOpenLobby) mSigOpenLobby->Dispatch(mTableId);
  } else if (session != nullptr && session->_isActiveTable && mSocketDataModel) {
    // Picks the first session in the map's order that is neither this one nor already removed.
    // With table 5 closing, 8 removed and 9 open, table 9 is shown.
    for (const auto& [id, other] : mSocketDataModel->_socketValue) {
      if (id == mTableId || other._isTableRemoved) continue;
      if (mSigSwitchTab) mSigSwitchTab->Dispatch(id, false);
      // One successor is enough, and leaving straight after the dispatch also means that the walk
      // does not go on over a map the listeners may have changed.
      break;
    }
    // Turned off by hand, as this table no longer hears the switch signal that would have done it.
    // The session is looked up again because the dispatch ran other code.
    if (SocketModelBase* still = Session()) still->_isActiveTable = false;
  }
  // The base goes last, so the steps above still have the whole screen to work with.
  UiMenu::OnDestroy();
}

}  // namespace PelorinGames::Rummy
