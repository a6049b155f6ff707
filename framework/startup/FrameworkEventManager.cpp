/*
 * Passes framework events along in two hops: LogEvent dispatches SigSendFrameworkEvent on the
 * single live manager, and CmdSendFrameworkEvent wraps the name in a host message.
 */
#include "framework/startup/FrameworkEventManager.h"

#include "engine/core/Engine.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

void FrameworkEventManager::OnCreate() {
  // A duplicate returns before the base set-up, leaving mInstance and the registered event sender
  // untouched.
  if (mInstance && mInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  BaseBehaviour::OnCreate();
  mInstance = this;
  gameObject()->DontDestroyOnLoad();
  AssetLoading::ResourceManager::SetFrameworkEventSender(&FrameworkEventManager::LogEvent);
}

void FrameworkEventManager::LogEvent(const std::string& eventName) {
  FrameworkEventManager* self = mInstance.Get();
  if (!self || !self->mSigSendFrameworkEvent) return;
  self->mSigSendFrameworkEvent->Dispatch(eventName);
}

void CmdSendFrameworkEvent::Execute() {
  // A missing signal is logged, and Release runs either way.
  if (mSigSendMessageToFlutter) {
    mSigSendMessageToFlutter->Dispatch(FlutterWidget::FlutterMessage("FrameworkEvent", *mEvent));
  } else {
    VDebug::LogException("CmdSendFrameworkEvent: no host message signal bound");
  }
  Release();
}

}  // namespace VantrelGames
