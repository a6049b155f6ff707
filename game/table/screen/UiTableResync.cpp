// The table rebuilt from the server's word: the full game state (after a refresh, a return from the
// background, a rejoin or the hand-size guard), the hand mismatch and the face-up mismatch. Each
// record is checked whole first (ServerStateCheck) and refused whole, with a log line and a fresh
// request (a bounded number of times in a row), so a hostile record never leaves half a table.
//
// The running turn is replayed through the table's own turn handlers, with the full 64-bit id of
// the player whose turn it is. Groups of a full state follow their distinct ids in ascending order,
// so no card of the hand is left out of every group.
#include "game/table/screen/ShownItem.h"
#include "game/table/screen/UiTable.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"
#include "game/cards/UiCard.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/resync/ServerHandGroups.h"
#include "game/table/resync/ServerStateCheck.h"
namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Priority;
using VantrelGames::VDebug;

namespace {

constexpr int32_t kNoCard = -1;
// The display card shown at the closed deck when the cut joker is a printed joker.
constexpr int32_t kPrintedJokerDisplayCard = 2704;
constexpr const char* kFullGameStateReply = "p118";

// The state a full state names; an unknown name is NONE.
GameStateEnum ParseState(const std::optional<std::string>& name) {
  if (!name) return GameStateEnum::NONE;
  for (const auto& [value, text] : JsonEnumNames(GameStateEnum{}))
    if (text == *name) return value;
  return GameStateEnum::NONE;
}

std::vector<UiPlayer*> Seats(const std::vector<engine::Handle<UiPlayer>>& handles) {
  std::vector<UiPlayer*> seats;
  for (const auto& seat : handles)
    if (seat) seats.push_back(seat.Get());
  return seats;
}

}  // namespace

bool UiTable::AcceptServerState(const std::optional<std::string>& fault, const char* what) {
  if (!fault) {
    mRefusedServerStates = 0;
    return true;
  }
  VDebug::LogException(fmt::format("Table {0}: {1} refused: {2}", mTableId, what, *fault), Priority::High);
  if (mRefusedServerStates >= kMaxRefusedServerStates) return false;
  ++mRefusedServerStates;
  if (mSigClientRequest)
    mSigClientRequest->Dispatch(kFullGameStateReply, std::make_shared<const CM_GET_FULL_GAME_STATE>(), mTableId);
  return false;
}

void UiTable::SetGameLogState(GameLogGameStates state) {
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, state);
}

void UiTable::LoadFullGameState(const SM_FULL_GAME_STATE& record) {
  if (!AcceptServerState(ServerStateCheck::FaultOf(record), "full game state")) return;
  try {
    ApplyFullGameState(record, ParseState(record.gameState));
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("Table {0}: LoadFullGameState: {1}", mTableId, e.what()), Priority::High);
  }
  mRequestedFullGameState = false;
}

