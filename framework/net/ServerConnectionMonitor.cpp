/*
 * Turns ping, pong and connection signals into one running connection value and passes each change
 * on as a ping count update. Pings raise the value and pongs lower it by the same step, so it
 * grows while answers are outstanding. A new connection resets it, and a disconnection sends a
 * fixed value and asks for a reconnect.
 */
#include "framework/net/ServerConnectionMonitor.h"

#include <fmt/format.h>

#include "framework/core/TextForm.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::Socket {
void ServerConnectionMonitor::OnStart() {
  mListening = true;
  if (mSigSocketConnectionStatus)
    mSigSocketConnectionStatus->AddListener({this, &ServerConnectionMonitor::OnSocketConnect, "OnSocketConnect"});
  if (mSigOnGetPong) mSigOnGetPong->AddListener({this, &ServerConnectionMonitor::OnPongRecieved, "OnPongRecieved"});
  if (mSigOnDisconnection) mSigOnDisconnection->AddListener({this, &ServerConnectionMonitor::OnDisconnect, "OnDisconnect"});
  if (mSigOnPingSend) mSigOnPingSend->AddListener({this, &ServerConnectionMonitor::OnSendPing, "OnSendPing"});
}

void ServerConnectionMonitor::OnDestroy() {
  // Listeners exist only once OnStart has run; an object destroyed before that has nothing to
  // remove.
  if (mListening) {
    if (mSigSocketConnectionStatus)
      mSigSocketConnectionStatus->RemoveListener({this, &ServerConnectionMonitor::OnSocketConnect, "OnSocketConnect"});
    if (mSigOnGetPong) mSigOnGetPong->RemoveListener({this, &ServerConnectionMonitor::OnPongRecieved, "OnPongRecieved"});
    if (mSigOnDisconnection)
      mSigOnDisconnection->RemoveListener({this, &ServerConnectionMonitor::OnDisconnect, "OnDisconnect"});
    if (mSigOnPingSend) mSigOnPingSend->RemoveListener({this, &ServerConnectionMonitor::OnSendPing, "OnSendPing"});
  }
  BaseBehaviour::OnDestroy();
}

void ServerConnectionMonitor::OnSocketConnect(bool connected) {
  VDebug::Log(fmt::format("Is Socket Connected?: {0}", TextForm::Of(connected)), Mask::Networking, Priority::Low);
  // A false status leaves the counts alone, and the reset itself sends no update.
  if (connected) ResetCounts();
}

void ServerConnectionMonitor::ResetCounts() {
  _connectivityPingNum = 0;
  _consecutivePingMissCount = 0;
}

void ServerConnectionMonitor::OnSendPing() {
  // With an mPingDuration of 5, three unanswered pings send 5, 10 and 15; one pong then sends 10
  // and sets the miss count from 3 to 0.
  _connectivityPingNum += mPingDuration;
  ++_consecutivePingMissCount;
  SendOutPingUpdateMsg(_connectivityPingNum);
}

void ServerConnectionMonitor::OnPongRecieved() {
  _connectivityPingNum -= mPingDuration;
  _consecutivePingMissCount = 0;
  SendOutPingUpdateMsg(_connectivityPingNum);
}

void ServerConnectionMonitor::SendOutPingUpdateMsg(int32_t pingValue) {
  if (mSigOnPingCountUpdate) mSigOnPingCountUpdate->Dispatch(pingValue);
}

void ServerConnectionMonitor::OnDisconnect() {
  // Sent in place of the running value, which stays unchanged until a connection resets it.
  SendOutPingUpdateMsg(mPoorConnectionPing);
  if (mSigOnReconnect) mSigOnReconnect->Dispatch();
}

}  // namespace VantrelGames::Socket
