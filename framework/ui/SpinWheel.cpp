/*
 * Turns a reward index into a total angle and plays it as a task that sets the wheel's rotation
 * once a frame.
 */
#include "framework/ui/SpinWheel.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Transform.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::SpinWheel {

int32_t SpinWheelPlain::GetWheelStopAngle(int32_t rewardIndex, int32_t totalNumOfRewards, int32_t rotationTime) const {
  const int32_t perReward = totalNumOfRewards > 0 ? 360 / totalNumOfRewards : 0;
  // With 9 rewards, index 2 and 8 turns this is 2880 + 40 * 7 = 3160; index 0 adds a full 360.
  return rotationTime * 360 + perReward * (totalNumOfRewards - rewardIndex);
}

void SpinWheelBehaviour::Spin(int32_t rewardIndex) {
  mMaxAngle = float(SpinWheelPlain().GetWheelStopAngle(rewardIndex, _NumOfSpokes, _RotationTime));
  StartTask(Turn(-mMaxAngle));
}

engine::Task SpinWheelBehaviour::Turn(float finalAngle) {
  engine::Transform* wheel = engine::Transform::Of(gameObject());
  const auto setAngle = [wheel](float z) { wheel->SetLocalEulerAngles({0, 0, z}); };
  if (AnimationCurves.empty()) {
    VDebug::LogError("SpinWheelBehaviour on " + gameObject()->GetName() + " has no curves: set to its stop angle",
                     Mask::UI, Priority::High);
    setAngle(finalAngle);
    co_return;
  }
  const float start = wheel->localEulerAngles().z;
  // The reference points into AnimationCurves and is used across frames, so the list must keep its
  // elements in place until the turn ends.
  const engine::AnimationCurve& curve = AnimationCurves[size_t(engine::Random::Range(0, int32_t(AnimationCurves.size())))];
  const float duration = float(_RotationTime);
  float timer = 0;
  while (timer < duration) {
    // From 10 to -3160, a curve value of 0.5 gives 10 - 3170 * 0.5 = -1575.
    setAngle(start + (finalAngle - start) * curve.Evaluate(timer / duration));
    co_await engine::EndOfFrame();
    timer += engine::Time::deltaTime();
  }
  setAngle(finalAngle);
}

}  // namespace VantrelGames::SpinWheel
