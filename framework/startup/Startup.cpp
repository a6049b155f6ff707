/*
 * Runs start-up as a chain in which each step starts the next: settings and services, a bounded
 * cache wait, the content manager, localisation, then signals and the scene load. The cache wait
 * spans frames and relies on OnUpdate to advance mElapsedTime; the later steps continue from ready
 * callbacks. StartupPelorin does its own work ahead of the chain and joins it through
 * InjectAndStart.
 */
#include "framework/startup/Startup.h"

#include "engine/content/Caching.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/diagnostics/DebugEmail.h"
#include "framework/localisation/Localization.h"
#include "framework/services/PlatformUtilities.h"
#include "framework/services/Vibration.h"
#include "framework/startup/FrameworkEventManager.h"
#include "framework/time/TimeUpdater.h"
#include "framework/ui/AudioController.h"

namespace VantrelGames {

using AssetLoading::ResourceManager;

Startup::Startup() : _MainActivity(engine::AndroidBridge::kPlayerClass) {}

void Startup::OnCreate() { InjectAndStart(); }

void Startup::InjectAndStart() {
  // Injection comes first because the chain ends by dispatching the two injected signals.
  BaseBehaviour::OnCreate();
  if (_AutoInitFramework) InitFramework();
}

void Startup::OnUpdate() { mElapsedTime += engine::Time::deltaTime(); }

void Startup::InitFramework() {
  engine::Application::SetSleepTimeout(Utilities::GetSleepTimeoutValue(_SleepTimeout));
  engine::Application::SetTargetFrameRate(_TargetFrameRate);
  Timer::TimeUpdater::Init();
  DebugEmail::Init(_MainActivity);
  Vibration::Initialize(_MainActivity);
  engine::Application::SetMultiTouchEnabled(_MultiTouchEnabled);
  StartTask(WaitForCache());
}

engine::Task Startup::WaitForCache() {
  VDebug::Log("Waiting for cache to get ready");
  FrameworkEventManager::LogEvent("unity_waiting_cache_ready");
  while (!engine::Caching::ready()) {
    // mElapsedTime counts from the component's first update, not from the start of this wait. With
    // the default of 3.0, an InitFramework called by hand after 5 seconds gives up at the first
    // check if the cache is not ready.
    if (mElapsedTime > _CacheWaitTime) {
      VDebug::Log("Cache taking too long to get ready...not waiting anymore");
      break;
    }
    co_await engine::NextFrame();
  }
  VDebug::Log("Cache ready...");
  // Also reached after a time-out, so this event marks the end of the wait rather than a ready
  // cache.
  FrameworkEventManager::LogEvent("unity_cache_ready");
  OnCacheReady();
}

void Startup::OnCacheReady() {
  ResourceManager::Init(ResourceManager::ReadyCallback(this, &Startup::OnResourceManagerReady, "Startup::OnResourceManagerReady"),
                        AssetLoading::InitMode::Default);
}

void Startup::OnResourceManagerReady() {
  FrameworkEventManager::LogEvent("unity_resourcemanager_init_complete");
  // Removes the callback given to Init in OnCacheReady. Both are built from the same object,
  // method and name, so change them together.
  ResourceManager::UnregisterOnReadyCallback(
      ResourceManager::ReadyCallback(this, &Startup::OnResourceManagerReady, "Startup::OnResourceManagerReady"));
  Locale::Localization::Init(
      Locale::Localization::ReadyCallback(this, &Startup::OnLocalizationLoaded, "Startup::OnLocalizationLoaded"));
}

void Startup::OnLocalizationLoaded(bool) {
  FrameworkEventManager::LogEvent("unity_localization_init_completed");
  VDebug::Log("Localization Initialized", Mask::Resources);
  Audio::AudioController::Init();
  // Listeners get SigEngineReady before SigFrameworkInited, and both go out before the scene load
  // is requested.
  if (mSigEngineReady) mSigEngineReady->Dispatch();
  if (mSigFrameworkInited) mSigFrameworkInited->Dispatch();
  ResourceManager::LoadScene(PlatformUtilities::IsFBSimulation() ? _FBLoginSceneName : _SceneName);
}

}  // namespace VantrelGames

namespace PelorinGames {

void StartupPelorin::OnCreate() {
  using VantrelGames::AssetLoading::ResourceManager;
  ResourceManager::ClearVariants();
  // The variants have to be in place before InjectAndStart, because the automatic start happens
  // inside that call.
  for (const std::string& variant : _Variants) ResourceManager::AddVariant(variant);
  InjectAndStart();
}

}  // namespace PelorinGames
