/*
 * Moves a track's clock by the play mode and blends the two keys around the current time. Reaching
 * an end calls back into the animation, to ask for a stop or count a loop. The direction of a
 * ping-pong lives in the animation's time multiplier, which its tracks share, so one track's turn
 * reverses the others too.
 */
#include "framework/ui/UiAnimData.h"

#include <algorithm>

#include "framework/ui/UiAnimBase.h"

namespace VantrelGames::UI::Animations {

void BaseAnimData::UpdateTime(float dt, Mode mode, UiAnimBase& anim) {
  // A reference, because the turns below must write the new direction back to the animation.
  float& m = anim._TimeMultiplier;
  switch (mode) {
    case Mode::STOP:
      return;
    case Mode::FORWARD_ONESHOT:
      mTime += m * dt;
      if (mTime >= _Duration) anim.Stop();
      return;
    case Mode::FORWARD_INFINITE:
      mTime += m * dt;
      if (m > 0 && mTime >= _Duration) {
        mDelay = _Delay;
        mTime = 0;
        anim.UpdateLoopCount();
      } else if (m < 0 && mTime <= 0) {
        m = 1;
        anim.UpdateLoopCount();
      }
      return;
    case Mode::REVERSE_ONESHOT:
      mTime -= m * dt;
      if (mTime <= 0) {
        mTime = 0;
        anim.Stop();
      }
      return;
    case Mode::REVERSE_INFINITE:
      mTime -= m * dt;
      if (mTime <= 0) mTime = _Duration;
      return;
    case Mode::PINGPONG:
      mTime += m * dt;
      // The sign test prevents a second turn while the clock is still outside. With duration 1, a
      // clock at 1.1 turns; the next step may leave it at 1.05, which no longer matches.
      if (m > 0 && mTime >= _Duration) {
        m = -1;
        anim.UpdateLoopCount();
      } else if (m < 0 && mTime <= 0) {
        m = 1;
        anim.UpdateLoopCount();
      }
      return;
  }
}

void BaseAnimData::Blend(float time, size_t count, size_t& index, float& weight) const {
  index = 0;
  weight = 0;
  if (count < 2 || _Duration <= 0) return;
  const float a = time / _Duration * static_cast<float>(count - 1);
  const auto last = static_cast<long>(count) - 2;
  // Clamping keeps a next key available. Three keys over 2 s at time 2 give a = 2, i = 1 and curve
  // input 1, so the last key is reached through its pair.
  const long i = std::clamp(static_cast<long>(a), 0L, last);  // truncated towards zero
  index = static_cast<size_t>(i);
  weight = _Curve.Evaluate(a - static_cast<float>(i));
}

engine::Vector3 AnimData::GetValue() const {
  if (_Keys.empty()) return {};
  size_t i = 0;
  float w = 0;
  Blend(mTime, _Keys.size(), i, w);
  // A single key has no successor to read.
  if (_Keys.size() < 2) return _Keys[0];
  const engine::Vector3 a = _Keys[i], b = _Keys[i + 1];
  return a + (b - a) * w;
}

std::shared_ptr<AnimData> AnimData::Clone() const {
  auto copy = std::make_shared<AnimData>();
  copy->_Duration = _Duration;
  copy->_Keys = _Keys;
  copy->_Curve = engine::AnimationCurve(_Curve.keys());
  return copy;
}

void AnimData::Reset() {
  mDelay = _Delay;
  mTime = 0;
}

std::shared_ptr<AnimData> PositionAnimData::Clone() const {
  auto copy = std::make_shared<PositionAnimData>();
  copy->_Duration = _Duration;
  copy->_Keys = _Keys;
  copy->_Curve = engine::AnimationCurve(_Curve.keys());
  copy->_UsePositionAsOffset = _UsePositionAsOffset;
  return copy;
}

engine::Color ColorData::GetColor(float time) const {
  if (_Keys.empty()) return {};
  size_t i = 0;
  float w = 0;
  Blend(time, _Keys.size(), i, w);
  if (_Keys.size() < 2) return _Keys[0];
  return engine::Color::LerpUnclamped(_Keys[i], _Keys[i + 1], w);
}

std::shared_ptr<ColorData> ColorData::Clone() const {
  auto copy = std::make_shared<ColorData>();
  copy->_Duration = _Duration;
  copy->_Keys = _Keys;
  copy->_Curve = engine::AnimationCurve(_Curve.keys());
  return copy;
}

void ColorData::Reset() {
  mDelay = _Delay;
  mTime = 0;
}

}  // namespace VantrelGames::UI::Animations
