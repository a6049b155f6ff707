/*
 * Advances one state of a shared, read-only machine each frame, fires the clip events passed on
 * the way, then looks for a transition. Parameter values live here, in a list parallel to the
 * machine's declarations, and are written by the setters and read by the transition conditions.
 * Every state change goes through EnterState, whose serial number lets the event loop notice that
 * a receiver switched state under it. Event receivers run in the middle of an update, so the code
 * checks its own state again after each one.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

const char* TypeText(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

const std::string kNoState;

// A stretch of clip time longer than this many loops in one frame fires the events of the last
// loops only (a very short looping clip on a long frame).
constexpr int kMaxLoopsPerFrame = 64;

}  // namespace

// Clears everything tied to the old machine before the early returns, so an empty or null machine
// leaves no current state. A default state name that isn't found falls back to the first state.
void Animator::SetStateMachine(std::shared_ptr<const AnimatorStateMachine> machine) {
  mMachine = std::move(machine);
  mValues.clear();
  mState = -1;
  mStateTime = 0;
  mFreshState = false;
  if (!mMachine) return;
  // One value per parameter in declaration order: an index from FindParameter is valid in both
  // lists.
  for (const AnimatorParameter& p : mMachine->parameters) mValues.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
  if (mMachine->states.empty()) return;
  const int initial = mMachine->defaultState.empty() ? 0 : FindState(mMachine->defaultState);
  EnterState(initial < 0 ? 0 : initial, 0);
}

int Animator::FindParameter(const std::string& name, AnimatorParameterType type, bool reading) const {
  const std::string where = gameObject() ? gameObject()->Path() : std::string("?");
  if (!mMachine) {
    Log::Warning("Animator on " + where + " has no state machine; parameter " + name + " is ignored.");
    return -1;
  }
  for (size_t i = 0; i < mMachine->parameters.size(); ++i) {
    const AnimatorParameter& p = mMachine->parameters[i];
    if (p.name != name) continue;
    // Only reading is lenient: GetBool accepts a trigger, while SetBool on a trigger is refused
    // with a warning.
    const bool boolRead = reading && type == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger;
    if (p.type != type && !boolRead) {
      Log::Warning("Animator parameter " + name + " on " + where + " is a " + TypeText(p.type) + ", not a " +
                   TypeText(type) + ".");
      return -1;
    }
    return static_cast<int>(i);
  }
  Log::Warning("Animator on " + where + " has no parameter " + name + ".");
  return -1;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (int i = FindParameter(name, AnimatorParameterType::Float, false); i >= 0) mValues[i].f = value;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (int i = FindParameter(name, AnimatorParameterType::Int, false); i >= 0) mValues[i].i = value;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = FindParameter(name, AnimatorParameterType::Bool, false); i >= 0) mValues[i].b = value;
}

void Animator::SetTrigger(const std::string& name) {
  if (int i = FindParameter(name, AnimatorParameterType::Trigger, false); i >= 0) mValues[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (int i = FindParameter(name, AnimatorParameterType::Trigger, false); i >= 0) mValues[i].b = false;
}

float Animator::GetFloat(const std::string& name) const {
  const int i = FindParameter(name, AnimatorParameterType::Float, true);
  return i >= 0 ? mValues[i].f : 0.0f;
}

int Animator::GetInteger(const std::string& name) const {
  const int i = FindParameter(name, AnimatorParameterType::Int, true);
  return i >= 0 ? mValues[i].i : 0;
}

bool Animator::GetBool(const std::string& name) const {
  const int i = FindParameter(name, AnimatorParameterType::Bool, true);
  return i >= 0 && mValues[i].b;
}

bool Animator::HasParameter(const std::string& name) const {
  if (!mMachine) return false;
  for (const AnimatorParameter& p : mMachine->parameters)
    if (p.name == name) return true;
  return false;
}

int Animator::FindState(const std::string& name) const {
  if (!mMachine) return -1;
  for (size_t i = 0; i < mMachine->states.size(); ++i)
    if (mMachine->states[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
  const int index = FindState(state);
  if (index < 0) {
    Log::Warning("Animator on " + (gameObject() ? gameObject()->Path() : std::string("?")) + " has no state " +
                 state + " to play.");
    return false;
  }
  const AnimationClip* clip = mMachine->states[index].clip.get();
  // A fraction of 0.5 on a 2-second clip starts at 1 second. A state without a clip starts at 0.
  EnterState(index, clip ? normalizedTime * clip->length : 0.0f);
  return true;
}

void Animator::EnterState(int state, float seconds) {
  mState = state;
  mStateTime = seconds;
  mFreshState = true;
  // Changes even when the same state is entered again, which a comparison of state indices would
  // miss.
  ++mStateSerial;
}

const std::string& Animator::CurrentStateName() const {
  return mMachine && mState >= 0 ? mMachine->states[mState].name : kNoState;
}

bool Animator::IsInState(const std::string& name) const { return mState >= 0 && CurrentStateName() == name; }

float Animator::NormalizedTime() const {
  if (!mMachine || mState < 0) return 0;
  const AnimationClip* clip = mMachine->states[mState].clip.get();
  // 3 seconds into a 2-second clip is 1.5. Without a clip, or with one of zero length, the result
  // stays 0, so a transition with a positive exit time can't leave such a state.
  return clip && clip->length > 0 ? mStateTime / clip->length : 0.0f;
}

void Animator::OnUpdate() {
  if (!mMachine || mState < 0) return;
  const AnimatorState& state = mMachine->states[mState];
  const float step = Time::deltaTime() * speed * state.speed;
  // A freshly entered state goes on even with no time to play, so events at its starting time fire
  // while the animator is held at speed 0.
  if (!(step > 0) && !mFreshState) return;
  const float from = mStateTime;
  mStateTime += step > 0 ? step : 0;
  // When delivery was cut short, the transition check waits for a later frame.
  if (!FireEvents(from, mStateTime)) return;
  TakeTransition();
}

bool Animator::FireEvents(float from, float to) {
  const AnimationClip* clip = mMachine->states[mState].clip.get();
  bool includeStart = mFreshState;
  // Cleared before any receiver runs, because a receiver that calls Play sets it again for the new
  // state.
  mFreshState = false;
  if (!clip || clip->events.empty()) return true;
  const uint64_t serial = mStateSerial;
  const float length = clip->length;
  // One stretch [lo, hi] of the clip's loop that starts at `base`; lo itself counts only at a
  // state's start or a loop's wrap. An event that switches the animator off stops its time there,
  // so the events after it fire once it runs again.
  auto fireStretch = [&](double base, float lo, float hi, bool withLo) {
    for (const AnimationEvent& e : clip->events) {
      // The lower end is left out because the previous frame already included it as its upper end:
      // with frames 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 fires in the first only. Events
      // placed beyond the clip's length never fire.
      if (e.time < lo || e.time > hi || (e.time == lo && !withLo) || e.time > length) continue;
      Deliver(e);
      if (!IsAlive() || serial != mStateSerial) return false;
      if (!IsActiveAndEnabled()) {
        // `base` restores the loops already played: an event at 1.5 in the loop starting at 4
        // stops the time at 5.5.
        mStateTime = static_cast<float>(base + e.time);
        return false;
      }
    }
    return true;
  };
  if (!clip->loop || !(length > 0)) return fireStretch(0, from, to, includeStart);
  // Number of whole loops finished before `from`. For length 2, playing from 1.8 to 4.3 starts at
  // cycle 0 and covers 1.8 to 2, then 0 to 2, then 0 to 0.3.
  double cycle = std::floor(double(from) / length);
  if (double(to) / length - cycle > kMaxLoopsPerFrame) {
    // With length 1, playing from 0 to 100 exceeds the limit, so it starts at cycle 36 and fires
    // the last 64 loops.
    cycle = std::floor(double(to) / length) - kMaxLoopsPerFrame;
    from = static_cast<float>(cycle * length);
  }
  float lo = static_cast<float>(from - cycle * length);
  // Time that ended exactly on a wrap last frame left the loop's start for this one.
  if (lo <= 0 && cycle > 0) includeStart = true;
  while (true) {
    const float end = static_cast<float>(to - cycle * length);
    if (!fireStretch(cycle * length, lo, end < length ? end : length, includeStart)) return false;
    // Ending exactly on the wrap stops here without firing the next loop's start; the following
    // frame begins at `lo` 0 and includes it.
    if (end <= length) return true;
    cycle += 1;
    lo = 0;
    includeStart = true;
  }
}

void Animator::Deliver(const AnimationEvent& event) {
  GameObject* object = gameObject();
  if (!object) return;
  bool received = false;
  // A receiver may add components: walk by index over what is there now.
  const size_t count = object->Components().size();
  // The second bound guards against a receiver that removes components, which makes the list
  // shorter than `count`.
  for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
    Component* c = object->Components()[i];
    if (!c->IsAlive() || !c->HasOperation(event.functionName)) continue;
    received = true;
    c->CallOperation(event.functionName, event.stringParameter);
  }
  if (!received) {
    const AnimationClip* clip = mMachine && mState >= 0 ? mMachine->states[mState].clip.get() : nullptr;
    Log::Error("Animation event " + event.functionName + " of clip " + (clip ? clip->name : std::string()) + " on " +
               object->Path() + " has no receiver.");
  }
}

// A transition without conditions holds at once, which leaves its exit time, if it has one, as the
// only gate. A condition on an undeclared parameter never holds.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    int index = -1;
    for (size_t i = 0; i < mMachine->parameters.size(); ++i)
      if (mMachine->parameters[i].name == c.parameter) index = static_cast<int>(i);
    if (index < 0) return false;
    const AnimatorParameter& p = mMachine->parameters[index];
    const Value& v = mValues[index];
    const float number = p.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v.b; break;
      case AnimatorConditionMode::IfNot: holds = !v.b; break;
      case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
      case AnimatorConditionMode::Less: holds = number < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::TakeTransition() {
  const std::string& current = CurrentStateName();
  // The first pass looks at from-any transitions, skipping those that lead to the current state so
  // it isn't restarted every frame. The second looks at transitions that name the current state as
  // their source.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : mMachine->transitions) {
      const bool fromAny = t.from.empty();
      if (pass == 0 ? !fromAny || t.to == current : fromAny || t.from != current) continue;
      if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
      if (!ConditionsHold(t)) continue;
      const int target = FindState(t.to);
      // Skipped before any trigger is cleared, so an unknown target uses nothing up.
      if (target < 0) continue;
      // Clears the triggers named by the transition being taken, whatever the condition's mode;
      // other triggers stay set for later frames.
      for (const AnimatorCondition& c : t.conditions)
        for (size_t i = 0; i < mMachine->parameters.size(); ++i)
          if (mMachine->parameters[i].name == c.parameter && mMachine->parameters[i].type == AnimatorParameterType::Trigger)
            mValues[i].b = false;
      // This frame's events have already been fired, so the new state's events at time 0 wait for
      // the next update.
      EnterState(target, 0);
      return;
    }
  }
}

}  // namespace engine
