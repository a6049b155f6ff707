/*
 * Checks AnimationCurve against fixed numbers: values between keys, values before the first and
 * after the last key, and the upkeep of the key list. The first two tests run tables of cases
 * through Evaluate; the third edits one curve step by step and looks at the returned indices.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::CurveWrap;
using engine::Keyframe;

// Expected values worked out by hand from the Hermite basis
//   h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2,
//   v = h00 v0 + h10 dt out0 + h01 v1 + h11 dt in1.
TEST(AnimationCurveTest, HermiteSegmentsAgainstATable) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Keys are {time, value, in tangent, out tangent}. Steep start at time 0.5 on a 2 s segment: s =
  // 0.25, h10 = 0.140625 and h01 = 0.15625, so v = 0.140625 * 2 * 2 + 0.15625 = 0.71875. The
  // tangents count per unit of time, hence the factor dt.
  const Case cases[] = {
      {"flat ends, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"flat ends, half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"flat ends, three quarters", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
      {"straight line stays straight", AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
      {"steep start, flat end, half way", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 1.0f, 1.0f},
      {"steep start, flat end, a quarter", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 0.5f, 0.71875f},
      {"second segment of three keys", AnimationCurve({{0, 0}, {1, 1}, {2, 0}}), 1.5f, 0.5f},
      {"on a middle key", AnimationCurve({{0, 0}, {1, 1}, {2, 0}}), 1.0f, 1.0f},
      {"keys given out of order", AnimationCurve({{2, 0}, {0, 0}, {1, 1}}), 0.5f, 0.5f},
      {"infinite out tangent holds", AnimationCurve({{0, 0, 0, inf}, {1, 1, 0, 0}}), 0.9f, 0.0f},
      {"infinite in tangent holds", AnimationCurve({{0, 3, 0, 0}, {1, 1, inf, 0}}), 0.5f, 3.0f},
      {"shifted segment", AnimationCurve({{10, 2, 0, 0}, {14, 6, 0, 0}}), 11.0f, 2.0f + 4 * 0.15625f},
      {"no keys", AnimationCurve(), 0.3f, 0.0f},
      {"one key", AnimationCurve({{0.5f, 7, 1, 2}}), 0.1f, 7.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5) << c.what;
}

TEST(AnimationCurveTest, OutsideTheKeysHoldsOrExtrapolatesAsItsWrapModesSay) {
  struct Case {
    CurveWrap wrap;
    AnimationCurve curve;
    float time;
    float expected;
  };
  // Extrapolation follows the tangent of the nearest key: for the single key, 7 + 1 * (-0.5 - 0.5)
  // = 6 before it and 7 + 2 * (1.5 - 0.5) = 9 after it.
  const Case cases[] = {
      {CurveWrap::Clamp, AnimationCurve::Linear(0, 0, 2, 4), -1.0f, 0.0f},
      {CurveWrap::Clamp, AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 4.0f},
      {CurveWrap::Extrapolate, AnimationCurve::Linear(0, 0, 2, 4), -1.0f, -2.0f},
      {CurveWrap::Extrapolate, AnimationCurve::Linear(0, 0, 2, 4), 3.0f, 6.0f},
      {CurveWrap::Extrapolate, AnimationCurve::EaseInOut(0, 0, 1, 1), 1.2f, 1.0f},  // flat end tangent
      {CurveWrap::Extrapolate, AnimationCurve({{0.5f, 7, 1, 2}}), -0.5f, 6.0f},      // one key: its in tangent
      {CurveWrap::Extrapolate, AnimationCurve({{0.5f, 7, 1, 2}}), 1.5f, 9.0f},       // and its out tangent
  };
  for (const Case& c : cases) {
    // The cases are const, so the wrap modes are set on a copy.
    AnimationCurve curve = c.curve;
    curve.preWrapMode = curve.postWrapMode = c.wrap;
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5) << "at " << c.time;
  }
}

TEST(AnimationCurveTest, KeysStaySortedAndOneTimeHoldsOneKey) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({1, 1}), 0);
  EXPECT_EQ(curve.AddKey({0, 0}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 4}), 1);
  // A second key at a taken time is refused with -1, and the first value, 4, stays.
  EXPECT_EQ(curve.AddKey({0.5f, 9}), -1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);
  curve.RemoveKey(1);
  // An index past the end changes nothing: the keys at 0 and 1 remain, with 0.5 half way.
  curve.RemoveKey(7);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6);
}

}  // namespace
