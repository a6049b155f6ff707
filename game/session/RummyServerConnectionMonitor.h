#pragma once
// The connection monitor of one table (carried by its table screen, which sets mTableid when it
// initialises): it keeps the connection alive with "ping" every mPingDuration seconds of real time,
// measures the round trip for the table on screen, and after more than mTimeOutPing unanswered
// pings starts the reconnection (SigReConnect to the table's socket component, the session marked
// reconnecting), with the disconnection notice on the table.
//
// The counters are the framework monitor's: each ping adds mPingDuration to the ping value, each
// pong takes it away. A pong that leaves the value above 0 came late: the table's pending requests
// go out again as one JSON object of reply id -> record. Pongs during a reconnection are ignored.
//
// Main thread only: the ping loop is a frame-stepped task of this component.
#include <cstdint>

#include "engine/core/Task.h"
#include "framework/net/ServerConnectionMonitor.h"
#include "game/session/GameSignals.h"
#include "game/session/ProtocolSignals.h"
#include "game/session/SocketDataModel.h"

namespace PelorinGames::Networking {

class RummyServerConnectionMonitor : public VantrelGames::Socket::ServerConnectionMonitor {
public:
  int64_t mTableid = 0;

  // Registers this monitor's listeners (in place of the framework monitor's).
  void OnStart() override;
  void OnDestroy() override;

  void ResetCounts() override;
  void OnSendPing() override;
  void OnDisconnect() override;

  bool IsSocketAvailable(int64_t tableId) const;
  void StopPing();
  bool IsPinging() const { return pingCheck.IsRunning(); }

  // Listeners.
  void OnSocketConnectInit(const Rummy::SM_INIT& record);
  void OnGetPong(int64_t tableId);
  void OnGameQuitted(int64_t tableId);
  void OnConnectionCloseByServer(const Rummy::SM_CONNECTION_CLOSED& record);
  void OnDisconnection(int64_t tableId);

private:
  engine::Task PingLoop();
  // The ping time-out.
  void Reconnection();
  SocketModelBase* Session() const;

  engine::TaskHandle pingCheck;
  bool mInPingLoop = false;  // the loop itself is running a step: it ends on its own
  double mPingTime = 0.0;    // real-time seconds of the last ping sent while the table was on screen
  bool mMonitorListening = false;

  VantrelGames::IOC::InjectModel<SocketDataModel> mSocketDataModel{this};
  VantrelGames::IOC::InjectSignal<SigOnRecievePong> mSigOnRecievePong{this};
  VantrelGames::IOC::InjectSignal<SigSocketInit> mSigSocketInit{this};
  VantrelGames::IOC::InjectSignal<SigConnectionClosed> mSigConnectionClosed{this};
  VantrelGames::IOC::InjectSignal<SigSocketCloseAbnormal> mSigSocketCloseAbnormal{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigSendNotification> mSigSendNotification{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigHideAllNotificationOfTable> mSigHideAllNotificationOfTable{this};
  VantrelGames::IOC::InjectSignal<Rummy::SigOnGameQuit> mSigOnGameQuit{this};
  VantrelGames::IOC::InjectSignal<SigReConnect> mSigReConnect{this};
  VantrelGames::IOC::InjectSignal<SigPingRoundTripTime> mSigPingRoundTripTime{this};
};

}  // namespace PelorinGames::Networking
