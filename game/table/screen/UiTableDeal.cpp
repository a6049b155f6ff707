// The start of games and deals on the table screen: the game-start countdown's table side, the
// toss, a new game (re-seating, players of older games taken off), a new deal (face-up card, wild
// joker, dealer) and the deal of the local hand card by card from the closed deck; also a player's
// drop and the local player's status as the server reports them.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <set>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/ui/AudioController.h"
#include "game/cards/UiCard.h"
#include "game/core/GameUtilities.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/UiPlayerDiscardedCards.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiWaitingScreen.h"
#include "game/table/overlays/UiGameCountdown.h"
#include "game/table/screen/SeatViewCalls.h"
#include "game/table/screen/ShownItem.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Priority;
using VantrelGames::VDebug;

namespace {

// The card that shows a printed joker as the deal's wild-joker card (52 x 52).
constexpr int32_t kPrintedJokerFace = 2704;
// The fixed pause before the first dealt card (not the distribution delay).
constexpr float kDealStartPause = 0.1f;
// The wait between the end of the deal and the automatic sort in GenerateCardsOnTable, so the hand
// stands in dealt order for half a second first.
constexpr float kAutoSortPause = 0.5f;

// Either id makes SetJockerCard show the kPrintedJokerFace card in place of the dealt one.
bool IsPrintedJokerId(int32_t id) { return id == 52 || id == 105; }

}  // namespace

// ---- helpers the play shares ----

UiPlayer* UiTable::SeatedPlayer(int64_t userId) const {
  // Empty handles are skipped, and a user who is not in mActivePlayers gives null, so callers have
  // to test the result.
  for (const auto& player : mActivePlayers)
    if (player && player->UserId() == userId) return player.Get();
  return nullptr;
}

// Logs a failed lookup at high priority and still returns null; the log does not replace the
// caller's own null check.
UiCard* UiTable::CardFromServer(int32_t cardId) const {
  UiCard* card = TableCard(cardId);
  if (card == nullptr) VDebug::LogException("Card Not Found with ID:" + std::to_string(cardId), Priority::High);
  return card;
}

// Compares card objects, not card ids. A null argument would match an empty handle in the hand, so
// test for null first, as OnLocalPlayerInitialCards does.
bool UiTable::InHand(const UiCard* card) const {
  return std::any_of(mHandCards.begin(), mHandCards.end(), [card](const engine::Handle<UiCard>& c) { return c.Get() == card; });
}

// Cards are reset before their groups are destroyed, and both lists are cleared last because the
// loops still read them. The cards themselves stay in mTotalCards for the next deal.
void UiTable::EmptyHand() {
  for (const auto& card : mHandCards)
    if (card) card->ResetCard();
  for (const auto& group : mGroupElements)
    if (group) group->DestroyGroup();
  mGroupElements.clear();
  mHandCards.clear();
}

// False for an opponent and also for a user who is not seated, so a status for an unknown id never
// touches the local controls.
bool UiTable::IsLocalUser(int64_t userId) const {
  const UiPlayer* player = SeatedPlayer(userId);
  return player != nullptr && player->IsLocalPlayer();
}

// Without a local player view the status reads as Waiting, the same value that keeps the local
// player out of the toss in PlayTossAnim.
PlayerStatus UiTable::LocalStatus() const {
  return mLocalPlayer ? mLocalPlayer->mPlayerStatus() : PlayerStatus::Waiting;
}

// Null when there is no model or no entry for this table. The result points into the model's own
// map, so use it at once and do not keep it across a wait.
const GameStartData* UiTable::StartData() const {
  if (!mGameDataModel) return nullptr;
  const auto start = mGameDataModel->gameStartData.find(mTableId);
  return start != mGameDataModel->gameStartData.end() ? &start->second : nullptr;
}

// ---- game start and toss ----

