#pragma once
// The keyframed curve: keys of (time, value, in tangent, out tangent), joined by cubic Hermite
// segments. Between two keys k0 and k1 the curve runs from k0's value with k0's out tangent to
// k1's value with k1's in tangent; an infinite tangent on either side holds k0's value (a step).
//
// Times before the first key or after the last are answered as the curve's wrap modes say:
// `Clamp` (the default) holds the end key's value, `Extrapolate` continues along the end key's
// tangent. Either way the caller may ask at any time; nothing is clamped on the way in. A curve
// without keys is 0 everywhere; with one key it is that key's value (its tangents extend it when
// extrapolating). A value type used on the main thread.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class CurveWrap { Clamp, Extrapolate };

class AnimationCurve {
public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: slow, fast, slow.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  float Evaluate(float time) const;

  // Adds a key and returns its index; a key at the same time as an existing one is refused (-1).
  int AddKey(Keyframe key);
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const { return mKeys; }
  int length() const { return static_cast<int>(mKeys.size()); }

  CurveWrap preWrapMode = CurveWrap::Clamp;
  CurveWrap postWrapMode = CurveWrap::Clamp;

private:
  std::vector<Keyframe> mKeys;
};

}  // namespace engine
