#pragma once
// A tween made of other tweens placed on one timeline: each child starts at its place and runs by
// its own delay, duration, loops and easing. Children that start at the same time run in the
// order they were added, so a later one wins where two write the same value. A restarting loop
// first finishes the children of the loop that ends, then puts them back to their starts (latest
// first); a yoyo loop plays the timeline backwards. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine {

class TweenManager;

class SequenceTween final : public TweenCore {
public:
  explicit SequenceTween(TweenManager& manager) : mManager(manager) { ease = Ease::Linear; }

  struct Child {
    uint32_t slot;
    uint32_t generation;
    float at;
  };
  // Places a child at `at` seconds on the timeline.
  void Add(uint32_t slot, uint32_t generation, float at);
  // Stretches the timeline to at least `seconds` (an interval at its end).
  void ExtendTo(float seconds);
  const std::vector<Child>& Children() const { return mChildren; }
  // Where the last added child starts: a joined tween starts there too.
  float LastStart() const { return mLastStart; }

  float Duration() const override;

protected:
  bool Apply(float p, int loop) override;
  void OnRewind() override;

private:
  void DriveChildren(float t, bool backwards);
  void RewindChildren();

  TweenManager& mManager;
  std::vector<Child> mChildren;  // by start time, then by when they were added
  float mMinLength = 0;
  float mLastStart = 0;
  float mLastTime = 0;
  int mLoop = 0;
};

}  // namespace engine
