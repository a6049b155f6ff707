#pragma once
// A tween of one value from where its getter finds it (read when the delay ends) to an end
// value, written through its setter at every step. A getter or setter bound to an engine object
// that has been destroyed stops the tween without a word. Main thread only.
#include <utility>

#include "engine/anim/TweenCore.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace tweenvalue {
inline float Blend(float a, float b, float w) { return a + (b - a) * w; }
inline Vector2 Blend(Vector2 a, Vector2 b, float w) { return a + (b - a) * w; }
inline Vector3 Blend(Vector3 a, Vector3 b, float w) { return a + (b - a) * w; }
inline Color Blend(Color a, Color b, float w) { return Color::LerpUnclamped(a, b, w); }
}  // namespace tweenvalue

template <class T>
class ValueTween final : public TweenCore {
public:
  ValueTween(Delegate<T()> getter, Delegate<void(T)> setter, T end)
      : mGetter(std::move(getter)), mSetter(std::move(setter)), mFrom(end), mTo(end) {}

  const void* Target() const override { return mSetter.Target(); }

protected:
  void Begin() override {
    if (!mGetter.IsEmpty() && Alive(mGetter)) mFrom = mGetter();
  }
  bool Apply(float p, int) override {
    if (mSetter.IsEmpty() || !Alive(mSetter) || !Alive(mGetter)) return false;
    mSetter(tweenvalue::Blend(mFrom, mTo, EaseValue(ease, p)));
    return true;
  }

private:
  template <class D>
  static bool Alive(const D& d) {
    return !d.HasTarget() || d.IsTargetAlive();
  }
  Delegate<T()> mGetter;
  Delegate<void(T)> mSetter;
  T mFrom;
  T mTo;
};

}  // namespace engine
