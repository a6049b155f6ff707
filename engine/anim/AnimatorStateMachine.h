#pragma once
// What an animator plays: its declared parameters with their defaults, its states (each playing
// one clip at a speed), the state it starts in, and the transitions between states. A transition
// from the empty state name leaves any state but the one it leads to. It is taken when all its conditions hold and, when
// it has an exit time, once the state has played that fraction of its clip; the first such
// transition (from-any ones first, then in the order added) is taken, at most one per frame, and
// the triggers its conditions name are used up. Shared by animators, read-only once made.
#include <string>
#include <vector>

#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode {
  If,        // a bool is true, or a trigger is set
  IfNot,     // a bool is false
  Greater,   // a float or int is above the threshold
  Less,      // below it
  Equals,    // an int equals it
  NotEqual,  // an int differs from it
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // fraction of the state's clip
};

struct AnimatorStateMachine {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine
