/*
 * Answers funds, seating, details and network notices with a dialog or a screen. Apart from the
 * network notice, each command first finds the table's session, asks for its view and then
 * releases itself. The player's answer comes later, so the callbacks hold a shared pointer to the
 * command and reach its signals and models through it. Answers that lead to a host screen quit all
 * tables first, while the others quit only the table concerned.
 */
#include "game/popups/FundsCommands.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "framework/core/DateTime.h"
#include "framework/core/VDebug.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/ui/UiDialogBox.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/TableScreens.h"
#include "game/popups/UiRummyDialogBox.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::VDebug;
namespace Support = TableCommandSupport;

// Reaches beyond the table whose dialog was answered: every table is quit, because the player is
// leaving for a host screen.
void FundsCommandBase::QuitAll() {
  Support::QuitAllTables(mSocketDataModel.Get(), mSigSocketDisconnection.Get(), mSigOnGameQuit.Get());
}

void CmdAddCash::Execute() {
  const int64_t tableId = *mTableId;
  if (const Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdAddCash")) {
    // Read now: the quit that comes before the host message may forget the table's start data.
    bool isCashGame = false;
    if (mGameDataModel) {
      auto start = mGameDataModel->gameStartData.find(tableId);
      isCashGame = start != mGameDataModel->gameStartData.end() && start->second.isCashGame;
    }
    // The callback outlives Execute and its Release. This pointer keeps the command, and with it
    // the injected signals, alive until the dialog lets the callback go.
    auto self = std::static_pointer_cast<CmdAddCash>(shared_from_this());
    // Priority 4 ranks behind the 1 and 2 of the notices below, as lower is more important. The
    // result is not used: if the dialog is refused, the table simply stays as it is.
    Support::RequestDialog(mSigLoadDialogBox.Get(), *session, tableId, "msg_add_cash", "txt_add_cash",
                           RummyDialogBoxType::YES_NO, 4, RummyDialoBoxActionType::UserAction,
                           [self, isCashGame](UiRummyDialogBox& box) {
                             box.OnYes = [self, isCashGame] {
                               // Cleared before the quits, so that whatever reads the flag while
                               // the tables close already finds it false.
                               if (self->mGameDataModel) self->mGameDataModel->IsGameEndNeedToSend = false;
                               self->QuitAll();
                               const nlohmann::ordered_json data = {
                                   {"name", "AddCash"},
                                   {"initPlace", isCashGame ? "GAME_TABLE_CASH_GAME" : "GAME_TABLE_PRACTICE_GAME"}};
                               Support::SendToHost(self->mSigSendMessageToFlutter.Get(), "ShowUI", data.dump());
                             };
                           });
  }
  Release();
}

