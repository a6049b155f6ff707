/*
 * Drives one rebuy offer from its texts and countdown to a single answer. Init fills the labels
 * and starts the bar, whose end calls the same method as the No button. Rebuy, No and a further
 * elimination record test and set mAnswered, so the first to arrive decides and later ones do
 * nothing. Both button paths copy what they need into locals before they dispatch or hide, because
 * the offer can be destroyed on the way while its table still has to be dealt with.
 */
#include "game/screens/tournaments/UiRebuyCustomPopUp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/text/PlaceholderText.h"
#include "game/core/TableStates.h"
#include "game/popups/TableCommandSupport.h"
#include "game/popups/UiRummyDialogBox.h"
#include "game/protocol/records/ClientRequests.h"

namespace PelorinGames::Rummy {

using VantrelGames::CGClickEvent;
using VantrelGames::Mask;
using VantrelGames::PlaceholderText;
using VantrelGames::UiProgressBarBase;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {

constexpr const char* kRejoinReply = "p250";

std::string Localised(const std::string& key, const std::vector<std::string>& args = {}) {
  return PlaceholderText::Format(Localization::Get(key), args);
}

void SetText(VantrelGames::UiItem* item, const std::string& text) {
  if (item) item->SetText(text);
}

// What leaving the tournament needs once the offer itself may be gone: the table's way out.
struct LeaveSignals {
  // Plain pointers, taken while the offer still exists. A copy owns nothing, so the signals must
  // outlive the dialog whose Okay uses them.
  SigLoadDialogBox* loadDialog = nullptr;
  Networking::SigSocketDisconnection* disconnect = nullptr;
  Networking::SigResetTable* reset = nullptr;
  SigResetTournamentIdForAddGameItem* resetTournamentId = nullptr;
  SigOnGameQuit* quit = nullptr;
};

void Quit(const LeaveSignals& signals, int64_t tableId) {
  if (signals.resetTournamentId) signals.resetTournamentId->Dispatch(tableId);
  if (signals.quit) signals.quit->Dispatch(tableId);
}

// The eliminated dialog; its Okay leaves the table. The table is disconnected and reset once the
// dialog is there; when the pop-up manager refuses it the table is left at once, since nothing
// else would ever take it off the screen.
void LeaveThroughEliminatedDialog(const LeaveSignals& signals, const Networking::SocketModelBase* session,
                                  int64_t tableId) {
  // Stays false without a session, so a table whose session is gone still reaches Quit below.
  bool shown = false;
  if (session) {
    shown = TableCommandSupport::RequestDialog(signals.loadDialog, *session, tableId, Localised("desc_eliminated"),
                                               "header_eliminated", RummyDialogBoxType::OKAY, 2,
                                               RummyDialoBoxActionType::UserAction,
                                               [signals, tableId](UiRummyDialogBox& box) {
                                                 box.SetBackButton(false);
                                                 // Captures copies and not the offer, which is
                                                 // already hidden by now and may be gone when Okay is
                                                 // pressed.
                                                 box.OnOkay = [signals, tableId] { Quit(signals, tableId); };
                                               });
  } else {
    VDebug::LogError("UiRebuyCustomPopUp: no session for table " + std::to_string(tableId), Mask::Game);
  }
  if (signals.disconnect) signals.disconnect->Dispatch(tableId);
  if (signals.reset) signals.reset->Dispatch(tableId);
  // With the dialog up, quitting waits for its Okay; doing it here as well would quit twice.
  if (!shown) Quit(signals, tableId);
}

}  // namespace

void UiRebuyCustomPopUp::OnCreate() {
  RebuyPopUpView::OnCreate();
  Listen(true);
}

void UiRebuyCustomPopUp::OnDestroy() {
  Listen(false);
  RebuyPopUpView::OnDestroy();
}

void UiRebuyCustomPopUp::Listen(bool add) {
  if (add == mListening) return;
  mListening = add;
  using Eliminated = Networking::SigEliminatedFromTournament;
  if (mSigEliminatedFromTournament) {
    if (add)
      mSigEliminatedFromTournament->AddListener(Eliminated::Listener(this, &UiRebuyCustomPopUp::OnEliminated));
    else
      mSigEliminatedFromTournament->RemoveListener(Eliminated::Listener(this, &UiRebuyCustomPopUp::OnEliminated));
  }
  // Removal builds its handler from the same object and method as the add, so one list of pairs
  // serves both. A button the template lacks is skipped.
  for (auto [button, handler] : {std::pair{_RebuyBtn.Get(), &UiRebuyCustomPopUp::OnRebuyClick},
                                 std::pair{_NoBtn.Get(), &UiRebuyCustomPopUp::OnNoClick}}) {
    if (!button) continue;
    if (add)
      button->_OnClick.Add(CGClickEvent::Handler(this, handler));
    else
      button->_OnClick.Remove(CGClickEvent::Handler(this, handler));
  }
}

void UiRebuyCustomPopUp::Init(const SM_ELIMINATED_FROM_TOURNAMENT& record) {
  mTableID = record.tableID;
  const int32_t chips = mPlayerModel ? mPlayerModel->GetLocalPlayerChips(mTableID) : 0;
  SetText(_CurrentChipBalanceMessage.Get(), Localised("current_chip_balance_message", {std::to_string(chips)}));
  SetText(_RequiredChipBalanceMessage.Get(),
          Localised("required_chips_balance_message", {std::to_string(record.requiredChipsAfterRebuy)}));
  SetText(_RebuyValMessage.Get(),
          Localised("rebuy_val_message", {std::to_string(record.rebuyChips), std::to_string(record.rebuyFee)}));
  // Set before the event below, which reports this fee.
  mRebuyFee = record.rebuyFee;
  Analytics(AnalyticEvent::RebuyShown);

  int32_t seconds = record.rebuyTimer;
  if (seconds < 0) {
    VDebug::LogError("UiRebuyCustomPopUp: negative rebuy time " + std::to_string(seconds) + " read as 0", Mask::Game);
    // Also keeps -1 away from WriteTimeLeft, which would take it for the initial mShownSeconds and
    // write nothing.
    seconds = 0;
  }
  WriteTimeLeft(seconds);
  // A time of 0 ends at once: the offer takes the No path.
  if (VantrelGames::UiProgressBar* bar = _ProgressBar.Get()) {
    // Set before the bar starts, so that a countdown of 0 finds its handler.
    bar->OnEmpty = UiProgressBarBase::Callback(this, &UiRebuyCustomPopUp::OnTimesUp);
    bar->SetProgress(1.0f, 0.0f, static_cast<float>(seconds));
  } else {
    VDebug::LogError("UiRebuyCustomPopUp: the template has no countdown bar", Mask::Game);
  }
}

void UiRebuyCustomPopUp::OnUpdate() {
  const VantrelGames::UiProgressBar* bar = _ProgressBar.Get();
  // Without an enabled, visible bar the text keeps its last value and the base update is skipped
  // too.
  if (!bar || !bar->enabled() || !bar->gameObject()->activeInHierarchy()) return;
  RebuyPopUpView::OnUpdate();
  const float left = bar->GetRemainingSecondsNow();
  if (!std::isfinite(left)) return;
  // Drops the fraction, so 4.9 seconds left shows 4 and the last second shows 0. The cap of 1e9
  // keeps the cast below within int32_t, whose largest value is 2147483647; NaN and infinity have
  // already returned.
  const float whole = std::trunc(std::min(left, 1e9f));
  if (whole >= 0) WriteTimeLeft(static_cast<int32_t>(whole));
}

void UiRebuyCustomPopUp::WriteTimeLeft(int32_t seconds) {
  if (seconds == mShownSeconds) return;
  mShownSeconds = seconds;
  SetText(_TimeLeft.Get(), std::to_string(seconds));
}

void UiRebuyCustomPopUp::Analytics(AnalyticEvent event) {
  if (mSigSendAnalyticsEvent) mSigSendAnalyticsEvent->Dispatch(event, mTableID, std::to_string(mRebuyFee));
}

void UiRebuyCustomPopUp::OnRebuyButtonClick() {
  if (mAnswered) return;
  // Set before the dispatches, so a handler that runs during the reset, such as OnEliminated,
  // finds the offer answered.
  mAnswered = true;
  isRebuyAttemptMade = true;
  const int64_t tableId = mTableID;
  // Fetched before the reset, since members can't be read once the offer is destroyed; the handle
  // below then turns empty and is tested before the next member is used.
  Networking::SigClientRequest* request = mSigClientRequest.Get();
  engine::Handle<UiRebuyCustomPopUp> self = this;
  if (mSigResetTable) mSigResetTable->Dispatch(tableId);
  if (request) request->Dispatch(kRejoinReply, std::make_shared<CM_REQUEST_TOURNAMENT_REJOIN>(), tableId);
  // Resetting the table may have taken the offer with it.
  if (!self) return;
  Analytics(AnalyticEvent::RebuyAttempted);
  Hide();
}

void UiRebuyCustomPopUp::OnNoButtonClick() {
  if (isRebuyAttemptMade || mAnswered) return;
  mAnswered = true;
  const int64_t tableId = mTableID;
  Networking::SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  if (session) session->_tournamentStatus = TournamentStatus::ROUND_LOOSE;
  Analytics(AnalyticEvent::RebuyNoClicked);
  if (mSigDisableTournamentTimer) mSigDisableTournamentTimer->Dispatch(tableId);
  // Gathered before Hide, after which the injected members may no longer exist; from there on the
  // code uses locals alone.
  const LeaveSignals signals{mSigLoadDialogBox.Get(), mSigSocketDisconnection.Get(), mSigResetTable.Get(),
                             mSigResetTournamentIdForAddGameItem.Get(), mSigOnGameQuit.Get()};
  Networking::SocketDataModel* sockets = mSocketDataModel.Get();
  // The offer goes first: leaving may end the table, and the offer with it.
  Hide();
  // Looks the session up afresh, so the pointer found above isn't relied on across Hide. A null
  // result leads straight to quitting.
  LeaveThroughEliminatedDialog(signals, sockets ? sockets->_socketValue.Find(tableId) : nullptr, tableId);
}

void UiRebuyCustomPopUp::OnEliminated(const SM_ELIMINATED_FROM_TOURNAMENT& record) {
  if (record.tableID != mTableID || mAnswered || !gameObject()->activeInHierarchy()) return;
  // Closes the offer without sending a request or leaving the table; a late click or the
  // countdown's end then does nothing.
  mAnswered = true;
  Hide();
}

}  // namespace PelorinGames::Rummy
