#pragma once
// The state-machine animator of a scene object. Headless: it draws nothing. It plays the states of
// its state machine on the game clock while it is active and enabled (switching it off holds it
// where it is), keeps the machine's parameters (float, int, bool and trigger), takes transitions
// when their conditions hold, and delivers the events of the playing clip to its object: at each
// event's time, every component of the object that registered an operation of the event's name is
// called with the event's text (none: an error line). Events fire in the order the clip lists
// them within each stretch of time played. An event that destroys the animator or changes its
// state ends the delivery for that frame; one that switches it off stops its time at that event,
// so the events after it fire once it runs again.
//
// Without a state machine it only holds its enabled flag. Setting or reading a parameter the
// machine does not declare, or with the wrong type, logs a warning and changes nothing.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
  // Resets the parameters to their defaults and enters the default state at its start.
  void SetStateMachine(std::shared_ptr<const AnimatorStateMachine> machine);
  const AnimatorStateMachine* stateMachine() const { return mMachine.get(); }

  void SetFloat(const std::string& name, float value);
  void SetInteger(const std::string& name, int value);
  void SetBool(const std::string& name, bool value);
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  // Also reads whether a trigger is set.
  bool GetBool(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Switches to the named state at once, at that fraction of its clip; false (and a warning) for
  // an unknown state. Events at the starting time fire with the next frame.
  bool Play(const std::string& state, float normalizedTime = 0);
  // The playing state's name; empty when there is none.
  const std::string& CurrentStateName() const;
  bool IsInState(const std::string& name) const;
  // Seconds played in the current state, and that time as a fraction of its clip (it keeps growing
  // past 1 for a clip that does not loop, which holds its last pose).
  float StateTime() const { return mStateTime; }
  float NormalizedTime() const;

  // Playback speed of every state; 0 or less holds the animator where it is.
  float speed = 1;

protected:
  void OnUpdate() override;

private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  int FindParameter(const std::string& name, AnimatorParameterType type, bool reading) const;
  int FindState(const std::string& name) const;
  void EnterState(int state, float seconds);
  // Fires the events of the current clip whose times lie in the stretch played; false when an
  // event stopped the delivery.
  bool FireEvents(float from, float to);
  void Deliver(const AnimationEvent& event);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void TakeTransition();

  std::shared_ptr<const AnimatorStateMachine> mMachine;
  std::vector<Value> mValues;  // one per declared parameter
  int mState = -1;
  float mStateTime = 0;
  bool mFreshState = false;  // events at the state's starting time are still to fire
  uint64_t mStateSerial = 0;  // changes with every state entered
};

}  // namespace engine
