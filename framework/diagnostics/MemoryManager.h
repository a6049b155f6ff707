#pragma once
// Answers the operating system's low-memory warning: logs it and asks the content manager to unload
// everything unused. A run-wide component: the first one is the instance and lives across scene
// loads; a later one removes its own object.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace VantrelGames {

class MemoryManager : public engine::Component {
public:
  // Set on the component: how long the per-frame update runs after the first warning.
  float mUnloadWaitTime = 10.0f;

  // How unused content is unloaded; set by the content manager when it starts.
  static void SetUnloadUnusedContent(std::function<void()> unload);

  static MemoryManager* Instance() { return mInstance.Get(); }
  bool IsUpdating() const { return mUpdating; }

  // A hook for subclasses; gives nothing here.
  virtual void ExposeData() const {}

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void OnLowMemoryWarning();

private:
  static inline engine::Handle<MemoryManager> mInstance;
  static std::function<void()>& UnloadUnused();
  bool mUpdating = false;
  bool mListening = false;
};

}  // namespace VantrelGames
