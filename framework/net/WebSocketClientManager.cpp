/*
 * Carries the socket's callbacks over to the frame loop and turns them into signals. The handlers
 * hooked to the engine client just put an event with the client's id into a queue; OnUpdate takes
 * events off and passes those of the current client to Handle. Connecting replaces the client, and
 * the id comparison keeps the old one's leftovers out. Errors, closes, failed connects and a
 * disconnect of a dead client all end in CloseDown, whose flag keeps the report to one per
 * connection. The lock covers the queue alone, so the other state belongs to the main thread.
 */
#include "framework/net/WebSocketClientManager.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/net/SocketLogText.h"
#include "framework/text/StringExtensions.h"

namespace VantrelGames::Socket {
namespace {

using OpenHandler = engine::Delegate<void(engine::WebSocket&)>;
using TextHandler = engine::Delegate<void(engine::WebSocket&, const std::string&)>;
using CloseHandler = engine::Delegate<void(engine::WebSocket&, uint16_t, const std::string&)>;

// The ping is registered, repeated and cancelled by this name.
constexpr const char* kPing = "SendPingMessage";

using SendText = void (WebSocketClientManager::*)(const std::string&);

}  // namespace

void WebSocketClientManager::OnCreate() {
  BaseBehaviour::OnCreate();
  RegisterOperation(kPing, [this] { SendPingMessage(); });
  if (mSigConnectSocket) mSigConnectSocket->AddListener({this, &WebSocketClientManager::OnConnectSocket, "OnConnectSocket"});
  // The cast picks the text overload; the name alone is ambiguous, since there is also one for
  // PacketBase.
  if (mSigSendSocketMesage)
    mSigSendSocketMesage->AddListener(
        {this, static_cast<SendText>(&WebSocketClientManager::OnSendSocketMessage), "OnSendSocketMessage"});
  if (mSigDisconnectSocket)
    mSigDisconnectSocket->AddListener({this, &WebSocketClientManager::OnDisconnectSocket, "OnDisconnectSocket"});
  if (mSigClearSocketIncomingMessage)
    mSigClearSocketIncomingMessage->AddListener(
        {this, &WebSocketClientManager::OnClearSocketIncomingMessage, "OnClearSocketIncomingMessage"});
  ConnectivityMonitor::AddListener({this, &WebSocketClientManager::OnConnectionStatusChanged, "OnConnectionStatusChanged"});
}

// Neither closes the client nor dispatches a status. Detaching matters because a client that lives
// on would otherwise call into a destroyed component.
void WebSocketClientManager::OnDestroy() {
  BaseBehaviour::OnDestroy();
  // The client is left as it is (the model may still hold it); only this component lets go of it.
  if (mWebSocket) Detach(*mWebSocket);
  if (mSigConnectSocket)
    mSigConnectSocket->RemoveListener({this, &WebSocketClientManager::OnConnectSocket, "OnConnectSocket"});
  if (mSigSendSocketMesage)
    mSigSendSocketMesage->RemoveListener(
        {this, static_cast<SendText>(&WebSocketClientManager::OnSendSocketMessage), "OnSendSocketMessage"});
  if (mSigDisconnectSocket)
    mSigDisconnectSocket->RemoveListener({this, &WebSocketClientManager::OnDisconnectSocket, "OnDisconnectSocket"});
  if (mSigClearSocketIncomingMessage)
    mSigClearSocketIncomingMessage->RemoveListener(
        {this, &WebSocketClientManager::OnClearSocketIncomingMessage, "OnClearSocketIncomingMessage"});
  ConnectivityMonitor::RemoveListener(
      {this, &WebSocketClientManager::OnConnectionStatusChanged, "OnConnectionStatusChanged"});
}

void WebSocketClientManager::OnConnectSocket(const std::string& url, float pingTime, const TextTable& headers) {
  if (VDebug::CanLog(Mask::Networking))
    VDebug::Log(fmt::format("<color=red>Trying to connect to :{0} WebSocket is null before creating instance? {1}</color>",
                            url, TextForm::Of(mWebSocket == nullptr)),
                Mask::Networking);
  // Cancels without a name, so the old connection's ping cannot go on against the new client
  // before it opens.
  CancelInvoke();
  if (mWebSocket) {
    // Detached before it is closed, so that closing a replaced client queues nothing and is not
    // reported as a loss. Events it queued earlier fail the id check in OnUpdate.
    Detach(*mWebSocket);
    mWebSocket->CloseAsync(engine::WebSocketCloseCode::Abnormal);
    mWebSocket.reset();
  }
  // A new connection: its failure is reported even when the last one's was.
  mClosedDown = false;
  // A failure anywhere in here is reported like a lost connection, so the listener that handles
  // losses can also retry a connect that never started.
  try {
    auto socket = engine::WebSocket::Create(url);
    // Headers without a cookie entry mean a connection without cookies.
    if (const auto cookie = headers.find("cookie"); cookie != headers.end()) {
      const auto pairs = StringExtensions::SplitCookie(cookie->second);
      TextTable shown;
      for (const auto& [name, value] : pairs) shown[name] = "***";  // names only: the values are credentials
      engine::Log::Info("Dict: " + ExtensionMethods::ToJson(shown));
      // Expires is an attribute of a cookie rather than a cookie, so it is not sent as one, though
      // its name still shows in the log line.
      for (const auto& [name, value] : pairs)
        if (name != "Expires") socket->SetCookie(name, value);
    }
    socket->SetReportPings(true);
    // Hooked up before ConnectAsync, or an early open or error could be raised with nobody
    // listening.
    Attach(*socket);
    // Kept until the open event is handled, which starts the ping with them. With a ping time of 3
    // the pings are due 0, 3, 6 seconds after that, and so on.
    mPingTime = 0.0f;
    mPingRepeatTime = pingTime;
    mWebSocket = socket;
    socket->ConnectAsync();
    if (mWebSocketModel) mWebSocketModel->mWebsocket = socket;
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("Exception while connecting: ") + e.what(), Priority::High);
    CloseDown();
  }
}

