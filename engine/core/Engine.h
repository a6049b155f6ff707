#pragma once
// The engine: the scene tree, the frame loop, time, tasks, delayed calls, scenes, application
// notices and the settings store. One engine runs at a time; `Engine::Current()` reaches it.
//
// One `Tick()` runs one frame, in this order:
//   web requests of the default HTTP client -> frame hooks (host input, sockets) -> OnStart of new components -> OnUpdate ->
//   tasks waiting for a frame, time, a condition or an operation -> delayed calls ->
//   OnLateUpdate -> tasks waiting for the end of the frame -> a requested scene load ->
//   objects destroyed during the frame.
//
// The engine, its objects, components and tasks are for the main thread only: the thread that
// created the engine. Debug builds stop with a message on a call from another thread (see
// MainThread.h).
//
// Hooks may change what the engine is walking (activate, move or destroy objects, stop tasks, load
// scenes): a destruction or a scene load asked for while a frame or a hook runs waits for the end
// of that frame (or of the next one, outside a frame), and every walk goes on over what was there.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/OwnedList.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"

namespace engine {

struct EngineConfig {
  std::filesystem::path persistentDataPath;
  std::filesystem::path contentPath;
  std::string platform = "Android";
  bool isEditor = false;
  std::string version = "1.0.0";
  // Null: a real clock.
  std::shared_ptr<Clock> clock;
  // File name of the settings store inside the persistent data folder.
  std::string settingsFile = "settings.db";
};

class TaskScheduler;

class Engine {
public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // One frame.
  void Tick();
  // Tests: advance the manual clock by `seconds` and run one frame.
  void Step(double seconds);
  // Runs frames at the target frame rate until the application is asked to quit.
  void Run();
  bool InFrame() const { return mInFrame; }

  Clock& GetClock() { return *mClock; }
  ManualClock* GetManualClock() { return dynamic_cast<ManualClock*>(mClock.get()); }

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys at the end of the frame (at once when no frame is running).
  void Destroy(Object* object);
  void Destroy(Object* object, double delaySeconds);
  // Destroys now. Not for an object whose own hook is running.
  void DestroyImmediate(Object* object);
  size_t RootCount() const { return mRoots.Count(); }
  GameObject* GetRoot(size_t index) const { return mRoots.At(index); }
  GameObject* FindObject(std::string_view name) const;
  GameObject* FindObjectByPath(std::string_view path) const;
  size_t LiveComponentCount() const { return mLiveCount; }

  // Delivers a named message with one text to the named object's components. Unknown objects
  // and operations are logged and ignored. Returns whether some component took it.
  bool SendMessage(std::string_view objectName, const std::string& operation, const std::string& argument);

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  // Loads at the end of the frame (at once when no frame and no hook is running; from a hook
  // outside a frame, at the end of the next frame). The returned operation is done once the scene
  // is in place. A load asked for while a scene is being built comes at the end of the next frame.
  std::shared_ptr<AsyncOperation> LoadScene(const std::string& name);
  const Scene& ActiveScene() const { return mActiveScene; }
  Event<const Scene&, LoadSceneMode> sceneLoaded;

  // Application notices: hooks of every live component, then the events.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyLowMemory();
  void NotifyQuit();
  bool IsPaused() const { return mPaused; }
  Event<bool> applicationPaused;
  Event<> lowMemory;
  Event<> quitting;

  // Work run at the start of every frame, before any component (network polling, host input).
  using FrameHook = std::function<void()>;
  uint64_t AddFrameHook(FrameHook hook);
  void RemoveFrameHook(uint64_t id);

  SettingsStore& Settings() { return *mSettings; }

  // Runs one hook or callback of `who`: an error it throws is logged and goes no further. While a
  // hook runs, a destruction outside a frame waits for the end of the next frame, so no object
  // disappears under the code that is running it.
  template <class Fn>
  void CallHook(const Object* who, const char* hook, Fn&& fn) {
    ++mHookDepth;
    try {
      fn();
    } catch (const std::exception& e) {
      LogHookError(who, hook, e.what());
    } catch (...) {
      LogHookError(who, hook, "unknown error");
    }
    --mHookDepth;
  }

  // Used by components and the Time facade.
  TaskScheduler& Tasks() { return *mTasks; }
  struct TimeState {
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    int64_t frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double startClock = 0, lastClock = 0;
    double sceneLoadTime = 0;  // game time when the active scene was put in place
  };
  TimeState& TimeData() { return mTime; }
  const TimeState& TimeData() const { return mTime; }

