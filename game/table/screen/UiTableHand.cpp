// The table screen's hand arrangement: selecting hand cards, dragging them within and between
// groups, onto the new-group icon, the open deck or the finish slot, the group and sort buttons,
// and the end-of-frame report of the arrangement (CM_ASSIGN_CARDS_TO_GROUP), which is also the
// table's record of it (mCardGroupList). The per-frame steps of the hand (the visuals in slot order,
// the drag's drop place and the hand-size guard) live here too.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/core/Time.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/localisation/Localization.h"
#include "game/cards/UiCard.h"
#include "game/popups/DialogBoxParameters.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/UiPlayer.h"
#include "game/table/decks/UiCloseDeck.h"
#include "game/table/decks/UiFinishDeck.h"
#include "game/table/decks/UiOpenDeck.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/overlays/TableOverlay.h"
#include "game/table/overlays/UiRefreshTable.h"
#include "game/table/screen/ShownItem.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::TextForm;
using VantrelGames::UiItem;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {

// The hand's size while the player holds a drawn card (13 between turns).
constexpr size_t kHandSizeWithDraw = 14;
// Shared by the finish question and the group limit notice, so both dialogs are requested with the
// same priority.
constexpr int32_t kHandDialogPriority = 5;

// The group layout a card's node sits in, or none.
UiGroupElements* GroupOf(const UiCard* card) {
  // The owner is read from the node's parent and not from the groups' lists. Once a drag has put
  // the card under _Panel this no longer finds its group, which is why OnCardDragging remembers
  // the group beforehand.
  const engine::GameObject* parent = card != nullptr ? card->gameObject()->GetParent() : nullptr;
  return parent != nullptr ? parent->GetComponent<UiGroupElements>() : nullptr;
}

// Depth is ignored, so cards and decks on different planes still compare by their place on screen:
// offsets of 3 and 4 give 5 whatever z is.
float DistanceXY(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// A missing component or transform gives the origin, which is also a possible real place. Callers
// that measure against a deck therefore test its handle first.
engine::Vector3 PositionOf(const engine::Component* component) {
  const engine::Transform* at = component != nullptr ? engine::Transform::Of(component->gameObject()) : nullptr;
  return at != nullptr ? at->position() : engine::Vector3{};
}

}  // namespace

// ---- small parts ----

bool UiTable::IsLocalTurn() const { return mCurrentPlayer && mLocalPlayer && mCurrentPlayer.Get() == mLocalPlayer.Get(); }

// Without a session the hand is not blocked; it waits only while the session reports that loading
// is active. Both selecting and starting a drag ask this.
bool UiTable::HandBlocked() const {
  const Networking::SocketModelBase* session = Session();
  if (session == nullptr || !session->_isLoadingActive) return false;
  VDebug::Log(fmt::format("Table {0}: the hand waits for the full game state", mTableId), Mask::Game, Priority::Low);
  return true;
}

// Below the limit the answer is yes at once. At the limit a wholly highlighted group also allows
// it, because grouping its cards empties it and ReportGroups then removes it. The card count test
// keeps an empty group from passing as highlighted.
bool UiTable::CanCreateNewGroup() const {
  if (int32_t(mGroupElements.size()) < mMaxCardGroups) return true;
  return std::any_of(mGroupElements.begin(), mGroupElements.end(), [](const engine::Handle<UiGroupElements>& group) {
    return group && group->TotalCardsCount() > 0 && group->IsAllCardsAreHighlighted();
  });
}

void UiTable::DeHighlightSelectedCards() {
  for (const auto& card : mSelectedCards)
    if (card) card->DeHighlightCard();
  mSelectedCards.clear();
  SetShown(mGroupBtn, false);
  SetShown(mFinishBtn, false);
  SetShown(mDiscardBtn, false);
}

// Works only while the card's node still sits under its group, so it has to run before the card is
// given a new parent. For a card being dragged, RemoveCardFromDraggableCardGroup does this from
// the remembered group.
void UiTable::RemoveCardFromGroup(UiCard* card) {
  if (UiGroupElements* group = GroupOf(card)) group->RemoveCard(card);
}

// Forgetting the group afterwards matters as much as the removal: MoveCardToItsOriginalPlace does
// nothing without it, so a card taken out here cannot be put back into a group that no longer
// lists it.
void UiTable::RemoveCardFromDraggableCardGroup(UiCard* card) {
  if (!mDraggableCardGroup) return;
  mDraggableCardGroup->RemoveCard(card);
  mDraggableCardGroup = nullptr;
}

// ---- selection ----

void UiTable::OnCardSelected(engine::Handle<UiCard> handle) {
  UiCard* card = handle.Get();
  if (card == nullptr) return;
  if (VDebug::CanLog(Mask::Game, Priority::Low))
    VDebug::Log(fmt::format("Card Selected ID {0} suit {1} shape {2} state {3} on table {4}", card->_ID,
                            GameExtensions::GetCardSuitSymbol(*card), TextForm::EnumName(card->Shape), TextForm::EnumName(card->State),
                            mTableId),
                Mask::Game, Priority::Low);
  // An open deck card is a draw and not a selection, so it is passed on before the tips are
  // cleared and before the hand's own checks.
  if (card->State == CardState::OpenDeck) {
    OnOpenDeckCardTapped(handle);
    return;
  }
  // Touching a card takes the tip's highlights away; its message stays for its time.
  ClearExpertTips(false);
  if (card->State != CardState::GameDeck || HandBlocked()) return;

  // The selection is a toggle: a second tap on the same card finds it here and takes it out, so a
  // card is not listed twice.
  const auto selected = std::find_if(mSelectedCards.begin(), mSelectedCards.end(),
                                     [card](const engine::Handle<UiCard>& c) { return c.Get() == card; });
  if (selected != mSelectedCards.end()) {
    card->DeHighlightCard();
    mSelectedCards.erase(selected);
  } else {
    card->HighlightCard();
    mSelectedCards.emplace_back(card);
  }
  SetHandButtons();
}

// The order of the two blocks counts, because the second can undo part of the first. With 14
// cards, one selected and three groups, discard and finish show and sort is hidden. With the same
// hand in a single group, discard is shown by the first block and hidden again by the second,
// leaving finish and sort.
void UiTable::SetHandButtons() {
  SetShown(mGroupBtn, mSelectedCards.size() > 1);
  if (mSelectedCards.size() == 1 && mHandCards.size() == kHandSizeWithDraw) {
    SetShown(mDiscardBtn, true);
    SetShown(mFinishBtn, true);
    if (turnCount == 1 && mSigPlayStep) mSigPlayStep->Dispatch(FTUEStep::Discard, Node());
  } else {
    SetShown(mDiscardBtn, false);
    SetShown(mFinishBtn, false);
  }
  if (mSelectedCards.size() > 1 || mGroupElements.size() != 1) {
    SetShown(mSortBtn, false);
  } else {
    SetShown(mSortBtn, true);
    SetShown(mDiscardBtn, false);
  }
}

// ---- dragging ----

void UiTable::OnCardDragging(engine::Handle<UiCard> handle) {
  UiCard* card = handle.Get();
  if (card == nullptr || HandBlocked()) return;
  VDebug::Log(fmt::format("Card drag ID {0} on table {1}", card->_ID, mTableId), Mask::Game, Priority::Low);
  ClearExpertTips(false);
  mDraggableCard = handle;
  // Group and slot are read while the node is still in its layout; after the move to _Panel below
  // neither could be found. MoveCardToItsOriginalPlace uses both to undo the drag.
  mDraggableCardGroup = GroupOf(card);
  if (UiGroupElements* group = mDraggableCardGroup.Get()) {
    mDraggableCardSiblingIndex = card->gameObject()->GetSiblingIndex();
    // A group with a single card has no other cards to reorder, so the placeholder is not shown
    // for it. Its score is hidden after the validation, since the card is about to leave the
    // layout.
    if (group->TotalCardsCount() == 1)
      group->ValidateGroup(ScoreIndicatorActive());
    else if (group->TotalCardsCount() > 1 && mPlaceHolder)
      mPlaceHolder->gameObject()->SetActive(true);
    if (group->TotalCardsCount() == 1) group->HideScore();
  }
  // Out of the group's layout (it stays in the group's list), where the pointer has it.
  if (_Panel) {
    // The position is read before the parent changes and written back after it, so the card does
    // not jump away from the pointer whatever the change of parent does to its transform.
    engine::Transform* own = engine::Transform::Of(card->gameObject());
    const engine::Vector3 at = own != nullptr ? own->position() : engine::Vector3{};
    card->gameObject()->SetParent(_Panel->gameObject());
    if (own != nullptr) own->SetPosition(at);
  }
  DeHighlightSelectedCards();
  // Asked after the selection is cleared, so the answer no longer rests on highlights that were
  // just taken off. When the icon stays hidden, OnCardDropped does not accept a drop on it.
  SetShown(mCreateNewCardGroupIcon, CanCreateNewGroup());
  SetShown(mFinishBtn, false);
  SetShown(mDiscardBtn, false);
}

// Moves the placeholder to where the dragged card would land; OnCardDropped then reads the drop
// place from the placeholder's parent and sibling index. Without a drag or a placeholder there is
// nothing to do.
void UiTable::TrackDropPlace() {
  UiCard* dragged = mDraggableCard.Get();
  if (dragged == nullptr || !mPlaceHolder) return;
  const engine::Vector3 at = PositionOf(dragged);
  // Above the closed deck the card is on its way to a deck and not to a slot, so the placeholder
  // keeps its last place.
  if (mClosedDeck && at.y > PositionOf(mClosedDeck.Get()).y) return;
  // The list is a member that is refilled on each call, so it keeps its capacity and a long drag
  // does not allocate anew each time.
  mHandCardViews.clear();
  for (const auto& card : mHandCards) mHandCardViews.push_back(card.Get());
  UiCard* nearest = GameExtensions::GetClosestCard(mHandCardViews, dragged);
  if (nearest == nullptr) return;
  // Positive when the nearest card lies to the right of the dragged one; the sign chooses the end
  // of the group below.
  const float dx = PositionOf(nearest).x - at.x;
  engine::GameObject* placeHolder = mPlaceHolder->gameObject();
  if (std::fabs(dx) < _MinThresholdDistanceofCard) {
    placeHolder->SetActive(true);
    placeHolder->SetSiblingIndex(nearest->gameObject()->GetSiblingIndex());
  }
  engine::GameObject* group = nearest->gameObject()->GetParent();
  if (group != nullptr && placeHolder->GetParent() != group) {
    placeHolder->SetParent(group);
    // Entering another group, the placeholder goes to the end the dragged card comes from: first
    // when the nearest card is to its right, otherwise last. The child count already includes the
    // placeholder, so a group of 4 cards counts 5 children and the last index is 4. This replaces
    // an index set above under the old parent.
    placeHolder->SetSiblingIndex(dx > 0 ? 0 : int(group->ChildCount()) - 1);
  }
}

// ---- dropping ----

void UiTable::OnCardDropped(engine::Handle<UiCard> handle) {
  UiCard* card = handle.Get();
  // Only the drag the table took up ends here; one it refused leaves the card in its group.
  if (card == nullptr || mDraggableCard.Get() != card) return;
  // Cleared first, so TrackDropPlace stops moving the placeholder. The remembered group stays set,
  // as the branches below still need it.
  mDraggableCard = nullptr;
  mDroppedCard = handle;
  if (mPlaceHolder) mPlaceHolder->gameObject()->SetActive(false);
  DeHighlightSelectedCards();

  // The icon must be active as well as overlapped: its rectangle exists while it is hidden, and at
  // the group limit a drop there has to count as an ordinary one.
  const bool onNewGroupIcon = mCreateNewCardGroupIcon && mNewGroupIconRect && card->GetHandCardRect() &&
                              mCreateNewCardGroupIcon->gameObject()->activeInHierarchy() &&
                              GameExtensions::RectOverlaps(*card->GetHandCardRect(), *mNewGroupIconRect);
  if (onNewGroupIcon) {
    // The card's node is under _Panel now, so the removal inside CreateNewGroup would not find its
    // old group; it has to be taken out through the remembered one.
    RemoveCardFromDraggableCardGroup(card);
    // Groups that are empty by now leave before the new one is appended, so that its id matches
    // its place. Dragging the only card out of one of six groups leaves five, and the new group
    // gets id 5.
    std::erase_if(mGroupElements, [](const engine::Handle<UiGroupElements>& group) {
      return !group || group->GetCards().empty();
    });
    CreateNewGroup({card}, true);
    PlaceHolderToPanel();
    VDebug::Log(fmt::format("Card Dropped on NewGroupIcon with ID {0} on table {1}", card->_ID, mTableId), Mask::Game,
                Priority::Low);
  } else if (!DropOnDeck(card)) {
    if (PlaceHolderGroup() == nullptr && mDraggableCardGroup) {
      // Dragged above the closed deck before the placeholder found a place: the card goes back
      // where its drag began, so that it stays in the arrangement.
      MoveCardToItsOriginalPlace(card);
    } else {
      // Removing comes before adding because the placeholder may stand in the same group the card
      // came from; in this order the card ends up listed once.
      RemoveCardFromDraggableCardGroup(card);
      MoveCardToPlaceHolder(card);
    }
    // A drop taken by a deck skips this, since it puts the card back into the hand without a new
    // arrangement to report.
    ValidateGroups(true);
  }
  PlaceHolderToPanel();
  SetShown(mCreateNewCardGroupIcon, false);
}

// True means a deck took the drop and the caller must not rearrange the card. A deck takes one
// only on the local player's turn with 14 cards in hand; otherwise the drop is handled as a move
// within the hand.
bool UiTable::DropOnDeck(UiCard* card) {
  if (mHandCards.size() != kHandSizeWithDraw || !IsLocalTurn()) return false;
  const engine::Vector3 at = PositionOf(card);
  const bool nearOpen = mOpenDeck && DistanceXY(at, PositionOf(mOpenDeck.Get())) < _MinThresholdDistanceofOpenDeckCard;
  const bool nearFinish = mFinishDeck && DistanceXY(at, PositionOf(mFinishDeck.Get())) < _MinThresholdDistanceofFinishCard;
  if (mSigSkipFTUEStep) mSigSkipFTUEStep->Dispatch(FTUEStep::Discard);
  // The open deck is tested first, so a drop within reach of both decks is a discard and asks no
  // question.
  if (nearOpen) {
    // The card waits in its place until the server moves it to the open deck: a refused discard
    // leaves the hand whole, and the report's order never reads a card outside its group.
    if (mDraggableCardGroup) MoveCardToItsOriginalPlace(card);
    if (mSigOnCardDiscard) mSigOnCardDiscard->Dispatch(mTableId, engine::Handle<UiCard>(card));
    VDebug::Log(fmt::format("Card Dropped on open deck with ID {0} on table {1}", card->_ID, mTableId), Mask::Game,
                Priority::Low);
    return true;
  }
  if (!nearFinish) return false;
  // The card returns to the hand before the question is asked, so any answer other than yes leaves
  // the hand complete. With no remembered group it goes to the placeholder's slot instead.
  if (mDraggableCardGroup)
    MoveCardToItsOriginalPlace(card);
  else
    MoveCardToPlaceHolder(card);
  // Even with no one to show the dialog the drop counts as handled, because the card is already
  // back in its place.
  if (!mSigLoadDialogBox) return true;
  const Networking::SocketModelBase* session = Session();
  auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
      Localization::Get("table_warning_finishslot"), "heading_Finish", RummyDialogBoxType::YES_NO,
      session != nullptr ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, true,
      kHandDialogPriority, RummyDialoBoxActionType::UserAction, DialogBoxStyle::Default);
  // The answer comes later, when the table or the card may be gone. The callbacks therefore hold
  // handles, and the table's is tested before use.
  const engine::Handle<UiCard> finishing(card);
  mSigLoadDialogBox->Dispatch(mTableId, parameters, nullptr,
                              engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                  this, [this, finishing](engine::Handle<UiRummyDialogBox> box) {
                                    mFinishDialogBox = box;
                                    if (!box) return;
                                    box->SetBackButton(false);
                                    const engine::Handle<UiTable> self(this);
                                    box->OnYes = [self, finishing] {
                                      if (self && self->mSigOnFinishCard)
                                        self->mSigOnFinishCard->Dispatch(finishing, self->mTableID());
                                    };
                                  }));
  return true;
}

