/*
 * Drives child tweens from one timeline: progress becomes a time in seconds, and each child is
 * sent to that time less its own start. Children are held by slot and generation and looked up at
 * each use, so one that has gone is passed over.
 */
#include "engine/anim/SequenceTween.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"

namespace engine {

void SequenceTween::Add(uint32_t slot, uint32_t generation, float at) {
  at = std::max(at, 0.0f);
  if (TweenCore* child = mManager.Get(slot, generation); child && child->loops < 0) {
    Log::Warning("A tween that loops without end was placed in a sequence; it runs once there.");
    child->loops = 1;
  }
  // upper_bound lands after equal starts: adding 1 to starts 0, 1, 1, 2 inserts before the 2.
  auto pos = std::upper_bound(mChildren.begin(), mChildren.end(), at,
                              [](float t, const Child& c) { return t < c.at; });
  mChildren.insert(pos, Child{slot, generation, at});
  mLastStart = at;
}

void SequenceTween::ExtendTo(float seconds) { mMinLength = std::max(mMinLength, seconds); }

// Worked out afresh, so later changes to a child count. A child at 1 with delay 0.5 and two loops
// of 2 s ends at 5.5.
float SequenceTween::Duration() const {
  float length = mMinLength;
  for (const Child& c : mChildren)
    if (const TweenCore* child = mManager.Get(c.slot, c.generation)) length = std::max(length, c.at + child->TotalDuration());
  return length;
}

bool SequenceTween::Apply(float p, int loop) {
  const float length = Duration();
  if (loop > mLoop && loopType == LoopType::Restart) {
    // The loop that ended is played to its end, so every child gets there once, then all go back.
    DriveChildren(length, false);
    RewindChildren();
    mLastTime = 0;
  }
  mLoop = loop;
  const float t = p * length;
  const bool backwards = t < mLastTime;
  mLastTime = t;
  DriveChildren(t, backwards);
  return true;
}

void SequenceTween::DriveChildren(float t, bool backwards) {
  const size_t n = mChildren.size();
  for (size_t k = 0; k < n; ++k) {
    // A copy, because a callback run by GoTo may add children and move the vector.
    const Child c = mChildren[backwards ? n - 1 - k : k];
    if (TweenCore* child = mManager.Get(c.slot, c.generation)) child->GoTo(t - c.at);
  }
}

void SequenceTween::RewindChildren() {
  for (size_t k = mChildren.size(); k-- > 0;)
    if (TweenCore* child = mManager.Get(mChildren[k].slot, mChildren[k].generation)) child->Rewind();
}

void SequenceTween::OnRewind() {
  RewindChildren();
  mLastTime = 0;
  mLoop = 0;
}

}  // namespace engine
