#include "framework/services/UtBehaviour.h"

#include "engine/core/Log.h"

namespace VantrelGames {
namespace {
constexpr const char* kNotInitialized = "UtBehaviour not initialized.";
}

engine::Event<bool> UtBehaviour::OnAppPauseEvent;
engine::Event<> UtBehaviour::OnAppQuit;
engine::Handle<UtBehaviour> UtBehaviour::mInstance;

UtBehaviour* UtBehaviour::Init() {
  if (UtBehaviour* host = mInstance.Get()) return host;
  engine::GameObject* object = engine::GameObject::Create("UtBehaviour");
  object->DontDestroyOnLoad();
  UtBehaviour* host = object->AddComponent<UtBehaviour>();
  mInstance = host;
  return host;
}

UtBehaviour* UtBehaviour::pInstance() { return mInstance.Get(); }

engine::TaskHandle UtBehaviour::RunFrameTask(engine::Task task) {
  UtBehaviour* host = mInstance.Get();
  if (!host) {
    engine::Log::Error(kNotInitialized);
    return {};
  }
  return host->StartTask(std::move(task));
}

void UtBehaviour::StopAll() {
  if (UtBehaviour* host = mInstance.Get())
    host->StopAllTasks();
  else
    engine::Log::Error(kNotInitialized);
}

void UtBehaviour::Stop(const engine::TaskHandle& task) {
  if (UtBehaviour* host = mInstance.Get())
    host->StopTask(task);
  else
    engine::Log::Error(kNotInitialized);
}

// Only the recorded host relays, so a stray second component does not double the notices.
void UtBehaviour::OnPause(bool paused) {
  if (this == mInstance.Get() && !OnAppPauseEvent.Empty()) OnAppPauseEvent.Raise(paused);
}

void UtBehaviour::OnQuit() {
  if (this != mInstance.Get() || OnAppQuit.Empty()) return;
  OnAppQuit.Raise();
  OnAppQuit.Clear();
}

}  // namespace VantrelGames
