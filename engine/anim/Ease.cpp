/*
 * Turns clamped progress into a blend weight by a switch over the easing. Several families are
 * written once, as an in curve on 0 to 1: the out form is its mirror, 1 - in(1 - t), and InOut
 * joins the two halves. Bounce works the other way round, with the out curve as its base. Nothing
 * here keeps state between calls.
 */
#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;          // overshoot of the back family (about 10 %)
// InOut halves its curve, so this form needs a larger constant: 2.595 dips to about -0.2, which
// halved is again the 10 % of kBack.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at 1, the level it bounces off. At t = 2 / d the
// third gives 7.5625 * (0.25 / 2.75)^2 + 0.9375 = 0.0625 + 0.9375 = 1. Changing one offset alone
// makes the curve jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The in-out form of a family from its in form: the first half eases in, the second eases out.
template <class In>
float InOut(float t, In in) {
  // With a square in curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const auto pow = [](int n) { return [n](float x) { return Power(x, n); }; };
  // At x = 0 the power is 2^-10, about 0.001, so the exact 0 is set by hand; x = 1 gives 2^0 = 1
  // by itself.
  const auto inExpo = [](float x) { return x <= 0 ? 0.0f : std::exp2(10 * x - 10); };
  const auto inCirc = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  const auto inElastic = [](float x) {
    if (x <= 0) return 0.0f;
    if (x >= 1) return 1.0f;
    return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75f) * (2 * kPi / 3));
  };
  const auto inBounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return pow(2)(t);
    case Ease::OutQuad: return 1 - pow(2)(1 - t);
    case Ease::InOutQuad: return InOut(t, pow(2));
    case Ease::InCubic: return pow(3)(t);
    case Ease::OutCubic: return 1 - pow(3)(1 - t);
    case Ease::InOutCubic: return InOut(t, pow(3));
    case Ease::InQuart: return pow(4)(t);
    case Ease::OutQuart: return 1 - pow(4)(1 - t);
    case Ease::InOutQuart: return InOut(t, pow(4));
    case Ease::InQuint: return pow(5)(t);
    case Ease::OutQuint: return 1 - pow(5)(1 - t);
    case Ease::InOutQuint: return InOut(t, pow(5));
    case Ease::InExpo: return inExpo(t);
    case Ease::OutExpo: return 1 - inExpo(1 - t);
    case Ease::InOutExpo: return InOut(t, inExpo);
    case Ease::InCirc: return inCirc(t);
    case Ease::OutCirc: return 1 - inCirc(1 - t);
    case Ease::InOutCirc: return InOut(t, inCirc);
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // u runs from -1 to 0; the next line is the mirrored in curve multiplied out.
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return InOut(t, [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; });
    case Ease::InElastic: return inElastic(t);
    case Ease::OutElastic: return 1 - inElastic(1 - t);
    case Ease::InOutElastic:
      // The in-out elastic has its own, tighter period.
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // The halves meet at 0.5: at t = 0.5 the sine's argument is (10 - 11.125) * 2 pi / 4.5 = -pi
      // / 2.
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f))) / 2
                      : (std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f))) / 2 + 1;
    case Ease::InBounce: return inBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(t, inBounce);
  }
  // A value outside the enum gets the linear weight.
  return t;
}

const char* ToString(Ease ease) {
  // Indexed by the enum's value, so both lists must keep the same order.
  static const char* const names[] = {
      "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",     "OutQuad",      "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",   "InOutQuart",   "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",
      "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic",  "OutElastic",   "InOutElastic",
      "InBounce",  "OutBounce",  "InOutBounce"};
  // A negative value turns into a huge size_t and so also ends as "Unknown".
  const auto i = static_cast<size_t>(ease);
  return i < std::size(names) ? names[i] : "Unknown";
}

}  // namespace engine
