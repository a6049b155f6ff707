// The turns of a deal on the table screen: the turn and bonus timers, drawing from either deck,
// the drawn card joining the hand, discarding to the open deck, the opponents' draws and discards,
// the face-up card set by the server and the open deck shuffled into the closed deck. Taps that
// are not allowed show a short message beside the deck and send nothing; cards move only when the
// server's records arrive.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/AudioController.h"
#include "game/cards/UiCard.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/screen/ShownItem.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using Networking::SocketModelBase;
using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;

namespace {

// Each of these strings goes first in a client request, before the request record and the table
// id. A closed deck draw sends the first, an open deck draw the second and a discard the third.
constexpr const char* kDrewFromClosedReply = "p112";
constexpr const char* kAddCardReply = "p101";
constexpr const char* kDiscardReply = "p111";
// Where the refusal messages stand beside a deck.
constexpr float kDeckMessageOffsetX = 160.0f;
// A hand of 13 is waiting for a draw, and one of 14 has drawn and must discard or finish. The
// tests "more than 13" and "at least 14" below are therefore the same test.
constexpr size_t kHandBetweenTurns = 13;
constexpr size_t kHandWithDraw = 14;

// Tells whether the local player still gets the auto-drop toggle during an opponent's turn.
bool ActiveOrAway(PlayerStatus status) { return status == PlayerStatus::Active || status == PlayerStatus::Away; }

}  // namespace

// ---- shared steps ----

void UiTable::FlyCard(UiCard* card, engine::Vector3 to, float seconds, std::function<void()> done) {
  // A null card ends here without calling done, so a caller can't rely on done for work that must
  // happen.
  if (card == nullptr) return;
  engine::Transform* node = engine::Transform::Of(card->gameObject());
  // The lambdas keep the raw transform of the card's own object, so they are valid only while that
  // object lives. The card is handed to Bind with each of them.
  engine::Tween::Move(engine::Delegate<engine::Vector3()>::Bind(card, [node] { return node->position(); }),
                      engine::Delegate<void(engine::Vector3)>::Bind(card, [node](engine::Vector3 p) { node->SetPosition(p); }),
                      to, seconds)
      .OnComplete(engine::Delegate<void()>::Bind(card, [done = std::move(done)] { done(); }));
}

void UiTable::RequestFullGameStateOnce() {
  // Once the flag is set, later calls return here, so several bad records in a row lead to one
  // request.
  if (mRequestedFullGameState) return;
  mRequestedFullGameState = true;
  // Through the refresh overlay: one request outstanding, the hand blocked until the answer.
  if (mUiRefreshTable) mUiRefreshTable->OnRefreshGameClicked();
}

// Turns all three decks' highlights off. The turn and draw handlers call it first and then light
// only the decks that fit the new state, so no light is left over from the previous one.
void UiTable::DeHighlightDecks() {
  if (mClosedDeck) mClosedDeck->DeHighLightCloseDeck();
  if (mFinishDeck) mFinishDeck->DeHighLightFinishDeck();
  if (mOpenDeck) mOpenDeck->DeHighLightOpenDeck();
}

void UiTable::AutoHideTimerNotification(VantrelGames::UiItem* item, float offsetX, float offsetY,
                                        const std::string& message, int32_t /*priority*/) {
  // Without an item there is no position to place the message at, so nothing is shown. A deck
  // anchored at (100, 20) with offsets 160 and 0 puts the message at (260, 20).
  if (item == nullptr || !mSigShowSquareCardMsg) return;
  const engine::Vector2 at = item->rectTransform()->anchoredPosition();
  mSigShowSquareCardMsg->Dispatch(message, engine::Vector2{at.x + offsetX, at.y + offsetY}, mTableId);
}

// ---- turns ----