void UiTable::OnGameStart(const SM_GAME_START& record) {
  if (SocketModelBase* session = Session()) {
    session->_isTournament = record.isTournament;
    session->_tournamentRoundNumber = record.tournamentRoundNumber;
    // The host's start data carries the full 64-bit id; the record's 32-bit one serves without it.
    const GameStartData* start = StartData();
    // A start entry whose tournamentId is 0 counts as having none, so the record's id is used then
    // too.
    session->_tournamentID = start != nullptr && start->tournamentId != 0 ? start->tournamentId : record.tournamentId;
  }
  SetShown(mClosedDeckCards, false);
  HideSwitchButton();
  // Only round 1 is reported, so later rounds of the same tournament do not count as another
  // start.
  if (record.isTournament && record.tournamentRoundNumber == 1 && mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::TournamentStarted, mTableId, std::to_string(record.tournamentId));
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::GAME_START_TIMER);
  SendPlayerJoinedTableLog();
}

void UiTable::OnTossShowMessage(const SM_SHOW_TOSS_IN_PROGRESS& record) {
  const GameStartData* start = StartData();
  // For this variant a message that comes too early is dropped whole, before the game id or state
  // changes. With a tossAnimationDelayTime of 3000, a timeLeftMs of 5000 returns here while 3000
  // or less goes on.
  if (start != nullptr && start->gameVariant == GameVariant::Deal_SnG && mSM_SPIN_AND_GO_TIMERS_CONFIG &&
      mSM_SPIN_AND_GO_TIMERS_CONFIG->tossAnimationDelayTime < record.timeLeftMs)
    return;
  if (SocketModelBase* session = Session()) session->_gameId = record.gameId;
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::TOSS_IN_PROGRESS);
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::TOSS_ANIMATION);
  // The spawn point stays hidden during the message; PlayTossAnim switches it on again when the
  // cards are to fly.
  if (_TossCardSpawnPoint) _TossCardSpawnPoint->gameObject()->SetActive(false);
  VantrelGames::Notification notification;
  notification.Message = "msg_tossinprogress";
  notification.ActionType = VantrelGames::NotificationHideAction::Timer;
  notification.Priority = 2;
  notification.ShowTime = 2;
  notification.Type = 0;
  notification.Position = VantrelGames::NotificationPosition::Default;
  notification.ShowImmediately = true;
  if (engine::Transform* parent = engine::Transform::Of(gameObject())->parent()) notification.Parent = parent->gameObject();
  // Kept so that TossDone can hide exactly this notification once the deal begins.
  mTossMsgID = notification.ID;
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);
}

void UiTable::ResetTournamnetVariables() {
  SocketModelBase* session = Session();
  if (session == nullptr) return;
  session->_prmotedPopupShown = false;
  session->_isGameTimedOut = false;
  session->_tournamentStatus = TournamentStatus::NONE;
}

