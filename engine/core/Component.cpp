/*
 * Keeps a component's enabled state and its table of named operations, and passes tasks and
 * delayed calls on to the running engine. A delayed call stores only a name, which is looked up in
 * the table when the call falls due. Stopping and cancelling do nothing when no engine is running,
 * while starting or scheduling needs one.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

// Counts from 1, because ComponentCast reads 0 as "class not known" and falls back to
// dynamic_cast.
uint32_t detail::NewComponentClassId() {
  static uint32_t last = 0;
  return ++last;
}

Component::~Component() {
  // Tasks stop with their owner; the engine stops them when it destroys a component, this covers
  // a component freed some other way.
  if (mTasks)
    if (Engine* e = Engine::TryCurrent()) e->Tasks().StopAllOf(this);
}

std::string Component::ToString() const {
  return (mGameObject ? mGameObject->GetName() : std::string()) + " (" + TypeName() + ")";
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && mEnabled && mGameObject && mGameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  RUMMY_MAIN_THREAD_ONLY("Component::SetEnabled");
  if (mEnabled == enabled) return;
  mEnabled = enabled;
  SceneChanges::NoteTree();
  // The flag above is kept even when no hook is due: a component on an inactive object remembers
  // the choice without hearing of it.
  if (!mGameObject || !mGameObject->activeInHierarchy() || mDestroying) return;
  Engine& e = Engine::Current();
  // mEnableDelivered pairs the hooks: OnDisable follows only a delivered OnEnable. It is set
  // before the hook runs, so an OnEnable that disables its own component still gets the matching
  // OnDisable.
  if (enabled && !mEnableDelivered) {
    e.SetEnableDelivered(this, true);
    e.CallHook(this, "OnEnable", [this] { OnEnable(); });
    if (!mStarted) e.ScheduleStart(this);
  } else if (!enabled && mEnableDelivered) {
    e.SetEnableDelivered(this, false);
    e.CallHook(this, "OnDisable", [this] { OnDisable(); });
  }
}

TaskHandle Component::StartTask(Task task) {
  RUMMY_MAIN_THREAD_ONLY("Component::StartTask");
  // A refused task is dropped unrun and the caller gets an empty handle.
  if (!mGameObject || !mGameObject->activeInHierarchy() || !IsAlive()) {
    Log::Error("Task couldn't be started because the object '" + (mGameObject ? mGameObject->GetName() : "") +
               "' is inactive!");
    return {};
  }
  return Engine::Current().Tasks().Start(this, std::move(task));
}

void Component::StopTask(const TaskHandle& task) {
  RUMMY_MAIN_THREAD_ONLY("Component::StopTask");
  if (Engine* e = Engine::TryCurrent()) e->Tasks().Stop(task.Id());
}

void Component::StopAllTasks() {
  RUMMY_MAIN_THREAD_ONLY("Component::StopAllTasks");
  if (Engine* e = Engine::TryCurrent()) e->Tasks().StopAllOf(this);
}

// A name has one entry across both overloads: registering it again replaces the function, even one
// of the other signature, and keeps its place in the list.
void Component::RegisterOperation(const std::string& name, std::function<void()> op) {
  for (auto& o : mOperations)
    if (o.name == name) {
      o.fn = std::move(op);
      return;
    }
  mOperations.push_back(Operation{name, std::move(op)});
}

void Component::RegisterOperation(const std::string& name, std::function<void(const std::string&)> op) {
  for (auto& o : mOperations)
    if (o.name == name) {
      o.fn = std::move(op);
      return;
    }
  mOperations.push_back(Operation{name, std::move(op)});
}

bool Component::HasOperation(const std::string& name) const {
  for (const auto& o : mOperations)
    if (o.name == name) return true;
  return false;
}

// An operation registered without a parameter ignores the argument. The result says that the name
// was found, not that the operation succeeded.
bool Component::CallOperation(const std::string& name, const std::string& argument) {
  for (const auto& o : mOperations) {
    if (o.name != name) continue;
    auto fn = o.fn;  // the operation may re-register itself
    Engine::Current().CallHook(this, name.c_str(), [&] {
      if (auto* plain = std::get_if<std::function<void()>>(&fn))
        (*plain)();
      else
        std::get<std::function<void(const std::string&)>>(fn)(argument);
    });
    return true;
  }
  Log::Error("Operation " + TypeName() + "." + name + " couldn't be called.");
  return false;
}

// A repeat of 0 marks a single call.
void Component::Invoke(const std::string& name, double delaySeconds) {
  Engine::Current().AddInvoke(this, name, delaySeconds, 0.0);
}

void Component::InvokeRepeating(const std::string& name, double delaySeconds, double repeatSeconds) {
  Engine::Current().AddInvoke(this, name, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::TryCurrent()) e->CancelInvokes(this, nullptr);
}

void Component::CancelInvoke(const std::string& name) {
  if (Engine* e = Engine::TryCurrent()) e->CancelInvokes(this, &name);
}

bool Component::IsInvoking(const std::string& name) const {
  Engine* e = Engine::TryCurrent();
  return e && e->HasInvoke(this, &name);
}

bool Component::IsInvoking() const {
  Engine* e = Engine::TryCurrent();
  return e && e->HasInvoke(this, nullptr);
}

}  // namespace engine