void UiTable::ApplyFullGameState(const SM_FULL_GAME_STATE& record, GameStateEnum state) {
  SocketModelBase* session = Session();
  const int64_t localId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  mIsFirstTurn = record.isFurstTurn;
  mIsCardInFinishSlot = record.isCardInFinishSlot;
  if (session != nullptr && session->_TableDetail)
    mDropPoints = record.isFurstTurn ? session->_TableDetail->firstDropScore : session->_TableDetail->midDropScore;
  if (session != nullptr) session->_isSwitchOnDropEnabled = record.switchOnDropEnabled;

  HideSwitchButton();
  SetShown(mClosedDeckCards, false);
  for (UiPlayer* seat : Seats(mActivePlayers)) seat->OnTurnEnd(mTableId);
  if (_TossCardSpawnPoint) _TossCardSpawnPoint->gameObject()->SetActive(false);

  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, state);
  const PlayerStatus local = session != nullptr ? session->_localPlayerStatus : PlayerStatus::Active;
  UiPlayer* localSeat = mLocalPlayer.Get();
  switch (state) {
    case GameStateEnum::INITIALIZED:
      SetGameLogState(GameLogGameStates::TOSS_ANIMATION);
      break;
    case GameStateEnum::DEAL_STARTED:
      SetGameLogState(GameLogGameStates::DEAL_ANIMATION);
      break;
    case GameStateEnum::RUNNING: {
      SetGameLogState(record.gameDeclaringPlayerId == localId ? GameLogGameStates::CURRENT_PLAYER_INITIATED_DECLARATION
                                                              : GameLogGameStates::GAME_IN_PROGRESS);
      ResetTableData();
      if (UiPlayer* dealer = GameExtensions::GetPlayer(Seats(mActivePlayers), record.dealerPlayerId)) dealer->SetDealer();
      if (mOpenDeck) mOpenDeck->CanPickTheCard(record.canDrawFromFaceUp);
      SetupTable(record);
      if (local == PlayerStatus::Waiting) {
        DisplayNotification("table_waitting_gameinprogress", 1);
        if (session != nullptr && session->_TableDetail && session->_TableDetail->switchOnWaitEnabled) {
          if (mSigShowSwitchTableBtn) mSigShowSwitchTableBtn->Dispatch(mTableId);
          DisplayNotification("table_waitting_gameinprogress_cashapp", 1);
        }
      }
      if (MiddlePanel) MiddlePanel->SetActive(true);
      if (local == PlayerStatus::WrongShow) {
        if (mSigShowInvalidDeclarationMessage) mSigShowInvalidDeclarationMessage->Dispatch(mTableId);
        SetShown(mClosedDeckCards, true);
      } else if (local == PlayerStatus::Dropped) {
        SetShown(mClosedDeckCards, true);
        DisplayNotification("msg_fordroppedplayer", 2);
      } else {
        SetShown(mClosedDeckCards, false);
      }
      OnCheckAutoDrop();
      if (mBtnUiDiscarded) mBtnUiDiscarded->SetInteractive(true);
      for (UiPlayer* seat : Seats(mActivePlayers)) seat->RefreshPlayerOnlineStatusIcon();
      break;
    }
    case GameStateEnum::DECLARATION_PHASE:
      if (UiPlayer* dealer = GameExtensions::GetPlayer(Seats(mActivePlayers), record.dealerPlayerId)) dealer->SetDealer();
      if (record.hasDeclared) {
        LayOutDeclaredTable(record);
        if (localSeat != nullptr) localSeat->OnTurnEnd(mTableId);
      } else {
        ResetTableData();
        SetupTable(record);
      }
      if (local == PlayerStatus::Waiting) {
        DisplayNotification("table_waitting_newgame_start", 1);
        HideSwitchButton();
      }
      if (MiddlePanel) MiddlePanel->SetActive(true);
      SetGameLogState(record.hasDeclared ? GameLogGameStates::WAITING_FOR_OTHERS_TO_DECLARE
                                         : GameLogGameStates::ALL_PLAYERS_DECLARATION);
      break;
    case GameStateEnum::GAME_END_RESULT_SCREEN:
    case GameStateEnum::DEAL_END_RESULT_SCREEN:
      // The result screen lies over the table as the deal's end left it: emptied where the win
      // empties it, else the declared table.
      if (DealEndEmptiesTable()) {
        OnDealOver(mTableId);
      } else {
        LayOutDeclaredTable(record);
        for (UiPlayer* seat : Seats(mActivePlayers)) seat->OnDealOver();
        SetShown(mClosedDeckCards, false);
        if (MiddlePanel) MiddlePanel->SetActive(false);
      }
      if (localSeat != nullptr) localSeat->OnTurnEnd(mTableId);
      if (local == PlayerStatus::Active || local == PlayerStatus::WrongShow || local == PlayerStatus::Dropped)
        SetGameLogState(GameLogGameStates::RESULT_SCREEN);
      break;
    default:
      break;
  }
  if (session != nullptr && state != GameStateEnum::INITIALIZED && state != GameStateEnum::GAME_OVER) {
    session->_gameId = record.gameId;
    session->_HandId = record.handId;
  }
  if (state == GameStateEnum::GAME_OVER) SetGameLogState(GameLogGameStates::RESULT_SCREEN);
  SendPlayerJoinedTableLog();
  // The best-group button is forced off after a rebuild.
  SetBestGroupButtonVisibility(true);
}

