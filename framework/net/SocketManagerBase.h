#pragma once
// The base of a component that keeps a WebSocket connection (WebSocketClientManager) alive: it
// asks for the connection, follows its status, reconnects after a loss, waits for the internet
// when it is gone, and drops and rebuilds the connection when the app returns from the background.
// A game derives from it to give the address and headers and to react to the events.
//
// Reconnecting after a loss, while the internet is there: after `mTimeToReconnectAgain` seconds
// (0 before the first open, 0.5 after an open), then every `mMaxTimeToReconnectAgain` seconds, at
// most `mTotalRetryCountToConnect` times; the next loss in a row calls
// ExceedMaxRetryOnSocketDisconnection and schedules nothing. An open resets the count and the
// delay. A loss while the internet is not known to be there schedules nothing and marks the
// connection dropped, so that the internet's return reconnects it. The reconnects are delayed calls
// of this component: they end with it.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/net/PacketBase.h"
#include "framework/services/ConnectivityMonitor.h"

namespace VantrelGames::Socket {

class SocketManagerBase : public BaseBehaviour {
public:
  // Set in the scene.
  float _PingTime = 3.0f;       // seconds between pings, passed with every connect
  std::string _WebSocketUrl;    // for subclasses; the base does not read it

  void OnCreate() override;
  void OnDestroy() override;
  // Coming back from the background drops the connection and reconnects at once.
  void OnPause(bool paused) override;

  virtual std::string GetConnectionUrl();
  // Makes the headers when there are none; subclasses add their entries ("cookie" among them).
  virtual void AddHeaders();
  virtual void ConnectSocket();
  virtual void Reconnect();
  virtual void DisconnectSocket();
  virtual void OnSocketConnected();
  virtual void OnSocketDisconnected();
  virtual void OnInternetAvailable();
  virtual void OnInternetNotAvailable();
  virtual void ExceedMaxRetryOnSocketDisconnection();
  virtual void OnSocketMessageErrorReceived(std::shared_ptr<SM_PacketBase> packetBase);

  TextTable& GetHeaders();

  // Listeners of the connection status and of the connectivity monitor.
  void OnSocketConnectionUpdate(bool connected);
  void OnConnectionStatusChanged(ConnectivityMonitor::Status status);

protected:
  std::optional<TextTable> mHeaders;
  std::optional<bool> mDisconnected;  // dropped on purpose or by the internet going; cleared on open
  float mTimeToReconnectAgain = 0.0f;
  float mMaxTimeToReconnectAgain = 3.0f;
  int32_t mTotalRetryCountToConnect = 4;
  int32_t mCurrentRetryCountToConnect = 0;

  IOC::InjectSignal<SigSocketConnectionStatus> mSigSocketConnectionStatus{this};
  IOC::InjectSignal<SigOnSocketMessageErrorReceived> mSigOnSocketMessageErrorReceived{this};
  IOC::InjectSignal<SigConnectSocket> mSigConnectSocket{this};
  IOC::InjectSignal<SigDisconnectSocket> mSigDisconnectSocket{this};
  IOC::InjectSignal<SigClearSocketIncomingMessage> mSigClearSocketIncomingMessage{this};
  IOC::InjectSignal<FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};  // for subclasses

private:
  void ScheduleReconnect(float delay);
};

}  // namespace VantrelGames::Socket
