#pragma once
// The base of a component that turns each received socket text into a packet record and hands the
// packet's "data" member to the handler registered for its type.
//
// For each SigOnSocketMesageReceived text: a packet with server metadata (other than a ping or
// pong) sets the server clock; a successful packet goes to the handler of its type (ping and pong
// are ignored, a type without a handler is logged); an unsuccessful one is logged as a server error
// and dispatched as SigOnSocketMessageErrorReceived. A text that cannot be read is logged and
// dropped; a handler that throws is logged. Logged texts have their secrets redacted.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/net/PacketBase.h"

namespace VantrelGames::Socket {

class MessageProcessorBase : public BaseBehaviour {
public:
  using CommandHandler = std::function<void(const std::string& data)>;

  void OnCreate() override;
  void OnDestroy() override;

  // Makes the mapping empty; a subclass calls the base and then adds one handler per packet type.
  virtual void AddCommandListeners();
  virtual void OnSocketMessageReceived(const std::string& msg);
  virtual void OnSocketMessageReceivedSuccess(const SM_PacketBase& packetBase, const std::string& msg);
  virtual void OnSocketMessageReceivedError(const SM_PacketBase& packetBase, const std::string& msg);

protected:
  std::map<int32_t, CommandHandler> mCmdMapping;
  IOC::InjectSignal<SigOnSocketMesageReceived> mSigOnSocketMesageReceived{this};
  IOC::InjectSignal<SigOnSocketMessageErrorReceived> mSigOnSocketMessageErrorReceived{this};
};

}  // namespace VantrelGames::Socket
