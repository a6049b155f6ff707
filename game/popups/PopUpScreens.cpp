/*
 * Stores the table id before showing a screen, and asks for the auto-drop check only after the
 * base hiding has run.
 */
#include "game/popups/PopUpScreens.h"

namespace PelorinGames::Rummy {

void TablePopUpScreen::Init(int64_t tableId) {
  mTableId = tableId;
  Show();
}

void AutoDropCheckingPopUp::Hide() {
  TablePopUpScreen::Hide();
  if (mSigCheckAutoDrop) mSigCheckAutoDrop->Dispatch(mTableId);
}

}  // namespace PelorinGames::Rummy
