/*
 * Checks EaseValue in two ways: a table of values worked out by hand, and properties that the
 * listed families share. The table pins the shape of single curves; the second test pins the ends,
 * the clamping and the symmetry that ties the in, out and in-out forms of a family together.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace {

using engine::Ease;
using engine::EaseValue;

// The families as (in, out, in-out), for the properties every family must have.
struct Family {
  Ease in, out, inOut;
};
// The property test sees only what is listed here, so a new family needs a row. Linear has no such
// triple and is covered by the table below.
const Family kFamilies[] = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(EaseTest, ValuesAgainstHandComputedTable) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Some rows follow from others. InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InOutBounce at
  // 0.25 is half of that, 0.1171875. Back and elastic leave the range 0 to 1 on the way, so
  // results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.2928932f},    // 1 - cos(pi/4)
      {Ease::OutSine, 0.5f, 0.7071068f},   // sin(pi/4)
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    // 2 t^2
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  // 4 t^3
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutQuint, 0.25f, 0.015625f},  // 16 t^5
      {Ease::InExpo, 0.5f, 0.03125f},        // 2^-5
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},      // 1 - sqrt(3/4)
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},     // 2.70158/8 - 1.70158/4
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InElastic, 0.5f, -0.015625f},   // -2^-5 sin(pi/6)
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},    // 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
      {Ease::OutBounce, 0.2f, 0.3025f},      // 7.5625 * 0.04
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5) << engine::ToString(c.ease) << " at " << c.t;
}

TEST(EaseTest, EveryFamilyStartsAtZeroEndsAtOneAndMirrors) {
  for (const Family& f : kFamilies) {
    for (Ease e : {f.in, f.out, f.inOut}) {
      EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6) << engine::ToString(e);
      EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6) << engine::ToString(e);
      // Time is clamped, unlike the result: -2 counts as 0 and 3 as 1.
      EXPECT_NEAR(EaseValue(e, -2), 0, 1e-6) << engine::ToString(e) << " clamps below";
      EXPECT_NEAR(EaseValue(e, 3), 1, 1e-6) << engine::ToString(e) << " clamps above";
    }
    // Runs over about 0.05, 0.15 and so on to 0.95, so it skips 0.5, which is checked on its own
    // below.
    for (float t = 0.05f; t < 1; t += 0.1f) {
      // The out form is the in form turned about the centre: OutQuad at 0.5 is 1 - 0.25 = 0.75.
      EXPECT_NEAR(EaseValue(f.out, t), 1 - EaseValue(f.in, 1 - t), 1e-5) << engine::ToString(f.out) << " at " << t;
      EXPECT_NEAR(EaseValue(f.inOut, t), 1 - EaseValue(f.inOut, 1 - t), 1e-5) << engine::ToString(f.inOut) << " at " << t;
    }
    EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5) << engine::ToString(f.inOut);
  }
}

}  // namespace