void WebSocketClientManager::Attach(engine::WebSocket& socket) {
  socket.onOpen.Add(OpenHandler(this, &WebSocketClientManager::OnClientOpen, "OnClientOpen"));
  socket.onMessage.Add(TextHandler(this, &WebSocketClientManager::OnClientMessage, "OnClientMessage"));
  socket.onError.Add(TextHandler(this, &WebSocketClientManager::OnClientError, "OnClientError"));
  socket.onClose.Add(CloseHandler(this, &WebSocketClientManager::OnClientClose, "OnClientClose"));
}

// Builds new delegates, so they are matched by value: target, method and name must be the same as
// in Attach.
void WebSocketClientManager::Detach(engine::WebSocket& socket) {
  socket.onOpen.Remove(OpenHandler(this, &WebSocketClientManager::OnClientOpen, "OnClientOpen"));
  socket.onMessage.Remove(TextHandler(this, &WebSocketClientManager::OnClientMessage, "OnClientMessage"));
  socket.onError.Remove(TextHandler(this, &WebSocketClientManager::OnClientError, "OnClientError"));
  socket.onClose.Remove(CloseHandler(this, &WebSocketClientManager::OnClientClose, "OnClientClose"));
}

// This and the next three handlers copy what they need and touch nothing but the queue, so they do
// not depend on the thread that raises them.
void WebSocketClientManager::OnClientOpen(engine::WebSocket& socket) {
  Enqueue({ClientEvent::Kind::Open, socket.Id(), {}, 0});
}

void WebSocketClientManager::OnClientMessage(engine::WebSocket& socket, const std::string& text) {
  Enqueue({ClientEvent::Kind::Message, socket.Id(), text, 0});
}

void WebSocketClientManager::OnClientError(engine::WebSocket& socket, const std::string& message) {
  Enqueue({ClientEvent::Kind::Error, socket.Id(), message, 0});
}

void WebSocketClientManager::OnClientClose(engine::WebSocket& socket, uint16_t code, const std::string& reason) {
  Enqueue({ClientEvent::Kind::Close, socket.Id(), reason, code});
}

void WebSocketClientManager::Enqueue(ClientEvent event) {
  std::lock_guard lock(mLockObject);
  mEventQueue.push_back(std::move(event));
}

// Handles at most one event of the current client per frame. With a queue of old Close, new Open,
// new Message, this frame discards the Close and handles the Open; the Message waits for the next
// frame.
void WebSocketClientManager::OnUpdate() {
  // The event is taken off under the lock and handled after it is released: a handler may
  // disconnect, and clearing the queue takes the same lock.
  for (;;) {
    ClientEvent event;
    {
      std::lock_guard lock(mLockObject);
      if (mEventQueue.empty()) return;
      event = std::move(mEventQueue.front());
      mEventQueue.pop_front();
    }
    // A replaced client's late event is dropped and does not use up this frame's turn.
    if (!mWebSocket || event.connection != mWebSocket->Id()) continue;
    // The event is already off the queue, so a listener that throws costs that one event and does
    // not block those behind it.
    try {
      Handle(event);
    } catch (const std::exception& e) {
      VDebug::LogException(e, Priority::High);
    }
    return;
  }
}

