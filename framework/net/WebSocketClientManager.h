#pragma once
// The framework's WebSocket connection: a component that owns one engine WebSocket client and
// talks to the rest of the game through signals only.
//
//   SigConnectSocket(url, ping seconds, headers)  makes a new client (the old one is thrown away)
//                                                 with the cookies of headers["cookie"] and connects;
//   SigSendSocketMesage(text)                     sends the text when the client is open;
//   SigDisconnectSocket                           closes the client with 1001 (going away);
//   SigClearSocketIncomingMessage                 drops the received events not yet handled.
//
// The client's events are queued as they are raised and handled one per frame, in arrival order:
// a message dispatches SigOnSocketMesageReceived; the open event dispatches
// SigSocketConnectionStatus(true) and starts the repeating ping ({"type":1}, SigOnPingSend after
// each); an error or a close stops the ping and dispatches SigSocketConnectionStatus(false), once
// per connection however many events report its end. Events of a client that has been replaced
// are dropped unhandled. Sent texts are logged under the Networking category with secrets
// redacted; cookie values are never logged.
//
// Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/WebSocket.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/net/PacketBase.h"
#include "framework/services/ConnectivityMonitor.h"

namespace VantrelGames::Socket {

class WebSocketClientManager : public BaseBehaviour {
public:
  void OnCreate() override;
  void OnDestroy() override;
  // Handles the oldest queued client event.
  void OnUpdate() override;

  void OnConnectSocket(const std::string& url, float pingTime, const TextTable& headers);
  void OnSendSocketMessage(const std::string& packetData);
  void OnSendSocketMessage(const PacketBase& packetData);
  void OnDisconnectSocket();
  void OnClearSocketIncomingMessage();
  // From the connectivity monitor: does nothing (the connection's owner decides on reconnects).
  void OnConnectionStatusChanged(ConnectivityMonitor::Status status);
  // The repeating ping.
  void SendPingMessage();

  // The current client, or none.
  const std::shared_ptr<engine::WebSocket>& Client() const { return mWebSocket; }

private:
  struct ClientEvent {
    enum class Kind { Open, Message, Error, Close };
    Kind kind = Kind::Message;
    uint64_t connection = 0;  // the client it came from
    std::string text;         // message text, error message or close reason
    uint16_t code = 0;        // close code
  };

  void OnClientOpen(engine::WebSocket& socket);
  void OnClientMessage(engine::WebSocket& socket, const std::string& text);
  void OnClientError(engine::WebSocket& socket, const std::string& message);
  void OnClientClose(engine::WebSocket& socket, uint16_t code, const std::string& reason);
  void Enqueue(ClientEvent event);
  void Handle(const ClientEvent& event);
  void Attach(engine::WebSocket& socket);
  void Detach(engine::WebSocket& socket);
  // Stops the ping and reports the connection closed, once per connection.
  void CloseDown();

  std::deque<ClientEvent> mEventQueue;
  std::mutex mLockObject;  // guards mEventQueue
  std::shared_ptr<engine::WebSocket> mWebSocket;
  float mPingRepeatTime = 0.0f;
  float mPingTime = 0.0f;
  bool mClosedDown = true;  // SigSocketConnectionStatus(false) went out for the current client

  IOC::InjectSignal<SigConnectSocket> mSigConnectSocket{this};
  IOC::InjectSignal<SigSocketConnectionStatus> mSigSocketConnectionStatus{this};
  IOC::InjectSignal<SigOnSocketMesageReceived> mSigOnSocketMesageReceived{this};
  IOC::InjectSignal<SigSendSocketMesage> mSigSendSocketMesage{this};
  IOC::InjectSignal<SigDisconnectSocket> mSigDisconnectSocket{this};
  IOC::InjectSignal<SigOnPingSend> mXSigOnPingSend{this};
  IOC::InjectSignal<SigClearSocketIncomingMessage> mSigClearSocketIncomingMessage{this};
  IOC::InjectModel<WebSocketModel> mWebSocketModel{this};
};

}  // namespace VantrelGames::Socket
