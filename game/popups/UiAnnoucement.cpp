/*
 * Shows a timed message over one table and takes it away when its bar runs empty or the table
 * moves on. Creation shows an unfilled screen and hooks the bar's end; Init then places it, writes
 * the texts and starts the bar. The two table signals are heard only while the component is
 * enabled, and both compare against the table id that Init stored.
 */
#include "game/popups/UiAnnoucement.h"

#include "engine/core/GameObject.h"
#include "framework/text/PlaceholderText.h"
#include "game/popups/TableScreenPlacement.h"

namespace PelorinGames::Rummy {

using VantrelGames::PlaceholderText;

void UiAnnoucement::OnCreate() {
  UiBase::OnCreate();
  Show();
  if (mBG) mBG->gameObject()->SetActive(false);
  // The callback is set at creation, so it is in place before Init starts the bar.
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get())
    bar->OnEmpty = VantrelGames::UiProgressBarBase::Callback(this, &UiAnnoucement::OnBarEmpty);
}

void UiAnnoucement::OnEnable() {
  UiBase::OnEnable();
  if (mListening) return;
  mListening = true;
  if (mSigWaitingOnPlayers)
    mSigWaitingOnPlayers->AddListener(Networking::SigWaitingOnPlayers::Listener(this, &UiAnnoucement::OnWaitingOnPlayers));
  if (mSigBeginNewDeal)
    mSigBeginNewDeal->AddListener(Networking::SigBeginNewDeal::Listener(this, &UiAnnoucement::OnBeginNewDeal));
}

void UiAnnoucement::OnDisable() {
  if (mListening) {
    // Clearing the flag lets the next OnEnable subscribe again, so a screen that is switched off
    // and on keeps exactly one set of listeners.
    mListening = false;
    if (mSigWaitingOnPlayers)
      mSigWaitingOnPlayers->RemoveListener(
          Networking::SigWaitingOnPlayers::Listener(this, &UiAnnoucement::OnWaitingOnPlayers));
    if (mSigBeginNewDeal)
      mSigBeginNewDeal->RemoveListener(Networking::SigBeginNewDeal::Listener(this, &UiAnnoucement::OnBeginNewDeal));
  }
  UiBase::OnDisable();
}

void UiAnnoucement::Init(const std::optional<std::string>& header, const std::optional<std::string>& msg,
                         int32_t duration, int64_t tableId) {
  TableScreenPlacement::PlaceOverTable(gameObject(),
                                       TableScreenPlacement::SessionOf(mSocketDataModel.Get(), tableId));
  if (mBG) mBG->gameObject()->SetActive(true);
  mTableID = tableId;
  // A missing header or body is written as empty text, so the template's own wording does not stay
  // on screen.
  if (mHeader) mHeader->SetText(PlaceholderText::EscapeRichText(header.value_or("")));
  if (mBody) mBody->SetText(PlaceholderText::EscapeRichText(msg.value_or("")));
  // Whole seconds: the server's milliseconds divided as integers.
  const int32_t seconds = duration > 0 ? duration / 1000 : 0;
  if (VantrelGames::UiProgressBar* bar = mUiProgressBar.Get()) {
    bar->gameObject()->SetActive(true);
    bar->SetProgress(1.0f, 0.0f, float(seconds));
  } else if (seconds <= 0) {
    // Without a bar OnBarEmpty can never run, so an announcement of no whole seconds has to be
    // hidden here.
    Hide();
  }
}

void UiAnnoucement::OnBarEmpty(VantrelGames::UiProgressBarBase*) {
  if (gameObject()->activeInHierarchy()) Hide();
}

void UiAnnoucement::OnWaitingOnPlayers(int64_t tableId) {
  if (tableId == mTableID) Hide();
}

void UiAnnoucement::OnBeginNewDeal(const SM_BEGIN_NEW_DEAL& record) {
  if (record.tableID == mTableID) Hide();
}

}  // namespace PelorinGames::Rummy