// Null while the placeholder rests under _Panel, which callers read as no drop place having been
// found.
UiGroupElements* UiTable::PlaceHolderGroup() const {
  const engine::GameObject* parent = mPlaceHolder ? mPlaceHolder->gameObject()->GetParent() : nullptr;
  return parent != nullptr ? parent->GetComponent<UiGroupElements>() : nullptr;
}

// Can be called repeatedly: a placeholder already under _Panel is left alone. OnCardDropped relies
// on this, as several of its paths have parked it before the last call.
void UiTable::PlaceHolderToPanel() {
  if (!mPlaceHolder || !_Panel) return;
  engine::GameObject* placeHolder = mPlaceHolder->gameObject();
  if (placeHolder->GetParent() != _Panel->gameObject()) placeHolder->SetParent(_Panel->gameObject());
}

void UiTable::MoveCardToPlaceHolder(UiCard* card) {
  UiGroupElements* group = PlaceHolderGroup();
  if (group == nullptr || card == nullptr) return;
  VDebug::Log(fmt::format("Card Dropped and move other group where groupid {0} ID {1} on table {2}", group->GroupId(),
                          card->_ID, mTableId),
              Mask::Game, Priority::Low);
  if (group->IsGroupHighlighted()) group->DeHighlightGroup();
  group->gameObject()->SetActive(true);
  group->AddCard(card);
  // The slot is read while the placeholder still holds it, and the placeholder leaves only after
  // the card has taken it. With the placeholder at index 2 the card is set to 2, the placeholder
  // is pushed behind it, and its leaving does not shift the card.
  const int at = mPlaceHolder->gameObject()->GetSiblingIndex();
  card->gameObject()->SetParent(group->gameObject());
  card->gameObject()->SetSiblingIndex(at);
  // The visual is set straight onto the slot's position, so it starts from there when
  // UpdateHandOrder next updates it.
  if (card->GetCardRect() && card->GetHandCardRect()) card->GetCardRect()->SetPosition(card->GetHandCardRect()->position());
  PlaceHolderToPanel();
  if (engine::Transform* own = engine::Transform::Of(card->gameObject())) own->SetLocalScale({1, 1, 1});
}

