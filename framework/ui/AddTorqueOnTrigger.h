#pragma once
// A torque kick for a wheel when another body leaves the node's trigger: plays `_AudioVars` and
// applies `_Torque` as an impulse torque. There is no 2D physics here, so the kick is recorded for
// whoever drives the wheel (and for tests, which raise the trigger's exit themselves).
// Main thread only.
#include <cstdint>

#include "framework/ioc/ComponentBases.h"
#include "framework/ui/AudioVars.h"

namespace VantrelGames::SpinWheel {

class AddTorqueOnTrigger : public BaseBehaviour {
public:
  Audio::AudioVars _AudioVars;
  int32_t _Torque = 5;

  // Another collider left this node's trigger.
  void OnTriggerExit2D();

  // The impulse torques applied so far, summed, and how many.
  float AppliedTorque() const { return mAppliedTorque; }
  int Kicks() const { return mKicks; }

private:
  float mAppliedTorque = 0;
  int mKicks = 0;
};

}  // namespace VantrelGames::SpinWheel
