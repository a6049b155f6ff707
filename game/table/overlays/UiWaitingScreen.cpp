/*
 * Shows the waiting message over a table while other players are awaited, and posts the timed
 * rejoin notice. OnStart sets the text, adds the signal handlers and hides the screen; the waiting
 * signal shows it, and a game start, new game, quit, disconnection, reconnection or hide-all hides
 * it. The rejoin notice lives apart from the screen: its ID is kept in mRejoinMSgID, and a game
 * start, a new game or the last table's quit withdraws it.
 */
#include "game/table/overlays/UiWaitingScreen.h"

#include <exception>
#include <memory>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VDebug.h"
#include "framework/localisation/Localization.h"
#include "framework/ui/Notification.h"
#include "game/popups/TableScreenPlacement.h"

namespace PelorinGames::Rummy {

using VantrelGames::Notification;
using VantrelGames::VDebug;
using VantrelGames::Locale::Localization;

namespace {
// The rejoin-timer notice: a table message, above the game's everyday banners.
constexpr int32_t kRejoinNoticePriority = 2;
constexpr int32_t kGameTableMessageType = 0;
}  // namespace

// Adds the handler and stores a matching remover that OnDestroy runs. An absent signal is skipped.
template <class S, class F>
void UiWaitingScreen::Listen(VantrelGames::IOC::InjectSignal<S>& signal, F handler) {
  const std::shared_ptr<S>& shared = signal.Shared();
  if (!shared) return;
  const auto listener = S::Listener::Bind(this, std::move(handler));
  shared->AddListener(listener);
  // Weak, so that a stored remover does not keep the signal alive; if the signal has gone by then,
  // there is nothing to remove.
  std::weak_ptr<S> weak = shared;
  mRemovers.push_back([weak, listener] {
    if (std::shared_ptr<S> alive = weak.lock()) alive->RemoveListener(listener);
  });
}

void UiWaitingScreen::Init(int64_t tableId) {
  // A standard exception during setup is logged here and not passed on to the caller.
  try {
    TableOverlay::Init(tableId);
    canvas = GetComponent<engine::Canvas>();
    if (engine::Canvas* own = canvas.Get()) own->SetOverrideSorting(true);
  } catch (const std::exception& e) {
    VDebug::LogException(fmt::format("UiWaitingScreen - Init : Object state: {0} , exception - {1}",
                                     fmt::format("table {0} notice {1}", mTableId, mRejoinMSgID.value_or("none")),
                                     e.what()),
                         VantrelGames::Priority::High);
  }
}

void UiWaitingScreen::OnStart() {
  TableOverlay::OnStart();
  SetMessage(Localization::Get("waiting_for_others"));
  // A second OnStart must not add the handlers again; OnDestroy empties the list.
  if (mRemovers.empty()) {
    const auto own = [this](int64_t tableId) { return tableId == mTableId; };
    Listen(mSigWaitingOnPlayers, [this](int64_t t) { OnWaitingOnPlayers(t); });
    Listen(mSigGameStart, [this, own](const SM_GAME_START& r) { if (own(r.tableID)) HideWaitingScreen(); });
    Listen(mSigBeginNewGame, [this, own](const SM_BEGIN_NEW_GAME& r) { if (own(r.tableID)) HideWaitingScreen(); });
    Listen(mSigRejoinTimers, [this, own](const SM_START_REJOIN_TIMERS& r) {
      if (own(r.tableID)) SendRejoinTimerMsg(Localization::Get("rejointimer_msg"), float(r.timerValue));
    });
    Listen(mSigOnGameQuit, [this](int64_t t) { OnGameQuit(t); });
    // These three hide the screen but leave the rejoin notice and its ID in place.
    Listen(mSigSocketDisconnection, [this, own](int64_t t) { if (own(t)) Hide(); });
    Listen(mSigReConnect, [this, own](int64_t t) { if (own(t)) Hide(); });
    Listen(mSigHideAllNotificationOfTable, [this, own](int64_t t) { if (own(t)) Hide(); });
  }
  Hide();
}

void UiWaitingScreen::OnDestroy() {
  for (const auto& remove : mRemovers) remove();
  mRemovers.clear();
  TableOverlay::OnDestroy();
}

void UiWaitingScreen::SetMessage(const std::string& message) {
  if (mText) mText->SetText(message);
}

void UiWaitingScreen::OnWaitingOnPlayers(int64_t tableId) {
  if (tableId != mTableId) return;
  const Networking::SocketModelBase* session = TableScreenPlacement::SessionOf(mSocketDataModel.Get(), mTableId);
  // For a table that is not the active one Show still runs below, but with the canvas disabled. A
  // missing session counts as not active.
  if (engine::Canvas* own = canvas.Get()) own->SetEnabled(session != nullptr && session->_isActiveTable);
  if (mSigUpdateExitBttn) mSigUpdateExitBttn->Dispatch(mTableId, true);
  if (session != nullptr && session->_TableDetail && session->_TableDetail->switchOnWaitEnabled && mSigShowSwitchTableBtn)
    mSigShowSwitchTableBtn->Dispatch(mTableId);
  Show();
}

void UiWaitingScreen::OnGameQuit(int64_t tableId) {
  if (tableId != mTableId) return;
  // Another table still open keeps this one's screen as it is.
  if (mSocketDataModel && mSocketDataModel->_tableCount != 0) return;
  HideNotice();
  Hide();
}

void UiWaitingScreen::HideNotice() {
  if (!mRejoinMSgID) return;
  // The ID is read here, so the reset has to come after the dispatch.
  if (mSigHideNotification) mSigHideNotification->Dispatch(*mRejoinMSgID, mTableId);
  mRejoinMSgID.reset();
}

void UiWaitingScreen::HideWaitingScreen() {
  HideNotice();
  Hide();
}

void UiWaitingScreen::SendRejoinTimerMsg(const std::string& msg, float seconds) {
  Notification notice;
  // Remembered so that HideNotice can withdraw the notice ahead of its timer.
  mRejoinMSgID = notice.ID;
  notice.ActionType = VantrelGames::NotificationHideAction::Timer;
  notice.Message = msg;
  notice.Priority = kRejoinNoticePriority;
  notice.ShowTime = seconds;
  notice.Type = kGameTableMessageType;
  notice.Position = VantrelGames::NotificationPosition::Default;
  notice.ShowImmediately = true;
  // Hung from the overlay's parent, since this runs without calling Show and the overlay may be
  // hidden at the time.
  notice.Parent = gameObject()->GetParent();
  if (mSigSendNotification) mSigSendNotification->Dispatch(notice, mTableId);
}

}  // namespace PelorinGames::Rummy
