#pragma once
// A 0-to-1 progress value, set at once or animated from one value to another over a time, with
// full and empty callbacks and sounds. `UiProgressBarBase` counts frame time; `UiProgressBar` drives
// a fill image and counts real time since the animation began, so it keeps its pace through frame
// drops and time in the background (turn timers, countdown bars and dialog timers drain one with
// SetProgress(1, 0, seconds)). An animation of zero or less seconds completes at once, showing its
// end value. The bar is disabled while it does not animate. Main thread only.
#include "engine/core/Delegate.h"
#include "framework/ui/UiItem.h"

namespace engine {
class Image;
}

namespace VantrelGames {

class UiProgressBarBase : public UiItem {
public:
  using Callback = engine::Delegate<void(UiProgressBarBase*)>;

  float _Progress = 0.5f;
  float mStartProgress = 0;
  float mEndProgress = 1;
  float mTime = 5;
  float mElapsedTime = 0;
  Callback OnAnimComplete;
  Callback OnFull;
  Callback OnEmpty;
  Audio::AudioVars _ProgressStartSFX;
  Audio::AudioVars _OnFullSFX;
  Audio::AudioVars _OnEmptySFX;

  // Animates from the current progress to inProgress.
  virtual void SetProgress(float inProgress, float time);
  virtual void SetProgress(float startProgress, float endProgress, float time);
  // Sets the progress now, clamped to [0, 1] (a value that is not a number counts as 0).
  virtual void SetProgress(float inProgress);
  // Progress value / max (a max of zero or less: full when value > 0, else empty) and the text
  // "value/max".
  void SetProgressAndtext(float value, float max);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

protected:
  // Counts the elapsed time of this frame.
  virtual void CountFrame();
  void BeginAnimation(float startProgress, float endProgress, float time);
  // The end of an animation: the end value, callbacks and sounds.
  void Finish();

  static bool Callable(const Callback& c) { return c && (!c.HasTarget() || c.IsTargetAlive()); }
};

class UiProgressBar : public UiProgressBarBase {
public:
  engine::Handle<engine::Image> _Bar;
  float mStartTime = 0;

  using UiProgressBarBase::SetProgress;
  void SetProgress(float startProgress, float endProgress, float time) override;
  void SetProgress(float inProgress) override;

  float GetRemainingSeconds() const { return mTime - mElapsedTime; }
  // The same read from the clock now while the bar animates (its own count moves in its frame
  // update, which may come after the reader's in the same frame); the count itself once it ended.
  float GetRemainingSecondsNow() const;
  float GetElapsedSeconds() const { return mElapsedTime; }
  // Moves the recorded start later, so the elapsed time shrinks by `seconds` at the next frame.
  void AddElapsedTime(float seconds) { mStartTime += seconds; }

protected:
  void CountFrame() override;
};

}  // namespace VantrelGames