void UiTable::OnPlayerTurnBegin(const SM_PLAYER_TURN_BEGIN& record) {
  const SocketModelBase* session = Session();
  // A turn record is ignored until the connection is established, and the timers and buttons stay
  // as they were.
  if (session == nullptr || !session->_connectionEstablished) return;
  try {
    if (mOpenDeck) mOpenDeck->CanPickTheCard(record.canDrawFromOpen);
    if (mSigChangeGameState) mSigChangeGameState->Dispatch(mTableId, GameStateEnum::RUNNING);
    mIsAnimatingCards = false;
    if (mBtnUiDiscarded) mBtnUiDiscarded->SetInteractive(true);
    // Kept for the whole turn, because OnOpenDeckCardTapped checks it before sending a draw
    // request.
    mCanDrawCardFromOpen = record.canDrawFromOpen;
    // The session is read again because the handlers of the state signal have run since the first
    // read. The code below tests the new pointer for null.
    session = Session();
    // A user who has no seat here starts no timer and leaves mCurrentPlayer unchanged, but the
    // steps after this block still run.
    if (UiPlayer* player = SeatedPlayer(record.userId)) {
      mCurrentPlayer = player;
      const int64_t turnMillis = session != nullptr && session->_TableDetail ? session->_TableDetail->turnTime : 0;
      // The integer division drops part seconds before the cast, so 30500 ms becomes 30. A missing
      // table detail gives a turn time of 0.
      const float turn = float(turnMillis / 1000);
      const float left = float(record.timeLeft / 1000);
      player->OnTimerStart(turn, left);
      DeHighlightDecks();
      if (player->IsLocalPlayer()) {
        // OnFTUEStepComplete plays PickCard itself when Drop is completed during the local turn.
        // This covers a Drop step completed while someone else was playing.
        if (lastCompletedFTUESTEP == FTUEStep::Drop && mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::PickCard, Node());
        SetShown(mToggleAutoDropBtn, false);
        SetShown(mDropBtn, !mDeclaringCards && LocalStatus() == PlayerStatus::Active);
        if (mAutoDropUiDialogBox) mAutoDropUiDialogBox->Hide();
        // With 14 cards the draw is already made, so dropping is no longer offered and the finish
        // and open decks are lit as places for a card to go. With 13 the closed and open decks are
        // lit as places to draw from.
        if (mHandCards.size() > kHandBetweenTurns) {
          SetShown(mDropBtn, false);
          if (!mDeclaringCards) {
            if (mFinishDeck) mFinishDeck->HighLightFinishDeck();
            if (mOpenDeck) mOpenDeck->ForceHighlightDeck();
          }
        } else if (!mDeclaringCards) {
          if (mClosedDeck) mClosedDeck->HighLightCloseDeck();
          if (mOpenDeck) mOpenDeck->HighLightOpenDeck();
        }
        // The alert sounds only when the full turn time is left and this table is the active one.
        // A turn picked up with 12 of 30 seconds left stays silent.
        if (turn == left && session != nullptr && session->_isActiveTable)
          VantrelGames::Audio::AudioController::PlaySFX("YourTurnAlert", false, "SFX", 1.0f, 1.0f, 0.0f);
        if (mSigOnLocalPlayerTurnStart) mSigOnLocalPlayerTurnStart->Dispatch(mTableId);
      } else if (!ActiveOrAway(LocalStatus())) {
        // On an opponent's turn a player who is neither Active nor Away gets no drop control at
        // all, while the others get the auto-drop toggle in place of the drop button.
        SetShown(mToggleAutoDropBtn, false);
        SetShown(mDropBtn, false);
      } else {
        SetShown(mDropBtn, false);
        SetShown(mToggleAutoDropBtn, true);
      }
    }
    // Done for an opponent's turn too, since OnCloseDeckBtnClicked answers an early tap with a
    // message.
    if (mClosedDeck) mClosedDeck->EnableButtonTouch();
    // Completing the Avatar step plays nothing by itself in OnFTUEStepComplete, so the tour goes
    // on to Sort at the next turn begin, whoever's turn it is.
    if (lastCompletedFTUESTEP == FTUEStep::Avatar && mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::Sort, Node());
    for (const auto& card : mHandCards)
      if (card) {
        card->FaceOpen();
        card->SetHandCardSizeToNormal();
      }
    VDebug::Log(fmt::format("Sending to show best group icon on turn begin, isFirstTurn {0}", mIsFirstTurn), Mask::UI,
                Priority::Low);
    // If the record's user was not found above, this still looks at the player of the earlier
    // turn.
    if (mCurrentPlayer && mCurrentPlayer->IsLocalPlayer()) SetBestGroupButtonVisibility(false);
    else SetShown(mShowBestGroupBtn, false);
  } catch (const std::exception& e) {
    const std::string detail = session != nullptr && session->_TableDetail
                                   ? VantrelGames::ExtensionMethods::ToJson(*session->_TableDetail)
                                   : std::string("null");
    VDebug::LogException(fmt::format("OnPlayerTurnBegin: {0} _TableDetail:{1}", e.what(), detail), Priority::High);
  }
}

