/*
 * Evaluates a keyframed curve over a key list that the constructor sorts and AddKey keeps sorted.
 * Evaluate depends on that order: it answers times at or outside the end keys itself and finds the
 * segment for the rest by binary search, which Hermite then blends. The factories build two-key
 * curves by choosing tangents.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float dt = k1.time - k0.time;
  // Keys at the same time would divide by zero, so they yield the first value.
  if (!(dt > 0) || std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time while `s` runs from 0 to 1, hence the factor `dt`. Flat keys (0,
  // 0) and (2, 10) at time 1 give s = 0.5, both value weights 0.5, and the result 5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

// Continues the curve from the end key `k` along `tangent`; an infinite tangent holds the value.
float Extend(const Keyframe& k, float tangent, float time) {
  if (std::isinf(tangent)) return k.value;
  return k.value + tangent * (time - k.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
  // Stable, so keys with equal times keep the order they were given in.
  std::stable_sort(mKeys.begin(), mKeys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (mKeys.empty()) return 0;
  const Keyframe& first = mKeys.front();
  const Keyframe& last = mKeys.back();
  if (time <= first.time) {
    if (time == first.time || preWrapMode == CurveWrap::Clamp) return first.value;
    return Extend(first, first.inTangent, time);
  }
  if (time >= last.time) {
    if (time == last.time || postWrapMode == CurveWrap::Clamp) return last.value;
    return Extend(last, last.outTangent, time);
  }
  // The segment whose end key is the first one later than `time`.
  auto next = std::upper_bound(mKeys.begin(), mKeys.end(), Keyframe{time}, EarlierThan);
  // The end checks leave a time strictly between the first and last keys, so `next` has a key
  // before it and is not the end.
  return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
  // Later keys move up one index: adding time 1 between keys at 0 and 2 returns 1, and the key at
  // 2 becomes index 2.
  auto at = std::lower_bound(mKeys.begin(), mKeys.end(), key, EarlierThan);
  if (at != mKeys.end() && at->time == key.time) return -1;
  at = mKeys.insert(at, key);
  return static_cast<int>(at - mKeys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  mKeys.erase(mKeys.begin() + index);
}

}  // namespace engine
