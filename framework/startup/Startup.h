#pragma once
// The start-up component of the first scene. When created it brings the framework up in a fixed
// order and reports each step to the host as a framework event:
//
//   InitFramework           screen sleep, frame rate, the elapsed-time clock, the debug mail and
//                           vibration services, multi-touch; then the cache wait as a frame task
//   cache wait              "unity_waiting_cache_ready"; waits, a frame at a time, until the
//                           engine's content cache is ready or the component has lived longer than
//                           _CacheWaitTime; "unity_cache_ready"
//   OnCacheReady            the content manager starts (mode Default)
//   OnResourceManagerReady  "unity_resourcemanager_init_complete"; localisation starts
//   OnLocalizationLoaded    "unity_localization_init_completed"; audio starts; SigEngineReady and
//                           SigFrameworkInited; the next scene loads behind the loading screen
//
// Each later step is reached through a callback naming the virtual operation, so a subclass's
// override runs in its place. InitFramework keeps no record of having run: a second call runs the
// whole chain again. StartupPelorin registers the content variants first. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"
#include "framework/ioc/Injectable.h"
#include "framework/services/Utilities.h"

namespace VantrelGames {

class Startup : public BaseBehaviour {
public:
  // Set in the scene.
  std::string _SceneName = "game";
  std::string _FBLoginSceneName = "fblogin";
  float _CacheWaitTime = 3.0f;
  int32_t _TargetFrameRate = 30;
  std::string _MainActivity;  // the engine's player class (set in the constructor)
  bool _MultiTouchEnabled = false;
  bool _AutoInitFramework = true;
  SleepTimeout _SleepTimeout = SleepTimeout::NeverSleep;

  Startup();

  // Injection, then InitFramework when _AutoInitFramework is on.
  void OnCreate() override;
  void OnUpdate() override;

  virtual void InitFramework();
  virtual void OnCacheReady();
  virtual void OnResourceManagerReady();
  virtual void OnLocalizationLoaded(bool loaded);

  float pElapsedTime() const { return mElapsedTime; }

protected:
  // The creation step after the component's own set-up: injection, then the automatic start.
  void InjectAndStart();

private:
  engine::Task WaitForCache();

  float mElapsedTime = 0.0f;
  IOC::InjectSignal<SigEngineReady> mSigEngineReady{this};
  IOC::InjectSignal<SigFrameworkInited> mSigFrameworkInited{this};
};

}  // namespace VantrelGames

namespace PelorinGames {

class StartupPelorin : public VantrelGames::Startup {
public:
  // Set in the scene: the content variants registered before the start, in this order.
  std::vector<std::string> _Variants;

  // Clears the content variants, adds _Variants, then the base's injection and automatic start.
  void OnCreate() override;
};

}  // namespace PelorinGames