void UiTable::OnAddBonusTimer(const SM_PLAYER_TURN_BONUS_TIME& record) {
  const SocketModelBase* session = Session();
  if (session == nullptr || !session->_connectionEstablished) return;
  try {
    UiPlayer* player = SeatedPlayer(record.userId);
    // Unlike a turn begin, an unknown user stops everything here, before any button or highlight
    // changes.
    if (player == nullptr) return;
    mCurrentPlayer = player;
    const int64_t bonusMillis = session->_TableDetail ? session->_TableDetail->bonusTime : 0;
    // Both times are passed in seconds, and the last argument says whether the local player is
    // Active or Away.
    player->OnBonusTimerStart(float(bonusMillis / 1000), float(record.timeRemaining / 1000), ActiveOrAway(LocalStatus()));
    const bool local = player->IsLocalPlayer();
    // The drop button comes back only with exactly 13 cards, that is before the draw, and not
    // while a finish dialog exists.
    if (!mDeclaringCards && local && mHandCards.size() == kHandBetweenTurns && !mFinishDialogBox) SetShown(mDropBtn, true);
    if (!local && ActiveOrAway(LocalStatus())) SetShown(mToggleAutoDropBtn, true);
    // The highlights are set again as at a turn begin, because the bonus time may start before or
    // after the draw.
    DeHighlightDecks();
    if (local && !mDeclaringCards) {
      if (mHandCards.size() > kHandBetweenTurns) {
        if (mFinishDeck) mFinishDeck->HighLightFinishDeck();
        if (mOpenDeck) mOpenDeck->ForceHighlightDeck();
      } else {
        if (mClosedDeck) mClosedDeck->HighLightCloseDeck();
        if (mOpenDeck) mOpenDeck->HighLightOpenDeck();
      }
    }
    if (local) SetBestGroupButtonVisibility(false);
    else SetShown(mShowBestGroupBtn, false);
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("OnAddBonusTimer: ") + e.what(), Priority::High);
  }
}

void UiTable::OnPlayerFirstTurnOver(const SM_PLAYER_FIRST_TURN_OVER&) {
  // From here on a drop is priced at the middle drop score. Without a session or table detail the
  // earlier mDropPoints stays.
  mIsFirstTurn = false;
  const SocketModelBase* session = Session();
  if (session != nullptr && session->_TableDetail) mDropPoints = session->_TableDetail->midDropScore;
}

// ---- drawing ----

void UiTable::OnCloseDeckBtnClicked() {
  VantrelGames::UiItem* deck = mClosedDeck.Get();
  const PlayerStatus status = LocalStatus();
  // The order of the tests picks the message: declaring comes before waiting for the turn, and
  // that before a full hand. A player who is not Active and not on turn matches no branch, so the
  // tap does nothing.
  if (mDeclaringCards) {
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_pressDeclare");
  } else if (!IsLocalTurn() && status == PlayerStatus::Active) {
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_waitforturn");
  } else if (status == PlayerStatus::Active && mHandCards.size() >= kHandWithDraw) {
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_gameinstruction");
  } else if (IsLocalTurn()) {
    // OnFTUEStepSkipped may answer a skipped Sort by playing Drop, so Drop has to be skipped after
    // Sort, and PickCard comes last.
    if (mSigSkipFTUEStep) {
      mSigSkipFTUEStep->Dispatch(FTUEStep::Sort);
      mSigSkipFTUEStep->Dispatch(FTUEStep::Drop);
      mSigSkipFTUEStep->Dispatch(FTUEStep::PickCard);
    }
    // Noted before the request goes out, because AddCardToGameDeck starts the drawn card's flight
    // from mCurrentDeck once the server's card arrives.
    mCurrentDeck = mClosedDeck.Get();
    if (mSigClientRequest) mSigClientRequest->Dispatch(kDrewFromClosedReply, std::make_shared<CM_DRAW_FROM_CLOSED_DECK>(), mTableId);
  }
}