// Puts back the node only. The card stayed in the group's list throughout the drag, so adding it
// here would list it twice. Needs the remembered group and forgets it at the end, so a second call
// does nothing.
void UiTable::MoveCardToItsOriginalPlace(UiCard* card) {
  UiGroupElements* group = mDraggableCardGroup.Get();
  if (group == nullptr || card == nullptr) return;
  VDebug::Log(fmt::format("Card Dropped and move to its original place with ID {0} on table {1}", card->_ID, mTableId),
              Mask::Game, Priority::Low);
  group->gameObject()->SetActive(true);
  // The placeholder leaves first, so that it does not shift the card's old place.
  PlaceHolderToPanel();
  card->gameObject()->SetParent(group->gameObject());
  card->gameObject()->SetSiblingIndex(mDraggableCardSiblingIndex);
  if (engine::Transform* own = engine::Transform::Of(card->gameObject())) {
    own->SetLocalPosition({0, 0, 0});
    own->SetLocalScale({1, 1, 1});
  }
  // OnCardDragging hides the score of a group with a single card, so the group is validated again
  // now that the card is back.
  if (ScoreIndicatorActive()) group->ValidateGroup(true);
  mDraggableCardGroup = nullptr;
}

// ---- groups ----

UiGroupElements* UiTable::CreateNewGroup(const std::vector<UiCard*>& cards, bool validateCards) {
  // This has to finish before any card is given its new parent, because RemoveCardFromGroup finds
  // the old group through the node's parent. Null entries pass through it without effect and are
  // skipped in the loop below. The group limit is not checked here; OnGroupBtnClicked and
  // OnCardDragging ask CanCreateNewGroup first.
  for (UiCard* card : cards) RemoveCardFromGroup(card);
  UiGroupElements* group = mUiObjectPoolGroupElement ? mUiObjectPoolGroupElement->GetLayoutElement() : nullptr;
  if (group == nullptr) {
    VDebug::LogException(fmt::format("Table {0}: no group layout for a new group", mTableId), Priority::High);
    return nullptr;
  }
  engine::Transform* into = engine::Transform::Of(group->gameObject());
  for (UiCard* card : cards) {
    if (card == nullptr) continue;
    // The layout is the new parent, which is also what lets GroupOf find this group for the card
    // from now on.
    GameExtensions::SetParent(card, into, 0);
    card->SetState(CardState::GameDeck);
    card->AttachtoHandCardParent(mCardsTransForm.Get());
    group->AddCard(card);
  }
  group->SetTableId(mTableId);
  mGroupElements.emplace_back(group);
  // The id is the index the group was appended at. Later removals do not renumber it here, and
  // ReportGroups sends the current position instead of this id.
  group->GroupId(int32_t(mGroupElements.size()) - 1);
  if (validateCards) ValidateGroups(true);
  return group;
}

