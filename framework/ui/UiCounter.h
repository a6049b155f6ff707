#pragma once
// Number labels that count from a start value to an end value over a duration, frame by frame:
// `UiIntCounter` (whole numbers, cut toward zero) and `UiFloatCounter` (written with a decimal
// pattern). A counter is disabled until `Init` and disables itself when it reaches the end; the frame
// that gets there sets the end value, calls the completion callback and then writes the text. A
// duration of zero or less completes at the first frame. Main thread only.
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ioc/ComponentBases.h"

namespace VantrelGames {

template <class T>
class UiCounterBase : public BaseBehaviour {
public:
  using Callback = engine::Delegate<void(UiCounterBase<T>*)>;

  engine::Handle<engine::Text> _TextItem;
  T Value{};

  float Progress() const { return mProgress; }
  float mDuration() const { return mDurationSeconds; }

  virtual T GetValue() { return T{}; }
  virtual void Init(std::optional<T> start, T end, float duration, Callback progress = {}, Callback complete = {}) = 0;
  virtual void Stop() {
    Value = mEnd;
    if (Callable(CompleteCallback)) CompleteCallback(this);
    SetEnabled(false);
  }
  virtual void Reset() {
    SetText(std::string());
    SetEnabled(false);
  }
  virtual void SetText(const std::string& text) {
    if (engine::Text* label = _TextItem.Get()) label->SetText(text);
  }

  Callback ProgressCallback;
  Callback CompleteCallback;

  void OnCreate() override {
    BaseBehaviour::OnCreate();
    SetEnabled(false);
  }
  void OnUpdate() override { Step(); }

protected:
  // The part every counter's Init ends with.
  void Begin(float duration, Callback progress, Callback complete) {
    mDurationSeconds = duration;
    ProgressCallback = std::move(progress);
    CompleteCallback = std::move(complete);
    SetEnabled(true);
    mElapsedTime = 0;
  }
  // The text of the label now, used as the start when none is given.
  std::string LabelText() const {
    const engine::Text* label = _TextItem.Get();
    return label ? label->text() : std::string();
  }
  virtual std::string ValueText() const = 0;

  T mStart{};
  T mEnd{};
  float mElapsedTime = 0;

private:
  static bool Callable(const Callback& c) { return c && (!c.HasTarget() || c.IsTargetAlive()); }

  void Step() {
    mElapsedTime += engine::Time::deltaTime();
    // A duration of zero or less is over at once (no division by it).
    mProgress = mDurationSeconds > 0 ? mElapsedTime / mDurationSeconds : 1.0f;
    Value = GetValue();
    if (mProgress >= 1) {
      Stop();
    } else if (Callable(ProgressCallback)) {
      ProgressCallback(this);
    }
    SetText(ValueText());
  }

  float mProgress = 0;
  float mDurationSeconds = 0;
};

class UiIntCounter : public UiCounterBase<int> {
public:
  int GetValue() override;
  void Init(std::optional<int> start, int end, float duration, Callback progress = {}, Callback complete = {}) override;

protected:
  std::string ValueText() const override;
};

class UiFloatCounter : public UiCounterBase<float> {
public:
  int _NoOfDecimalPlaces = 2;
  std::string mPattern = "0";

  float GetValue() override;
  void Init(std::optional<float> start, float end, float duration, Callback progress = {},
            Callback complete = {}) override;
  // Ignores the text given: writes Value with the pattern.
  void SetText(const std::string& text) override;
  // Takes effect at the next Init, which rebuilds the pattern.
  void SetNoOfDecimalPlace(int places) { _NoOfDecimalPlaces = places; }

protected:
  std::string ValueText() const override { return {}; }
};

}  // namespace VantrelGames
