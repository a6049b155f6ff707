#pragma once
// A countdown label that ticks once a second on one of three clocks: the local frame clock, the
// server clock, or a private copy of the server clock taken at start. It turns to the warning
// colour (with its sound) once the remaining time reaches `_WarningTime`, and reports ticks, pause
// and completion through callbacks bound to their targets.
//
// Ticks are repeating delayed calls (game time). A local timer counts one second at each tick, the
// first at once, so one started with 10 shows 9 at once and completes 9 s later; a cached timer
// shows 10 at once and completes 10 s later. Time spent in the background is added back on return
// (local and cached timers; the server clock keeps running by itself). A start of zero or fewer
// seconds completes at the first tick. Main thread only.
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ui/AudioVars.h"

namespace VantrelGames {

class UiItem;

enum class TimerUsage : int32_t { LocalTime = 0, ServerTime = 1, CachedServerTime = 2 };
enum class TimeFormat : int32_t { None = 0, Short = 1, ShortNoAbbreviations = 2, Standard = 3, SmartTimer = 4 };

class UiTimer : public BaseBehaviour {
public:
  using TimerCallback = engine::Delegate<void(UiTimer*)>;
  using TickCallback = engine::Delegate<void(UiTimer*, double)>;

  UiTimer();

  engine::Handle<UiItem> _TextItem;
  TimeFormat _TimeFormat = TimeFormat::None;
  engine::Color _DefaultColor = engine::Color::White();
  engine::Color _WarningColor = engine::Color{1, 0, 0, 1};
  int32_t _WarningTime = std::numeric_limits<int32_t>::max();
  Audio::AudioVars _WarningSFX;
  TimerCallback OnComplete;
  TimerCallback OnPause;
  TickCallback OnTimerTick;

  void StartTimer(int64_t seconds, bool useServerTime, TimerCallback onComplete = {}, TickCallback onTick = {},
                  TimerCallback onPause = {});
  void StartTimer(int64_t seconds, TimerUsage usage, TimerCallback onComplete = {}, TickCallback onTick = {},
                  TimerCallback onPause = {});
  void PauseTimer(bool pause);
  // Back to idle without completing.
  void StopTimer();

  double GetRemainingTime() const;
  bool IsPaused() const { return !enabled(); }
  bool IsTimeExpired() const { return GetRemainingTime() <= 0; }
  TimerUsage Usage() const { return mTimerUsage; }

  // Writes the label unless the text is empty.
  void SetText(const std::string& text);
  void SetColor(bool warning);
  // Writes the time text of `remaining` seconds, rounded (halves to even).
  void SetTime(double remaining);
  // Shows the remaining time now; completes the timer when nothing is left.
  void SetTime();

  // The text of whole seconds in `format`; empty for None or a value outside the table.
  static std::string FormatTime(TimeFormat format, double seconds);

  // Listens to the app going to the background and coming back (the engine's pause notice).
  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnApplicationPause(bool paused);
  void ScheduleTick();
  void UpdateLocalTimer();
  void UpdateServerTimer();
  void UpdateCachedServerTimer();
  void Tick(double remaining);
  void UpdateUi(double remaining);

  double mExpiryTime = 0;
  float mElapsedTime = 0;
  bool mShowingWarningTime = false;
  TimerUsage mTimerUsage = TimerUsage::LocalTime;
  double mCachedServerTime = 0;
  std::chrono::system_clock::time_point mMinimisedTime;
  std::optional<bool> mAppPaused;
  uint32_t mStarts = 0;  // counts StartTimer calls
};

}  // namespace VantrelGames
