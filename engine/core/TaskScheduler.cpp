/*
 * Runs coroutine tasks in steps, each task a record with a stack of coroutine handles, the
 * innermost awaited one on top. Start() steps a task at once; Step() resumes it until it waits,
 * ends, fails or is stopped, and Park() then files it by its wait in a timer heap, the
 * end-of-frame list or the waiting list. ResumeFrame() and ResumeEndOfFrame() walk what was filed
 * in start order. Entries carry the task's id besides the record pointer, because a record is
 * reused after its task is gone.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
// WaitSeconds() and WaitSecondsRealtime() build their deadlines from these two clocks, the same
// ones ResumeFrame() passes to TakeDue().
double GameTimeNow() { return Time::time(); }
double RealTimeNow() { return Time::realtimeSinceStartup(); }
}  // namespace detail

bool TaskHandle::IsRunning() const {
  Engine* e = Engine::TryCurrent();
  return mId != 0 && e && e->Tasks().IsRunning(mId);
}

TaskScheduler::~TaskScheduler() { StopAll(); }

// The task's first step runs in here, so it may already have ended when the handle is returned. A
// task that holds no coroutine gives an empty handle.
TaskHandle TaskScheduler::Start(Component* owner, Task task) {
  if (!task.Valid()) return {};
  uint32_t slot;
  if (!mFreeSlots.empty()) {
    slot = mFreeSlots.back();
    mFreeSlots.pop_back();
  } else {
    slot = uint32_t(mSlots.size());
    // Records are allocated one by one, so pointers to them stay valid when mSlots grows, even
    // while a running task starts another.
    mSlots.push_back(std::make_unique<Record>());
  }
  Record& r = *mSlots[slot];
  if (++r.generation == 0) r.generation = 1;  // ids are never 0
  // Slot 3 in generation 2 gives 0x200000003; its next use gives 0x300000003, so an old handle no
  // longer matches in Find().
  r.id = (uint64_t(r.generation) << 32) | slot;
  r.sequence = mNextSequence++;
  r.owner = owner;
  r.prevOfOwner = nullptr;
  r.nextOfOwner = nullptr;
  // Links the record in at the head of the owner's list, which lets StopAllOf() reach the tasks
  // without searching the slots.
  if (owner) {
    r.nextOfOwner = owner->mTasks;
    if (owner->mTasks) owner->mTasks->prevOfOwner = &r;
    owner->mTasks = &r;
  }
  r.stack.push_back(task.Release());
  r.waitFrame = 0;
  r.stopped = r.running = r.finished = r.timed = false;
  ++mLive;
  // Copied before the step, since a task that ends in its first step has its record freed and r.id
  // set to 0.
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

// Ends the task for the bookkeeping: it leaves the owner's list and no longer counts as running.
// Coroutine frames and slot are left to DestroyStack() and Free(). Repeated calls do nothing, as
// Stop() and the Step() it interrupts both come here.
void TaskScheduler::Finish(Record& task) {
  if (task.finished) return;
  task.finished = true;
  --mLive;
  if (Component* owner = task.owner) {
    if (task.prevOfOwner)
      task.prevOfOwner->nextOfOwner = task.nextOfOwner;
    else if (owner->mTasks == &task)
      owner->mTasks = task.nextOfOwner;
    if (task.nextOfOwner) task.nextOfOwner->prevOfOwner = task.prevOfOwner;
  }
  task.prevOfOwner = task.nextOfOwner = nullptr;
}

void TaskScheduler::Free(Record& task) {
  // A running record is still in use further up the call stack; Step() or ResumeFrame() frees it
  // once control is back there.
  if (task.running || task.id == 0) return;
  // The timer entry stays in its heap after the task is gone; counting it tells DropStaleTimers()
  // when a sweep pays.
  if (task.timed) ++mStaleTimers;
  task.timed = false;
  // The cast keeps the low 32 bits of the id, which are the slot, so this has to come before the
  // id is cleared.
  mFreeSlots.push_back(uint32_t(task.id));
  task.id = 0;
  task.owner = nullptr;
}

void TaskScheduler::Step(Record& task, int64_t frame) {
  // While this is set, Stop() only marks the task, so a task that stops itself does not have its
  // frame destroyed under its own running code.
  task.running = true;
  while (!task.stopped && !task.stack.empty()) {
    Task::Handle h = task.stack.back();
    // Forgets the wait just met, so a suspension that sets none is parked as a plain wait for the
    // next frame.
    h.promise().wait = std::monostate{};
    h.resume();
    // An error in an awaited task ends the whole stack; it is logged here and not passed on to the
    // awaiting task.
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
    // When A awaits B the stack goes from [A] to [A, B]; once B is done it is [A] again and A
    // resumes in the same call.
    if (auto* sub = std::get_if<detail::WaitTask>(&h.promise().wait)) {
      task.stack.push_back(Task::Handle::from_address(sub->handle.address()));
      continue;  // an awaited task runs its first step at once
    }
    break;
  }
  task.running = false;
  // Ready() demands a later frame than this one, so a wait that is already met cannot resume twice
  // in a frame.
  task.waitFrame = frame;
  if (task.stopped) DestroyStack(task);
  if (task.stack.empty()) Finish(task);
  if (task.finished)
    Free(task);
  else
    Park(task);
}

// Timed tasks sit in a heap untouched until due, while conditions, operations and plain frame
// waits share mWaiting and are looked at every frame.
void TaskScheduler::Park(Record& task) {
  const Entry entry{&task, task.id, task.sequence};
  const detail::Wait& wait = task.stack.back().promise().wait;
  if (const auto* time = std::get_if<detail::WaitTime>(&wait)) {
    std::vector<Timer>& heap = time->realtime ? mRealTimers : mGameTimers;
    heap.push_back(Timer{time->until, entry});
    std::push_heap(heap.begin(), heap.end());
    task.timed = true;
  } else if (std::holds_alternative<detail::WaitFrameEnd>(wait)) {
    mFrameEnd.Add(entry);
  } else {
    mWaiting.Add(entry);
  }
}

TaskScheduler::Record* TaskScheduler::Find(uint64_t id) const {
  // The low half of the id picks the slot; comparing the full id then rejects an earlier
  // generation, and a freed record, whose id is 0.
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
  if (!r->running) {
    DestroyStack(*r);
    Free(*r);
  }
}

void TaskScheduler::StopAllOf(Component* owner) {
  // Finish() unlinks the head, so rereading it moves the loop on, even if destroying a frame stops
  // or starts other tasks of this owner.
  while (Record* r = owner->mTasks) {
    r->stopped = true;
    Finish(*r);
    if (!r->running) {
      DestroyStack(*r);
      Free(*r);
    }
  }
}

void TaskScheduler::StopAll() {
  // In the order the tasks were started.
  std::vector<Entry> live;
  for (const auto& slot : mSlots)
    if (slot->id != 0 && !slot->finished) live.push_back(Entry{slot.get(), slot->id, slot->sequence});
  std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) { return a.sequence < b.sequence; });
  for (const Entry& e : live) {
    // Destroying an earlier task's frame may have stopped this one as well.
    if (!e.Current()) continue;
    Record& r = *e.record;
    r.stopped = true;
    Finish(r);
    if (!r.running) {
      DestroyStack(r);
      Free(r);
    }
  }
  DropStaleTimers();
}

bool TaskScheduler::IsRunning(uint64_t id) const {
  const Record* r = Find(id);
  return r && !r->finished;
}

// An empty condition or a null operation counts as met, so such a task goes on instead of waiting
// forever.
bool TaskScheduler::Ready(const Record& task, int64_t frame) const {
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
      task.stack.back().promise().wait);
}

namespace {
constexpr auto EarlierStart = [](const auto& a, const auto& b) { return a.sequence < b.sequence; };
}  // namespace

void TaskScheduler::TakeDue(std::vector<Timer>& heap, double now) {
  while (!heap.empty() && heap.front().until <= now) {
    std::pop_heap(heap.begin(), heap.end());
    const Entry entry = heap.back().entry;
    heap.pop_back();
    if (!entry.Current()) {
      if (mStaleTimers > 0) --mStaleTimers;
      continue;
    }
    // The entry has left the heap, so Free() must not count it as stale.
    entry.record->timed = false;
    mWalk.push_back(entry);
  }
}

void TaskScheduler::ResumeFrame(int64_t frame) {
  // The walk: the tasks waiting for a frame, a condition or an operation, and those whose time has
  // come, in start order. Tasks started or parked meanwhile go to the lists of the next frame.
  mWalk.swap(mWaiting.entries);
  if (mWaiting.unsorted) std::sort(mWalk.begin(), mWalk.end(), EarlierStart);
  mWaiting.unsorted = false;
  // Remembers the length so that the second sort is skipped when no timer came due.
  const size_t waiting = mWalk.size();
  TakeDue(mGameTimers, Time::time());
  TakeDue(mRealTimers, Time::realtimeSinceStartup());
  // (Sorted in place: a merge would take a buffer from the heap.)
  if (mWalk.size() > waiting) std::sort(mWalk.begin(), mWalk.end(), EarlierStart);
  for (size_t i = 0; i < mWalk.size(); ++i) {
    const Entry entry = mWalk[i];
    // A task earlier in this walk may have stopped this one.
    if (!entry.Current()) continue;
    Record& t = *entry.record;
    bool ready = false;
    // The condition may stop this task or any other: the frames stay until it has returned.
    t.running = true;
    try {
      ready = Ready(t, frame);
    } catch (const std::exception& e) {
      Log::Exception("Task of " + ToText(t.owner) + ": wait condition failed: " + e.what());
      t.stopped = true;
    } catch (...) {
      Log::Exception("Task of " + ToText(t.owner) + ": wait condition failed: unknown error");
      t.stopped = true;
    }
    t.running = false;
    if (t.stopped) {
      // Does nothing if the condition itself called Stop(); it is needed when the condition threw.
      Finish(t);
      DestroyStack(t);
      Free(t);
      continue;
    }
    // A timer can be due yet not ready: WaitSeconds(0) in a task started earlier in this frame
    // goes back into its heap until the next one.
    if (ready)
      Step(t, frame);
    else
      Park(t);
  }
  mWalk.clear();
  DropStaleTimers();
}

void TaskScheduler::ResumeEndOfFrame(int64_t frame) {
  // The swap leaves mFrameEnd empty, so a task that waits for the frame's end again during this
  // walk resumes at the end of the next frame.
  mEndWalk.swap(mFrameEnd.entries);
  if (mFrameEnd.unsorted) std::sort(mEndWalk.begin(), mEndWalk.end(), EarlierStart);
  mFrameEnd.unsorted = false;
  for (size_t i = 0; i < mEndWalk.size(); ++i) {
    const Entry entry = mEndWalk[i];
    if (entry.Current()) Step(*entry.record, frame);
  }
  mEndWalk.clear();
}

void TaskScheduler::DropStaleTimers() {
  // Entries of tasks stopped while they waited stay in the heaps until their time; many of them are
  // taken out at once.
  if (mStaleTimers <= 64 || mStaleTimers * 2 < mGameTimers.size() + mRealTimers.size()) return;
  // Reached with 100 stale entries among 150 timers (200 >= 150), but not among 300. Erasing
  // breaks the heap order, so each heap is rebuilt.
  for (std::vector<Timer>* heap : {&mGameTimers, &mRealTimers}) {
    std::erase_if(*heap, [](const Timer& t) { return !t.entry.Current(); });
    std::make_heap(heap->begin(), heap->end());
  }
  mStaleTimers = 0;
}

}  // namespace engine