// Order matters here: the table is reset first, then seated players get their new seat, game id
// and toss card, then the seats are arranged, and only after that are players without this game's
// id taken off.
void UiTable::OnBeginNewGame(const SM_BEGIN_NEW_GAME& record) {
  SocketModelBase* session = Session();
  if (session == nullptr || !session->_connectionEstablished) return;
  ResetTournamnetVariables();
  HideSwitchButton();
  session->_isSwitchOnDropEnabled = record.switchOnDropEnabled;
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::DEAL_STARTED);
  // No dealer is marked between games; SetDealer marks the new one when the deal begins.
  for (const auto& player : mActivePlayers)
    if (player) player->RemoveDealer();
  if (MiddlePanel) MiddlePanel->SetActive(false);
  SetShown(mClosedDeckCards, false);
  ResetTableData();
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(mTableId);
  // The reset and the dispatches above run other code, so the session is looked up afresh and
  // tested again before anything is written to it.
  session = Session();
  if (session == nullptr) return;
  session->_gameId = record.gameId;
  if (session->_TableDetail) session->_TableDetail->isGameInProgress = true;
  if (mOpenDeck) mOpenDeck->DeHighLightOpenDeck();
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::TOSS_IN_PROGRESS);

  // An absent list counts as empty. Nobody is given this game's id in that case, and the clean-up
  // below then removes every opponent who carries a different one.
  const std::vector<PLAYER_TOSS_CARD_SEAT_INFO_PD> toss = record.tossCardAndSeatInfo.value_or(
      std::vector<PLAYER_TOSS_CARD_SEAT_INFO_PD>{});
  for (const PLAYER_TOSS_CARD_SEAT_INFO_PD& entry : toss) {
    UiPlayer* player = SeatedPlayer(entry.playerId);
    if (player == nullptr) continue;  // only seated players take a toss card
    // The new seat has to be set before ArrangeSeats below, and the game id before the clean-up
    // loop, which compares it with the session's.
    player->SetNewSeatID(entry.newSeatId);
    player->SetGameID(record.gameId);
    player->TossCardID = entry.tossCard;
    AddToHistory(player);
  }
  ArrangeSeats();

  const GameStartData* start = StartData();
  if (start != nullptr && start->gameVariant == GameVariant::Deal_SnG && mSM_SPIN_AND_GO_TIMERS_CONFIG) {
    const auto& config = *mSM_SPIN_AND_GO_TIMERS_CONFIG;
    // Each time is divided by 1000 before adding, so 3000, 2000 and 1000 give a wait of 6.
    const float wait = float(config.spinnerTime / 1000 + config.prizeUpdateTime / 1000 + config.resultTime / 1000);
    // The toss list is captured by value because this method has returned by the time the call
    // runs. Only the animation waits; the clean-up below happens at once.
    GameExtensions::Invoke(this, wait, [this, toss] { PlayTossAnim(toss); });
  } else {
    PlayTossAnim(toss);
  }
  for (const auto& player : mActivePlayers)
    if (player) player->SetGameInProgress();

  mDeclaringCards = false;
  // Players who got no toss card in this game are of an older game: the local view is reset, an
  // opponent leaves the table.
  std::vector<engine::Handle<UiPlayer>> kept;
  // Players to keep are gathered in a second list that replaces mActivePlayers after the loop, so
  // nothing is erased here from the list being walked.
  for (const auto& player : mActivePlayers) {
    if (!player) continue;
    if (player->mGameId == session->_gameId) {
      kept.push_back(player);
      continue;
    }
    // The local view has to stay in mActivePlayers even without a toss card, since SeatedPlayer
    // and IsLocalUser find the local player through that list.
    if (player->IsLocalPlayer()) {
      player->ResetData();
      kept.push_back(player);
    } else {
      player->RemoveFromTable();
    }
  }
  mActivePlayers = std::move(kept);
  ChangeAutoDropToggleButton(false);
  mIsFirstTurn = true;
  mIsCardInFinishSlot = false;
  SetBestGroupButtonVisibility(false);
}

