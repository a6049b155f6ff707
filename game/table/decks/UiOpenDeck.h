#pragma once
// The open deck: the face-up discard pile. It keeps the last `mMaxCards` discards in a queue (no
// card twice) and shows the newest on top; a card pushed out of the queue that still lies on the
// pile goes back to the closed deck. Its highlight tells the player that the top card may be drawn
// (the server's flag of the turn) or, forced, where a discard goes. Main thread only.
#include <cstdint>
#include <deque>

#include "engine/core/Object.h"
#include "framework/ui/UiItem.h"

namespace PelorinGames::Rummy {

class UiCard;

class UiOpenDeck : public VantrelGames::UiItem {
public:
  int32_t mMaxCards = 1;
  engine::Handle<engine::GameObject> mCardHighlightClose;

  // The card now on top; none before the first discard.
  UiCard* mCurrentCard() const { return mCurrent.Get(); }
  const std::deque<engine::Handle<UiCard>>& mUiOpenDeckCards() const { return mQueue; }
  bool mCanPickTheCard() const { return mCanPick; }

  // The card goes on top at the small size and joins the queue (once); the oldest queued card
  // beyond mMaxCards leaves it and, while still on the pile, returns to the closed deck.
  void AddCard(UiCard* card);
  // The card goes on top at the small size without joining the queue (a discard in flight).
  void SetSize(UiCard* card);
  // The server's word on drawing the top card; false switches the highlight off at once.
  void CanPickTheCard(bool canPick);
  // With a card on top: the highlight follows the flag.
  void HighLightOpenDeck();
  // The highlight regardless of the flag.
  void ForceHighlightDeck();
  void DeHighLightOpenDeck();
  // Every queued card still on the pile returns to the closed deck; the queue empties (the top
  // card stays as it is).
  void OnResetTable();

private:
  void Highlight(bool on);

  engine::Handle<UiCard> mCurrent;
  std::deque<engine::Handle<UiCard>> mQueue;
  bool mCanPick = true;
};

}  // namespace PelorinGames::Rummy