void CmdShowNotEnoughFunds::Execute() {
  if (VDebug::CanLog(Mask::Game))
    VDebug::Log("CmdShowNotEnoughFunds Requested 1: " +
                    VantrelGames::DateTimeFormat::Format(VantrelGames::DateTime::Now(), "HH:mm:ss"),
                Mask::Game);
  // A copy, because the screen callback further down needs the record after Execute has ended.
  const SM_NOT_ENOUGH_FUNDS record = *mRecord;
  const int64_t tableId = record.tableID;
  Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdShowNotEnoughFunds");
  if (!session) {
    Release();
    return;
  }
  // Set before the view is chosen, so the session carries the mark whether or not a dialog or
  // screen appears.
  session->_isNotEnoughFund = true;
  // Currency type 0 opens the separate cash screen; any other value gets the chips dialog with its
  // yes and no answers.
  if (record.currencyType != 0) {
    auto self = std::static_pointer_cast<CmdShowNotEnoughFunds>(shared_from_this());
    const bool shown = Support::RequestDialog(
        mSigLoadDialogBox.Get(), *session, tableId, "not_enough_chips_message", "not_enough_chips_header",
        RummyDialogBoxType::YES_NO, 1, RummyDialoBoxActionType::Server, [self, tableId](UiRummyDialogBox& box) {
          // With no back button the player has to choose: yes quits all tables and opens the
          // host's chips screen, no quits this table alone.
          box.SetBackButton(false);
          box.SetButtonText("", "add_chips", "", "");
          box.OnYes = [self] {
            self->QuitAll();
            Support::SendToHost(self->mSigSendMessageToFlutter.Get(), "ShowUI",
                                nlohmann::ordered_json{{"name", "AddChips"}}.dump());
          };
          box.OnNo = [self, tableId] {
            if (self->mSigOnGameQuit) self->mSigOnGameQuit->Dispatch(tableId);
          };
        });
    // The table can only be left through the dialog: without it, it is left now.
    if (!shown && mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
  } else {
    // The screen may arrive after the table has closed. The callback therefore keeps the model
    // alive and looks the session up again by id, instead of holding a session pointer that could
    // dangle.
    auto sessions = mSocketDataModel.Shared();
    Support::LoadScreen(mSigLoadAssetFromBundle.Get(), UiNotEnoughCash::kAssetId, {}, false,
                        [sessions, record](engine::GameObject* node) {
                          // No node means the screen could not be loaded, and there is nothing to
                          // fill.
                          if (!node) return;
                          const Networking::SocketModelBase* table = sessions ? sessions->_socketValue.Find(record.tableID) : nullptr;
                          // If the table has gone meanwhile, the node is not moved under it, but
                          // the screen is still given its record.
                          if (table) node->SetParent(table->_parentTransform.Get());
                          // The search includes inactive children, so a screen that starts hidden
                          // is also initialised.
                          if (UiNotEnoughCash* screen = node->GetComponentInChildren<UiNotEnoughCash>(true)) screen->Init(record);
                        });
  }
  Release();
}

void CmdShowTableFull::Execute() {
  const int64_t tableId = mRecord->tableID;
  const Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdShowTableFull");
  if (!session) {
    Release();
    return;
  }
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(AnalyticEvent::TableFullPopupShown, tableId, std::nullopt);
  // The connection is dropped before the dialog is requested, so the table is already offline
  // while the notice is read.
  if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
  auto self = std::static_pointer_cast<CmdShowTableFull>(shared_from_this());
  const bool shown = Support::RequestDialog(mSigLoadDialogBox.Get(), *session, tableId, "table_full_message",
                                            "table_full_header", RummyDialogBoxType::OKAY, 2,
                                            RummyDialoBoxActionType::Server, [self, tableId](UiRummyDialogBox& box) {
                                              box.SetBackButton(false);
                                              // The quit waits for the player's OK when the dialog
                                              // was accepted, and happens directly below when it
                                              // was refused; the two paths exclude each other.
                                              box.OnOkay = [self, tableId] {
                                                if (self->mSigOnGameQuit) self->mSigOnGameQuit->Dispatch(tableId);
                                              };
                                            });
  // A disconnected table whose notice was refused would stay open for ever: it is left now.
  if (!shown && mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
  Release();
}

void CmdShowFillDetails::Execute() {
  const int64_t tableId = *mTableId;
  if (const Networking::SocketModelBase* session = Support::SessionOf(mSocketDataModel.Get(), tableId, "CmdShowFillDetails")) {
    auto self = std::static_pointer_cast<CmdShowFillDetails>(shared_from_this());
    // As with adding cash, a refused dialog changes nothing: flag, tables and host are touched
    // only in the OK callback.
    Support::RequestDialog(mSigLoadDialogBox.Get(), *session, tableId, "msg_fill_details", "txt_user_deatils",
                           RummyDialogBoxType::OKAY, 4, RummyDialoBoxActionType::UserAction, [self](UiRummyDialogBox& box) {
                             box.SetButtonText("", "", "", "txt_btn_fill_details");
                             box.OnOkay = [self] {
                               // The same order as for adding cash: first the flag, then the
                               // quits, and the host message last.
                               if (self->mGameDataModel) self->mGameDataModel->IsGameEndNeedToSend = false;
                               self->QuitAll();
                               Support::SendToHost(self->mSigSendMessageToFlutter.Get(), "FillDetails", std::nullopt);
                             };
                           });
  }
  Release();
}

void CmdShowNoNetworkMessage::Execute() {
  // Uses the framework's own dialog with text keys, so it needs no table or session and also works
  // when no table is open.
  VantrelGames::UiDialogBox::ShowKey("no_network_message", "no_network_title", VantrelGames::DialogBoxType::OKAY);
  Release();
}

}  // namespace PelorinGames::Rummy
