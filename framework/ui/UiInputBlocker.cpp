/*
 * Counts shows and hides on one layer made on demand and switches its node with the count. A timed
 * block is an ordinary show plus a countdown in OnUpdate that issues the matching hide.
 */
#include "framework/ui/UiInputBlocker.h"

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/content/ResourceManager.h"

namespace VantrelGames {

void UiInputBlocker::OnCreate() {
  BaseBehaviour::OnCreate();
  gameObject()->Root()->DontDestroyOnLoad();
}

UiInputBlocker* UiInputBlocker::Instance() {
  if (!mInstance)
    if (auto shape = AssetLoading::ResourceManager::LoadFromResources<engine::Template>("PfUiInputBlocker"))
      if (engine::GameObject* object = shape->Instantiate()) mInstance = object->GetComponentInChildren<UiInputBlocker>(true);
  return mInstance.Get();
}

void UiInputBlocker::Show(bool inShow) {
  UiInputBlocker* self = Instance();
  if (!self) return;
  if (inShow) {
    ++self->mRefCount;
    self->gameObject()->SetActive(true);
    self->ShowInputBlocker(true);
    return;
  }
  // Two shows and one hide leave 1 and the node active. A hide without a show is clamped to 0, so
  // it cannot cancel out the next show.
  if (--self->mRefCount <= 0) {
    self->mRefCount = 0;
    self->gameObject()->SetActive(false);
  }
  self->ShowInputBlocker(false);
}

void UiInputBlocker::BlockInput(float duration) {
  // Reads the handle instead of calling `Instance`, so the call that first creates the layer does
  // not reach this hook.
  if (UiInputBlocker* existing = mInstance.Get()) existing->PreInvokeBlockInput(duration);
  Show(true);
  if (UiInputBlocker* self = mInstance.Get()) {
    self->mDuration = duration;
    self->mTimerRunning = true;
  }
}

// Goes to the handle directly, so asking does not create the layer.
bool UiInputBlocker::IsVisible() { return mInstance && mInstance->mRefCount > 0; }

void UiInputBlocker::OnUpdate() {
  if (!mTimerRunning) return;
  mDuration -= engine::Time::deltaTime();
  if (mDuration > 0.0f) return;
  mTimerRunning = false;
  Show(false);
}

}  // namespace VantrelGames
