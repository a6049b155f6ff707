/*
 * Three engine callbacks each pass their own moment to Schedule, and only the configured one
 * starts the delayed call. That call comes back by name through the operation the constructor
 * registers, so the name there and the one given to Invoke must stay the same. The base plays the
 * sound and the subclasses set their parameter after it.
 */
#include "framework/ui/SetAnimatorParams.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "framework/core/VDebug.h"

namespace VantrelGames::AnimatorUtils {

SetAnimatorParamsBase::SetAnimatorParamsBase() {
  RegisterOperation("Process", std::function<void()>([this] { Process(); }));
}

void SetAnimatorParamsBase::OnCreate() {
  mAnimator = GetComponent<engine::Animator>();
  if (!mAnimator)
    VDebug::LogError(gameObject()->Path() + ": an animator setter needs an animator on its object", Mask::UI,
                     Priority::High);
  Schedule(EventType::OnCreate);
}

void SetAnimatorParamsBase::OnStart() { Schedule(EventType::OnBegin); }

void SetAnimatorParamsBase::OnEnable() { Schedule(EventType::OnActivate); }

void SetAnimatorParamsBase::Schedule(EventType moment) {
  if (_EventType == moment) Invoke("Process", _Delay);
}

void SetAnimatorParamsBase::Process() {
  // With _MaxCount 2 the third call stops here, before the count rises.
  if (_MaxCount != -1 && mCurentCount >= _MaxCount) return;
  ++mCurentCount;
  SetValue();
}

void SetAnimatorParamsBase::SetValue() { _Audio.Play(); }

void SetAnimatorBoolValue::SetValue() {
  SetAnimatorParamsBase::SetValue();
  if (engine::Animator* animator = Animator()) animator->SetBool(_Name, _Value);
}

void SetAnimatorTrigger::SetValue() {
  SetAnimatorParamsBase::SetValue();
  if (engine::Animator* animator = Animator()) animator->SetTrigger(_Name);
}

}  // namespace VantrelGames::AnimatorUtils
