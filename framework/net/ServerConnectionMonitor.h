#pragma once
// Turns a server connection's keep-alive traffic into one number, the ping value, for a
// network-strength display: each ping sent adds `mPingDuration`, each pong takes it away again, a
// lost connection reports `mPoorConnectionPing` and asks for a reconnection. It also counts the
// pings in a row without a pong. The value is not bounded below: a pong with no ping outstanding
// makes it negative.
//
// Before its first frame it listens to SigSocketConnectionStatus, SigOnGetPong, SigOnDisconnection
// and SigOnPingSend; the virtual operations are what those listeners call, so a subclass's
// overrides receive them. A subclass with a start step of its own replaces this wiring.
//
// Main thread only.
#include <cstdint>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::Socket {

class ServerConnectionMonitor : public BaseBehaviour {
public:
  void OnStart() override;
  void OnDestroy() override;

  // Logs the status; a successful connect resets the counts.
  virtual void OnSocketConnect(bool connected);
  virtual void ResetCounts();
  virtual void OnSendPing();
  // Reports the poor-connection value and dispatches SigOnReconnect.
  virtual void OnDisconnect();
  void OnPongRecieved();  // spelled as the system spells it
  void SendOutPingUpdateMsg(int32_t pingValue);

  int32_t PingValue() const { return _connectivityPingNum; }
  int32_t MissCount() const { return _consecutivePingMissCount; }

protected:
  IOC::InjectSignal<SigSocketConnectionStatus> mSigSocketConnectionStatus{this};
  IOC::InjectSignal<SigOnGetPong> mSigOnGetPong{this};
  IOC::InjectSignal<SigOnPingCountUpdate> mSigOnPingCountUpdate{this};
  IOC::InjectSignal<SigOnDisconnection> mSigOnDisconnection{this};
  IOC::InjectSignal<SigOnReconnect> mSigOnReconnect{this};
  IOC::InjectSignal<SigOnPingSend> mSigOnPingSend{this};

  int32_t mPingDuration = 2;        // the step per ping and pong; a subclass's seconds between pings
  int32_t mTimeOutPing = 5;         // pings without a pong a subclass tolerates; not read here
  int32_t mPoorConnectionPing = 13;  // reported when the connection is lost
  int32_t _connectivityPingNum = 0;
  int32_t _consecutivePingMissCount = 0;

private:
  bool mListening = false;
};

}  // namespace VantrelGames::Socket