void UiTable::SetupTable(const SM_FULL_GAME_STATE& record) {
  const GameStateEnum state = ParseState(record.gameState);
  const int64_t localId = mPlayerModel && mPlayerModel->initData ? mPlayerModel->initData->playerId : 0;
  if (record.isCardInFinishSlot) {
    UiPlayer* declarer = GameExtensions::GetPlayer(Seats(mActivePlayers), record.gameDeclaringPlayerId);
    const bool localDeclares = record.gameDeclaringPlayerId == localId;
    if (declarer != nullptr && !localDeclares && state == GameStateEnum::RUNNING)
      declarer->OnDeclareExtraTime(float(record.timeLeft / 1000), float(record.totalTime / 1000));
    const SocketModelBase* session = Session();
    const PlayerStatus local = session != nullptr ? session->_localPlayerStatus : PlayerStatus::Active;
    const auto notify = [&](const std::string& name) {
      mDeclaringCards = true;
      if (mSigShowDeclarationNotification)
        mSigShowDeclarationNotification->Dispatch(name, {record.timeLeft, record.totalTime, mTableId});
    };
    if (state != GameStateEnum::DECLARATION_PHASE || (local != PlayerStatus::Active && local != PlayerStatus::Away)) {
      if (localDeclares) notify(std::string());
    } else if (record.declaredPlayerHand) {
      for (const SM_PLAYER_FINAL_HAND& hand : *record.declaredPlayerHand)
        if (hand.userId == localId && !hand.hasDeclared) {
          notify(declarer != nullptr ? declarer->mPlayerName : std::to_string(record.gameDeclaringPlayerId));
          break;
        }
    }
    LayInFinishSlot(record.finishCardId, state == GameStateEnum::DECLARATION_PHASE || localDeclares);
  } else {
    mDeclaringCards = false;
  }
  SetUpHandCards(record.handCards.value_or(std::vector<CARD_GROUP_PD>{}));
  MarkWildCards(record.joker);
  LayOnOpenDeck(record.faceCard);
  if (state == GameStateEnum::RUNNING && !record.isCardInFinishSlot) ReplayRunningTurn(record);
  if (mClosedDeck) mClosedDeck->EnableButtonTouch();
}

// The table of a player who has declared, as her declaration left it: her declared groups, the open
// deck, the finish card face up and the joker marks, with no play button on.
void UiTable::LayOutDeclaredTable(const SM_FULL_GAME_STATE& record) {
  ResetTableData();
  LayOnOpenDeck(record.faceCard);
  LayInFinishSlot(record.finishCardId, true);
  SetUpHandCards(record.handCards.value_or(std::vector<CARD_GROUP_PD>{}));
  MarkWildCards(record.joker);
  SetShown(mSortBtn, false);
  SetShown(mGroupBtn, false);
}

void UiTable::ReplayRunningTurn(const SM_FULL_GAME_STATE& record) {
  if (record.isBonusTimeActive) {
    mCanDrawCardFromOpen = record.canDrawFromFaceUp;
    SM_PLAYER_TURN_BONUS_TIME bonus;
    bonus.tableID = mTableId;
    bonus.userId = record.currentTurnPlayerId;
    bonus.timeRemaining = record.timeLeft;
    OnAddBonusTimer(bonus);
    return;
  }
  SM_PLAYER_TURN_BEGIN turn;
  turn.tableID = mTableId;
  turn.canDrawFromOpen = record.canDrawFromFaceUp;
  turn.userId = record.currentTurnPlayerId;
  turn.timeLeft = int32_t(std::min<int64_t>(record.timeLeft, std::numeric_limits<int32_t>::max()));
  OnPlayerTurnBegin(turn);
}

void UiTable::SetUpHandCards(const std::vector<CARD_GROUP_PD>& handCards) {
  if (handCards.empty()) return;
  ArrangeSeats();
  mHandCards.clear();
  for (const CARD_GROUP_PD& entry : handCards)
    if (UiCard* card = TableCard(entry.cardId)) mHandCards.emplace_back(card);
  for (const auto& group : ServerHandGroups::ByAscendingId(handCards)) AddServerGroup(group);
  const engine::Vector3 pile = mClosedDeckCards ? engine::Transform::Of(mClosedDeckCards->gameObject())->position() : engine::Vector3{};
  for (const auto& card : mHandCards)
    if (card && card->GetCardRect()) card->GetCardRect()->SetPosition(pile);
  ValidateGroups(false);
  mIsAnimatingCards = false;
  if (mClosedDeck) mClosedDeck->EnableButtonTouch();
  if (mUiScoreMenu) mUiScoreMenu->UpdateData(mGroupElements);
}

