// The hand's groups as the deal, the draw, the discard and the finish change them: a new group of
// given cards, a card taken out of its group, the selection cleared, the automatic sort by suit,
// and the arrangement validated and reported to the server at the end of the frame (after the
// layout pass, so that left-to-right order is the order on screen).
#include <fmt/format.h>

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "game/cards/UiCard.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/table/GameExtensions.h"
#include "game/table/hand/UiGroupElements.h"
#include "game/table/hand/UiObjectPoolGroupElement.h"
#include "game/table/screen/UiTable.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Priority;
using VantrelGames::VDebug;

// Each live group is asked to drop the card, so the caller need not know which one holds it.
void UiTable::RemoveCardFromGroup(UiCard* card) {
  for (const auto& group : mGroupElements)
    if (group) group->RemoveCard(card);
}

// The cards leave their old groups before the pool is asked for a layout, so that no card is
// listed in two groups at once. Returns null when there is no pool or it gives no layout.
UiGroupElements* UiTable::CreateNewGroup(const std::vector<UiCard*>& cards, bool validateCards) {
  for (UiCard* card : cards) RemoveCardFromGroup(card);
  UiGroupElements* group = mUiObjectPoolGroupElement ? mUiObjectPoolGroupElement->GetLayoutElement() : nullptr;
  if (group == nullptr) {
    VDebug::LogException(fmt::format("Table {0}: no group layout for the hand", mTableId), Priority::High);
    return nullptr;
  }
  for (UiCard* card : cards) {
    if (card == nullptr) continue;
    card->gameObject()->SetParent(group->gameObject());
    card->SetState(CardState::GameDeck);
    card->AttachtoHandCardParent(mCardsTransForm.Get());
    group->AddCard(card);
  }
  group->SetTableId(mTableId);
  mGroupElements.emplace_back(group);
  // The id is the group's index in mGroupElements, so the append has to come first: a third group
  // makes the size 3 and gets id 2.
  group->GroupId(int32_t(mGroupElements.size()) - 1);
  if (validateCards) ValidateGroups(true);
  return group;
}

// At the limit a new group is still allowed when some group is wholly highlighted: its cards would
// all move to the new group, and the emptied one is dropped at the end of the frame. With a limit
// of 6, five groups pass at once, while six need such a group.
bool UiTable::CanCreateNewGroup() const {
  if (int32_t(mGroupElements.size()) < mMaxCardGroups) return true;
  for (const auto& group : mGroupElements)
    if (group && group->IsAllCardsAreHighlighted()) return true;
  return false;
}

// The highlights go before the list is cleared, because the list is what tells which cards carry
// one. The three buttons act on the selection and are hidden with it.
void UiTable::DeHighlightSelectedCards() {
  for (const auto& card : mSelectedCards)
    if (card) card->DeHighlightCard();
  mSelectedCards.clear();
  if (mGroupBtn) mGroupBtn->SetVisibility(false);
  if (mFinishBtn) mFinishBtn->SetVisibility(false);
  if (mDiscardBtn) mDiscardBtn->SetVisibility(false);
}

// An empty item stands for the automatic sort, a set one for a tap on the button; only the
// analytics at the end differ.
void UiTable::OnSortBtnClicked(engine::Handle<VantrelGames::UiItem> item) {
  if (mSigSkipFTUEStep) mSigSkipFTUEStep->Dispatch(FTUEStep::Sort);
  if (mPlaceHolder && _Panel) mPlaceHolder->gameObject()->SetParent(_Panel->gameObject());
  std::vector<UiCard*> hand;
  for (const auto& card : mHandCards)
    if (card) hand.push_back(card.Get());
  const CardsBySuit suits = GameExtensions::SplitCards(hand);
  // Validation is held back for each suit and asked for once below, so a sort into four suits
  // starts one report instead of four.
  for (const auto& [shape, suit] : suits)
    if (!suit.empty()) CreateNewGroup(suit, false);
  for (const auto& group : mGroupElements)
    if (group && group->TotalCardsCount() > 1) GameExtensions::SortCards(group->GetCards());
  DeHighlightSelectedCards();
  if (mSortBtn) mSortBtn->SetVisibility(false);
  ValidateGroups(false);
  if (mSigSendAnalyticsEvent) {
    if (item) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::SortCards, mTableId, std::nullopt);
    mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::CardSorted, mTableId, std::string(item ? "manual" : "auto"));
  }
}

void UiTable::ValidateGroups(bool canSendLog) { StartTask(ReportArrangementAtEndOfFrame(canSendLog)); }

engine::Task UiTable::ReportArrangementAtEndOfFrame(bool canSendLog) {
  co_await engine::EndOfFrame();
  try {
    // Empty groups go before the numbering, so the positions reported below run from 0 without
    // gaps.
    std::erase_if(mGroupElements, [](const engine::Handle<UiGroupElements>& g) {
      if (!g) return true;
      if (g->TotalCardsCount() > 0) return false;
      g->DestroyGroup();
      return true;
    });
    mCardGroupList.clear();
    const GameStartData* start = StartData();
    const bool indicator = start != nullptr && start->isScoreIndicatorActive;
    const size_t n = mGroupElements.size();
    for (size_t i = 0; i < n; ++i) {
      UiGroupElements* group = mGroupElements[i].Get();
      if (indicator) group->ValidateGroup(n != 1);
      // The order restarts in each group: cards 7 and 9 in the first group and 4 in the second
      // give (7, 0, 0), (9, 0, 1) and (4, 1, 0).
      int32_t order = 0;
      for (UiCard* card : group->GetCards()) mCardGroupList.push_back(CARD_GROUP_PD{card->mCardId, int32_t(i), order++});
    }
    if (!mCardGroupList.empty()) {
      auto report = std::make_shared<CM_ASSIGN_CARDS_TO_GROUP>();
      report->cardGroups = mCardGroupList;
      if (mSigClientRequest) mSigClientRequest->Dispatch(std::string(), std::move(report), mTableId);
      if (canSendLog && mSigSendAnalyticsEvent)
        mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::GroupCards, mTableId, std::nullopt);
    }
    if (VDebug::CanLog(Mask::Game, Priority::Low))
      VDebug::Log(fmt::format("Grouping handcards {0} on table {1}", VantrelGames::ExtensionMethods::ToJson(mCardGroupList),
                              mTableId),
                  Mask::Game, Priority::Low);
    const PlayerStatus status = LocalStatus();
    // The sort is offered only while the hand is still one group, so it stays hidden once the
    // cards have been split into suits.
    const bool sortable = mGroupElements.size() == 1 &&
                          (status == PlayerStatus::Active || status == PlayerStatus::Away) && !mIsAnimatingCards &&
                          mSelectedCards.size() <= 1;
    if (mSortBtn) mSortBtn->SetVisibility(sortable);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("ValidateGroups: {0} Group elements {1}", e.what(), mGroupElements.empty()),
                         Priority::High);
  }
}

}  // namespace PelorinGames::Rummy