void WebSocketClientManager::Handle(const ClientEvent& event) {
  switch (event.kind) {
    case ClientEvent::Kind::Message:
      if (mSigOnSocketMesageReceived) mSigOnSocketMesageReceived->Dispatch(event.text);
      return;
    // An error is often followed by a close; both come through CloseDown, and the second reports
    // nothing. The client stays in `mWebSocket` until the next connect.
    case ClientEvent::Kind::Error:
      VDebug::LogError(fmt::format("OnSocketError! Message: {0}\nException: {1}", event.text, ""), Mask::Networking);
      CloseDown();
      return;
    case ClientEvent::Kind::Close:
      VDebug::Log(fmt::format("OnSocketClose! {0}, {1}", event.text, engine::CloseCodeName(event.code)), Mask::Networking);
      CloseDown();
      return;
    case ClientEvent::Kind::Open:
      // Dispatched before the ping starts, so that a listener which resets its counts on connect,
      // as ServerConnectionMonitor does, has done so before the first ping adds to them.
      if (mSigSocketConnectionStatus) mSigSocketConnectionStatus->Dispatch(true);
      VDebug::Log(fmt::format("Connection open! {0}", mWebSocket->Url()), Mask::Networking);
      InvokeRepeating(kPing, mPingTime, mPingRepeatTime);
      return;
  }
}

void WebSocketClientManager::CloseDown() {
  // Ahead of the check, so the ping stops even when the end was already reported.
  CancelInvoke(kPing);
  if (mClosedDown) return;
  // Set before the dispatch, because a listener may react at once. A nested call must not report
  // again, and a new connect started by the listener clears the flag, which setting it afterwards
  // would undo.
  mClosedDown = true;
  if (mSigSocketConnectionStatus) mSigSocketConnectionStatus->Dispatch(false);
}

// A text sent while the client is not open is dropped, not kept for later, and the caller is not
// told.
void WebSocketClientManager::OnSendSocketMessage(const std::string& packetData) {
  if (!mWebSocket || mWebSocket->State() != engine::WebSocketState::Open) return;
  if (VDebug::CanLog(Mask::Networking)) VDebug::Log("OnSendSocketMessage: " + SocketLogText(packetData), Mask::Networking);
  // The callback captures nothing, so it can run after this component is gone.
  mWebSocket->SendAsync(packetData, [](bool sent) {
    if (!sent) VDebug::Log("Unable to send packet", Mask::Networking);
  });
}

// The same rule for a packet, which is turned into JSON once the client is known to be open. Its
// text is not logged, which keeps the repeating ping out of the log.
void WebSocketClientManager::OnSendSocketMessage(const PacketBase& packetData) {
  if (!mWebSocket || mWebSocket->State() != engine::WebSocketState::Open) return;
  mWebSocket->SendAsync(ExtensionMethods::ToJson(packetData), [](bool sent) {
    if (!sent) VDebug::Log("Unable to send ping", Mask::Networking);
  });
}

void WebSocketClientManager::SendPingMessage() {
  if (!mWebSocket) return;
  PacketBase ping;
  ping.type = BaseCommandType::REQ_PING_PONG;
  OnSendSocketMessage(ping);
  // Also when the client is not open and nothing went out.
  if (mXSigOnPingSend) mXSigOnPingSend->Dispatch();
}

// The lost status follows in different ways: a client still connecting or open reports it later
// through its queued close event, a closing or closed one reports it during this call, and with no
// client there is no report.
void WebSocketClientManager::OnDisconnectSocket() {
  if (VDebug::CanLog(Mask::Networking))
    VDebug::Log(fmt::format("OnDisconnectSocket>>>>>> web socket is null ? {0}", TextForm::Of(mWebSocket == nullptr)),
                Mask::Networking);
  CancelInvoke(kPing);
  if (!mWebSocket) {
    VDebug::LogError("mWebSocket is null. How?", Mask::Networking);
    return;
  }
  const engine::WebSocketState state = mWebSocket->State();
  if (state == engine::WebSocketState::Closing || state == engine::WebSocketState::Closed) {
    VDebug::LogError(fmt::format("Connection status is {0}", engine::ToString(state)), Mask::Networking);
    // Does not wait for a close event, since it may have been raised already and cleared from the
    // queue. Should one still arrive, CloseDown ignores it.
    CloseDown();
    return;
  }
  // The client is kept, because its close event is accepted only while its id matches
  // `mWebSocket`.
  mWebSocket->CloseAsync(engine::WebSocketCloseCode::Away);
}

// Drops opens, errors and closes as well as messages. A close lost here is never reported from the
// queue, so clear before asking for a disconnect, not after.
void WebSocketClientManager::OnClearSocketIncomingMessage() {
  std::lock_guard lock(mLockObject);
  mEventQueue.clear();
}

void WebSocketClientManager::OnConnectionStatusChanged(ConnectivityMonitor::Status) {}

}  // namespace VantrelGames::Socket
