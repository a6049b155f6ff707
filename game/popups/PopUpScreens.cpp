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

void UiBestGroup::OnCreate() {
  TablePopUpScreen::OnCreate();
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiBestGroup::OnHideUserActionPopup));
}

void UiBestGroup::OnDestroy() {
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiBestGroup::OnHideUserActionPopup));
  TablePopUpScreen::OnDestroy();
}

void UiBestGroup::OnHideUserActionPopup(int64_t tableId) {
  if (tableId == mTableId && gameObject()->activeInHierarchy()) Hide();
}

}  // namespace PelorinGames::Rummy
