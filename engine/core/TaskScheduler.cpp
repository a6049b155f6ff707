#include "engine/core/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
double GameTimeNow() { return Time::time(); }
double RealTimeNow() { return Time::realtimeSinceStartup(); }
}  // namespace detail

bool TaskHandle::IsRunning() const {
  Engine* e = Engine::TryCurrent();
  return mId != 0 && e && e->Tasks().IsRunning(mId);
}

TaskScheduler::~TaskScheduler() { StopAll(); }

TaskHandle TaskScheduler::Start(Component* owner, Task task) {
  if (!task.Valid()) return {};
  auto running = std::make_unique<Running>();
  running->id = mNextId++;
  running->ownerPtr = owner;
  running->owner = Handle<Component>(owner);
  running->stack.push_back(task.Release());
  Running& ref = *running;
  mTasks.push_back(std::move(running));
  Engine* e = Engine::TryCurrent();
  Step(ref, e ? e->TimeData().frameCount : 0);
  return TaskHandle(ref.id);
}

void TaskScheduler::DestroyStack(Running& task) {
  // Innermost first, so that a parent never outlives the task it awaits.
  while (!task.stack.empty()) {
    task.stack.back().destroy();
    task.stack.pop_back();
  }
}

void TaskScheduler::Step(Running& task, int64_t frame) {
  task.running = true;
  ++mDepth;
  while (!task.stopped && !task.stack.empty()) {
    Task::Handle h = task.stack.back();
    h.promise().wait = std::monostate{};
    h.resume();
    if (h.promise().error) {
      std::string what = "unknown error";
      try {
        std::rethrow_exception(h.promise().error);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      Log::Exception("Task of " + ToText(task.owner.Get()) + " failed: " + what);
      task.stopped = true;
      break;
    }
    if (h.done()) {
      h.destroy();
      task.stack.pop_back();
      continue;  // the awaiting task goes on at once
    }
    if (auto* sub = std::get_if<detail::WaitTask>(&h.promise().wait)) {
      task.stack.push_back(Task::Handle::from_address(sub->handle.address()));
      continue;  // an awaited task runs its first step at once
    }
    break;
  }
  --mDepth;
  task.running = false;
  task.waitFrame = frame;
  if (task.stopped) DestroyStack(task);
}

void TaskScheduler::Stop(uint64_t id) {
  for (auto& t : mTasks) {
    if (t->id != id) continue;
    t->stopped = true;
    if (!t->running) DestroyStack(*t);
    return;
  }
}

void TaskScheduler::StopAllOf(const Component* owner) {
  for (auto& t : mTasks) {
    if (t->ownerPtr != owner || t->stopped) continue;
    t->stopped = true;
    if (!t->running) DestroyStack(*t);
  }
}

void TaskScheduler::StopAll() {
  for (auto& t : mTasks) {
    t->stopped = true;
    if (!t->running) DestroyStack(*t);
  }
  if (mDepth == 0) Compact();
}

bool TaskScheduler::IsRunning(uint64_t id) const {
  for (const auto& t : mTasks)
    if (t->id == id) return !t->stopped && !t->stack.empty();
  return false;
}

size_t TaskScheduler::Count() const {
  size_t n = 0;
  for (const auto& t : mTasks)
    if (!t->stopped && !t->stack.empty()) ++n;
  return n;
}

bool TaskScheduler::Ready(const Running& task, int64_t frame, bool endOfFrame) const {
  const detail::Wait& wait = task.stack.back().promise().wait;
  if (endOfFrame) return std::holds_alternative<detail::WaitFrameEnd>(wait);
  if (frame <= task.waitFrame) return false;  // every wait lasts at least until the next frame
  return std::visit(
      [](const auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, detail::WaitTime>)
          return (w.realtime ? Time::realtimeSinceStartup() : Time::time()) >= w.until;
        else if constexpr (std::is_same_v<W, detail::WaitCondition>)
          return !w.ready || w.ready();
        else if constexpr (std::is_same_v<W, detail::WaitAsync>)
          return !w.op || w.op->isDone();
        else if constexpr (std::is_same_v<W, detail::WaitFrameEnd>)
          return false;
        else
          return true;  // a frame, or nothing
      },
      wait);
}

void TaskScheduler::ResumeFrame(int64_t frame) {
  const size_t n = mTasks.size();
  for (size_t i = 0; i < n; ++i) {
    Running& t = *mTasks[i];
    if (t.stopped || t.stack.empty()) continue;
    if (!t.owner) {
      t.stopped = true;
      DestroyStack(t);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(t, frame, false);
    } catch (const std::exception& e) {
      Log::Exception(std::string("Task wait condition failed: ") + e.what());
      t.stopped = true;
      DestroyStack(t);
      continue;
    }
    if (ready) Step(t, frame);
  }
  Compact();
}

void TaskScheduler::ResumeEndOfFrame(int64_t frame) {
  const size_t n = mTasks.size();
  for (size_t i = 0; i < n; ++i) {
    Running& t = *mTasks[i];
    if (t.stopped || t.stack.empty() || !t.owner) continue;
    if (Ready(t, frame, true)) Step(t, frame);
  }
  Compact();
}

void TaskScheduler::Compact() {
  if (mDepth > 0) return;
  std::erase_if(mTasks, [](const std::unique_ptr<Running>& t) { return !t->running && (t->stopped || t->stack.empty()); });
}

}  // namespace engine
