// The prize wheel on the manual clock: its stop angles, the turn from the current angle without a
// jump, the exact final angle, and a wheel without curves.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/SpinWheel.h"
#include "support/EngineFixture.h"

namespace {

using VantrelGames::SpinWheel::SpinWheelBehaviour;
using VantrelGames::SpinWheel::SpinWheelPlain;

// The fixture builds a bare wheel node with one linear curve, which makes the angle at any moment
// easy to work out. Tests start a spin, run the clock by hand and read the z angle back.
class SpinWheelTest : public testsupport::EngineFixture {
protected:
  SpinWheelBehaviour* MakeWheel(int spokes, float startAngle = 0) {
    engine::GameObject* node = E().CreateObject("Wheel");
    // Set before any spin, because a spin turns on from the angle the wheel has at that time.
    node->AddComponent<engine::RectTransform>()->SetLocalEulerAngles({0, 0, startAngle});
    auto* wheel = node->AddComponent<SpinWheelBehaviour>();
    wheel->_NumOfSpokes = spokes;
    wheel->AnimationCurves = {engine::AnimationCurve::Linear(0, 0, 1, 1)};
    return wheel;
  }
  static float Angle(const SpinWheelBehaviour* wheel) {
    return engine::Transform::Of(wheel->gameObject())->localEulerAngles().z;
  }
};

TEST_F(SpinWheelTest, StopAnglesAreWholeTurnsPlusTheSpokesFromTheReward) {
  struct Case {
    int reward, spokes, time, angle;
  } cases[] = {{2, 9, 8, 3160}, {0, 9, 8, 3240}, {9, 9, 8, 2880}, {2, 0, 8, 2880}, {1, 7, 3, 1080 + 51 * 6}};
  for (const Case& c : cases)
    EXPECT_EQ(SpinWheelPlain().GetWheelStopAngle(c.reward, c.spokes, c.time), c.angle)
        << c.reward << "/" << c.spokes << "/" << c.time;
}

TEST_F(SpinWheelTest, TheWheelTurnsForItsRotationTimeAndEndsExactlyOnTheStopAngle) {
  struct Case {
    int spokes;
    // The wheel ends on the negated stop angle, wherever it started.
    float start, final;
  } cases[] = {{9, 0, -3160}, {0, 0, -2880}, {9, 100, -3160}};
  for (const Case& c : cases) {
    SpinWheelBehaviour* wheel = MakeWheel(c.spokes, c.start);
    wheel->Spin(2);
    EXPECT_NEAR(Angle(wheel), c.start, 1e-3) << "the first frame starts where the wheel stands";
    RunFor(4.0, 0.05);
    // From 100 to -3160 the halfway angle is -1530. The tolerance of 20 is about one frame's turn,
    // 3160 degrees over 160 frames.
    const float halfway = c.start + (c.final - c.start) * 0.5f;
    EXPECT_NEAR(Angle(wheel), halfway, 20) << "a linear curve is halfway after half the time";
    // Brings the total to 8.5 s, just past the 8 s the turn takes.
    RunFor(4.5, 0.05);
    // The angle is compared with its full turns, not reduced to 0..360.
    EXPECT_FLOAT_EQ(Angle(wheel), c.final) << c.spokes << " spokes from " << c.start;
    E().DestroyImmediate(wheel->gameObject());
  }
}

TEST_F(SpinWheelTest, AWheelWithoutCurvesIsSetToItsStopAngleAtOnce) {
  SpinWheelBehaviour* wheel = MakeWheel(9);
  wheel->AnimationCurves.clear();
  wheel->Spin(2);
  // Checked with no frame run since Spin, so the angle has to be set inside that call.
  EXPECT_FLOAT_EQ(Angle(wheel), -3160);
  EXPECT_TRUE(mLogs.Contains("has no curves"));
}

}  // namespace
