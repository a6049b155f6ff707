#pragma once
// The tracks of a keyframe animation: timing (duration, delay, easing curve, the track's own clock)
// and the keys, spread evenly over the duration. A value type used on the main thread.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace VantrelGames::UI::Animations {

// Play mode of an animation.
enum class Mode : int32_t {
  STOP = 0,
  FORWARD_ONESHOT = 1,
  FORWARD_INFINITE = 2,
  REVERSE_ONESHOT = 3,
  REVERSE_INFINITE = 4,
  PINGPONG = 5,
};

constexpr bool IsReverse(Mode mode) { return mode == Mode::REVERSE_ONESHOT || mode == Mode::REVERSE_INFINITE; }

class UiAnimBase;

class BaseAnimData {
public:
  virtual ~BaseAnimData() = default;

  float _Duration = 0;
  float _Delay = 0;
  // Fraction between two keys -> blend weight; a straight line unless a template sets one.
  engine::AnimationCurve _Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float mDelay = 0;
  float mTime = 0;

  // Advances the track's clock by dt in `mode`; turns, wraps and stop requests go to `anim`.
  void UpdateTime(float dt, Mode mode, UiAnimBase& anim);
  // Fraction position of `time` among `count` keys: the index of the key before it and the weight
  // towards the next one (a single key gives index 0 and weight 0).
  void Blend(float time, size_t count, size_t& index, float& weight) const;
};

class AnimData : public BaseAnimData {
public:
  std::vector<engine::Vector3> _Keys;

  bool HasKeys() const { return !_Keys.empty(); }
  // The blended value of the keys at the track's own time.
  engine::Vector3 GetValue() const;
  virtual std::shared_ptr<AnimData> Clone() const;
  virtual void Reset();
};

class PositionAnimData : public AnimData {
public:
  bool _UsePositionAsOffset = true;
  bool _StartFromCurrentPos = false;
  bool _UseWorldPosition = false;

  std::shared_ptr<AnimData> Clone() const override;
};

class ColorData : public BaseAnimData {
public:
  std::vector<engine::Color> _Keys;

  bool HasKeys() const { return !_Keys.empty(); }
  // The blended colour at `time` (the animation's time, divided by this track's duration).
  engine::Color GetColor(float time) const;
  std::shared_ptr<ColorData> Clone() const;
  virtual void Reset();
};

}  // namespace VantrelGames::UI::Animations
