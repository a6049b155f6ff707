/*
 * Turns two server records, an elimination and a last-game notice, into dialogs and signals for
 * one table. OnEliminated makes the choice: it either hands over to the rebuy offer and stops, or
 * marks the session as lost, asks for the dialog of the table's variant and then sends the signals
 * that take the table down. The dialogs answer later through callbacks, so what those need is
 * captured when they are made. mEliminatedPopupShown carries the result of the dialog request back
 * to OnEliminated.
 */
#include "game/table/overlays/UiPointTournamentManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "framework/ui/Notification.h"
#include "game/core/AnalyticEvent.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/table/overlays/RebuyPopUpView.h"
#include "game/table/overlays/UiTournamentTimer.h"

namespace PelorinGames::Rummy {

using VantrelGames::Mask;
using VantrelGames::Notification;
using VantrelGames::PlaceholderText;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;
namespace Support = TableCommandSupport;

namespace {
constexpr int32_t kDialogPriority = 2;
constexpr int32_t kLastGameNoticePriority = 1;
constexpr int32_t kGameTableMessage = 0;
}  // namespace

void UiPointTournamentManager::SetTableId(int64_t tableId) {
  mTableID = tableId;
  if (UiTournamentTimer* timer = mUiTournamentTimer.Get()) timer->SetTableId(tableId);
}

void UiPointTournamentManager::OnCreate() {
  BaseBehaviour::OnCreate();
  // The handlers capture this directly, so OnDestroy has to drop the subscriptions before the
  // object goes.
  mSubscriptions.Listen<Networking::SigEliminatedFromTournament>(this, [this](const SM_ELIMINATED_FROM_TOURNAMENT& r) { OnEliminated(r); });
  mSubscriptions.Listen<Networking::SigLastGameInTournament>(this, [this](const SM_LAST_GAME_IN_TOURNAMENT& r) { OnLastGameInTournamentPacketReceived(r); });
}

void UiPointTournamentManager::OnDestroy() {
  mSubscriptions.RemoveAll();
  BaseBehaviour::OnDestroy();
}

Networking::SocketModelBase* UiPointTournamentManager::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableID) : nullptr;
}

GameVariant UiPointTournamentManager::Variant() const {
  // Without the model or a start record the table counts as Points, so an elimination still leads
  // to the dialog whose Okay quits.
  if (!mGameDataModel) return GameVariant::Points;
  const auto start = mGameDataModel->gameStartData.find(mTableID);
  return start != mGameDataModel->gameStartData.end() ? start->second.gameVariant : GameVariant::Points;
}

void UiPointTournamentManager::OnEliminated(const SM_ELIMINATED_FROM_TOURNAMENT& record) {
  // An unset table id is 0, and a record carrying 0 would match it; the second test turns that
  // away.
  if (record.tableID != mTableID || mTableID == 0) return;
  const int64_t tableId = mTableID;
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(tableId);
  const int64_t balance = mPlayerModel ? mPlayerModel->playerBalance : 0;
  // The fee may be met exactly: with a fee of 50, a balance of 50 gets the offer and returns here
  // without the disconnection below, while 49 goes on to the elimination.
  if (record.rebuyAvailable && balance >= record.rebuyFee) {
    ShowRebuyPopUp(record);
    return;
  }
  if (mSigResetTournamentIdForAddGameItem) mSigResetTournamentIdForAddGameItem->Dispatch(tableId);
  Networking::SocketModelBase* session = Session();
  if (!session) {
    VDebug::LogError("UiPointTournamentManager: elimination without a session for table " + std::to_string(tableId),
                     Mask::Game);
    return;
  }
  // Set before the disconnection, because UiRefreshTable reads this status on a table without a
  // connection to decide whether to close it as on a kick.
  session->_tournamentStatus = TournamentStatus::ROUND_LOOSE;
  const GameVariant variant = Variant();
  bool quitNow = false;
  if (variant == GameVariant::Points) {
    ShowEliminatedPopup(record, balance < record.rebuyFee);
    // The dialog is the table's only way out once it is disconnected below.
    quitNow = !mEliminatedPopupShown;
  } else if (variant == GameVariant::Deal) {
    ShowLosePopup(record);
  }
  if (mSigDisableTournamentTimer) mSigDisableTournamentTimer->Dispatch(tableId);
  if (mSigSocketDisconnection) mSigSocketDisconnection->Dispatch(tableId);
  if (mSigResetTable) mSigResetTable->Dispatch(tableId);
  // On a Points table the quit has one sender: this line when no dialog opened, otherwise the
  // dialog's Okay.
  if (quitNow && mSigOnGameQuit) mSigOnGameQuit->Dispatch(tableId);
}