// Flies a copy of each player's toss card from the spawn point to the seat, one seat after
// another. The table's own cards are only read, so they remain available for the deal.
void UiTable::PlayTossAnim(const std::vector<PLAYER_TOSS_CARD_SEAT_INFO_PD>& tossCards) {
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::TOSS_ANIMATION);
  // The winner is the largest tossCard number in the record: 12, 40 and 33 give 40. With an empty
  // list it stays -1, which no looked-up card id equals because negative ids are not looked up.
  int32_t highest = -1;
  for (const auto& entry : tossCards) highest = std::max(highest, entry.tossCard);
  if (_TossCardSpawnPoint) _TossCardSpawnPoint->gameObject()->SetActive(true);

  // The order of this list sets the order of flight: opponents first, the local player last, and
  // the local player only if visible and not Waiting.
  std::vector<UiPlayer*> players;
  if (mTransUiOpponentPlayersRef)
    for (UiPlayer* seat : mTransUiOpponentPlayersRef->gameObject()->GetComponentsInChildren<UiPlayer>(false))
      if (seat != mLocalPlayer.Get()) players.push_back(seat);
  if (mLocalPlayer && mLocalPlayer->gameObject()->activeInHierarchy() &&
      mLocalPlayer->mPlayerStatus() != PlayerStatus::Waiting)
    players.push_back(mLocalPlayer.Get());

  for (size_t i = 0; i < players.size(); ++i) {
    UiPlayer* player = players[i];
    // The delay follows the position in the list, so a skipped player still leaves a gap. With a
    // step of 0.25 the third player's card starts after 0.5.
    const float delay = float(i) * _TossDelayStep;
    UiCard* source = player->TossCardID >= 0 ? TableCard(player->TossCardID) : nullptr;
    if (source == nullptr) continue;  // an unknown toss card is logged and skipped
    player->OnTossStarts();
    if (player->IsLocalPlayer() && mSigSendAnalyticsEvent)
      mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::TossCard, mTableId,
                                       GameExtensions::GetCardLetter(*source) +
                                           GameExtensions::GetCardSuitSymbolUniCode(*source));
    if (source->mCardId == highest && player->IsLocalPlayer() && mSigSendAnalyticsEvent)
      mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::TossCardWinner, mTableId, std::nullopt);
    // Checked after the toss start and the analytics, so those still happen when there is no spawn
    // point to animate from.
    if (!_TossCardSpawnPoint) continue;
    engine::GameObject* copyNode = engine::CopyObject(*source->gameObject(), _TossCardSpawnPoint->gameObject());
    if (copyNode == nullptr) continue;
    copyNode->SetName(source->gameObject()->GetName());
    UiCard* copy = copyNode->GetComponent<UiCard>();
    engine::Transform::Of(copyNode)->SetPosition(_TossCardSpawnPoint->position());
    if (copy != nullptr) {
      copy->SetSmallCardSize();
      copy->SetDataWhenTossing(source->Shape, source->Sequence);
      // A later start gets a smaller value: 3.5 for the first card, 3.0 for one delayed by 0.5.
      // Start delay and destroy delay thus add up to 3.5 for every copy.
      copy->mTossCardDestroyDelay = 3.5f - delay;
      if (source->mCardId == highest) copy->SetAsHighestCard();
    }
    copyNode->SetActive(true);
    const engine::Vector3 to = player->TossCardPos();
    // The copy is held by a handle since it may be destroyed before the delay ends. The target
    // position is read now, so a seat that moves later does not change the flight.
    GameExtensions::Invoke(this, delay, [this, copyNode = engine::Handle<engine::GameObject>(copyNode), to] {
      if (copyNode) FlyCard(copyNode->GetComponent<UiCard>(), to, _PickupAndDiscardCardSpeed, [] {});
    });
  }
  // The fade starts half a second after the last player's full step: four players at 0.25 give
  // 1.5.
  const float fade = players.empty() ? 0.5f : float(players.size()) * _TossDelayStep + 0.5f;
  // The fade is played on the spawn point's first child only, again through a handle because that
  // child may be gone when the time is up.
  if (_TossCardSpawnPoint && _TossCardSpawnPoint->gameObject()->ChildCount() > 0) {
    engine::Handle<engine::GameObject> first(_TossCardSpawnPoint->gameObject()->GetChild(0));
    GameExtensions::Invoke(this, fade, [first] {
      if (!first) return;
      if (auto* animator = first->GetComponent<engine::Animator>()) animator->Play("fadeout");
    });
  }
}

// Called at the start of the hand deal, this moves the table from the toss to TOSS_COMPLETED;
// GenerateCardsOnTable later sets RUNNING.
void UiTable::TossDone() {
  if (mTossMsgID && mSigHideNotification) mSigHideNotification->Dispatch(*mTossMsgID, mTableId);
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::TOSS_COMPLETED);
}

// ---- a new deal ----

