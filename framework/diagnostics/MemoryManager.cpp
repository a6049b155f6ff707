/*
 * Reacts to the engine's low-memory event by calling an unload function that is registered from
 * outside. OnCreate settles which component is the instance and subscribes it, and OnDestroy
 * undoes the subscription.
 */
#include "framework/diagnostics/MemoryManager.h"

#include "engine/core/Engine.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

std::function<void()>& MemoryManager::UnloadUnused() {
  // Created on the first call, so the setter and the warning may come in either order.
  static std::function<void()> unload;
  return unload;
}

void MemoryManager::SetUnloadUnusedContent(std::function<void()> unload) { UnloadUnused() = std::move(unload); }

void MemoryManager::OnCreate() {
  // A later component returns before it subscribes, so its mListening stays false and OnDestroy
  // has nothing to remove.
  if (mInstance && mInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  mInstance = this;
  gameObject()->DontDestroyOnLoad();
  engine::Engine::Current().lowMemory.Add({this, &MemoryManager::OnLowMemoryWarning, "OnLowMemoryWarning"});
  mListening = true;
}

void MemoryManager::OnDestroy() {
  if (!mListening) return;
  if (engine::Engine* e = engine::Engine::TryCurrent())
    e->lowMemory.Remove({this, &MemoryManager::OnLowMemoryWarning, "OnLowMemoryWarning"});
  mListening = false;
}

void MemoryManager::OnLowMemoryWarning() {
  VDebug::LogException("MemoryManager RECEIVED LOW MEMORY WARNING!");
  // Calling an empty std::function throws, hence the test.
  if (UnloadUnused()) UnloadUnused()();
  mUpdating = true;
}

void MemoryManager::OnUpdate() {
  if (!mUpdating) return;
  // The wait is not reset: after the first ten seconds every later warning switches the update off
  // again in the next frame.
  if (mUnloadWaitTime > 0)
    mUnloadWaitTime -= engine::Time::deltaTime();
  else
    mUpdating = false;
}

}  // namespace VantrelGames
