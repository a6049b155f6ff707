#pragma once
// The inside of a tween, as the tween manager runs it; code outside engine/anim uses `Tween`.
//
// A tween's state is a function of its elapsed time (its delay included): `GoTo` puts it where it
// belongs at that time, so a sequence can drive its children forwards, backwards or across a
// whole child in one frame, and the manager drives a free tween by adding frame times.
// Main thread only.
#include <cstdint>
#include <limits>

#include "engine/anim/Ease.h"
#include "engine/core/Delegate.h"

namespace engine {

enum class LoopType : int32_t {
  Restart,  // each loop runs from the start again
  Yoyo,     // every second loop runs backwards
};

class TweenCore {
public:
  virtual ~TweenCore() = default;

  // Puts the tween at `elapsed` seconds since it began. Before its delay ends nothing is touched
  // (a tween that has started is put back to its start). Returns true once it has reached its end
  // (or its target has gone); the completion callback runs once, the first time it gets there.
  bool GoTo(float elapsed);
  // Jumps to the end of the tween (the end of the current loop when it loops endlessly) and runs
  // the completion callback unless it has run already.
  void FinishNow();
  // Back to the state before its start, so that a restarting sequence runs it again.
  void Rewind();

  // Delay plus all loops; infinite for endless loops.
  float TotalDuration() const;
  // One loop.
  virtual float Duration() const { return duration; }

  // The object the tween writes to (null when it has none), for killing tweens by target.
  virtual const void* Target() const { return nullptr; }

  bool IsDead() const { return mDead; }
  void MarkDead() { mDead = true; }

  float delay = 0;
  float duration = 0;
  int loops = 1;  // < 0: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Delegate<void()> onComplete;

  // Kept by the manager: the free tween's clock, and the sequence that drives this one, if any.
  float elapsed = 0;
  uint32_t parentSlot = kNoParent;
  static constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

protected:
  // The first time the delay is over: reads the start value.
  virtual void Begin() {}
  // Shows progress `p` of one loop (0 to 1, already turned round for a backwards yoyo loop),
  // `loop` being the loop's index. Returns false when the target has gone.
  virtual bool Apply(float p, int loop) = 0;
  virtual void OnRewind() {}

private:
  void Complete();
  bool mStarted = false;
  bool mAtStart = false;
  bool mAtEnd = false;
  bool mCompleted = false;
  bool mDead = false;
};

}  // namespace engine
