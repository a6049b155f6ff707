#pragma once
// The shared task host: one object, "UtBehaviour", kept across scene loads, on which frame-stepped
// tasks run that must outlive the scene that started them. It also relays the app's pause and quit
// notices to whoever subscribes.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace VantrelGames {

class UtBehaviour : public engine::Component {
public:
  using OnAppQuitDelegate = engine::Delegate<void()>;

  // Raised with true when the app goes to the background and false when it comes back.
  static engine::Event<bool> OnAppPauseEvent;
  // Raised once when the app quits; emptied afterwards.
  static engine::Event<> OnAppQuit;

  // The host; made (and recorded) when there is none yet.
  static UtBehaviour* Init();
  // The recorded host; null before Init.
  static UtBehaviour* pInstance();

  // Tasks on the host. Without a host they log "UtBehaviour not initialized." and do nothing.
  static engine::TaskHandle RunFrameTask(engine::Task task);
  // Stops every task on the host, whoever started it.
  static void StopAll();
  static void Stop(const engine::TaskHandle& task);

  void OnPause(bool paused) override;
  void OnQuit() override;

private:
  static engine::Handle<UtBehaviour> mInstance;
};

}  // namespace VantrelGames
