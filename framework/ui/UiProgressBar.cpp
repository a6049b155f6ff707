/*
 * Runs a progress animation as a small cycle around the component's enabled flag. BeginAnimation
 * stores the range and enables the component, OnUpdate counts time and passes each value through
 * the virtual SetProgress so that a subclass can draw it, and Finish disables the component and
 * reports the result. Subclasses replace the clock through CountFrame.
 */
#include "framework/ui/UiProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/core/NumberFormat.h"
#include "framework/core/NumericExtensions.h"

namespace VantrelGames {

namespace {
// The test for NaN comes first because std::clamp would hand a NaN straight back.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
// A filling animation that ends this close to the top counts as full.
constexpr float kFullAt = 0.98f;
}  // namespace

void UiProgressBarBase::OnCreate() {
  UiItem::OnCreate();
  // Stays off until an animation begins, so an idle bar gets no frame updates.
  SetEnabled(false);
}

void UiProgressBarBase::OnEnable() {
  UiItem::OnEnable();
  mElapsedTime = 0;
}

void UiProgressBarBase::SetProgress(float inProgress) { _Progress = Clamp01(inProgress); }

void UiProgressBarBase::SetProgress(float inProgress, float time) { BeginAnimation(_Progress, inProgress, time); }

void UiProgressBarBase::SetProgress(float startProgress, float endProgress, float time) {
  BeginAnimation(startProgress, endProgress, time);
}

void UiProgressBarBase::BeginAnimation(float startProgress, float endProgress, float time) {
  mStartProgress = Clamp01(startProgress);
  mEndProgress = Clamp01(endProgress);
  mTime = time;
  mElapsedTime = 0;
  SetEnabled(true);
  _ProgressStartSFX.Play();
  if (time <= 0) {
    SetProgress(mEndProgress);
    Finish();
  }
}

// For example, 30 of 120 sets the progress to 0.25 and the text to the two numbers with a slash
// between them.
void UiProgressBarBase::SetProgressAndtext(float value, float max) {
  SetProgress(max > 0 ? value / max : (value > 0 ? 1.0f : 0.0f));
  SetText(NumberFormat::ToText(value) + "/" + NumberFormat::ToText(max));
}

void UiProgressBarBase::CountFrame() { mElapsedTime += engine::Time::deltaTime(); }

void UiProgressBarBase::OnUpdate() {
  // A time made zero while running ends it here (no division by it).
  if (mTime <= 0) {
    SetProgress(mEndProgress);
    Finish();
    return;
  }
  CountFrame();
  if (mElapsedTime <= mTime) {
    SetProgress(FloatExtensions::Lerp(mStartProgress, mEndProgress, mElapsedTime / mTime));
    return;
  }
  Finish();
}

void UiProgressBarBase::Finish() {
  _Progress = mEndProgress;
  // Disabled before the callbacks run, so a timed animation started from inside one stays enabled.
  SetEnabled(false);
  if (Callable(OnAnimComplete)) OnAnimComplete(this);
  // The direction decides which end is reported: 0 to 0.98 counts as full, 1 to 0 as empty, and a
  // fall from 1 to 0.99 as neither. Equal start and end take the filling branch.
  if (mStartProgress <= mEndProgress) {
    if (_Progress >= kFullAt) {
      if (Callable(OnFull)) OnFull(this);
      _OnFullSFX.Play();
    }
  } else if (_Progress <= 0) {
    if (Callable(OnEmpty)) OnEmpty(this);
    _OnEmptySFX.Play();
  }
}

void UiProgressBar::SetProgress(float inProgress) {
  UiProgressBarBase::SetProgress(inProgress);
  if (engine::Image* bar = _Bar.Get()) bar->SetFillAmount(_Progress);
}

void UiProgressBar::SetProgress(float startProgress, float endProgress, float time) {
  UiProgressBarBase::SetProgress(startProgress, endProgress, time);
  mStartTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  mElapsedTime = static_cast<float>(engine::Time::realtimeSinceStartup()) - mStartTime;
}

float UiProgressBar::GetRemainingSecondsNow() const {
  if (!enabled()) return GetRemainingSeconds();
  // With a time of 10 started at second 100, second 103 gives 7. It goes below zero if read after
  // the time has run out but before the update that ends the animation.
  return mTime - (static_cast<float>(engine::Time::realtimeSinceStartup()) - mStartTime);
}

void UiProgressBar::CountFrame() {
  mElapsedTime = static_cast<float>(engine::Time::realtimeSinceStartup()) - mStartTime;
}

}  // namespace VantrelGames
