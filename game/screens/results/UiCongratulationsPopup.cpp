/*
 * Runs the pop-up from its wiring to its close. OnCreate ties the outside signals and the two
 * buttons to handlers, and OnDestroy unties the same set. Init stores the table, the game and the
 * cash state, fills the texts and shows the pop-up, so it has to run before a click or a table
 * event can mean anything. The cancel button and the table events end in Hide, while the main
 * button takes one of two paths by the cash state that Init stored.
 */
#include "game/screens/results/UiCongratulationsPopup.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/NumericExtensions.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/UiItem.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableCommandSupport.h"

namespace PelorinGames::Rummy {

using VantrelGames::Locale::Localization;
using VantrelGames::UiItem;

void UiCongratulationsPopup::OnCreate() {
  UiBase::OnCreate();
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->AddListener(SigHideUserActionPopup::Listener(this, &UiCongratulationsPopup::OnHideUserActionPopup));
  if (mSigBeginNewDeal)
    mSigBeginNewDeal->AddListener(Networking::SigBeginNewDeal::Listener(this, &UiCongratulationsPopup::OnBeginNewDeal));
  if (mSigBeginNewGame)
    mSigBeginNewGame->AddListener(Networking::SigBeginNewGame::Listener(this, &UiCongratulationsPopup::OnBeginNewGame));
  if (UiItem* play = mPlayNowButton.Get())
    play->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiCongratulationsPopup::OnPlayNowClicked));
  if (UiItem* cancel = mCancelButton.Get())
    cancel->_OnClick.Add(VantrelGames::CGClickEvent::Handler(this, &UiCongratulationsPopup::OnCancelClicked));
}

// Mirrors OnCreate: each handler is named again by the same object and method, so a listener added
// there needs its removal here, or the signal would keep calling into a destroyed pop-up. The base
// teardown comes last.
void UiCongratulationsPopup::OnDestroy() {
  if (mSigHideUserActionPopup)
    mSigHideUserActionPopup->RemoveListener(SigHideUserActionPopup::Listener(this, &UiCongratulationsPopup::OnHideUserActionPopup));
  if (mSigBeginNewDeal)
    mSigBeginNewDeal->RemoveListener(Networking::SigBeginNewDeal::Listener(this, &UiCongratulationsPopup::OnBeginNewDeal));
  if (mSigBeginNewGame)
    mSigBeginNewGame->RemoveListener(Networking::SigBeginNewGame::Listener(this, &UiCongratulationsPopup::OnBeginNewGame));
  if (UiItem* play = mPlayNowButton.Get())
    play->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiCongratulationsPopup::OnPlayNowClicked));
  if (UiItem* cancel = mCancelButton.Get())
    cancel->_OnClick.Remove(VantrelGames::CGClickEvent::Handler(this, &UiCongratulationsPopup::OnCancelClicked));
  UiBase::OnDestroy();
}

// The signal names a table, and several can be open at once, so the event of another table must
// leave this pop-up alone. The two handlers below compare ids for the same reason.
void UiCongratulationsPopup::OnHideUserActionPopup(int64_t tableId) {
  if (tableId == mTableID) Hide();
}

void UiCongratulationsPopup::OnBeginNewDeal(Rummy::SM_BEGIN_NEW_DEAL record) {
  if (record.tableID == mTableID) Hide();
}

void UiCongratulationsPopup::OnBeginNewGame(Rummy::SM_BEGIN_NEW_GAME record) {
  if (record.tableID == mTableID) Hide();
}

void UiCongratulationsPopup::Init(int64_t tableId, int64_t gameId, double points) {
  mTableID = tableId;
  mGameID = gameId;
  // Re-arms Hide, which lets one object be shown and closed again by a later Init.
  mHidden = false;
  // Read once, so the caption and the click agree even if the balance changes while the pop-up is
  // open. A balance of 0 or no player model counts as no cash.
  mHasCash = mPlayerModel && mPlayerModel->playerBalance > 0;
  if (UiItem* description = mDescription.Get())
    description->SetText(Localization::Format(
        "popup_congratulations_msg", {VantrelGames::DoubleExtensions::FormatUpToTwoDecimalPlacesOnlyIfItHasAValAtDecimalPlace(points)}));
  if (UiItem* caption = mBtnTxt.Get()) caption->SetText(Localization::Get(mHasCash ? "txt_playnow" : "txt_add_cash"));
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::CongratulationPopupShown, mTableID, std::nullopt);
  Show();
}

void UiCongratulationsPopup::OnPlayNowBtnClicked() {
  if (mHasCash) {
    // The leave may take this pop-up with its table at once: what the mark needs is held first.
    const std::shared_ptr<Networking::SocketDataModel> sessions = mSocketDataModel.Shared();
    const int64_t tableId = mTableID;
    if (mSigLeaveTable) mSigLeaveTable->Dispatch(true, std::make_tuple(mGameID, tableId));
    // Looked up by id after the leave, not before: the dispatch may already have removed the
    // session, and then there is nothing to mark.
    Networking::SocketModelBase* session = sessions ? sessions->_socketValue.Find(tableId) : nullptr;
    if (session != nullptr) session->_isCashGame = true;
    return;
  }
  // Each table closed here is handed to the host's add-cash screen, not back to the lobby: none of
  // them reports "GameEnd" (the same per-table mark the host's own "QuitTable" uses).
  if (mSocketDataModel && mGameDataModel)
    for (const auto& [id, session] : mSocketDataModel->_socketValue) mGameDataModel->tablesQuitByHost.insert(id);
  // Quitting the tables may take this pop-up with its table: the host's signal is held first, and
  // the pop-up hides only when it is still there.
  const engine::Handle<UiCongratulationsPopup> self(this);
  const auto host = mSigSendMessageToFlutter.Shared();
  TableCommandSupport::QuitAllTables(mSocketDataModel.Get(), mSigSocketDisconnection.Get(), mSigOnGameQuit.Get());
  // The nested pairs become a JSON object, and the ordered type keeps "name" ahead of "initPlace"
  // in the dumped text.
  const nlohmann::ordered_json data = {{"name", "AddCash"}, {"initPlace", "GAME_TABLE_PRACTICE_GAME_WINNER"}};
  TableCommandSupport::SendToHost(host.get(), "ShowUI", data.dump());
  if (self) self->Hide();
}

void UiCongratulationsPopup::Hide() {
  // A close can come from several sides, such as a cancel followed by a new deal. The flag is set
  // before the dispatch, so a second call, even one made by a listener of the event itself,
  // reports nothing.
  if (mHidden) return;
  mHidden = true;
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::CongratulationPopupCrossClicked, mTableID, std::nullopt);
  UiBase::Hide();
}

}  // namespace PelorinGames::Rummy
