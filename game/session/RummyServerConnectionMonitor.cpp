/*
 * Runs one table's ping loop and turns its time-out, or an abnormal close of the socket, into a
 * request to reconnect. ResetCounts starts the loop, each round sends a ping and waits, and
 * OnGetPong hands the answers to the base class, whose miss count the loop tests. Both failure
 * paths meet in OnDisconnect, which stops the loop, dispatches SigReConnect and raises the notice.
 * The session is looked up again at each step because it can be destroyed in between.
 */
#include "game/session/RummyServerConnectionMonitor.h"

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Time.h"
#include "engine/net/WebSocket.h"
#include "framework/localisation/Localization.h"

namespace PelorinGames::Networking {
namespace {

// Reported as the round trip when the connection is lost, since no pong will supply a measured
// one.
constexpr int32_t kLostRoundTripMs = 999;

}  // namespace

// OnDestroy removes these listeners with the same object, method and name, so a change to an entry
// here has to be made there too.
void RummyServerConnectionMonitor::OnStart() {
  mMonitorListening = true;
  if (mSigSocketInit) mSigSocketInit->AddListener({this, &RummyServerConnectionMonitor::OnSocketConnectInit, "OnSocketConnect"});
  if (mSigOnRecievePong) mSigOnRecievePong->AddListener({this, &RummyServerConnectionMonitor::OnGetPong, "OnGetPong"});
  if (mSigOnGameQuit) mSigOnGameQuit->AddListener({this, &RummyServerConnectionMonitor::OnGameQuitted, "OnGameQuitted"});
  if (mSigConnectionClosed)
    mSigConnectionClosed->AddListener(
        {this, &RummyServerConnectionMonitor::OnConnectionCloseByServer, "OnConnectionCloseByServer"});
  if (mSigSocketCloseAbnormal)
    mSigSocketCloseAbnormal->AddListener({this, &RummyServerConnectionMonitor::OnDisconnection, "OnDisconnection"});
}

void RummyServerConnectionMonitor::OnDestroy() {
  // A monitor destroyed before OnStart ran has registered nothing to remove.
  if (mMonitorListening) {
    if (mSigSocketInit)
      mSigSocketInit->RemoveListener({this, &RummyServerConnectionMonitor::OnSocketConnectInit, "OnSocketConnect"});
    if (mSigOnRecievePong) mSigOnRecievePong->RemoveListener({this, &RummyServerConnectionMonitor::OnGetPong, "OnGetPong"});
    if (mSigOnGameQuit) mSigOnGameQuit->RemoveListener({this, &RummyServerConnectionMonitor::OnGameQuitted, "OnGameQuitted"});
    if (mSigConnectionClosed)
      mSigConnectionClosed->RemoveListener(
          {this, &RummyServerConnectionMonitor::OnConnectionCloseByServer, "OnConnectionCloseByServer"});
    if (mSigSocketCloseAbnormal)
      mSigSocketCloseAbnormal->RemoveListener({this, &RummyServerConnectionMonitor::OnDisconnection, "OnDisconnection"});
  }
  ServerConnectionMonitor::OnDestroy();
}

// Null without a model or an entry. An entry whose socket is destroyed is still returned, so
// callers test _isSocketDestroyed themselves.
SocketModelBase* RummyServerConnectionMonitor::Session() const {
  return mSocketDataModel ? mSocketDataModel->_socketValue.Find(mTableid) : nullptr;
}

bool RummyServerConnectionMonitor::IsSocketAvailable(int64_t tableId) const {
  const SocketModelBase* session = mSocketDataModel ? mSocketDataModel->_socketValue.Find(tableId) : nullptr;
  return session != nullptr && !session->_isSocketDestroyed;
}

void RummyServerConnectionMonitor::StopPing() {
  // On a time-out the loop itself arrives here through Reconnection and OnDisconnect. Stopping the
  // task would then cut it off in the middle of its own step, so only the handle is dropped.
  if (mInPingLoop) {
    pingCheck = {};  // the loop ends after its current step
    return;
  }
  StopTask(pingCheck);
  pingCheck = {};
}

void RummyServerConnectionMonitor::ResetCounts() {
  if (!IsSocketAvailable(mTableid)) return;
  // The counters are reset before the new loop starts, because it tests the miss count before its
  // first wait. Stopping the old loop in between keeps two loops from pinging side by side.
  ServerConnectionMonitor::ResetCounts();
  StopPing();
  pingCheck = StartTask(PingLoop());
}

engine::Task RummyServerConnectionMonitor::PingLoop() {
  while (true) {
    // With mTimeOutPing at 3, a count of 3 still sends another ping and a count of 4 reconnects.
    if (_consecutivePingMissCount > mTimeOutPing) {
      mInPingLoop = true;
      Reconnection();
      mInPingLoop = false;
      co_return;
    }
    OnSendPing();
    co_await engine::WaitSecondsRealtime(mPingDuration);
    if (!IsSocketAvailable(mTableid)) co_return;
  }
}

void RummyServerConnectionMonitor::OnSendPing() {
  SocketModelBase* session = Session();
  if (session == nullptr || session->_isSocketDestroyed || !session->_webSocket ||
      session->_webSocket->State() != engine::WebSocketState::Open)
    return;
  // On an open socket that is not yet established no text goes out, but the base class step below
  // still runs.
  if (session->_connectionEstablished) session->_webSocket->SendAsync("ping");
  if (session->_isActiveTable) mPingTime = engine::Time::realtimeSinceStartup();
  ServerConnectionMonitor::OnSendPing();
}

void RummyServerConnectionMonitor::OnSocketConnectInit(const Rummy::SM_INIT& record) {
  // 0 means the table id is not set yet; without this test a record with tableID 0 would match.
  if (mTableid == 0 || record.tableID != mTableid) return;
  if (mSigHideAllNotificationOfTable) mSigHideAllNotificationOfTable->Dispatch(mTableid);
  OnSocketConnect(true);
}

void RummyServerConnectionMonitor::OnGetPong(int64_t tableId) {
  if (tableId != mTableid || !IsSocketAvailable(tableId)) return;
  // Not null here: the check above found the entry for this same id.
  SocketModelBase& session = *Session();
  if (session._isReconnecting) return;
  if (session._isActiveTable && mSigPingRoundTripTime)
    mSigPingRoundTripTime->Dispatch(static_cast<int32_t>((engine::Time::realtimeSinceStartup() - mPingTime) * 1000.0));
  OnPongRecieved();
  // A pong that leaves pings unanswered came late: what still waits for a reply goes out again.
  if (_connectivityPingNum > 0 && session._webSocket && session._webSocket->State() == engine::WebSocketState::Open) {
    // pending.text is inserted as it stands, so it must already be JSON, while dump quotes and
    // escapes the reply id. Two pending requests give {"a":...,"b":...}.
    std::string text = "{";
    bool first = true;
    for (const auto& [replyId, pending] : session._packetList) {
      if (!first) text += ',';
      first = false;
      text += nlohmann::json(replyId).dump();
      text += ':';
      text += pending.text;
    }
    text += '}';
    session._webSocket->SendAsync(std::move(text));
  }
}

// Like a close by the server, quitting only ends the pings: no reconnection and no notice follow.
void RummyServerConnectionMonitor::OnGameQuitted(int64_t tableId) {
  if (tableId == mTableid) StopPing();
}

void RummyServerConnectionMonitor::OnConnectionCloseByServer(const Rummy::SM_CONNECTION_CLOSED& record) {
  if (record.tableID == mTableid) StopPing();
}

void RummyServerConnectionMonitor::OnDisconnection(int64_t tableId) {
  if (tableId == mTableid) OnDisconnect();
}

void RummyServerConnectionMonitor::Reconnection() {
  // Marked before OnDisconnect so that listeners of SigReConnect already find the session
  // reconnecting.
  if (SocketModelBase* session = Session(); session != nullptr && !session->_isSocketDestroyed)
    session->_isReconnecting = true;
  OnDisconnect();
}

void RummyServerConnectionMonitor::OnDisconnect() {
  ServerConnectionMonitor::OnDisconnect();
  // Stopped before SigReConnect goes out; a later stop could end a loop that a listener had just
  // restarted.
  StopPing();
  if (mSigReConnect) mSigReConnect->Dispatch(mTableid);
  if (mSigPingRoundTripTime) mSigPingRoundTripTime->Dispatch(kLostRoundTripMs);
  if (!mSigSendNotification) return;
  using VantrelGames::Locale::Localization;
  VantrelGames::Notification notice;
  notice.Type = 0;
  notice.Position = VantrelGames::NotificationPosition::MiddleCenter;
  notice.ActionType = VantrelGames::NotificationHideAction::Callback;
  notice.Message = Localization::Get("disconnection_message") + "\n" + Localization::Get("no_network_message");
  notice.Priority = 0;
  notice.ShowBlockPanel = true;
  notice.ShowLoader = true;
  notice.CanChangeSortOrder = true;
  notice.CanClearOtherNotifications = true;
  notice.ShowImmediately = true;
  notice.SortOrder = 20;
  mSigSendNotification->Dispatch(notice, mTableid);
}

}  // namespace PelorinGames::Networking
