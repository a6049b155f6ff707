/*
 * Reacts to the end of an animation: one component passes it on to listeners, the other pauses the
 * animator for a random time. Both register their handlers as named operations, so an event can
 * reach them by name. Both also use their own enabled flag as a timer switch, since OnUpdate turns
 * the component off once its wait is over.
 */
#include "framework/ui/AnimatorRelays.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "framework/core/VDebug.h"

namespace VantrelGames {

// ---- TriggerAnimEvent ----

void TriggerAnimEvent::OnCreate() {
  RegisterOperation("OnAnimEvent", [this](const std::string& id) { OnAnimEvent(id); });
  RegisterOperation("OnAnimEndEvent", [this] { OnAnimEndEvent(); });
}

void TriggerAnimEvent::CommonStep() {
  if (_DisableAnimator)
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  if (_DisableGameObject) gameObject()->SetActive(false);
}

// The first component that has the operation gets the call and the search ends there. A listener
// whose node is unset or gone is skipped without a log.
void TriggerAnimEvent::Deliver(const AnimEvent& listener, const std::string& animId) {
  engine::GameObject* target = listener._Listener.Get();
  if (!target) return;
  for (engine::Component* component : target->Components())
    if (component->HasOperation(listener._MethodName)) {
      component->CallOperation(listener._MethodName, animId);
      return;
    }
  VDebug::LogError("TriggerAnimEvent: " + target->GetName() + " has no receiver for " + listener._MethodName, Mask::UI);
}

void TriggerAnimEvent::OnAnimEvent(const std::string& animId) {
  // Runs before delivery, so listeners find the animator or node already switched off and what
  // they switch on again stays on.
  CommonStep();
  for (const AnimEvent& listener : _EventListeners) Deliver(listener, animId);
}

void TriggerAnimEvent::OnAnimEndEvent() {
  CommonStep();
  // No id comes with an end, so each listener is sent its own _AnimId.
  for (const AnimEvent& listener : _EventListeners) Deliver(listener, listener._AnimId);
}

void TriggerAnimEvent::OnUpdate() {
  if (_Mode != Mode::TimeBased) return;
  mElapsedTime += engine::Time::deltaTime();
  if (mElapsedTime < _WaitTime) return;
  // Zeroed so that enabling the component again waits the full _WaitTime before the next end.
  mElapsedTime = 0;
  OnAnimEndEvent();
  SetEnabled(false);
}

void TriggerAnimEvent::OnDisable() {
  if (!_EnableAnimatorOnDisable) return;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// ---- AnimatorController ----

void AnimatorController::OnCreate() {
  RegisterOperation("OnAnimEndEvent", [this] { OnAnimEndEvent(); });
  RegisterOperation("OnAnimEndEventSndMsg", [this] { OnAnimEndEventSndMsg(); });
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(_StartEnabled);
  // This component runs exactly when the animator does not: its update is what counts the pause
  // down.
  SetEnabled(!_StartEnabled);
  // Starting disabled begins with a pause, through the same path as the end of a run.
  if (!_StartEnabled) OnAnimEndEvent();
}

void AnimatorController::OnAnimEndEvent() {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  mTimer = _TimeRange.GetRandomValue();
  SetEnabled(true);
}

void AnimatorController::OnUpdate() {
  mTimer -= engine::Time::deltaTime();
  if (mTimer >= 0) return;
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
  SetEnabled(false);
}

}  // namespace VantrelGames
