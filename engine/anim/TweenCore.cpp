/*
 * Maps a time to a loop index and a progress, and passes both to the derived class through Apply.
 * Flags remember whether the start value was read, which end is already shown and whether the
 * callback ran, so a sequence may call GoTo repeatedly on either side of a child.
 */
#include "engine/anim/TweenCore.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

float TweenCore::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + Duration() * static_cast<float>(loops);
}

bool TweenCore::GoTo(float at) {
  if (mDead) return true;
  if (at < delay) {
    if (mStarted && !mAtStart) {
      mAtStart = true;
      mAtEnd = false;
      if (!Apply(0, 0)) mDead = true;
    }
    return mDead;
  }
  if (!mStarted) {
    mStarted = true;
    Begin();
  }
  mAtStart = false;
  const float length = Duration();
  const float local = at - delay;
  const bool finite = loops >= 0;
  const int loopCount = loops > 0 ? loops : 1;
  // Length 0 is caught here, ahead of the division below.
  if (!(length > 0) || (finite && local >= length * static_cast<float>(loopCount))) {
    // The end is written once. Otherwise a finished child would go on overwriting a later child
    // that moves the same value.
    if (!mAtEnd) {
      mAtEnd = true;
      const int last = loopCount - 1;
      const bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
      if (!Apply(backwards ? 0.0f : 1.0f, last)) {
        mDead = true;
        return true;
      }
    }
    Complete();
    return true;
  }
  mAtEnd = false;
  const int loop = static_cast<int>(std::floor(local / length));
  // With length 2 and local 3.5, loop is 1 and p is 0.75; yoyo turns that into 0.25.
  float p = (local - static_cast<float>(loop) * length) / length;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
  if (!Apply(p, loop)) mDead = true;
  return mDead;
}

void TweenCore::FinishNow() {
  if (mDead) return;
  // A tween still in its delay must read its start value first, as a yoyo may end there.
  if (!mStarted) {
    mStarted = true;
    Begin();
  }
  const int last = loops > 0 ? loops - 1 : 0;
  const bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
  if (!Apply(backwards ? 0.0f : 1.0f, last)) {
    mDead = true;
    return;
  }
  mAtEnd = true;
  Complete();
}

void TweenCore::Rewind() {
  if (mDead) return;
  if (mStarted && !mAtStart && !Apply(0, 0)) mDead = true;
  // mStarted stays set, so the next run keeps the start value read the first time.
  mAtStart = mStarted;
  mAtEnd = false;
  mCompleted = false;
  OnRewind();
}

void TweenCore::Complete() {
  if (mCompleted) return;
  // Set before the call, so a callback that finishes this same tween does not run again.
  mCompleted = true;
  if (onComplete.IsEmpty() || (onComplete.HasTarget() && !onComplete.IsTargetAlive())) return;
  try {
    onComplete();
  } catch (const std::exception& e) {
    Log::Exception(std::string(e.what()), "in tween completion " + std::string(onComplete.FunctionName()));
  }
}

}  // namespace engine
