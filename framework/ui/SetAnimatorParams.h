#pragma once
// Designer-set drivers of the animator on the same object: at a chosen moment (when created, each
// time activated, or once before the first frame) the setter waits `_Delay` seconds through a
// delayed call of "Process", plays its sound and sets one animator parameter. `_MaxCount` limits
// how often the action runs over the component's life (-1: without limit; 0 or below -1: never),
// also for direct calls of `Process` (an animation event may call it by name). Each activation of
// an `OnActivate` setter schedules its own call. The object is expected to carry an animator; a
// setter without one logs an error once and plays its sound alone. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/AudioVars.h"

namespace engine {
class Animator;
}

namespace VantrelGames::AnimatorUtils {

enum class EventType : int32_t { OnCreate = 0, OnActivate = 1, OnBegin = 2 };

class SetAnimatorParamsBase : public engine::Component {
public:
  SetAnimatorParamsBase();

  std::string _Name;
  float _Delay = 0;
  EventType _EventType = EventType::OnCreate;
  Audio::AudioVars _Audio;
  // "-1 is infinite"
  int32_t _MaxCount = -1;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  // Runs the action when the count allows it.
  virtual void Process();

  int32_t CurrentCount() const { return mCurentCount; }

protected:
  // Plays the sound; the subclasses then set their parameter.
  virtual void SetValue();
  engine::Animator* Animator() const { return mAnimator.Get(); }

private:
  void Schedule(EventType moment);

  int32_t mCurentCount = 0;
  engine::Handle<engine::Animator> mAnimator;
};

class SetAnimatorBoolValue : public SetAnimatorParamsBase {
public:
  bool _Value = false;

protected:
  void SetValue() override;
};

class SetAnimatorTrigger : public SetAnimatorParamsBase {
protected:
  void SetValue() override;
};

}  // namespace VantrelGames::AnimatorUtils
