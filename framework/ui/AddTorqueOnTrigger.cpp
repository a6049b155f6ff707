/*
 * Each trigger exit plays the sound and adds the torque to a running total.
 */
#include "framework/ui/AddTorqueOnTrigger.h"

namespace VantrelGames::SpinWheel {

void AddTorqueOnTrigger::OnTriggerExit2D() {
  _AudioVars.Play();
  mAppliedTorque += float(_Torque);
  ++mKicks;
}

}  // namespace VantrelGames::SpinWheel
