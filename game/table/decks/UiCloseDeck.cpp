/*
 * Turns a tap on the pile's button into a signal carrying the table id, and lets callers switch
 * the button and the highlight. The id starts at 0, so it has to be set before the first tap. The
 * click handler lives from OnCreate to OnDestroy.
 */
#include "game/table/decks/UiCloseDeck.h"

namespace PelorinGames::Rummy {

void UiCloseDeck::OnCreate() {
  UiItem::OnCreate();
  if (mBtnClosedDeck) mBtnClosedDeck->onClick.Add(engine::Delegate<void()>(this, &UiCloseDeck::OnCloseDeckBtnClicked));
}

void UiCloseDeck::OnDestroy() {
  if (mBtnClosedDeck) mBtnClosedDeck->onClick.Remove(engine::Delegate<void()>(this, &UiCloseDeck::OnCloseDeckBtnClicked));
  UiItem::OnDestroy();
}

void UiCloseDeck::HighLightCloseDeck() {
  if (mCardHighlightClose) mCardHighlightClose->SetActive(true);
}

void UiCloseDeck::DeHighLightCloseDeck() {
  if (mCardHighlightClose) mCardHighlightClose->SetActive(false);
}

void UiCloseDeck::EnableButtonTouch() {
  if (mBtnClosedDeck) mBtnClosedDeck->SetEnabled(true);
}

void UiCloseDeck::DisableButtonTouch() {
  if (mBtnClosedDeck) mBtnClosedDeck->SetEnabled(false);
}

// A missing button also reads as disabled.
bool UiCloseDeck::IsButtonTouchEnabled() const { return mBtnClosedDeck && mBtnClosedDeck->enabled(); }

void UiCloseDeck::OnCloseDeckBtnClicked() {
  if (mSigOnCloseDeckClicked) mSigOnCloseDeckClicked->Dispatch(mTableId);
}

}  // namespace PelorinGames::Rummy
