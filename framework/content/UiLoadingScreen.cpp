#include "framework/content/UiLoadingScreen.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::AssetLoading {
namespace {
engine::Handle<UiLoadingCursor> gCursor;
int gShowCount = 0;
}  // namespace

void RegisterLoadingComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  if (!registry.Find("UiLoadingScreen"))
    registry.Register<UiLoadingScreen>("UiLoadingScreen",
                                       {engine::Field("_MaxAutoProgress", &UiLoadingScreen::_MaxAutoProgress),
                                        engine::Field("_AutoProgressInterval", &UiLoadingScreen::_AutoProgressInterval),
                                        engine::Field("_AutoProgressStep", &UiLoadingScreen::_AutoProgressStep)});
  if (!registry.Find("UiLoadingCursor")) registry.Register<UiLoadingCursor>("UiLoadingCursor", {});
}

void UiLoadingScreen::OnCreate() { gameObject()->Root()->DontDestroyOnLoad(); }

void UiLoadingScreen::DestroySelf() {
  _MaxAutoProgress = 1.0f;
  _AutoProgressInterval /= 4.0f;
  _AutoProgressStep *= 25.0f;
}

void UiLoadingScreen::OnUpdate() {
  if (mEnded) return;
  mSinceStep += engine::Time::unscaledDeltaTime();
  while (mSinceStep >= _AutoProgressInterval && _Progress < _MaxAutoProgress) {
    mSinceStep -= _AutoProgressInterval;
    _Progress = std::min(_MaxAutoProgress, _Progress + _AutoProgressStep);
  }
  if (_Progress < 1.0f) return;
  mEnded = true;
  std::vector<engine::Delegate<void()>> callbacks;
  callbacks.swap(_OnLoadingComplete);
  for (const auto& callback : callbacks)
    if (callback && (!callback.HasTarget() || callback.IsTargetAlive())) callback();
  VDebug::Log("Destroying Loading Screen", Mask::Resources);
  engine::Engine::Current().Destroy(gameObject()->Root());
}

void UiLoadingCursor::Show(bool show) {
  if (!gCursor) {
    UiLoadingCursor* made = nullptr;
    if (CreateFunc) {
      made = CreateFunc();
    } else if (auto shape = ResourceManager::LoadFromResources<engine::Template>("PfUiLoadingCursor")) {
      if (engine::GameObject* object = shape->Instantiate()) {
        object->DontDestroyOnLoad();
        made = object->GetComponentInChildren<UiLoadingCursor>(true);
      }
    }
    gCursor = made;
  }
  VDebug::Log(std::string("Show loading cursor:") + (show ? "True" : "False"), Mask::Game);
  if (show) ++gShowCount;
  else gShowCount = std::max(0, gShowCount - 1);
  if (UiLoadingCursor* cursor = gCursor.Get()) cursor->gameObject()->SetActive(gShowCount > 0);
}

UiLoadingCursor* UiLoadingCursor::pInstance() { return gCursor.Get(); }
int UiLoadingCursor::ShowCount() { return gShowCount; }
void UiLoadingCursor::Reset() {
  gCursor.Reset();
  gShowCount = 0;
}

}  // namespace VantrelGames::AssetLoading
