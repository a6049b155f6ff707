#pragma once
// Behaviour attached to a scene object. The engine calls the hooks in this order:
//   OnCreate   once, when the component is created on an active object, or when its object is
//              first activated;
//   OnEnable   each time it becomes active and enabled;
//   OnStart    once, before its first OnUpdate;
//   OnUpdate / OnLateUpdate   every frame while active and enabled;
//   OnDisable  each time it stops being active and enabled;
//   OnDestroy  once, when it is destroyed (only if OnCreate ran).
// An error thrown by any hook is caught by the engine, logged, and the frame goes on.
//
// Only components whose class overrides OnUpdate or OnLateUpdate take part in the frame's walks,
// and only while they are started, active and enabled: idle components cost a frame nothing.
//
// Components, like every engine object, belong to the main thread (the one that created the
// engine); debug builds check it.
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ComponentArena.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class GameObject;
class Engine;
class Component;

namespace detail {
struct TaskRecord;

enum FrameHook : uint8_t { kUpdateHook = 1, kLateUpdateHook = 2 };

// Whether `T` leaves the hook as Component has it. An override that cannot be named from here (a
// private or protected one) counts as an override.
template <class T>
concept KeepsUpdate = requires { requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>; };
template <class T>
concept KeepsLateUpdate = requires { requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>; };

// The frame hooks a component class has, read from the class when it is added.
template <class T>
constexpr uint8_t FrameHooksOf() {
  return uint8_t((KeepsUpdate<T> ? 0 : kUpdateHook) | (KeepsLateUpdate<T> ? 0 : kLateUpdateHook));
}

// A number for each component class, given when the first one is added (0: none yet).
uint32_t NewComponentClassId();
template <class T>
uint32_t ComponentClassId() {
  static const uint32_t id = NewComponentClassId();
  return id;
}

// For a target class, the offset from a component to that class within it, by component class
// number: worked out with dynamic_cast the first time a class is met, then read.
inline constexpr int32_t kCastUnknown = INT32_MIN;
inline constexpr int32_t kCastNone = INT32_MIN + 1;
template <class T>
inline std::vector<int32_t> gCastOffsets;
template <class T>
int32_t FirstCastOffset(Component* c, uint32_t classId);
}  // namespace detail

class Component : public Object {
public:
  Component() = default;
  ~Component() override;

  // Components are placed by the engine's component arena (see ComponentArena.h).
  static void* operator new(std::size_t size) { return detail::AllocateComponent(size); }
  static void operator delete(void* p, std::size_t size) noexcept { detail::FreeComponent(p, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t, std::align_val_t align) noexcept { ::operator delete(p, align); }

  GameObject* gameObject() const { return mGameObject; }
  bool enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  std::string ToString() const override;

  template <class T>
  T* GetComponent() const;

  // Frame-stepped tasks owned by this component. The first step runs inside the call.
  TaskHandle StartTask(Task task);
  void StopTask(const TaskHandle& task);
  void StopAllTasks();

  // Operations callable by name: delayed calls, and messages from outside with one text.
  void RegisterOperation(const std::string& name, std::function<void()> op);
  void RegisterOperation(const std::string& name, std::function<void(const std::string&)> op);
  bool HasOperation(const std::string& name) const;
  // Calls the named operation; false (and a log line) when it is not registered.
  bool CallOperation(const std::string& name, const std::string& argument = {});

  // Delayed calls by name, counted in game time; not stopped by deactivation.
  void Invoke(const std::string& name, double delaySeconds);
  void InvokeRepeating(const std::string& name, double delaySeconds, double repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Hooks, in the engine's order.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Application notices.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  virtual void OnLowMemory() {}

private:
  friend class GameObject;
  friend class Engine;
  friend class TaskScheduler;
  template <class T>
  friend T* ComponentCast(Component* c);
  struct Operation {
    std::string name;
    std::variant<std::function<void()>, std::function<void(const std::string&)>> fn;
  };
  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mCreated = false;
  bool mStarted = false;
  bool mEnableDelivered = false;
  bool mDestroying = false;
  bool mDestroyRequested = false;  // going at the end of the frame: no more start or updates
  uint8_t mHooks = 0;              // detail::FrameHook bits
  // The number of the class the component was made as (0 while it is being made or destroyed).
  uint32_t mClassId = 0;
  size_t mLiveIndex = static_cast<size_t>(-1);
  // Positions in the engine's update and late-update walks (-1: not in it), and the order in which
  // the component was added, which those walks follow.
  size_t mUpdateSlot = static_cast<size_t>(-1);
  size_t mLateSlot = static_cast<size_t>(-1);
  uint64_t mSequence = 0;
  // The running tasks this component owns (a list through the scheduler's records).
  detail::TaskRecord* mTasks = nullptr;
  // Delayed calls waiting for this component.
  uint32_t mInvokes = 0;
  std::vector<Operation> mOperations;
};

// `c` as a T (a component class or an interface a component may implement), or null: what
// dynamic_cast gives, without walking the class tree again on each call. Components are cast on
// every frame's walks (drawing, hit-testing, layout), so this is the one way to do it there.
template <class T>
T* ComponentCast(Component* c) {
  using Target = std::remove_cv_t<T>;
  if (!c) return nullptr;
  // While it is being made or destroyed a component is only part of its class: ask the class tree.
  const uint32_t id = c->mClassId;
  if (id == 0) return dynamic_cast<T*>(c);
  const std::vector<int32_t>& offsets = detail::gCastOffsets<Target>;
  const int32_t offset = id < offsets.size() && offsets[id] != detail::kCastUnknown ? offsets[id]
                                                                                   : detail::FirstCastOffset<Target>(c, id);
  return offset == detail::kCastNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}
template <class T>
int32_t detail::FirstCastOffset(Component* c, uint32_t classId) {
  std::vector<int32_t>& offsets = gCastOffsets<T>;
  if (classId >= offsets.size()) offsets.resize(size_t(classId) + 1, kCastUnknown);
  T* t = dynamic_cast<T*>(c);
  return offsets[classId] = t ? int32_t(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c)) : kCastNone;
}
template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<const T>(const_cast<Component*>(c));
}

}  // namespace engine

// Scene objects and components are used together; either header brings both.
#include "engine/core/GameObject.h"
