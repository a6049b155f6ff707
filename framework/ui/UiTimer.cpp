/*
 * Counts down to an end time and writes what is left into a label. StartTimer sets the end and
 * schedules one repeating call for the chosen clock; each call works out the remaining seconds,
 * tells the tick callback, then updates the label, and at zero or below stops and completes. For
 * local time the end is a length compared with counted seconds, while for the two server clocks it
 * is a point on the server clock. Calls are scheduled by name, so a name used here must be
 * registered in the constructor.
 */
#include "framework/ui/UiTimer.h"

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/time/ServerTime.h"
#include "framework/time/TimeUtilities.h"
#include "framework/ui/UiItem.h"

namespace VantrelGames {

namespace {
constexpr const char* kLocalTick = "UpdateLocalTimer";
constexpr const char* kServerTick = "UpdateServerTimer";
constexpr const char* kCachedTick = "UpdateCachedServerTimer";
constexpr const char* kPushExpiry = "UpdateExpiryTime";

// A callback is called when set and its target is still there.
template <class D>
bool Callable(const D& callback) {
  return callback && (!callback.HasTarget() || callback.IsTargetAlive());
}
}  // namespace

UiTimer::UiTimer() : mMinimisedTime(engine::Time::wallClock()) {
  RegisterOperation(kLocalTick, std::function<void()>([this] { UpdateLocalTimer(); }));
  RegisterOperation(kServerTick, std::function<void()>([this] { UpdateServerTimer(); }));
  RegisterOperation(kCachedTick, std::function<void()>([this] { UpdateCachedServerTimer(); }));
  RegisterOperation(kPushExpiry, std::function<void()>([this] { mExpiryTime += 1; }));
}

void UiTimer::OnCreate() {
  BaseBehaviour::OnCreate();
  engine::Engine::Current().applicationPaused.Add({this, &UiTimer::OnApplicationPause});
}

void UiTimer::StartTimer(int64_t seconds, bool useServerTime, TimerCallback onComplete, TickCallback onTick,
                         TimerCallback onPause) {
  StartTimer(seconds, useServerTime ? TimerUsage::ServerTime : TimerUsage::LocalTime, std::move(onComplete),
             std::move(onTick), std::move(onPause));
}

void UiTimer::StartTimer(int64_t seconds, TimerUsage usage, TimerCallback onComplete, TickCallback onTick,
                         TimerCallback onPause) {
  gameObject()->SetActive(true);
  if (UiItem* label = _TextItem.Get()) label->gameObject()->SetActive(true);
  SetColor(false);
  OnComplete = std::move(onComplete);
  OnTimerTick = std::move(onTick);
  OnPause = std::move(onPause);
  mElapsedTime = 0;
  mTimerUsage = usage;
  mExpiryTime = static_cast<double>(seconds);
  mCachedServerTime = Timer::ServerTime::pCurrentTime();
  // With the server clock at 5000 and 10 seconds to run, the end is 5010; a local timer keeps the
  // plain 10.
  if (usage != TimerUsage::LocalTime) mExpiryTime = mCachedServerTime + static_cast<double>(seconds);
  mShowingWarningTime = false;
  ++mStarts;
  SetEnabled(true);
  ScheduleTick();
}

void UiTimer::ScheduleTick() {
  // Drops the pending calls, including those that push the end during a pause, so a single series
  // of ticks runs.
  CancelInvoke();
  switch (mTimerUsage) {
    case TimerUsage::LocalTime: InvokeRepeating(kLocalTick, 0, 1); break;
    case TimerUsage::ServerTime: InvokeRepeating(kServerTick, 0, 1); break;
    case TimerUsage::CachedServerTime: InvokeRepeating(kCachedTick, 0, 1); break;
  }
}

void UiTimer::UpdateLocalTimer() {
  // Counted before the tick, where the cached timer counts after it. The order decides the first
  // value shown and whether the run takes a second less.
  if (enabled()) mElapsedTime += 1;
  Tick(mExpiryTime - mElapsedTime);
}

void UiTimer::UpdateServerTimer() { Tick(mExpiryTime - Timer::ServerTime::pCurrentTime()); }

void UiTimer::UpdateCachedServerTimer() {
  // Tick may complete the timer, and the completion may call StartTimer. Adding a second to the
  // clock copy just taken would make a new run of 10 seconds open at 9.
  const uint32_t start = mStarts;
  Tick(mExpiryTime - mCachedServerTime);
  // A completion that started the timer again has a fresh copy of the clock.
  if (start == mStarts) mCachedServerTime += 1;
}

void UiTimer::Tick(double remaining) {
  if (Callable(OnTimerTick)) OnTimerTick(this, remaining);
  UpdateUi(remaining);
}

void UiTimer::UpdateUi(double remaining) {
  // A negative value is not written but still completes. A server timer that ticks at 0.4 shows
  // the rounded 0 and goes on; the next tick, at -0.6, leaves the label as it is and completes.
  if (remaining >= 0) {
    SetTime(remaining);
    if (!mShowingWarningTime && remaining <= _WarningTime) {
      // Limits the colour change and sound to once a run; StartTimer clears the flag.
      mShowingWarningTime = true;
      SetColor(true);
      _WarningSFX.Play();
    }
    if (remaining != 0) return;
  }
  // Comes before the completion callback, so a callback that starts the timer again keeps its new
  // schedule.
  StopTimer();
  // The callbacks are taken first, so a completion that starts the timer again keeps its new ones.
  TimerCallback complete = std::move(OnComplete);
  OnComplete = {};
  OnTimerTick = {};
  OnPause = {};
  if (Callable(complete)) complete(this);
}

void UiTimer::StopTimer() {
  SetEnabled(false);
  _WarningSFX.Stop();
  CancelInvoke();
}

void UiTimer::PauseTimer(bool pause) {
  SetEnabled(!pause);
  // Because of this, pausing twice leaves a single series of end pushes.
  CancelInvoke();
  if (!pause) {
    ScheduleTick();
    return;
  }
  // The server clock runs on while paused, so the end moves with it. The cached copy stands still
  // (only ticks move it), so its end stays where it is.
  if (mTimerUsage == TimerUsage::ServerTime) InvokeRepeating(kPushExpiry, 1, 1);
  if (Callable(OnPause)) OnPause(this);
}

double UiTimer::GetRemainingTime() const {
  switch (mTimerUsage) {
    case TimerUsage::CachedServerTime: return mExpiryTime - mCachedServerTime;
    case TimerUsage::ServerTime: return mExpiryTime - Timer::ServerTime::pCurrentTime();
    case TimerUsage::LocalTime: break;
  }
  // Time added after a stay in the background can leave a fraction, which is dropped here: 10
  // seconds with 5.4 elapsed gives 5, not 4.6.
  return mExpiryTime - std::trunc(mElapsedTime);
}

void UiTimer::SetText(const std::string& text) {
  if (text.empty()) return;
  if (UiItem* label = _TextItem.Get()) label->SetText(text);
}

void UiTimer::SetColor(bool warning) {
  UiItem* item = _TextItem.Get();
  if (!item) return;
  if (engine::Text* label = item->_TextItem.Get()) label->SetColor(warning ? _WarningColor : _DefaultColor);
}

void UiTimer::SetTime(double remaining) {
  UiItem* label = _TextItem.Get();
  if (!label) return;
  label->SetText(FormatTime(_TimeFormat, std::nearbyint(remaining)));
}

void UiTimer::SetTime() { UpdateUi(GetRemainingTime()); }

std::string UiTimer::FormatTime(TimeFormat format, double seconds) {
  switch (format) {
    case TimeFormat::Short: return TimeUtilities::GetTimerStringShort(seconds);
    case TimeFormat::ShortNoAbbreviations: return TimeUtilities::GetTimerStringShortNoAbbreviations(seconds);
    case TimeFormat::Standard: return TimeUtilities::GetStandardTimerString(seconds);
    case TimeFormat::SmartTimer: return TimeUtilities::GetTimerString(seconds);
    case TimeFormat::None: break;
  }
  return {};
}

void UiTimer::OnApplicationPause(bool paused) {
  if (mTimerUsage == TimerUsage::ServerTime) return;
  const auto now = engine::Time::wallClock();
  if (paused) {
    mMinimisedTime = now;
    mAppPaused = true;
    return;
  }
  // Without an earlier pause notice mMinimisedTime still holds the time of construction, so such a
  // resume is ignored.
  if (!mAppPaused) return;
  const double seconds = std::chrono::duration<double>(now - mMinimisedTime).count();
  // The wall clock can be set back meanwhile, and a negative span would lengthen the countdown.
  if (seconds <= 0) return;
  if (mTimerUsage == TimerUsage::CachedServerTime)
    mCachedServerTime += seconds;
  else
    mElapsedTime += static_cast<float>(seconds);
}

void UiTimer::OnDestroy() {
  engine::Engine::Current().applicationPaused.Remove({this, &UiTimer::OnApplicationPause});
  CancelInvoke();
  BaseBehaviour::OnDestroy();
}

}  // namespace VantrelGames
