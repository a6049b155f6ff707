/*
 * Subscribes a loading overlay to five signals and hides it when one of them names its own table.
 * Start and destroy are paired through mListening, so the set of listeners is added once and
 * removed once. Four handlers in the class body pass on their record's tableID, and the quit
 * signal is bound straight to HideFor, where they all meet.
 */
#include "game/popups/UILoadingHUD.h"

#include "engine/core/GameObject.h"

namespace PelorinGames::Rummy {

namespace Net = Networking;

void UILoadingHUD::OnStart() {
  UiBase::OnStart();
  // A repeated start stops here; otherwise each signal would reach its handler twice.
  if (mListening) return;
  mListening = true;
  if (mSigLoginFailed) mSigLoginFailed->AddListener(Net::SigLoginFailed::Listener(this, &UILoadingHUD::OnLoginFailed));
  if (mSigUpdatePlayerBalance)
    mSigUpdatePlayerBalance->AddListener(Net::SigUpdatePlayerBalance::Listener(this, &UILoadingHUD::OnUpdatePlayerBalance));
  if (mSigConnectionClosed)
    mSigConnectionClosed->AddListener(Net::SigConnectionClosed::Listener(this, &UILoadingHUD::OnConnectionClosed));
  if (mSigFullGameState) mSigFullGameState->AddListener(Net::SigFullGameState::Listener(this, &UILoadingHUD::OnFullGameState));
  if (mSigOnGameQuit) mSigOnGameQuit->AddListener(SigOnGameQuit::Listener(this, &UILoadingHUD::HideFor));
}

void UILoadingHUD::OnDestroy() {
  if (mListening) {
    mListening = false;
    // The listener is rebuilt for removal, so it must name the same object and method as in
    // OnStart.
    if (mSigLoginFailed) mSigLoginFailed->RemoveListener(Net::SigLoginFailed::Listener(this, &UILoadingHUD::OnLoginFailed));
    if (mSigUpdatePlayerBalance)
      mSigUpdatePlayerBalance->RemoveListener(
          Net::SigUpdatePlayerBalance::Listener(this, &UILoadingHUD::OnUpdatePlayerBalance));
    if (mSigConnectionClosed)
      mSigConnectionClosed->RemoveListener(Net::SigConnectionClosed::Listener(this, &UILoadingHUD::OnConnectionClosed));
    if (mSigFullGameState)
      mSigFullGameState->RemoveListener(Net::SigFullGameState::Listener(this, &UILoadingHUD::OnFullGameState));
    if (mSigOnGameQuit) mSigOnGameQuit->RemoveListener(SigOnGameQuit::Listener(this, &UILoadingHUD::HideFor));
  }
  UiBase::OnDestroy();
}

void UILoadingHUD::HideFor(int64_t tableId) {
  // Later signals for the same table find the overlay inactive and do nothing.
  if (tableId == mTableId && gameObject()->activeInHierarchy()) Hide();
}

}  // namespace PelorinGames::Rummy