void UiTable::OnGroupBtnClicked(UiItem*) {
  // Must be asked while the selection is still highlighted, since a wholly highlighted group is
  // what allows a new one at the limit.
  if (CanCreateNewGroup()) {
    std::vector<UiCard*> cards;
    cards.reserve(mSelectedCards.size());
    for (const auto& card : mSelectedCards)
      if (card) {
        card->MoveTowardsToNewGroup();
        cards.push_back(card.Get());
      }
    // Validation waits for the end of the frame, so the sort made here right after the call is
    // already in the reported order. A null result means the pool gave no layout, and there is
    // nothing to sort.
    if (UiGroupElements* group = CreateNewGroup(cards, true)) group->SortCards();
  } else if (mSigLoadDialogBox) {
    const Networking::SocketModelBase* session = Session();
    auto parameters = std::make_shared<DialogBoxWithCustomHeaderParameters>(
        Localization::Format("table_warning_maxGroupReached", {std::to_string(mMaxCardGroups)}),
        Localization::Get("maxgroup_header"), RummyDialogBoxType::OKAY,
        session != nullptr ? session->_parentTransform : engine::Handle<engine::GameObject>(), true, false,
        kHandDialogPriority, RummyDialoBoxActionType::UserAction, DialogBoxStyle::Default);
    mSigLoadDialogBox->Dispatch(mTableId, parameters, nullptr,
                                engine::Delegate<void(engine::Handle<UiRummyDialogBox>)>::Bind(
                                    this, [this](engine::Handle<UiRummyDialogBox> box) {
                                      OnMaxGroupReachedDialogBoxLoaded(box);
                                    }));
  }
  // Comes last on both paths, because the new group is built from the selection that this clears.
  DeHighlightSelectedCards();
}

