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
  if (mBusy == 0 && mFinished > mLive + 64) Compact();
  uint32_t slot;
  if (!mFreeSlots.empty()) {
    slot = mFreeSlots.back();
    mFreeSlots.pop_back();
  } else {
    slot = uint32_t(mSlots.size());
    mSlots.push_back(std::make_unique<Record>());
  }
  Record& r = *mSlots[slot];
  if (++r.generation == 0) r.generation = 1;  // ids are never 0
  r.id = (uint64_t(r.generation) << 32) | slot;
  r.owner = owner;
  r.prevOfOwner = nullptr;
  r.nextOfOwner = nullptr;
  if (owner) {
    r.nextOfOwner = owner->mTasks;
    if (owner->mTasks) owner->mTasks->prevOfOwner = &r;
    owner->mTasks = &r;
  }
  r.stack.push_back(task.Release());
  r.waitFrame = 0;
  r.stopped = r.running = r.finished = false;
  mOrder.push_back(&r);
  ++mLive;
  const uint64_t id = r.id;
  Engine* e = Engine::TryCurrent();
  Step(r, e ? e->TimeData().frameCount : 0);
  return TaskHandle(id);
}

void TaskScheduler::DestroyStack(Record& task) {
  // Innermost first, so that a parent never outlives the task it awaits.
  while (!task.stack.empty()) {
    Task::Handle h = task.stack.back();
    task.stack.pop_back();
    h.destroy();
  }
}

void TaskScheduler::Finish(Record& task) {
  if (task.finished) return;
  task.finished = true;
  --mLive;
  ++mFinished;
  if (Component* owner = task.owner) {
    if (task.prevOfOwner)
      task.prevOfOwner->nextOfOwner = task.nextOfOwner;
    else if (owner->mTasks == &task)
      owner->mTasks = task.nextOfOwner;
    if (task.nextOfOwner) task.nextOfOwner->prevOfOwner = task.prevOfOwner;
  }
  task.prevOfOwner = task.nextOfOwner = nullptr;
}

void TaskScheduler::Step(Record& task, int64_t frame) {
  task.running = true;
  ++mBusy;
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
      Log::Exception("Task of " + ToText(task.owner) + " failed: " + what);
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
  --mBusy;
  task.running = false;
  task.waitFrame = frame;
  if (task.stopped) DestroyStack(task);
  if (task.stack.empty()) Finish(task);
}

TaskScheduler::Record* TaskScheduler::Find(uint64_t id) const {
  const uint32_t slot = uint32_t(id);
  if (id == 0 || slot >= mSlots.size()) return nullptr;
  Record* r = mSlots[slot].get();
  return r->id == id ? r : nullptr;
}

void TaskScheduler::Stop(uint64_t id) {
  Record* r = Find(id);
  if (!r || r->finished) return;
  r->stopped = true;
  Finish(*r);
  if (!r->running) DestroyStack(*r);
}

void TaskScheduler::StopAllOf(Component* owner) {
  while (Record* r = owner->mTasks) {
    r->stopped = true;
    Finish(*r);
    if (!r->running) DestroyStack(*r);
  }
}

void TaskScheduler::StopAll() {
  for (size_t i = 0; i < mOrder.size(); ++i) {
    Record& r = *mOrder[i];
    if (r.finished) continue;
    r.stopped = true;
    Finish(r);
    if (!r.running) DestroyStack(r);
  }
  Compact();
}

bool TaskScheduler::IsRunning(uint64_t id) const {
  const Record* r = Find(id);
  return r && !r->finished;
}

bool TaskScheduler::Ready(const Record& task, int64_t frame, bool endOfFrame) const {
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
  ++mBusy;
  // Tasks started meanwhile wait for the next frame.
  const size_t n = mOrder.size();
  for (size_t i = 0; i < n; ++i) {
    Record& t = *mOrder[i];
    if (t.finished) continue;
    bool ready = false;
    // The condition may stop this task or any other: the frames stay until it has returned.
    t.running = true;
    try {
      ready = Ready(t, frame, false);
    } catch (const std::exception& e) {
      Log::Exception("Task of " + ToText(t.owner) + ": wait condition failed: " + e.what());
      t.stopped = true;
    } catch (...) {
      Log::Exception("Task of " + ToText(t.owner) + ": wait condition failed: unknown error");
      t.stopped = true;
    }
    t.running = false;
    if (t.stopped) {
      Finish(t);
      DestroyStack(t);
      continue;
    }
    if (ready) Step(t, frame);
  }
  --mBusy;
  Compact();
}

void TaskScheduler::ResumeEndOfFrame(int64_t frame) {
  ++mBusy;
  const size_t n = mOrder.size();
  for (size_t i = 0; i < n; ++i) {
    Record& t = *mOrder[i];
    if (!t.finished && Ready(t, frame, true)) Step(t, frame);
  }
  --mBusy;
  Compact();
}

void TaskScheduler::Compact() {
  if (mBusy > 0 || mFinished == 0) return;
  size_t out = 0;
  for (Record* r : mOrder) {
    if (!r->finished) {
      mOrder[out++] = r;
      continue;
    }
    const uint32_t slot = uint32_t(r->id);
    r->id = 0;
    r->owner = nullptr;
    mFreeSlots.push_back(slot);
  }
  mOrder.resize(out);
  mFinished = 0;
}

}  // namespace engine