void UiPointTournamentManager::ShowEliminatedPopup(const SM_ELIMINATED_FROM_TOURNAMENT& record, bool lowBalance) {
  // Cleared first, so that the early return below counts as no dialog and an earlier success can't
  // stand for this request.
  mEliminatedPopupShown = false;
  const Networking::SocketModelBase* session = Session();
  if (!session) return;
  // The text with the chip counts needs a rebuy on offer; without one the plain text is used,
  // however small the balance is.
  const bool lowBalanceText = record.rebuyAvailable && lowBalance;
  std::string message;
  if (lowBalanceText) {
    // Both counts fall back to 0 when their source is absent, so the two places in the text are
    // still filled.
    const int32_t chips = mPlayerModel ? mPlayerModel->GetLocalPlayerChips(mTableID) : 0;
    const int32_t needed = session->_TOURNAMENT_INFO ? session->_TOURNAMENT_INFO->chipsForNextGame : 0;
    message = PlaceholderText::Format(Localization::Get("desc_eliminated_low_bal"),
                                      {std::to_string(chips), std::to_string(needed)});
  } else {
    message = PlaceholderText::Format(Localization::Get("desc_eliminated"), {});
  }
  // A handle goes into the callback instead of this, so that a manager destroyed before it runs is
  // found as null and skipped.
  engine::Handle<UiPointTournamentManager> self(this);
  mEliminatedPopupShown = Support::RequestDialog(
      mSigLoadDialogBox.Get(), *session, mTableID, message, Localization::Get("header_eliminated"),
      RummyDialogBoxType::OKAY, kDialogPriority, RummyDialoBoxActionType::Server,
      [self, lowBalance](UiRummyDialogBox& box) {
        if (UiPointTournamentManager* manager = self.Get()) manager->OnEliminatedPopupShown(box, lowBalance);
      },
      false);
}

void UiPointTournamentManager::OnEliminatedPopupShown(UiRummyDialogBox& box, bool lowBalance) {
  // Okay carries the quit, so the back button must not offer a way round it.
  box.SetBackButton(false);
  const int64_t tableId = mTableID;
  if (mSigSendAnalyticsEvent)
    mSigSendAnalyticsEvent->Dispatch(
        lowBalance ? AnalyticEvent::EliminatedLowBalancePopupShown : AnalyticEvent::EliminatedPopupShown, tableId,
        std::nullopt);
  engine::Handle<UiPointTournamentManager> self(this);
  // Okay comes whenever the player taps it. The table id is therefore the one from when the box
  // opened, not what mTableID may hold by then, and the handle is checked again.
  box.OnOkay = [self, tableId, lowBalance] {
    UiPointTournamentManager* manager = self.Get();
    if (!manager) return;
    if (manager->mSigSendAnalyticsEvent)
      manager->mSigSendAnalyticsEvent->Dispatch(
          lowBalance ? AnalyticEvent::EliminatedLowBalanceOkClicked : AnalyticEvent::EliminatedOkClicked, tableId,
          std::nullopt);
    if (manager->mSigOnGameQuit) manager->mSigOnGameQuit->Dispatch(tableId);
  };
}

void UiPointTournamentManager::ShowLosePopup(const SM_ELIMINATED_FROM_TOURNAMENT&) {
  const Networking::SocketModelBase* session = Session();
  if (!session) return;
  // The time-out flag is read from the session here, before OnEliminated goes on to reset the
  // table.
  Support::RequestDialog(mSigLoadDialogBox.Get(), *session, mTableID,
                         session->_isGameTimedOut ? "tournament_round_lose_timeout" : "tournament_round_lose",
                         "header_round_complete", RummyDialogBoxType::OKAY, kDialogPriority,
                         RummyDialoBoxActionType::Server, [](UiRummyDialogBox& box) { box.SetBackButton(false); });
}

void UiPointTournamentManager::ShowRebuyPopUp(const SM_ELIMINATED_FROM_TOURNAMENT& record) {
  const Networking::SocketModelBase* session = Session();
  // Without a session the parent handle stays empty and the load is still requested.
  engine::Handle<engine::GameObject> parent = session ? session->_parentTransform : engine::Handle<engine::GameObject>();
  const int64_t tableId = mTableID;
  Support::LoadScreen(mSigLoadAssetFromBundle.Get(), RebuyPopUpView::kAssetId, parent, true,
                      [record, tableId](engine::GameObject* node) {
                        RebuyPopUpView* popUp = node ? node->GetComponentInChildren<RebuyPopUpView>(true) : nullptr;
                        if (!popUp) {
                          VDebug::LogError("UiPointTournamentManager: no rebuy offer loaded for table " +
                                               std::to_string(tableId),
                                           Mask::Game);
                          return;
                        }
                        popUp->Init(record);
                      });
}

void UiPointTournamentManager::OnLastGameInTournamentPacketReceived(const SM_LAST_GAME_IN_TOURNAMENT& record) {
  if (record.tableID != mTableID || mTableID == 0) return;
  Notification notice;
  notice.Message = Localization::Get("last_game_in_tournament__message");
  notice.ActionType = VantrelGames::NotificationHideAction::Callback;
  notice.ShowImmediately = true;
  notice.Type = kGameTableMessage;
  notice.Position = VantrelGames::NotificationPosition::Default;
  notice.Priority = kLastGameNoticePriority;
  notice.Parent = gameObject()->GetParent();
  if (mSigSendNotification) mSigSendNotification->Dispatch(notice, mTableID);
}

}  // namespace PelorinGames::Rummy