void UiTable::OnMaxGroupReachedDialogBoxLoaded(engine::Handle<UiRummyDialogBox> dialog) {
  // Sent before the box is checked, so the event goes out even when the dialog failed to load.
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::MaxGroupShown, mTableId, std::nullopt);
  mGroupUiDialogBox = dialog;
  UiRummyDialogBox* box = dialog.Get();
  if (box == nullptr) return;
  box->SetButtonText(std::string(), std::string(), std::string(), "btn_Name_OK");
  // The buttons may be pressed after the table is gone, so they hold a handle and test it instead
  // of using the raw pointer.
  const engine::Handle<UiTable> self(this);
  box->OnOkay = [self] {
    if (self && self->mSigSendAnalyticsEvent)
      self->mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::MaxGroupClosed, self->mTableID(),
                                             std::string("pop up hide from on OKAY bttn click"));
  };
  box->OnClose = [self] {
    if (self && self->mSigSendAnalyticsEvent)
      self->mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::MaxGroupClosed, self->mTableID(),
                                             std::string("pop up hide from on close bttn click"));
  };
}

// ---- sorting ----

void UiTable::OnSortBtnClicked(engine::Handle<UiItem> item) {
  if (mSigSkipFTUEStep) mSigSkipFTUEStep->Dispatch(FTUEStep::Sort);
  // The placeholder is parked first, so it does not sit among the cards of a group while they are
  // sorted.
  PlaceHolderToPanel();
  std::vector<UiCard*> hand;
  hand.reserve(mHandCards.size());
  for (const auto& card : mHandCards)
    if (card) hand.push_back(card.Get());
  const CardsBySuit bySuit = GameExtensions::SplitCards(hand);
  // Validation is off for each suit and requested once below. A hand of three suits makes three
  // groups but a single report, which sees the finished arrangement.
  for (const auto& [suit, cards] : bySuit)
    if (!cards.empty()) CreateNewGroup(cards, false);
  // Printed jokers stay in the group that held them, ahead of the suits; emptied groups go back to
  // the pool as they are asked for their cards.
  for (const auto& group : mGroupElements) {
    if (!group) continue;
    // The call must stay ahead of the size test, since asking an emptied group for its cards is
    // what deactivates it. Groups of one card need no sort.
    const std::vector<UiCard*> cards = group->GetCards();
    if (cards.size() > 1) GameExtensions::SortCards(cards);
  }
  DeHighlightSelectedCards();
  SetShown(mSortBtn, false);
  // False keeps a sort from also being logged as a grouping; it has its own events below.
  ValidateGroups(false);
  if (mSigSendAnalyticsEvent) {
    // A tap sends two events, SortCards and then CardSorted with "manual"; the automatic sort has
    // no item and sends only CardSorted with "auto".
    if (item) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::SortCards, mTableId, std::nullopt);
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::CardSorted, mTableId, std::string(item ? "manual" : "auto"));
  }
}

