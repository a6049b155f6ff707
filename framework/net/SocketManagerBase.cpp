/*
 * Keeps a connection going without touching the socket itself: requests leave as signals, and the
 * outcome comes back as a status signal. Each loss either schedules the named delayed call that
 * connects again, or leaves a mark for the connectivity side to act on. `mDisconnected` is that
 * link: it is set by a loss without internet, by going offline or by a deliberate disconnect, read
 * when the internet returns, and cleared by an open. The retry count and delay live across
 * attempts until an open resets them.
 */
#include "framework/net/SocketManagerBase.h"

#include <fmt/format.h>

#include "framework/content/UiLoadingScreen.h"
#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::Socket {
namespace {

constexpr const char* kReconnect = "Reconnect";

}  // namespace

void SocketManagerBase::OnCreate() {
  BaseBehaviour::OnCreate();
  // The lambda calls the virtual Reconnect, so a subclass's override is what the delayed call
  // runs.
  RegisterOperation(kReconnect, [this] { Reconnect(); });
  if (mSigSocketConnectionStatus)
    mSigSocketConnectionStatus->AddListener(
        {this, &SocketManagerBase::OnSocketConnectionUpdate, "OnSocketConnectionUpdate"});
  if (mSigOnSocketMessageErrorReceived)
    mSigOnSocketMessageErrorReceived->AddListener(
        {this, &SocketManagerBase::OnSocketMessageErrorReceived, "OnSocketMessageErrorReceived"});
  ConnectivityMonitor::AddListener({this, &SocketManagerBase::OnConnectionStatusChanged, "OnConnectionStatusChanged"});
}

void SocketManagerBase::OnDestroy() {
  // Mirrors OnCreate with the same target, method and name for each listener; a listener added
  // there needs its counterpart here.
  if (mSigSocketConnectionStatus)
    mSigSocketConnectionStatus->RemoveListener(
        {this, &SocketManagerBase::OnSocketConnectionUpdate, "OnSocketConnectionUpdate"});
  if (mSigOnSocketMessageErrorReceived)
    mSigOnSocketMessageErrorReceived->RemoveListener(
        {this, &SocketManagerBase::OnSocketMessageErrorReceived, "OnSocketMessageErrorReceived"});
  ConnectivityMonitor::RemoveListener({this, &SocketManagerBase::OnConnectionStatusChanged, "OnConnectionStatusChanged"});
  BaseBehaviour::OnDestroy();
}

std::string SocketManagerBase::GetConnectionUrl() { return {}; }

void SocketManagerBase::AddHeaders() {
  if (!mHeaders) mHeaders.emplace();
}

TextTable& SocketManagerBase::GetHeaders() {
  // Created on demand, so a connect works with no headers set. ConnectSocket does not call
  // AddHeaders; a subclass's entries must be in the table before it connects.
  if (!mHeaders) mHeaders.emplace();
  return *mHeaders;
}

void SocketManagerBase::ConnectSocket() {
  // Stays up until the next status, open or lost, hides it in OnSocketConnectionUpdate.
  AssetLoading::UiLoadingCursor::Show(true);
  if (mSigConnectSocket) mSigConnectSocket->Dispatch(GetConnectionUrl(), _PingTime, GetHeaders());
}

void SocketManagerBase::Reconnect() {
  VDebug::Log("Reconnecting...", Mask::Networking);
  ConnectSocket();
}

void SocketManagerBase::DisconnectSocket() {
  mDisconnected = true;
  // Cleared before the disconnect is asked for: the close event that the disconnect brings about
  // must stay in the queue, because it leads to the lost status that schedules the reconnect.
  if (mSigClearSocketIncomingMessage) mSigClearSocketIncomingMessage->Dispatch();
  if (mSigDisconnectSocket) mSigDisconnectSocket->Dispatch();
}

void SocketManagerBase::OnSocketConnected() {
  VDebug::Log(fmt::format("Socket Connected, internet available?: {0}", TextForm::Of(ConnectivityMonitor::pIsInternetAvailable())),
              Mask::Networking);
}

void SocketManagerBase::OnSocketDisconnected() {
  VDebug::Log(
      fmt::format("Socket Disconnected, internet available?: {0}", TextForm::Of(ConnectivityMonitor::pIsInternetAvailable())),
      Mask::Networking);
}

void SocketManagerBase::OnInternetAvailable() {
  VDebug::Log("Internet Connected", Mask::Networking);
  // An unset mark counts as not dropped. A reconnect scheduled here does not use up a retry.
  if (mDisconnected.value_or(false)) ScheduleReconnect(mTimeToReconnectAgain);
}

void SocketManagerBase::OnInternetNotAvailable() { VDebug::Log("Internet Disconnected", Mask::Networking); }

void SocketManagerBase::ExceedMaxRetryOnSocketDisconnection() {
  VDebug::Log("ExceedMaxRetryOnSocketDisconnection - Can through back to lobby", Mask::Networking);
}

void SocketManagerBase::OnSocketMessageErrorReceived(std::shared_ptr<SM_PacketBase> packetBase) {
  const std::string code = packetBase && packetBase->error ? packetBase->error->code : std::string();
  VDebug::LogError("OnSocketMessageErrorReceived: errorCode: " + code, Mask::Networking);
}

// With the defaults, losses in a row after an open are retried after 0.5, 3, 3 and 3 seconds, the
// count going from 0 to 4; the fifth loss finds 4 >= 4 and gives up.
void SocketManagerBase::OnSocketConnectionUpdate(bool connected) {
  AssetLoading::UiLoadingCursor::Show(false);
  if (connected) {
    mDisconnected.reset();
    mCurrentRetryCountToConnect = 0;
    mTimeToReconnectAgain = 0.5f;
    OnSocketConnected();
    return;
  }
  // The loss that exceeds the limit does not reach OnSocketDisconnected. The count stays at the
  // limit until an open resets it.
  if (mCurrentRetryCountToConnect >= mTotalRetryCountToConnect) {
    ExceedMaxRetryOnSocketDisconnection();
    return;
  }
  if (ConnectivityMonitor::pIsInternetAvailable()) {
    // The current delay is used before it is raised, so just the first retry is the quick one.
    ScheduleReconnect(mTimeToReconnectAgain);
    mTimeToReconnectAgain = mMaxTimeToReconnectAgain;
    ++mCurrentRetryCountToConnect;
  } else {
    // The internet's return reconnects a connection marked dropped; a loss while its status is not
    // yet known (or offline) is marked so, or nothing would ever reconnect it.
    mDisconnected = true;
  }
  OnSocketDisconnected();
}

void SocketManagerBase::OnConnectionStatusChanged(ConnectivityMonitor::Status status) {
  switch (status) {
    case ConnectivityMonitor::Status::Offline:
      // Marked even if the socket has not reported a loss, so the next Online status schedules a
      // fresh connection in any case.
      mDisconnected = true;
      OnInternetNotAvailable();
      return;
    case ConnectivityMonitor::Status::Online:
      OnInternetAvailable();
      return;
    case ConnectivityMonitor::Status::PendingVerification:
      return;
  }
}

void SocketManagerBase::OnPause(bool paused) {
  if (paused) return;
  // The delay and the cancelling must come before DisconnectSocket. A client that is already
  // closed can report its loss during that call, which schedules the reconnect at once; a later
  // CancelInvoke would remove it again, and a later reset would leave it the old delay.
  mTimeToReconnectAgain = 0.0f;
  CancelInvoke();
  DisconnectSocket();
}

void SocketManagerBase::ScheduleReconnect(float delay) { Invoke(kReconnect, delay); }

}  // namespace VantrelGames::Socket
