#pragma once
// Frame-stepped tasks: C++20 coroutines owned by a component. A task runs its first step at once,
// inside the call that starts it, and then resumes in later frames when what it waits for is there:
//
//   engine::Task Blink(Light* light) {
//     while (true) {
//       light->Toggle();
//       co_await engine::WaitSeconds(0.5f);
//     }
//   }
//   component->StartTask(Blink(light));
//
// A task stops when its owner's object is deactivated or destroyed, or when it is stopped by name
// of its handle. `co_await` of another task runs that task in place and goes on when it ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// An operation that finishes some frames later (a web request, a content load, a scene load).
class AsyncOperation {
public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return mDone; }
  float progress() const { return mProgress; }
  void SetProgress(float p) { mProgress = p; }
  void Complete() {
    mProgress = 1.0f;
    mDone = true;
  }

private:
  bool mDone = false;
  float mProgress = 0.0f;
};

class Task;

namespace detail {
struct WaitFrame {};
struct WaitTime {
  double until;
  bool realtime;
};
struct WaitCondition {
  std::function<bool()> ready;
};
struct WaitFrameEnd {};
struct WaitAsync {
  std::shared_ptr<AsyncOperation> op;
};
struct WaitTask {
  std::coroutine_handle<> handle;
};
using Wait = std::variant<std::monostate, WaitFrame, WaitTime, WaitCondition, WaitFrameEnd, WaitAsync, WaitTask>;

double GameTimeNow();
double RealTimeNow();
}  // namespace detail

class [[nodiscard]] Task {
public:
  struct promise_type {
    detail::Wait wait;
    std::exception_ptr error;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : mHandle(h) {}
  Task(Task&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (mHandle) mHandle.destroy();
      mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
  }
  ~Task() {
    if (mHandle) mHandle.destroy();
  }
  bool Valid() const { return bool(mHandle); }
  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(mHandle, {}); }

  // Awaiting a task runs it in place; the awaiting task goes on when it has ended.
  auto operator co_await() && noexcept {
    struct Awaiter {
      Handle inner;
      bool await_ready() const noexcept { return !inner; }
      void await_suspend(Handle outer) noexcept { outer.promise().wait = detail::WaitTask{inner}; }
      void await_resume() const noexcept {}
    };
    return Awaiter{Release()};
  }

private:
  Handle mHandle;
};

namespace detail {
template <class W>
struct SetWait {
  W wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits until the next frame.
inline auto NextFrame() { return detail::SetWait<detail::WaitFrame>{{}}; }
// Waits the given seconds of game time (scaled), or of real time.
inline auto WaitSeconds(double seconds) {
  return detail::SetWait<detail::WaitTime>{{detail::GameTimeNow() + seconds, false}};
}
inline auto WaitSecondsRealtime(double seconds) {
  return detail::SetWait<detail::WaitTime>{{detail::RealTimeNow() + seconds, true}};
}
// Waits, checking once a frame, until the condition holds.
inline auto WaitUntil(std::function<bool()> ready) {
  return detail::SetWait<detail::WaitCondition>{{std::move(ready)}};
}
// Waits until the end of the current frame (after every update and late update).
inline auto EndOfFrame() { return detail::SetWait<detail::WaitFrameEnd>{{}}; }
// Waits until the operation is done.
inline auto WaitFor(std::shared_ptr<AsyncOperation> op) {
  return detail::SetWait<detail::WaitAsync>{{std::move(op)}};
}

class Component;

// Refers to a started task; tests as not running once the task ended or was stopped.
class TaskHandle {
public:
  TaskHandle() = default;
  uint64_t Id() const { return mId; }
  bool IsRunning() const;
  explicit operator bool() const { return mId != 0; }

private:
  friend class TaskScheduler;
  explicit TaskHandle(uint64_t id) : mId(id) {}
  uint64_t mId = 0;
};

}  // namespace engine