void UiTable::OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) {
  mIsCardInFinishSlot = false;
  // Any failure below ends up in one log entry with the table's state and the record. Steps done
  // before the failure are not undone.
  try {
    ResetTournamnetVariables();
    SocketModelBase* session = Session();
    // After a new game the state is still TOSS_IN_PROGRESS and must stay so until TossDone; only a
    // further deal of the same game goes to DEAL_STARTED here.
    if (session != nullptr && session->_GameStateEnum != GameStateEnum::TOSS_IN_PROGRESS && mSigChangeGameState)
      mSigChangeGameState->Dispatch(mTableId, GameStateEnum::DEAL_STARTED);
    SetShown(mClosedDeckCards, false);
    if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(mTableId);
    session = Session();
    if (session == nullptr) throw std::runtime_error("the table has no session");
    if (session->_TableDetail) session->_TableDetail->isGameInProgress = true;
    mExposeData.RefreshedCount = 0;
    session->_HandId = record.handId;
    if (session->_TableDetail) mDropPoints = session->_TableDetail->firstDropScore;
    if (mOpenDeck) mOpenDeck->CanPickTheCard(record.canDrawFaceUp);

    // An unknown face card stops the set-up at this point, before the wild joker, the dealer and
    // the seats are touched.
    UiCard* face = TableCard(record.faceCard);
    if (face == nullptr)
      throw std::runtime_error(fmt::format("Failed to find card from deck: {0}, data: {1}", record.faceCard,
                                           VantrelGames::ExtensionMethods::ToJson(record)));
    if (mOpenDeck && mClosedDeck) {
      face->gameObject()->SetParent(mOpenDeck->gameObject());
      // The card already belongs to the open deck but is placed on the closed deck, so the flight
      // below looks like a card turned over from there.
      engine::Transform::Of(face->gameObject())->SetPosition(engine::Transform::Of(mClosedDeck->gameObject())->position());
      face->SetState(CardState::OpenDeck);
      mUiOpenDeckCard = face;
      face->SetVisibility(true);
      // The arrival callback runs after this method has returned, so it holds handles and does
      // nothing if the deck or the card has gone by then.
      const engine::Handle<UiOpenDeck> deck = mOpenDeck;
      const engine::Handle<UiCard> card(face);
      FlyCard(face, engine::Transform::Of(mOpenDeck->gameObject())->position(), _PickupAndDiscardCardSpeed, [deck, card] {
        if (deck && card) GameExtensions::SetCardParent(card.Get(), engine::Transform::Of(deck->gameObject()));
      });
      // The open deck counts the card at once, without waiting for the flight to end.
      mOpenDeck->AddCard(face);
    }
    // Has to come before the hand is dealt, as GenerateCardsOnTable reveals the card that is
    // stored here.
    SetJockerCard(record.joker);
    mDeclaringCards = false;
    if (mUiScoreMenu) mUiScoreMenu->Reset();
    if (MiddlePanel) MiddlePanel->SetActive(true);
    for (const auto& player : mActivePlayers)
      if (player) player->SetGameInProgress();
    ArrangeSeats();
    SetDealer(record.dealerPlayerId);
    for (const auto& card : mTotalCards)
      if (card) card->SetEnabled(true);
    SetShown(mClosedDeckCards, false);
    ChangeAutoDropToggleButton(false);
    if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::DEAL_ANIMATION);
    mIsFirstTurn = true;
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("{0}, Object state: {1}, data: {2}", e.what(), ObjectState(),
                                     VantrelGames::ExtensionMethods::ToJson(record)),
                         Priority::High);
  }
}

// The mark is removed from everyone else in the same pass, so at most the given user holds it; an
// unknown id leaves no dealer at all.
void UiTable::SetDealer(int64_t userId) {
  for (const auto& player : mActivePlayers) {
    if (!player) continue;
    if (player->UserId() == userId)
      player->SetDealer();
    else
      player->RemoveDealer();
  }
}

// Marks every card of the wild rank in all suits, plus the printed jokers, which are wild in every
// deal.
void UiTable::MarkJokers(const UiCard& shown) {
  // A shown 7 makes all sevens wild. A printed joker has no rank to pass on, so the aces become
  // wild instead.
  const CardSequence wild = shown.Sequence == CardSequence::Joker ? CardSequence::Ace : shown.Sequence;
  for (const auto& card : mTotalCards)
    if (card && (card->Sequence == wild || card->Sequence == CardSequence::Joker)) card->SetAsJockerCard();
}

void UiTable::SetJockerCard(int32_t jokerCardId) {
  mJokerCardId = jokerCardId;
  // mJokerCardId keeps the server's id while the display may use another card: 52 and 105 both
  // show card 2704, any other id shows itself.
  const int32_t shownId = IsPrintedJokerId(jokerCardId) ? kPrintedJokerFace : jokerCardId;
  UiCard* shown = nullptr;
  for (const auto& card : mTotalCards)
    if (card && card->mCardId == shownId) shown = card.Get();
  if (shown == nullptr) {
    VDebug::LogException(fmt::format("Table {0}: no wild-joker card with id {1}", mTableId, jokerCardId), Priority::High);
    return;
  }
  shown->SetEnabled(false);
  // Hidden through the deal; GenerateCardsOnTable makes it visible once the last card is out.
  shown->SetVisibility(false);
  if (mJockerPlaceHolder) GameExtensions::SetCardParent(shown, mJockerPlaceHolder.Get());
  shown->SetSmallCardSize();
  mCloseDeckWildJokerCard = shown;
  MarkJokers(*shown);
  // Comes after MarkJokers, which goes over the shown card as well.
  shown->SetAsCloseDeckJockerCard();
}

// ---- the local hand ----