void UiTable::OnOpenDeckCardTapped(engine::Handle<UiCard> card) {
  if (!card) return;
  VantrelGames::UiItem* deck = mOpenDeck.Get();
  const PlayerStatus status = LocalStatus();
  // Here the turn is tested before declaring, so an Active player who taps out of turn is told to
  // wait even while declaring.
  if (!IsLocalTurn() && status == PlayerStatus::Active) {
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_waitforturn");
  } else if (status == PlayerStatus::Active && mHandCards.size() >= kHandWithDraw) {
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_gameinstruction");
  } else if (!IsLocalTurn()) {
    // Only players who are not Active get here out of turn, and they see no message.
    return;
  } else if (mCanDrawCardFromOpen && !mDeclaringCards) {
    if (mSigSkipFTUEStep) {
      mSigSkipFTUEStep->Dispatch(FTUEStep::Sort);
      mSigSkipFTUEStep->Dispatch(FTUEStep::Drop);
      mSigSkipFTUEStep->Dispatch(FTUEStep::PickCard);
    }
    // AddCardToGameDeck reads this later, as it does for a closed deck draw.
    mCurrentDeck = mOpenDeck.Get();
    auto request = std::make_shared<CM_DRAW_FROM_OPEN_DECK_NEW>();
    // The open deck request names the tapped card, while the closed deck request carries no card
    // id.
    request->cardId = card->mCardId;
    if (mSigClientRequest) mSigClientRequest->Dispatch(kAddCardReply, std::move(request), mTableId);
  } else if (mDeclaringCards) {
    // Reached on the local turn when declaring or when the open card may not be drawn. The declare
    // message wins if both are true.
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_pressDeclare");
  } else if (status == PlayerStatus::Active) {
    AutoHideTimerNotification(deck, kDeckMessageOffsetX, 0, "msg_invalidcardpickup");
  }
}

void UiTable::OnAddCardResponse(const SM_ADD_CARD& record) {
  UiCard* card = CardFromServer(record.cardId);
  if (card == nullptr || InHand(card)) {
    // Never a null or a second copy of a card in the hand.
    if (card != nullptr)
      VDebug::LogException(fmt::format("Table {0}: card {1} is in the hand already", mTableId, record.cardId),
                           Priority::High);
    // Both an unknown card and a duplicate leave the hand untouched and ask for the full state
    // instead.
    RequestFullGameStateOnce();
    return;
  }
  // The card has to be in the hand first. AddCardToGameDeck ends by calling HighLightOpenDeck, so
  // the forced highlight must come after it to be the last one applied.
  AddCardToGameDeck(card);
  if (mOpenDeck) mOpenDeck->ForceHighlightDeck();
  if (mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::Timer, Node());
}

void UiTable::AddCardToGameDeck(UiCard* card) {
  DeHighlightSelectedCards();
  card->SetHandCardSizeToNormal();
  card->SetState(CardState::GameDeck);
  card->SetVisibility(true);
  mHandCards.emplace_back(card);
  card->SetEnabled(true);
  // While there is room for another group the card starts its own. At the limit, say six groups of
  // six, it joins the last one. Calling back() needs a non-empty list, which holds as long as
  // mMaxCardGroups is above 0.
  if (int32_t(mGroupElements.size()) < mMaxCardGroups) {
    CreateNewGroup({card}, true);
  } else if (UiGroupElements* last = mGroupElements.back().Get()) {
    card->gameObject()->SetParent(last->gameObject());
    card->AttachtoHandCardParent(mCardsTransForm.Get());
    last->AddCard(card);
    ValidateGroups(true);
  }
  // One frame later the visual starts from the deck it was drawn from and flies to its slot.
  const engine::Handle<UiCard> drawn(card);
  // The deck is copied now because mCurrentDeck can change before the delayed step runs, for
  // example when a discard sets it to the open deck. Handles are captured so that the step can
  // test whether the card and the deck still exist.
  const engine::Handle<VantrelGames::UiItem> from = mCurrentDeck;
  GameExtensions::Invoke(this, engine::Time::deltaTime(), [drawn, from] {
    if (!drawn) return;
    drawn->SetVisibility(true);
    // With no deck noted, the card simply appears in its slot.
    if (from && drawn->GetCardRect())
      drawn->GetCardRect()->SetPosition(engine::Transform::Of(from->gameObject())->position());
    drawn->HighlightJokerIcon();
  });
  if (mOpenDeck) mOpenDeck->HighLightOpenDeck();
}

