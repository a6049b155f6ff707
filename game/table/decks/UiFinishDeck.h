#pragma once
// The finish slot, where a player lays the card that ends the hand before declaring; its highlight
// shows that a card may go there. Main thread only.
#include "engine/core/Object.h"
#include "framework/ui/UiItem.h"

namespace PelorinGames::Rummy {

class UiFinishDeck : public VantrelGames::UiItem {
public:
  engine::Handle<engine::GameObject> mCardHighlightClose;

  void HighLightFinishDeck() {
    if (mCardHighlightClose) mCardHighlightClose->SetActive(true);
  }
  void DeHighLightFinishDeck() {
    if (mCardHighlightClose) mCardHighlightClose->SetActive(false);
  }
};

}  // namespace PelorinGames::Rummy
