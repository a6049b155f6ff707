#pragma once
// The closed deck: the face-down stock. A tap on its button asks the table to draw
// (SigOnCloseDeckClicked with the table id). While the button is disabled the deck itself takes
// the tap, so that it neither draws nor reaches whatever lies under the pile. Main thread only.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "framework/ioc/Injectable.h"
#include "framework/ui/UiItem.h"
#include "game/session/GameSignals.h"

namespace PelorinGames::Rummy {

class UiCloseDeck : public VantrelGames::UiItem, public engine::IPointerClickHandler {
public:
  VantrelGames::IOC::InjectSignal<SigOnCloseDeckClicked> mSigOnCloseDeckClicked{this};
  engine::Handle<engine::GameObject> mCardHighlightClose;
  engine::Handle<engine::Button> mBtnClosedDeck;

  int64_t mTableID() const { return mTableId; }
  void mTableID(int64_t tableId) { mTableId = tableId; }

  void OnCreate() override;
  void OnDestroy() override;

  void HighLightCloseDeck();
  void DeHighLightCloseDeck();
  // Taps reach the pile's button, or not.
  void EnableButtonTouch();
  void DisableButtonTouch();
  bool IsButtonTouchEnabled() const;
  // The pile's button was tapped.
  void OnCloseDeckBtnClicked();
  // A tap that the disabled button let through ends here.
  void OnPointerClick(engine::PointerEventData&) override {}

private:
  int64_t mTableId = 0;
};

}  // namespace PelorinGames::Rummy
