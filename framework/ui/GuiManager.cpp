/*
 * Keeps the click block as a flag on the instance that last registered itself in `OnCreate`.
 */
#include "framework/ui/GuiManager.h"

#include "engine/core/Engine.h"

namespace VantrelGames {

GuiManager* GuiManager::pInstance() { return sInstance.Get(); }

bool GuiManager::pBlockClickEvents() {
  if (!sInstance) engine::GameObject::Create("GuiManager")->AddComponent<GuiManager>();
  return sInstance && sInstance->mBlockClickEvents;
}

void GuiManager::SetBlockClickEvents(bool block) {
  if (GuiManager* instance = sInstance.Get()) instance->mBlockClickEvents = block;
}

void GuiManager::OnCreate() { sInstance = this; }

void GuiManager::WaitAndEnable(float delay) {
  // The values go in as parameters, which the coroutine copies into its frame; captures would die
  // with the temporary lambda while the task waits.
  StartTask([](GuiManager* self, float seconds) -> engine::Task {
    self->mBlockClickEvents = true;
    co_await engine::WaitSecondsRealtime(seconds);
    self->mBlockClickEvents = false;
  }(this, delay));
}

}  // namespace VantrelGames