void UiTable::OnDrewCardFromClosedDeck(const SM_DREW_FROM_CLOSED& record) {
  DeHighlightDecks();
  UiPlayer* player = SeatedPlayer(record.userId);
  if (player == nullptr) return;  // a draw by nobody seated here
  // For the local player only the controls change here. The card itself joins the hand through
  // OnAddCardResponse.
  if (player->IsLocalPlayer()) {
    if (mFinishDeck) mFinishDeck->HighLightFinishDeck();
    if (mOpenDeck) mOpenDeck->ForceHighlightDeck();
    SetShown(mDropBtn, false);
    SetShown(mToggleAutoDropBtn, false);
    SetBestGroupButtonVisibility(true);
    // The counter is shared by both decks and is compared before it is raised, so the DragCard
    // step plays on the draw that finds it at 1. The increment stands first in the condition, so
    // draws are counted even with no signal.
    if (turnCount++ == 1 && mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::DragCard, Node());
    return;
  }
  // A face-down stand-in flies from the closed deck to the opponent.
  UiCard* standIn = nullptr;
  for (const auto& card : mTotalCards)
    if (card && !card->gameObject()->activeSelf()) {
      standIn = card.Get();
      break;
    }
  if (standIn != nullptr && mClosedDeck) {
    engine::Transform::Of(standIn->gameObject())->SetPosition(engine::Transform::Of(mClosedDeck->gameObject())->position());
    standIn->SetHandCardSizeToNormal();
    standIn->FaceClose();
    standIn->SetVisibility(true);
    const engine::Handle<UiCard> flying(standIn);
    FlyCard(standIn, engine::Transform::Of(player->gameObject())->position(), _PickupAndDiscardCardSpeed, [flying] {
      if (!flying) return;
      // Hidden before it is turned, so that its face is never seen at the opponent's seat.
      flying->SetVisibility(false);
      flying->FaceOpen();
    });
  }
  if (ActiveOrAway(LocalStatus())) SetShown(mToggleAutoDropBtn, true);
}

void UiTable::OnDrewCardFromOpen(const SM_DREW_FROM_OPEN& record) {
  DeHighlightDecks();
  UiPlayer* player = SeatedPlayer(record.userId);
  // A report for nobody seated here is dropped, as the closed deck's is.
  if (player == nullptr) return;
  if (player->IsLocalPlayer()) {
    if (mFinishDeck) mFinishDeck->HighLightFinishDeck();
    if (mOpenDeck) mOpenDeck->ForceHighlightDeck();
    SetShown(mDropBtn, false);
    SetShown(mToggleAutoDropBtn, false);
    SetBestGroupButtonVisibility(true);
    if (turnCount++ == 1 && mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::DragCard, Node());
    return;
  }
  SetShown(mDropBtn, false);
  if (LocalStatus() == PlayerStatus::Active) SetShown(mToggleAutoDropBtn, true);
  // This is the card last recorded by BecomeOpenDeckTop. The real card flies, because everyone has
  // already seen its face.
  if (UiCard* top = mUiOpenDeckCard.Get(); top != nullptr && mOpenDeck) {
    engine::Transform::Of(top->gameObject())->SetPosition(engine::Transform::Of(mOpenDeck->gameObject())->position());
    top->SetVisibility(true);
    top->SetState(CardState::Discarded);
    const engine::Handle<UiCard> flying(top);
    FlyCard(top, engine::Transform::Of(player->gameObject())->position(), _PickupAndDiscardCardSpeed, [flying] {
      if (!flying) return;
      // Reset only at the end of the flight and after hiding, so the card keeps its look on the
      // way.
      flying->SetVisibility(false);
      flying->ResetCard();
    });
  }
}

// ---- discarding ----