  // Delayed calls (used by Component).
  void AddInvoke(Component* owner, const std::string& name, double delay, double repeat);
  void CancelInvokes(const Component* owner, const std::string* name);
  bool HasInvoke(const Component* owner, const std::string* name) const;

  // Called by the scene tree.
  void RegisterLive(Component* component);
  void UnregisterLive(Component* component);
  void ScheduleStart(Component* component);
  // Sets whether the component's enable hook counts as delivered, and so whether it updates.
  void SetEnableDelivered(Component* component, bool delivered);
  // Puts the component in the frame's update walks, or takes it out, after its state changed.
  void SyncUpdating(Component* component);
  void AdoptRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* root);
  int RootIndex(const GameObject* root) const { return mRoots.IndexOf(root); }

private:
  static void LogHookError(const Object* who, const char* hook, const char* what);
  void RunFrameHooks();
  void StartPending();
  void RunInvokes();
  void PerformSceneLoad();
  void FlushDestroyed();
  void DestroyNow(Object* object);
  void DestroyObjectTree(GameObject* object);
  void DestroyComponent(Component* component, bool detach);
  void CompactLive();
  template <class Fn>
  void ForEachLive(Fn fn);
  template <class Fn>
  static void ForEachInTree(GameObject* node, Fn&& fn);

  // Components with an update (or late-update) hook that are started, active and enabled, in the
  // order they were added. Leaving makes a gap, closed after the walk.
  struct UpdateWalk {
    std::vector<Component*> items;
    size_t Component::*slot;
    size_t gaps = 0;
    uint64_t lastSequence = 0;
    bool unsorted = false;
    int walkers = 0;
    void Set(Component* c, bool on);
    void Compact();
  };
  void RunUpdates(bool late);

  EngineConfig mConfig;
  std::shared_ptr<Clock> mClock;
  TimeState mTime;
  std::unique_ptr<SettingsStore> mSettings;
  std::unique_ptr<TaskScheduler> mTasks;

  OwnedList<GameObject> mRoots;
  std::vector<Component*> mLive;
  size_t mLiveCount = 0;
  size_t mLiveGaps = 0;
  int mLiveWalkers = 0;
  uint64_t mNextSequence = 1;
  UpdateWalk mUpdates{{}, &Component::mUpdateSlot};
  UpdateWalk mLateUpdates{{}, &Component::mLateSlot};
  // Double buffers: the one being worked through and the one collecting for the next round.
  std::vector<Handle<Component>> mPendingStart, mStarting;
  std::vector<Handle<Object>> mPendingDestroy, mDestroying;
  struct TimedDestroy {
    Handle<Object> object;
    double at;
    uint64_t order;
    // Heap order: the earliest first, and among equal times the one asked for first.
    bool operator<(const TimedDestroy& o) const { return at != o.at ? at > o.at : order > o.order; }
  };
  std::vector<TimedDestroy> mTimedDestroy;  // a heap
  uint64_t mNextTimedDestroy = 0;

  struct Invocation {
    Handle<Component> owner;  // reset when cancelled
    std::string name;
    double due;
    double repeat;  // <= 0: once
    uint64_t order;
    // Heap order: the earliest first, and among equal times the one asked for first.
    bool operator<(const Invocation& o) const { return due != o.due ? due > o.due : order > o.order; }
  };
  // A heap by due time: a frame looks only at the calls that are due. Cancelled ones stay until
  // they come up, or until they are many.
  std::vector<Invocation> mInvokes;
  std::vector<Invocation> mDueInvokes;  // the frame's due calls, in the order asked for
  size_t mCancelledInvokes = 0;
  uint64_t mNextInvoke = 0;

  std::map<std::string, std::pair<int, SceneBuilder>> mScenes;
  Scene mActiveScene;
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<PendingLoad> mPendingLoads;

  struct HookEntry {
    uint64_t id;
    std::shared_ptr<FrameHook> fn;
  };
  std::vector<HookEntry> mFrameHooks;
  // The hooks of the running frame; reused so that a frame allocates nothing for them. Shared
  // ownership keeps a hook alive while it runs, also when it removes itself.
  std::vector<std::shared_ptr<FrameHook>> mRunningHooks;
  uint64_t mNextHookId = 1;

  bool mInFrame = false;
  int mHookDepth = 0;
  bool mPaused = false;
  bool mQuitNotified = false;
};

}  // namespace engine