// ---- validating and reporting ----

void UiTable::ValidateGroups(bool canSendLog) { StartTask(ValidateGroupsAtEndOfFrame(canSendLog)); }

// Waiting for the end of the frame lets changes made after the request, such as the sort in
// OnGroupBtnClicked, still enter the report.
engine::Task UiTable::ValidateGroupsAtEndOfFrame(bool canSendLog) {
  co_await engine::EndOfFrame();
  // The cards' places within their groups are the layout's: it runs first when something moved.
  engine::Canvas::ForceUpdateCanvases();
  // A failure while reporting is logged and ends here, instead of leaving the task as an
  // exception.
  try {
    ReportGroups(canSendLog);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("ValidateGroups: {0} Group elements {1}", e.what(), "False"), Priority::High);
  }
}

void UiTable::ReportGroups(bool canSendLog) {
  // A group left without cards (its drawn card discarded, say) goes back to the pool: asking it for
  // its cards deactivates it, so no empty layout stays on screen with the hint it showed before.
  std::erase_if(mGroupElements, [](const engine::Handle<UiGroupElements>& group) {
    return !group || group->GetCards().empty();
  });
  // The record is rebuilt from nothing each time, so cards that left the hand since the last
  // report do not linger in it. The group count is taken after the empty groups are gone.
  mCardGroupList.clear();
  const size_t groups = mGroupElements.size();
  if (groups > 0) {
    const bool scoreIndicator = ScoreIndicatorActive();
    for (size_t i = 0; i < groups; ++i) {
      UiGroupElements* group = mGroupElements[i].Get();
      // A lone group passes false and several pass true, so a hand that has not been split yet is
      // validated differently from an arranged one.
      if (scoreIndicator) group->ValidateGroup(groups != 1);
      // The order advances only for cards that are reported, so a card left out makes no gap: if
      // the second of three is skipped, the others get 0 and 1.
      int32_t order = 0;
      for (UiCard* card : group->GetCards()) {
        const bool inHand = std::any_of(mHandCards.begin(), mHandCards.end(),
                                        [card](const engine::Handle<UiCard>& c) { return c.Get() == card; });
        // The list already holds the earlier groups as well, so a card found in two groups is kept
        // in the first and left out of the second.
        const bool reported = std::any_of(mCardGroupList.begin(), mCardGroupList.end(),
                                          [card](const CARD_GROUP_PD& e) { return e.cardId == card->mCardId; });
        if (!inHand || reported) {
          VDebug::LogError(fmt::format("Table {0}: card {1} of group {2} is {3}; left out of the report", mTableId,
                                       card->mCardId, i, reported ? "in the hand's groups twice" : "not in the hand"),
                           Mask::Game);
          continue;
        }
        mCardGroupList.push_back(CARD_GROUP_PD{card->mCardId, int32_t(i), order++});
      }
    }
    // A mismatch, such as 13 cards in the groups of a 14 card hand, is only logged; the report
    // still goes out with the cards that were found.
    if (mCardGroupList.size() != mHandCards.size())
      VDebug::LogError(fmt::format("Table {0}: {1} of the hand's {2} cards are in its groups", mTableId,
                                   mCardGroupList.size(), mHandCards.size()),
                       Mask::Game);
    if (!mCardGroupList.empty()) {
      auto request = std::make_shared<CM_ASSIGN_CARDS_TO_GROUP>();
      request->cardGroups = mCardGroupList;
      if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), std::move(request), mTableId);
      if (canSendLog && mSigSendAnalyticsEvent)
        mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::GroupCards, mTableId, std::nullopt);
    }
    if (VDebug::CanLog(Mask::Game, Priority::Low))
      VDebug::Log(fmt::format("Grouping handcards {0} on table {1}", VantrelGames::ExtensionMethods::ToJson(mCardGroupList),
                              mTableId),
                  Mask::Game, Priority::Low);
    if (mUiScoreMenu) mUiScoreMenu->UpdateData(mGroupElements);
  }
  // Without a local player the status counts as Removed, which hides the sort button. It is also
  // hidden when there are no groups, as exactly one is required.
  const PlayerStatus status = mLocalPlayer ? mLocalPlayer->mPlayerStatus() : PlayerStatus::Removed;
  SetShown(mSortBtn, groups == 1 && (status == PlayerStatus::Active || status == PlayerStatus::Away) &&
                         !mIsAnimatingCards && mSelectedCards.size() <= 1);
}