void UiTable::OnDiscardBtnClicked(VantrelGames::UiItem*) {
  if (mSelectedCards.empty()) return;
  // Only the first selected card is discarded. It is read before DeHighlightSelectedCards is
  // called, as that call works on the selection.
  if (mSigOnCardDiscard) mSigOnCardDiscard->Dispatch(mTableId, mSelectedCards.front());
  DeHighlightSelectedCards();
  SetShown(mDropBtn, false);
  SetShown(mToggleAutoDropBtn, false);
}

void UiTable::OnCardDiscardedToOpenDeckByUser(engine::Handle<UiCard> card) {
  if (!card) return;
  auto request = std::make_shared<CM_DISCARD_TO_OPEN_DECK>();
  // The card stays in mHandCards after this request and leaves the hand in OnDiscaredToFaceUp,
  // when the server's record arrives.
  request->cardId = card->mCardId;
  if (mSigClientRequest) mSigClientRequest->Dispatch(kDiscardReply, std::move(request), mTableId);
  // Moves the placeholder under the panel, so that it does not stay a child of a card group.
  if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
}

void UiTable::OnDiscaredToFaceUp(const SM_DISCARD_TO_FACE_UP& record) {
  mCurrentDeck = mOpenDeck.Get();
  try {
    if (mOpenDeck) mOpenDeck->CanPickTheCard(record.canDraw);
    UiPlayer* player = SeatedPlayer(record.userId);
    // The turn is ended before the card is looked up, so the player's turn finishes even if the
    // card turns out to be unknown.
    if (player != nullptr) player->OnTurnEnd(mTableId);
    UiCard* card = CardFromServer(record.cardId);
    if (card == nullptr) {
      // An unknown card matters only when it left the local hand, which would then no longer match
      // the server. For an opponent it is dropped.
      if (player != nullptr && player->IsLocalPlayer()) RequestFullGameStateOnce();
      return;
    }
    const bool local = player != nullptr && player->IsLocalPlayer();
    // An opponent's card starts its flight at that player's seat, while a local one flies from
    // where it lies.
    if (!local && player != nullptr)
      engine::Transform::Of(card->gameObject())->SetPosition(engine::Transform::Of(player->gameObject())->position());
    if (local) {
      mHandCards.erase(std::remove(mHandCards.begin(), mHandCards.end(), engine::Handle<UiCard>(card)), mHandCards.end());
      // A drag in progress is ended whichever card it holds. The placeholder and drag group steps
      // apply only if the dragged card is the discarded one.
      if (mDraggableCard) {
        if (mDraggableCard.Get() == card) {
          if (mPlaceHolder) mPlaceHolder->gameObject()->SetActive(false);
          if (mDraggableCardGroup) mDraggableCardGroup->RemoveCard(card);
          if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
        }
        mDraggableCard->SetDragEnd();
        mDraggableCard = nullptr;
        DeHighlightSelectedCards();
      } else {
        mDroppedCard = nullptr;
        DeHighlightSelectedCards();
        // With no drag in progress, the group of the last drag may still hold the card, so it is
        // taken out there too.
        if (mDraggableCardGroup) mDraggableCardGroup->RemoveCard(card);
      }
      // Covers a card that was not in the drag group, such as one discarded with the button.
      RemoveCardFromGroup(card);
    }
    // Recorded as the open deck's top before the flight, so an opponent's draw arriving meanwhile
    // finds the right card.
    BecomeOpenDeckTop(card);
    if (_Panel) {
      // The position is saved and restored around the change of parent, so the flight starts where
      // the card was.
      const engine::Vector3 at = engine::Transform::Of(card->gameObject())->position();
      card->gameObject()->SetParent(_Panel->gameObject());
      engine::Transform::Of(card->gameObject())->SetPosition(at);
    }
    // Runs once the card has left its group, so the remaining groups are checked without it.
    if (local && !mDraggableCard) ValidateGroups(true);
    if (mOpenDeck) {
      const engine::Handle<UiOpenDeck> deck = mOpenDeck;
      const engine::Handle<UiCard> flying(card);
      // The deck receives the card only when the flight ends. Both handles are tested then, as
      // either object may be gone.
      FlyCard(card, engine::Transform::Of(mOpenDeck->gameObject())->position(), _PickupAndDiscardCardSpeed, [deck, flying] {
        if (!deck || !flying) return;
        deck->AddCard(flying.Get());
        GameExtensions::SetCardParent(flying.Get(), engine::Transform::Of(deck->gameObject()));
      });
      mOpenDeck->SetSize(card);
    }
    SetShown(mDiscardBtn, false);
    SetShown(mFinishBtn, false);
    SetShown(mDropBtn, false);
    if (ActiveOrAway(LocalStatus())) SetShown(mToggleAutoDropBtn, true);
    SetBestGroupButtonVisibility(false);
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("OnDiscaredToFaceUp: ") + e.what(), Priority::High);
  }
}