void UiTable::OnLocalPlayerInitialCards(const SM_PLAYER_HAND_CARDS& record) {
  const SocketModelBase* session = Session();
  if (session == nullptr || !session->_connectionEstablished) return;
  // A dealt hand is thirteen distinct cards of this table, none already in the hand; anything else
  // is refused whole and the full state asked for.
  const std::vector<int32_t> ids = record.handCards.value_or(std::vector<int32_t>{});
  std::set<int32_t> distinct;
  bool sound = ids.size() == 13;
  // Stops at the first bad id. A wrong count fails before any lookup, and a repeated id fails
  // because the set refuses its second insertion. Nothing in the hand has changed yet, so a
  // refusal leaves the table as it was.
  for (int32_t id : ids) {
    if (!sound) break;
    UiCard* card = TableCard(id);
    sound = card != nullptr && distinct.insert(id).second && !InHand(card);
  }
  if (!sound) {
    VDebug::LogException(fmt::format("Table {0}: the dealt hand is not 13 distinct cards of the table: {1}", mTableId,
                                     VantrelGames::ExtensionMethods::ToJson(record)),
                         Priority::High);
    RequestFullGameStateOnce();
    return;
  }
  if (_TossCardSpawnPoint) _TossCardSpawnPoint->gameObject()->SetActive(false);
  if (MiddlePanel) MiddlePanel->SetActive(true);
  // The dealing goes on over many frames, so the hand is not complete when this method returns.
  StartTask(GenerateCardsOnTable(ids));
}

// The ids are taken by value because the caller's list is gone once the task is suspended. All
// cards join the hand and one group first, with their visuals hidden; the visuals are then
// revealed one by one from the closed deck.
engine::Task UiTable::GenerateCardsOnTable(std::vector<int32_t> handCards) {
  // Stays true across all the waits below and is cleared only when the last card has been
  // revealed.
  mIsAnimatingCards = true;
  TossDone();
  co_await engine::WaitSeconds(kDealStartPause);
  std::vector<UiCard*> hand;
  for (int32_t id : handCards) {
    UiCard* card = TableCard(id);
    if (card == nullptr) continue;
    card->SetVisibility(true);
    // Only the visual is switched off; the card object already takes its place in the group.
    if (card->GetCardRect()) card->GetCardRect()->gameObject()->SetActive(false);
    card->SetState(CardState::GameDeck);
    // Cards cannot be used during the deal; they are enabled together after the reveal loop.
    card->SetEnabled(false);
    mHandCards.emplace_back(card);
    hand.push_back(card);
  }
  CreateNewGroup(hand, true);
  for (UiCard* card : hand) card->SetHandCardSizeToNormal();
  co_await engine::EndOfFrame();

  const SocketModelBase* session = Session();
  // Read once and used for both starting and stopping the sound, so a switch to another table
  // during the deal cannot leave it playing.
  const bool shown = session != nullptr && session->_isActiveTable;
  if (shown) VantrelGames::Audio::AudioController::PlaySFX("DealAnim", false, "SFX", 1.0f, 1.0f, 0.0f);
  const engine::Vector3 deck =
      mClosedDeck ? engine::Transform::Of(mClosedDeck->gameObject())->position() : engine::Vector3{0, 0, 0};
  // The loop walks a copy because it suspends after each card, and the hand may be emptied or
  // changed meanwhile. Cards destroyed in between show up as empty handles and are skipped without
  // a wait.
  for (const auto& card : std::vector<engine::Handle<UiCard>>(mHandCards)) {
    if (!card) continue;
    if (engine::RectTransform* visual = card->GetCardRect()) {
      visual->gameObject()->SetActive(true);
      visual->SetPosition(deck);
    }
    // The wait also follows the last card, so thirteen cards at a delay of 0.1 take 1.3 seconds
    // before play opens.
    co_await engine::WaitSeconds(_CardDistributionDelay);
  }

  // From here the table opens for play: the cards are enabled first, then the RUNNING state is
  // sent out, then the closed deck accepts touches.
  mIsAnimatingCards = false;
  for (const auto& card : mHandCards)
    if (card) card->SetEnabled(true);
  if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::RUNNING);
  if (mSigChangeGameLogGameState) mSigChangeGameLogGameState->Dispatch(mTableId, GameLogGameStates::GAME_IN_PROGRESS);
  if (shown) VantrelGames::Audio::AudioController::Stop(std::string("DealAnim"));
  if (mCloseDeckWildJokerCard) mCloseDeckWildJokerCard->SetVisibility(true);
  if (mClosedDeck) mClosedDeck->EnableButtonTouch();
  if (mUiScoreMenu) mUiScoreMenu->UpdateData(mGroupElements);
  if (mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::Avatar, Node());

  // The sort button appears in both cases; with the setting on, the hand is also sorted once
  // without a tap.
  if (!GameUtilities::SortCards()) {
    SetShown(mSortBtn, true);
  } else {
    co_await engine::WaitSeconds(kAutoSortPause);
    SetShown(mSortBtn, true);
    // The empty handle stands in for the clicked item, as no button was pressed.
    OnSortBtnClicked(engine::Handle<VantrelGames::UiItem>());
    for (const auto& card : mHandCards)
      if (card) card->AttachtoHandCardParent(mCardsTransForm.Get());
  }
  for (const auto& player : mActivePlayers)
    if (player) player->RefreshPlayerOnlineStatusIcon();
}

