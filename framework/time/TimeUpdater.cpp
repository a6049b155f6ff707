/*
 * Keeps two running counters, advanced by each frame's delta time and, on return from the
 * background, by the wall-clock time spent there. OnCreate settles which component is the one
 * instance, and OnPause does nothing on another.
 */
#include "framework/time/TimeUpdater.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/NumberFormat.h"
#include "engine/core/Engine.h"

namespace VantrelGames::Timer {

engine::Handle<TimeUpdater> TimeUpdater::sInstance;

TimeUpdater::TimeUpdater() : mMinimisedTime(engine::Time::wallClock()) {}

// sInstance is set by OnCreate of the new component, not here.
void TimeUpdater::Init() {
  if (sInstance) return;
  engine::GameObject::Create("TimeUpdater")->AddComponent<TimeUpdater>();
}

void TimeUpdater::OnCreate() {
  // A second updater takes its whole object with it and leaves before the base set-up.
  if (sInstance && sInstance.Get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  sInstance = this;
  gameObject()->DontDestroyOnLoad();
  BaseBehaviour::OnCreate();
}

void TimeUpdater::ResetSec() {
  mElapsedTime = 0.0;
  if (_SyncMilliSecondsToSeconds) ResetMS();
}

void TimeUpdater::ResetMS() { mElapsedTimeMilliSeconds = 0.0; }

void TimeUpdater::OnUpdate() {
  const float delta = engine::Time::deltaTime();
  mElapsedTime += delta;
  mElapsedTimeMilliSeconds += delta * 1000.0f;
}

void TimeUpdater::OnPause(bool paused) {
  if (sInstance.Get() != this) return;
  const auto now = engine::Time::wallClock();
  if (paused) {
    mMinimisedTime = now;
    mAppPaused = true;
    return;
  }
  // A resume before the first pause would otherwise add the time since construction.
  if (!mAppPaused) return;
  const double totalMilliseconds = std::chrono::duration<double, std::milli>(now - mMinimisedTime).count();
  const double totalSeconds = totalMilliseconds / 1000.0;
  engine::Log::Info(fmt::format("Was in BG for {0} milli sec", NumberFormat::ToText(totalMilliseconds)));
  // The wall clock can be set back while the app is away; a span of zero or less leaves both
  // counters alone and sends no signal.
  if (totalMilliseconds > 0) {
    mElapsedTime += totalSeconds;
    mElapsedTimeMilliSeconds += totalMilliseconds;
    if (mSigAppResumedFromBackground) mSigAppResumedFromBackground->Dispatch(totalMilliseconds);
  } else {
    engine::Log::Warning(
        fmt::format("Cant go back in time, Time machine is`nt invented yet {0}", NumberFormat::ToText(totalSeconds)));
  }
}

}  // namespace VantrelGames::Timer