// No data model or no start data for this table counts as the indicator being off, so callers need
// no checks of their own.
bool UiTable::ScoreIndicatorActive() const {
  if (!mGameDataModel) return false;
  const auto start = mGameDataModel->gameStartData.find(mTableId);
  return start != mGameDataModel->gameStartData.end() && start->second.isScoreIndicatorActive;
}

// ---- each frame ----

void UiTable::UpdateHandOrder() {
  // The visuals are drawn left to right in the order of their slots. The hand is short and nearly
  // in order from the last frame: an insertion sort, stable and without a buffer.
  const auto slotX = [](const engine::Handle<UiCard>& card) {
    // A card without a slot rectangle, or an empty handle, counts as x 0 and is ordered among the
    // others by that value.
    return card && card->GetHandCardRect() ? card->GetHandCardRect()->position().x : 0.0f;
  };
  // Sorts mHandCards itself. For slots at 10, 30 and 20 the third card steps back past 30 to index
  // 1, and the rotation shifts 30 up by one. The comparison is strict, so cards at equal x keep
  // their order and do not swap from frame to frame.
  for (size_t i = 1; i < mHandCards.size(); ++i) {
    const float x = slotX(mHandCards[i]);
    size_t j = i;
    while (j > 0 && slotX(mHandCards[j - 1]) > x) --j;
    if (j != i) std::rotate(mHandCards.begin() + std::ptrdiff_t(j), mHandCards.begin() + std::ptrdiff_t(i),
                            mHandCards.begin() + std::ptrdiff_t(i) + 1);
  }
  const float delta = engine::Time::deltaTime();
  for (size_t i = 0; i < mHandCards.size(); ++i) {
    UiCard* card = mHandCards[i].Get();
    if (card == nullptr) continue;
    // The sibling index is written only when it differs, so a hand already in order causes no
    // change in the hierarchy.
    if (engine::RectTransform* visual = card->GetCardRect())
      if (visual->gameObject()->GetSiblingIndex() != int(i)) visual->gameObject()->SetSiblingIndex(int(i));
    card->UpdateCardPosition(delta);
  }
}

