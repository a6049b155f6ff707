#pragma once
// Counts the time that passes on the device, for the server clock (ServerTime.h): seconds and
// milliseconds of game time since the last reset, plus the time the app spent in the background,
// whose end it announces with SigAppResumedFromBackground (the milliseconds spent there).
//
// One updater runs for the whole run, on its own object "TimeUpdater" kept across scene loads
// (Init); a later one removes its own object. It is injected when created, so the framework's
// binding manager must exist by then for the return signal to be dispatched.
#include <chrono>
#include <optional>

#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/FrameworkSignals.h"

namespace VantrelGames::Timer {

class TimeUpdater : public BaseBehaviour {
public:
  // Set in the scene: resetting the seconds counter resets the milliseconds counter too.
  bool _SyncMilliSecondsToSeconds = false;

  TimeUpdater();

  // The one updater; null before Init.
  static TimeUpdater* Instance() { return sInstance.Get(); }
  // Makes the updater when there is none.
  static void Init();

  void ResetSec();
  void ResetMS();
  double pElapsedTime() const { return mElapsedTime; }
  double pElapsedTimeMilliSeconds() const { return mElapsedTimeMilliSeconds; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

private:
  IOC::InjectSignal<SigAppResumedFromBackground> mSigAppResumedFromBackground{this};
  double mElapsedTime = 0.0;
  double mElapsedTimeMilliSeconds = 0.0;
  // The device's wall-clock time when the app last went to the background.
  std::chrono::system_clock::time_point mMinimisedTime;
  // Empty until the app first goes to the background.
  std::optional<bool> mAppPaused;

  static engine::Handle<TimeUpdater> sInstance;
};

}  // namespace VantrelGames::Timer
