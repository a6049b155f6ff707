/*
 * Reads each socket text twice: first as a packet header that decides the route, then, for a
 * successful packet, to cut out the "data" member for its handler. Listening starts in OnCreate,
 * which also fills the handler map through the virtual AddCommandListeners, and ends in OnDestroy.
 * Exceptions from parsing or from a handler are caught and logged here.
 */
#include "framework/net/MessageProcessorBase.h"

#include <exception>
#include <memory>

#include "framework/core/DateTime.h"
#include "framework/core/VDebug.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/net/SocketLogText.h"
#include "framework/text/DateTimeFormat.h"
#include "framework/time/ServerTime.h"

namespace VantrelGames::Socket {

void MessageProcessorBase::OnCreate() {
  BaseBehaviour::OnCreate();
  if (mSigOnSocketMesageReceived)
    mSigOnSocketMesageReceived->AddListener(
        {this, &MessageProcessorBase::OnSocketMessageReceived, "OnSocketMessageReceived"});
  AddCommandListeners();
}

void MessageProcessorBase::OnDestroy() {
  BaseBehaviour::OnDestroy();
  if (mSigOnSocketMesageReceived)
    mSigOnSocketMesageReceived->RemoveListener(
        {this, &MessageProcessorBase::OnSocketMessageReceived, "OnSocketMessageReceived"});
}

// Handlers added before this base call are lost, so a subclass must call it first.
void MessageProcessorBase::AddCommandListeners() { mCmdMapping.clear(); }

void MessageProcessorBase::OnSocketMessageReceived(const std::string& msg) {
  SM_PacketBase packet;
  try {
    packet = ExtensionMethods::FromJson<SM_PacketBase>(msg);
  } catch (const std::exception& e) {
    VDebug::LogException("Failed to deserialize " + SocketLogText(msg) + " \nError = " + e.what(), Priority::High);
    return;
  }
  const bool keepAlive = packet.type == BaseCommandType::REQ_PING_PONG;
  // Set before the packet is routed, so a handler already sees the clock from its own packet.
  if (packet.meta && !keepAlive) Timer::ServerTime::Init(static_cast<double>(packet.meta->ts));
  if (!keepAlive && VDebug::CanLog(Mask::Networking))
    VDebug::Log("Received Network Message " + DateTimeFormat::Format(DateTime::Now(), "HH:mm:ss") + " : " +
                    SocketLogText(msg),
                Mask::Networking);
  if (packet.success) OnSocketMessageReceivedSuccess(packet, msg);
  else OnSocketMessageReceivedError(packet, msg);
}

void MessageProcessorBase::OnSocketMessageReceivedSuccess(const SM_PacketBase& packetBase, const std::string& msg) {
  if (packetBase.type == BaseCommandType::REQ_PING_PONG) return;
  const auto handler = mCmdMapping.find(packetBase.type);
  // A type mapped to an empty function counts as unmapped, since calling it would throw.
  if (handler == mCmdMapping.end() || !handler->second) {
    VDebug::LogWarning("No Mapping found for command: " + std::to_string(packetBase.type), Mask::None, Priority::Mid);
    return;
  }
  try {
    // A packet without "data" still reaches its handler, with an empty string.
    handler->second(ExtensionMethods::GetJsonNode(msg, "data").value_or(std::string()));
  } catch (const std::exception& e) {
    VDebug::LogException(std::string("Failed to parse server message: ") + e.what(), Priority::High);
  }
}

void MessageProcessorBase::OnSocketMessageReceivedError(const SM_PacketBase& packetBase, const std::string&) {
  // A failed packet may carry no error record; empty code and message then stand in for the log.
  const PacketError error = packetBase.error.value_or(PacketError{});
  VDebug::LogException("Server error: " + error.msg + ", " + error.code, Priority::High);
  // Listeners get a shared copy, as the packet itself is a local of the caller.
  if (mSigOnSocketMessageErrorReceived)
    mSigOnSocketMessageErrorReceived->Dispatch(std::make_shared<SM_PacketBase>(packetBase));
}

}  // namespace VantrelGames::Socket