void UiTable::OnNextGameBegins(const SM_NEXT_HAND_TIMER_BEGIN&) {
  mDeclaringCards = false;
  SetShown(mClosedDeckCards, false);
}

// ---- drops and the local status ----

void UiTable::OnPlayerDropped(const SM_PLAYER_DROPPED& record) {
  try {
    if (IsLocalUser(record.userId)) {
      if (mResumeGameUiDialogBox) mResumeGameUiDialogBox->Hide();
      mDraggableCard = nullptr;
      SetShown(mCreateNewCardGroupIcon, false);
      SetShown(mToggleAutoDropBtn, false);
      SetShown(mDropBtn, false);
      // The placeholder is moved out to the panel before the groups may be destroyed by EmptyHand
      // below.
      if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
      // The hand is touched only when both overlays exist and neither is showing; during a
      // countdown or waiting screen it is left alone.
      const bool overlaysIdle = mUiGameCountdown && mUiWaitingScreen && !mUiGameCountdown->gameObject()->activeSelf() &&
                                !mUiWaitingScreen->gameObject()->activeSelf();
      if (overlaysIdle) {
        const SocketModelBase* session = Session();
        const bool running = session != nullptr && session->_GameStateEnum == GameStateEnum::RUNNING;
        // With three or more players listed in a running game the others play on, so the cards
        // close with an animation and a notice. With two players, or outside RUNNING, the hand is
        // simply emptied.
        if (mActivePlayers.size() > 2 && running) {
          AnimateCardsClosing();
          const GameStartData* start = StartData();
          // The session needs no test of its own here, since running is true only when there is
          // one.
          const bool pointsTournament = session->_isTournament && start != nullptr && start->gameVariant == GameVariant::Points;
          if (!pointsTournament) DisplayNotification("msg_fordroppedplayer", 2);
        } else {
          EmptyHand();
        }
      }
      SetShown(mSortBtn, false);
      SetShown(mGroupBtn, false);
    }
    ArrangeSeats();
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("OnPlayerDropped: {0}", e.what()), Priority::High);
  }
}

void UiTable::OnUpdatePlayerStatus(const SM_UPDATE_PLAYER_STATUS& record) {
  if (!IsLocalUser(record.userId)) return;
  if (SocketModelBase* session = Session()) session->isPlayerAway = record.isPlayerAway;
  ChangeAutoDropToggleButton(false);
  // The branches are exclusive and their order counts. A drop caused by a bad declare does not
  // take the first one, so the hand is not cleared here; if dropOnTurnSelected is set as well,
  // that branch wins over the last.
  if (record.dropped && !record.isDroppedOnBadDeclare) {
    // A drop reported through the status is turned into a drop record, so both messages clear the
    // table by the same path.
    SM_PLAYER_DROPPED dropped;
    dropped.userId = record.userId;
    dropped.tableID = mTableId;
    OnPlayerDropped(dropped);
  } else if (record.dropOnTurnSelected) {
    // A drop chosen in advance is not applied while the player is declaring.
    if (!mDeclaringCards) AutoDropYes();
  } else if (record.isDroppedOnBadDeclare) {
    SetShown(mToggleAutoDropBtn, false);
  }
}

}  // namespace PelorinGames::Rummy
