#pragma once
// Runs the engine's frame-stepped tasks (see Task.h). Internal to the engine; components reach it
// through StartTask / StopTask.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Component;

class TaskScheduler {
public:
  ~TaskScheduler();
  TaskHandle Start(Component* owner, Task task);
  void Stop(uint64_t id);
  void StopAllOf(const Component* owner);
  void StopAll();
  bool IsRunning(uint64_t id) const;
  size_t Count() const;

  // After the frame's updates: tasks waiting for a frame, time, a condition or an operation.
  void ResumeFrame(int64_t frame);
  // At the end of the frame: tasks waiting for it.
  void ResumeEndOfFrame(int64_t frame);

private:
  struct Running {
    uint64_t id = 0;
    const Component* ownerPtr = nullptr;
    Handle<Component> owner;
    std::vector<Task::Handle> stack;
    int64_t waitFrame = 0;
    bool stopped = false;
    bool running = false;
  };
  void Step(Running& task, int64_t frame);
  bool Ready(const Running& task, int64_t frame, bool endOfFrame) const;
  static void DestroyStack(Running& task);
  void Compact();

  std::vector<std::unique_ptr<Running>> mTasks;
  uint64_t mNextId = 1;
  int mDepth = 0;
};

}  // namespace engine
