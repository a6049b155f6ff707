/*
 * Fills and shows the low-cash notice for one table and turns its two buttons into ways of
 * leaving. Init stores the table id that closing later sends with the quit signal. The click
 * handlers are added at creation and removed at destruction, and only forward to OnAddCash and
 * OnClose.
 */
#include "game/popups/UiNotEnoughCash.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "framework/localisation/Localization.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/TableScreenPlacement.h"

namespace PelorinGames::Rummy {

using VantrelGames::CGClickEvent;
using VantrelGames::Locale::Localization;

void UiNotEnoughCash::OnCreate() {
  UiBase::OnCreate();
  if (mAddCashBtn) mAddCashBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiNotEnoughCash::OnAddCashClick));
  if (mCloseBtn) mCloseBtn->_OnClick.Add(CGClickEvent::Handler(this, &UiNotEnoughCash::OnCloseClick));
}

void UiNotEnoughCash::OnDestroy() {
  if (mAddCashBtn) mAddCashBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiNotEnoughCash::OnAddCashClick));
  if (mCloseBtn) mCloseBtn->_OnClick.Remove(CGClickEvent::Handler(this, &UiNotEnoughCash::OnCloseClick));
  UiBase::OnDestroy();
}

void UiNotEnoughCash::Init(const SM_NOT_ENOUGH_FUNDS& record) {
  mTableID = record.tableID;
  if (message) message->SetText(Localization::Get("not_enough_cash_message"));
  if (btnTxt) btnTxt->SetText(Localization::Get("txt_add_cash"));
  // The canvas is set up from the table's session before Show, so mTableID must already be stored.
  TableScreenPlacement::EnableCanvasForActiveTable(
      gameObject(), TableScreenPlacement::SessionOf(mSocketDataModel.Get(), mTableID));
  Show();
}

void UiNotEnoughCash::OnAddCash() {
  // Cleared before the tables quit, so that code reacting to the quit already reads the flag as
  // false.
  if (mGameDataModel) mGameDataModel->IsGameEndNeedToSend = false;
  // The tables are left first and the host is asked afterwards.
  TableCommandSupport::QuitAllTables(mSocketDataModel.Get(), mSigSocketDisconnection.Get(), mSigOnGameQuit.Get());
  TableCommandSupport::SendToHost(mSigSendMessageToFlutter.Get(), "ShowUI",
                                  nlohmann::ordered_json{{"name", "AddCash"}, {"initPlace", "GAME_TABLE_LOW_CASH"}}.dump());
  Hide();
}

void UiNotEnoughCash::OnClose() {
  if (mSigOnGameQuit) mSigOnGameQuit->Dispatch(mTableID);
  Hide();
}

}  // namespace PelorinGames::Rummy