// One group of the hand from the server's entries, each card shown face up in the hand.
void UiTable::AddServerGroup(const std::vector<CARD_GROUP_PD>& entries) {
  std::vector<UiCard*> cards;
  cards.reserve(entries.size());
  for (const CARD_GROUP_PD& entry : entries)
    if (UiCard* card = TableCard(entry.cardId)) {
      card->SetVisibility(true);
      card->FaceOpen();
      cards.push_back(card);
    }
  if (UiGroupElements* group = CreateNewGroup(cards, false)) group->BlinkGroupScore();
}

void UiTable::ClearHandGroups() {
  mDraggableCard = nullptr;
  mHandCards.clear();
  for (const auto& group : mGroupElements)
    if (group) group->DestroyGroup();
  mGroupElements.clear();
  mDraggableCardGroup = nullptr;
  if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
}

void UiTable::OnPlayerHandMisMatch(const SM_HAND_MISMATCH& record) {
  if (!AcceptServerState(ServerStateCheck::FaultOf(record), "hand mismatch")) return;
  const std::vector<CARD_GROUP_PD> hand = record.handCards.value_or(std::vector<CARD_GROUP_PD>{});
  ClearHandGroups();
  for (const CARD_GROUP_PD& entry : hand)
    if (UiCard* card = TableCard(entry.cardId)) mHandCards.emplace_back(card);
  for (const auto& group : ServerHandGroups::ByFirstAppearance(hand)) AddServerGroup(group);
  if (UiCard* top = mUiOpenDeckCard.Get()) SnapToOpenDeck(top);
  ValidateGroups(false);
  SetShown(mCreateNewCardGroupIcon, false);
  MarkWildCards(mJokerCardId);
  if (hand.size() == 14 && mFinishDialogBox) {
    mFinishDialogBox->Hide();
    mFinishDialogBox = nullptr;
  }
}

void UiTable::OnFaceUpMisMatch(const SM_FACE_UP_MISMATCH& record) {
  if (!AcceptServerState(ServerStateCheck::FaultOf(record), "face-up mismatch")) return;
  if (mOpenDeck) {
    mOpenDeck->CanPickTheCard(record.canDraw);
    if (record.canDraw) mOpenDeck->ForceHighlightDeck();
  }
  if (record.cardId != kNoCard) {
    mCanDrawCardFromOpen = record.canDraw;
    LayOnOpenDeck(record.cardId);
    return;
  }
  if (mOpenDeck) mOpenDeck->OnResetTable();
  mUiOpenDeckCard = nullptr;
  if (mJokerCardId != kNoCard) MarkWildCards(mJokerCardId);
}

// The joker marks as the deal sets them (SetJockerCard's MarkJokers): every card of the joker's rank
// (Aces when the cut joker is a printed joker) and every printed joker, and the cut joker (its
// display card for a printed joker) as the closed deck's joker, shown at the closed deck as the
// deal's end shows it (a rebuild's reset has put every card away).
void UiTable::MarkWildCards(int32_t jokerCardId) {
  if (jokerCardId == kNoCard) return;
  UiCard* joker = TableCard(jokerCardId);
  if (joker == nullptr) return;
  mJokerCardId = jokerCardId;
  UiCard* shown = joker;
  if (joker->Sequence == CardSequence::Joker)
    for (const auto& card : mTotalCards)
      if (card && card->mCardId == kPrintedJokerDisplayCard) shown = card.Get();
  MarkJokers(*shown);
  shown->SetAsCloseDeckJockerCard();
  mCloseDeckWildJokerCard = shown;
  if (shown->State == CardState::CloseDeck) {
    shown->SetEnabled(false);
    if (mJockerPlaceHolder) GameExtensions::SetCardParent(shown, mJockerPlaceHolder.Get());
    shown->SetSmallCardSize();
    shown->SetVisibility(true);
  }
}

// The server's open-deck card (none for kNoCard) goes on the pile as play's face-up card does.
void UiTable::LayOnOpenDeck(int32_t cardId) {
  if (cardId == kNoCard) return;
  if (UiCard* card = TableCard(cardId)) {
    SnapToOpenDeck(card);
    card->FaceOpen();
    card->SetVisibility(true);
  }
}

}  // namespace PelorinGames::Rummy