void UiTable::GuardHandSize() {
  // The per-frame guard stops once the full state has been requested; otherwise a wrong hand would
  // ask for it again on every frame.
  if (mRequestedFullGameState) return;
  const size_t cards = mHandCards.size();
  // On the local turn 14 cards are allowed and 15 are too many. Outside it the drawn card should
  // be gone, so 13 are allowed and 14 are already wrong.
  const bool wrong = IsLocalTurn() ? cards > kHandSizeWithDraw : cards >= kHandSizeWithDraw;
  if (!wrong) return;
  const bool turnRunning = std::any_of(mActivePlayers.begin(), mActivePlayers.end(),
                                       [](const engine::Handle<UiPlayer>& p) { return p && p->IsTurnPlaying(); });
  // The count matters only while some player's turn is running; at other times the hand may have
  // an unusual size without a refresh.
  if (turnRunning) ViolatedHandCards();
}

void UiTable::ViolatedHandCards() {
  // Set before anything is dispatched, so GuardHandSize is already held off while the refresh is
  // being started.
  mRequestedFullGameState = true;
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::HandCardsCountViolation, mTableId, std::nullopt);
  if (mUiRefreshTable) mUiRefreshTable->OnRefreshGameClicked();
}

}  // namespace PelorinGames::Rummy
