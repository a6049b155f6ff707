#pragma once
// Reports the progress of start-up and content loading to the host app: each event is a short name
// that reaches the host as a message of type "FrameworkEvent" whose data is the name. Events sent
// while no manager exists are lost. A run-wide component: the first one is the instance and lives
// across scene loads; a later one removes its own object.
#include <string>

#include "engine/core/Object.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Command.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames {

class FrameworkEventManager : public BaseBehaviour {
public:
  static void LogEvent(const std::string& eventName);
  static FrameworkEventManager* Instance() { return mInstance.Get(); }

  void OnCreate() override;

private:
  static inline engine::Handle<FrameworkEventManager> mInstance;
  IOC::InjectSignal<SigSendFrameworkEvent> mSigSendFrameworkEvent{this};
};

// Sends one framework event to the host.
class CmdSendFrameworkEvent : public IOC::Command {
public:
  void Execute() override;

private:
  IOC::InjectParameter<std::string> mEvent{this};
  IOC::InjectSignal<FlutterWidget::SigSendMessageToFlutter> mSigSendMessageToFlutter{this};
};

}  // namespace VantrelGames
