#pragma once
// Easing functions: map a tween's progress (0 at its start, 1 at its end) to a blend weight.
// Every function gives 0 at 0 and 1 at 1; back and elastic overshoot in between. Inputs outside
// [0, 1] are clamped. Pure functions, callable from any thread.
#include <cstdint>

namespace engine {

enum class Ease : int32_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The weight of `ease` at progress `t`.
float EaseValue(Ease ease, float t);

// "OutQuad" and the like, for log lines.
const char* ToString(Ease ease);

}  // namespace engine
