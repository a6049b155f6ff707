/*
 * Tracks the top card separately from the queue of recent discards, so a card can be shown on top
 * before it is queued.
 */
#include "game/table/decks/UiOpenDeck.h"

#include <algorithm>

#include "game/cards/UiCard.h"

namespace PelorinGames::Rummy {

void UiOpenDeck::AddCard(UiCard* card) {
  if (card == nullptr) return;
  SetSize(card);
  // A card queued already becomes the top card again but keeps its old place in the queue.
  if (std::any_of(mQueue.begin(), mQueue.end(), [card](const engine::Handle<UiCard>& c) { return c.Get() == card; }))
    return;
  mQueue.emplace_back(card);
  // With mMaxCards at 1, the second discard makes the size 2 and pushes out the first.
  if (int32_t(mQueue.size()) <= mMaxCards) return;
  UiCard* oldest = mQueue.front().Get();
  mQueue.pop_front();
  // A card that has left the pile has another state and must not be reset.
  if (oldest && oldest->State == CardState::OpenDeck) oldest->ResetCard();
}

void UiOpenDeck::SetSize(UiCard* card) {
  if (card == nullptr) return;
  mCurrent = card;
  card->SetSmallCardSize();
}

void UiOpenDeck::CanPickTheCard(bool canPick) {
  mCanPick = canPick;
  if (!canPick) Highlight(false);
}

void UiOpenDeck::HighLightOpenDeck() {
  if (!mCurrent) return;
  Highlight(mCanPick);
}

void UiOpenDeck::ForceHighlightDeck() { Highlight(true); }

void UiOpenDeck::DeHighLightOpenDeck() { Highlight(false); }

void UiOpenDeck::OnResetTable() {
  for (const engine::Handle<UiCard>& queued : mQueue)
    if (queued && queued->State == CardState::OpenDeck) queued->ResetCard();
  mQueue.clear();
}

void UiOpenDeck::Highlight(bool on) {
  if (mCardHighlightClose) mCardHighlightClose->SetActive(on);
}

}  // namespace PelorinGames::Rummy
