#pragma once
// Runs the engine's frame-stepped tasks (see Task.h). Internal to the engine; components reach it
// through StartTask / StopTask. Main thread only, like the rest of the engine.
//
// Each task lives in a record in a numbered slot; its handle is the slot and the slot's generation,
// so stopping by handle and asking whether a task runs cost constant time, and a handle of a task
// that ended never names a later one. A component's tasks are linked through their records, so
// stopping them (as every deactivation and destruction does) touches those tasks only. Frames
// resume tasks in the order they were started.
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
  Component* owner = nullptr;
  TaskRecord* prevOfOwner = nullptr;
  TaskRecord* nextOfOwner = nullptr;
  std::vector<Task::Handle> stack;
  int64_t waitFrame = 0;
  bool stopped = false;
  bool running = false;   // being stepped or asked whether it is ready: its frames stay for now
  bool finished = false;  // stopped or ended: no longer counted nor linked to its owner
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
  void Step(Record& task, int64_t frame);
  bool Ready(const Record& task, int64_t frame, bool endOfFrame) const;
  // Marks a task stopped or ended: it leaves its owner's list and no longer counts.
  void Finish(Record& task);
  static void DestroyStack(Record& task);
  Record* Find(uint64_t id) const;
  void Compact();

  std::vector<std::unique_ptr<Record>> mSlots;
  std::vector<uint32_t> mFreeSlots;
  std::vector<Record*> mOrder;  // start order; finished records leave it when compacted
  size_t mLive = 0;
  size_t mFinished = 0;  // finished records still in mOrder
  int mBusy = 0;         // walks and steps under way: no compaction
};

}  // namespace engine
