#pragma once
// The prize wheel: `Spin` turns the wheel's node `_RotationTime` full turns plus the angle of the
// chosen spoke, over `_RotationTime` seconds, along one of `AnimationCurves` picked at random (each
// runs over 0..1 and ends at 1, the share of the turn done). The turn runs from the wheel's current
// angle to the final one, so a wheel that does not start at 0 moves without a jump; it ends at
// exactly minus the stop angle. A wheel without curves is set to its final angle at once (logged).
// Main thread only; one frame-stepped task per spin.
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "framework/ioc/ComponentBases.h"
#include "framework/ioc/Signal.h"

namespace VantrelGames::SpinWheel {

// Declared for the wheel's owners; the wheel itself sends neither.
class SigSpinStarted : public IOC::Signal<> {};
class SigSpinComplete : public IOC::Signal<> {};

class SpinWheelPlain {
public:
  virtual ~SpinWheelPlain() = default;
  // rotationTime full turns plus (360 / totalNumOfRewards, whole degrees; 0 without rewards) for
  // each reward from rewardIndex to the last.
  virtual int32_t GetWheelStopAngle(int32_t rewardIndex, int32_t totalNumOfRewards, int32_t rotationTime) const;
};

class SpinWheelBehaviour : public BaseBehaviour {
public:
  engine::AnimationCurve _AnimationCurve;  // not used by the spin
  std::vector<engine::AnimationCurve> AnimationCurves;
  int32_t _RotationTime = 8;  // the spin's seconds and its number of full turns
  int32_t _NumOfSpokes = 9;

  void Spin(int32_t rewardIndex);
  float MaxAngle() const { return mMaxAngle; }

private:
  engine::Task Turn(float finalAngle);

  float mMaxAngle = 0;
};

// One prize segment of the wheel.
class Spoke : public BaseBehaviour {
public:
  engine::Handle<engine::Text> Amount;
};

}  // namespace VantrelGames::SpinWheel