void UiTable::OnSetFaceUpCard(const SM_SET_FACE_UP& record) {
  // An id of -1 means no face-up card: the open deck is reset and, if a wild joker is known, its
  // card at the closed deck is marked again.
  if (record.cardId != -1) {
    if (mOpenDeck) mOpenDeck->CanPickTheCard(record.canDraw);
    UiCard* card = CardFromServer(record.cardId);
    if (card == nullptr) return;
    if (InHand(card)) {
      // The card the server lays face up is in the local hand: the hand is out of step.
      VDebug::LogException(fmt::format("Table {0}: face-up card {1} is in the hand", mTableId, record.cardId), Priority::High);
      RequestFullGameStateOnce();
      return;
    }
    SnapToOpenDeck(card);
    return;
  }
  if (mOpenDeck) mOpenDeck->OnResetTable();
  if (mJokerCardId != -1 && mCloseDeckWildJokerCard) {
    MarkJokers(*mCloseDeckWildJokerCard);
    mCloseDeckWildJokerCard->SetAsCloseDeckJockerCard();
  }
}

void UiTable::BecomeOpenDeckTop(UiCard* card) {
  // Shared by the flying discard and the direct placement. OnDrewCardFromOpen later flies the card
  // stored here.
  mUiOpenDeckCard = card;
  card->SetState(CardState::OpenDeck);
  card->FaceOpen();
  card->DeHighlightCard();
  card->SetVisibility(true);
  card->SetEnabled(true);
}

void UiTable::SnapToOpenDeck(UiCard* card) {
  BecomeOpenDeckTop(card);
  // A card that is not in the hand matches nothing, and the hand stays as it is.
  mHandCards.erase(std::remove(mHandCards.begin(), mHandCards.end(), engine::Handle<UiCard>(card)), mHandCards.end());
  if (mOpenDeck) {
    GameExtensions::SetCardParent(card, engine::Transform::Of(mOpenDeck->gameObject()));
    // The sibling index counts among the children of the current parent, so it is set after the
    // card has moved under the deck.
    card->gameObject()->SetSiblingIndex(3);
    mOpenDeck->AddCard(card);
  }
}

void UiTable::ShuffleTheCards() {
  const SocketModelBase* session = Session();
  if (session == nullptr) return;
  const PlayerStatus status = session->_localPlayerStatus;
  // Players who are out of the deal, waiting or declaring get neither the notice nor the joker
  // refresh.
  if (status == PlayerStatus::Dropped || status == PlayerStatus::WrongShow || status == PlayerStatus::Waiting ||
      mDeclaringCards)
    return;
  VantrelGames::Notification notification;
  notification.Message = VantrelGames::Locale::Localization::Get("cards_shuffled_from_open_to_close_deck_message");
  notification.ActionType = VantrelGames::NotificationHideAction::Timer;
  notification.Priority = 1;
  notification.ShowTime = 3;
  notification.Type = 0;
  notification.Position = VantrelGames::NotificationPosition::Default;
  notification.ShowImmediately = true;
  notification.Parent = gameObject();
  if (mSigSendNotification) mSigSendNotification->Dispatch(notification, mTableId);
  // Before any deal's wild joker is known there is none to put back: the notice alone.
  if (mJokerCardId == -1) return;
  // Sets the deal's wild joker again from its stored id, then makes its card visible.
  SetJockerCard(mJokerCardId);
  if (mCloseDeckWildJokerCard) mCloseDeckWildJokerCard->SetVisibility(true);
}

}  // namespace PelorinGames::Rummy
