#pragma once
// Runs the engine's frame-stepped tasks (see Task.h). Internal to the engine; components reach it
// through StartTask / StopTask. Main thread only, like the rest of the engine.
//
// Each task lives in a record in a numbered slot; its handle is the slot and the slot's generation,
// so stopping by handle and asking whether a task runs cost constant time, and a handle of a task
// that ended never names a later one. A component's tasks are linked through their records, so
// stopping them (as every deactivation and destruction does) touches those tasks only. Frames
// resume tasks in the order they were started.
//
// A frame looks only at the tasks that may go on in it: those waiting for a frame, a condition or
// an operation are in one list, those waiting for the end of the frame in another, and those waiting
// for a time sit in a heap by that time (game time and real time apart) until it comes. A task that
// waits an hour costs no frame anything.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Component;

namespace detail {
struct TaskRecord {
  uint64_t id = 0;  // generation << 32 | slot; 0 while the slot is free
  uint32_t generation = 0;
  uint64_t sequence = 0;  // start order
  Component* owner = nullptr;
  TaskRecord* prevOfOwner = nullptr;
  TaskRecord* nextOfOwner = nullptr;
  std::vector<Task::Handle> stack;
  int64_t waitFrame = 0;
  bool stopped = false;
  bool running = false;   // being stepped or asked whether it is ready: its frames stay for now
  bool finished = false;  // stopped or ended: no longer counted nor linked to its owner
  bool timed = false;     // its entry waits in a time heap
};
}  // namespace detail

class TaskScheduler {
public:
  ~TaskScheduler();
  TaskHandle Start(Component* owner, Task task);
  void Stop(uint64_t id);
  void StopAllOf(Component* owner);
  void StopAll();
  bool IsRunning(uint64_t id) const;
  size_t Count() const { return mLive; }

  // After the frame's updates: tasks waiting for a frame, time, a condition or an operation.
  void ResumeFrame(int64_t frame);
  // At the end of the frame: tasks waiting for it.
  void ResumeEndOfFrame(int64_t frame);

private:
  using Record = detail::TaskRecord;
  // A task in a list: the record, and its id and start order when it was put there (a record whose
  // id changed since is a later task in the same slot).
  struct Entry {
    Record* record;
    uint64_t id;
    uint64_t sequence;
    bool Current() const { return record->id == id && !record->finished; }
  };
  // A list in start order, or marked to be sorted before its next walk.
  struct Queue {
    std::vector<Entry> entries;
    bool unsorted = false;
    void Add(const Entry& e) {
      if (!entries.empty() && entries.back().sequence > e.sequence) unsorted = true;
      entries.push_back(e);
    }
  };
  struct Timer {
    double until;
    Entry entry;
    // Heap order: the earliest first, and among equal times the task started first.
    bool operator<(const Timer& o) const {
      return until != o.until ? until > o.until : entry.sequence > o.entry.sequence;
    }
  };

  void Step(Record& task, int64_t frame);
  bool Ready(const Record& task, int64_t frame) const;
  // Puts a task that waits into the list or heap for what it waits for.
  void Park(Record& task);
  // Moves the timers due at `now` into the walk.
  void TakeDue(std::vector<Timer>& heap, double now);
  // Marks a task stopped or ended: it leaves its owner's list and no longer counts.
  void Finish(Record& task);
  // Gives a finished task's slot back, once it no longer runs.
  void Free(Record& task);
  static void DestroyStack(Record& task);
  Record* Find(uint64_t id) const;
  void DropStaleTimers();

  std::vector<std::unique_ptr<Record>> mSlots;
  std::vector<uint32_t> mFreeSlots;
  Queue mWaiting;     // for a frame, a condition or an operation
  Queue mFrameEnd;    // for the end of the frame
  std::vector<Timer> mGameTimers, mRealTimers;  // heaps
  size_t mStaleTimers = 0;  // timer entries of tasks that ended
  // The entries the frame's walks go through; kept so that a frame allocates nothing for them.
  std::vector<Entry> mWalk, mEndWalk;
  uint64_t mNextSequence = 1;
  size_t mLive = 0;
};

}  // namespace engine
