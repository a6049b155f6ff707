#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;

template <class Fn>
void ForEachInTree(GameObject* node, Fn&& fn) {
  fn(node);
  for (size_t i = 0; i < node->ChildCount(); ++i) ForEachInTree(node->GetChild(i), fn);
}

}  // namespace

Engine::Engine(EngineConfig config) : mConfig(std::move(config)) {
  if (gCurrent) throw std::logic_error("only one engine may run at a time");
  mClock = mConfig.clock ? mConfig.clock : std::make_shared<RealClock>();
  mTime.startClock = mTime.lastClock = mClock->Now();
  Log::SetMainThread();
  Application::Facts facts;
  facts.persistentDataPath = mConfig.persistentDataPath;
  facts.contentPath = mConfig.contentPath;
  facts.platform = mConfig.platform;
  facts.isEditor = mConfig.isEditor;
  facts.version = mConfig.version;
  Application::Configure(facts);
  Application::ResetQuit();
  mSettings = std::make_unique<SettingsStore>(mConfig.persistentDataPath / mConfig.settingsFile);
  Prefs::Attach(mSettings.get());
  mTasks = std::make_unique<TaskScheduler>();
  gCurrent = this;
}

Engine::~Engine() {
  // Everything goes with the engine, hooks included.
  mInFrame = false;
  while (!mRoots.empty()) DestroyObjectTree(mRoots.back().get());
  mTasks->StopAll();
  mTasks.reset();
  Prefs::Attach(nullptr);
  mSettings.reset();
  gCurrent = nullptr;
}

void Engine::LogHookError(const Object* who, const char* hook, const char* what) {
  Log::Exception((who ? ToText(who) + " " : std::string()) + hook + ": " + what);
}

Engine& Engine::Current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

Engine* Engine::TryCurrent() { return gCurrent; }

// ---- frame loop ----

void Engine::Tick() {
  mInFrame = true;
  const double now = mClock->Now();
  double raw = now - mTime.lastClock;
  mTime.lastClock = now;
  if (raw < 0) raw = 0;
  double unscaled = mTime.maximumDeltaTime > 0 ? std::min<double>(raw, mTime.maximumDeltaTime) : raw;
  mTime.unscaledDeltaTime = float(unscaled);
  mTime.deltaTime = float(unscaled * mTime.timeScale);
  mTime.unscaledTime += unscaled;
  mTime.time += unscaled * mTime.timeScale;
  ++mTime.frameCount;

  Log::FlushToMainThread();
  HttpClient::PollDefault();
  RunFrameHooks();
  StartPending();
  UpdateAll(false);
  mTasks->ResumeFrame(mTime.frameCount);
  RunInvokes();
  UpdateAll(true);
  mTasks->ResumeEndOfFrame(mTime.frameCount);
  PerformSceneLoad();
  FlushDestroyed();
  CompactLive();
  mInFrame = false;
}

void Engine::Step(double seconds) {
  if (ManualClock* manual = GetManualClock()) manual->Advance(seconds);
  Tick();
}

void Engine::Run() {
  using clock = std::chrono::steady_clock;
  while (!Application::IsQuitRequested()) {
    const auto start = clock::now();
    Tick();
    const int fps = Application::TargetFrameRate();
    if (fps > 0) {
      const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(start + frame);
    }
  }
}

uint64_t Engine::AddFrameHook(FrameHook hook) {
  uint64_t id = mNextHookId++;
  mFrameHooks.push_back(HookEntry{id, std::make_shared<FrameHook>(std::move(hook))});
  return id;
}

void Engine::RemoveFrameHook(uint64_t id) {
  std::erase_if(mFrameHooks, [id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunFrameHooks() {
  if (mFrameHooks.empty()) return;
  // A hook may add or remove hooks: this frame runs the ones present when it began.
  mRunningHooks.clear();
  for (const HookEntry& h : mFrameHooks) mRunningHooks.push_back(h.fn);
  for (const auto& fn : mRunningHooks) CallHook(nullptr, "frame hook", *fn);
  mRunningHooks.clear();
}

void Engine::ScheduleStart(Component* component) { mPendingStart.emplace_back(component); }

void Engine::StartPending() {
  if (mPendingStart.empty()) return;
  std::vector<Handle<Component>> pending;
  pending.swap(mPendingStart);
  for (auto& h : pending) {
    Component* c = h.Get();
    if (!c || c->mStarted || c->mDestroyRequested) continue;
    if (!c->mEnableDelivered) continue;  // started when it is next enabled
    c->mStarted = true;
    CallHook(c, "OnStart", [&] { c->OnStart(); });
  }
}

template <class Fn>
void Engine::ForEachLive(Fn fn) {
  const size_t n = mLive.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = mLive[i];
    if (c && c->IsAlive()) fn(c);
  }
}

void Engine::UpdateAll(bool late) {
  ForEachLive([this, late](Component* c) {
    if (!c->mStarted || !c->mEnableDelivered || c->mDestroyRequested) return;
    if (late)
      CallHook(c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
    else
      CallHook(c, "OnUpdate", [c] { c->OnUpdate(); });
  });
}

void Engine::RegisterLive(Component* component) {
  component->mLiveIndex = mLive.size();
  mLive.push_back(component);
}

void Engine::UnregisterLive(Component* component) {
  if (component->mLiveIndex < mLive.size() && mLive[component->mLiveIndex] == component) {
    mLive[component->mLiveIndex] = nullptr;
    mLiveDirty = true;
  }
  component->mLiveIndex = size_t(-1);
}

void Engine::CompactLive() {
  if (!mLiveDirty) return;
  size_t out = 0;
  for (Component* c : mLive) {
    if (!c) continue;
    c->mLiveIndex = out;
    mLive[out++] = c;
  }
  mLive.resize(out);
  mLiveDirty = false;
}

size_t Engine::LiveComponentCount() const {
  size_t n = 0;
  for (Component* c : mLive)
    if (c) ++n;
  return n;
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  if (parent) {
    raw->mParent = parent;
    raw->mActiveInHierarchy = parent->mActiveInHierarchy;
    parent->mChildren.push_back(std::move(object));
  } else {
    mRoots.push_back(std::move(object));
  }
  return raw;
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> root) { mRoots.push_back(std::move(root)); }

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject* root) {
  auto it = std::find_if(mRoots.begin(), mRoots.end(), [root](const auto& p) { return p.get() == root; });
  if (it == mRoots.end()) return nullptr;
  std::unique_ptr<GameObject> out = std::move(*it);
  mRoots.erase(it);
  return out;
}

GameObject* Engine::FindObject(std::string_view name) const {
  GameObject* found = nullptr;
  for (const auto& root : mRoots) {
    ForEachInTree(root.get(), [&](GameObject* node) {
      if (!found && node->IsAlive() && node->activeInHierarchy() && node->GetName() == name) found = node;
    });
    if (found) break;
  }
  return found;
}

GameObject* Engine::FindObjectByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (const auto& root : mRoots) {
    if (!root->IsAlive() || root->GetName() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* child = root->FindChild(path.substr(slash + 1))) return child;
  }
  return nullptr;
}

void Engine::Destroy(Object* object) {
  if (!object || !object->IsAlive()) return;
  if (!mInFrame && mHookDepth == 0) {
    DestroyNow(object);
    return;
  }
  // Until it goes, what is to be destroyed gets no start and no updates.
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    ForEachInTree(go, [](GameObject* n) {
      for (const auto& c : n->mComponents) c->mDestroyRequested = true;
    });
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->mDestroyRequested = true;
  }
  mPendingDestroy.emplace_back(object);
}

void Engine::Destroy(Object* object, double delaySeconds) {
  if (!object || !object->IsAlive()) return;
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  mTimedDestroy.push_back(TimedDestroy{Handle<Object>(object), mTime.time + delaySeconds});
}

void Engine::DestroyImmediate(Object* object) {
  if (object && object->IsAlive()) DestroyNow(object);
}

void Engine::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyObjectTree(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponent(c, true);
}

void Engine::DestroyComponent(Component* c, bool detach) {
  if (c->mDestroying) return;
  c->mDestroying = true;
  if (c->mEnableDelivered) {
    c->mEnableDelivered = false;
    CallHook(c, "OnDisable", [c] { c->OnDisable(); });
  }
  mTasks->StopAllOf(c);
  if (c->mCreated) CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
  CancelInvokes(c, nullptr);
  UnregisterLive(c);
  c->MarkDestroyed();
  if (!detach) return;
  GameObject* go = c->mGameObject;
  auto& list = go->mComponents;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) {
    std::unique_ptr<Component> doomed = std::move(*it);
    list.erase(it);
  }
}

void Engine::DestroyObjectTree(GameObject* object) {
  if (object->mDestroying) return;
  std::vector<GameObject*> nodes;
  ForEachInTree(object, [&](GameObject* n) { nodes.push_back(n); });
  for (GameObject* n : nodes) n->mDestroying = true;
  // Disable everything first, then destroy: no component sees a half-destroyed sibling enabled.
  for (GameObject* n : nodes)
    for (size_t i = 0; i < n->mComponents.size(); ++i) {
      Component* c = n->mComponents[i].get();
      if (c->mEnableDelivered) {
        c->mEnableDelivered = false;
        CallHook(c, "OnDisable", [c] { c->OnDisable(); });
      }
      mTasks->StopAllOf(c);
    }
  for (GameObject* n : nodes)
    for (size_t i = 0; i < n->mComponents.size(); ++i) DestroyComponent(n->mComponents[i].get(), false);
  for (GameObject* n : nodes) {
    n->mActiveInHierarchy = false;
    n->MarkDestroyed();
  }
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object->mParent) {
    auto& list = parent->mChildren;
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& p) { return p.get() == object; });
    if (it != list.end()) {
      owned = std::move(*it);
      list.erase(it);
    }
  } else {
    owned = ReleaseRoot(object);
  }
}

void Engine::FlushDestroyed() {
  for (auto it = mTimedDestroy.begin(); it != mTimedDestroy.end();) {
    if (!it->object) {
      it = mTimedDestroy.erase(it);
    } else if (mTime.time >= it->at) {
      mPendingDestroy.push_back(it->object);
      it = mTimedDestroy.erase(it);
    } else {
      ++it;
    }
  }
  // Destruction hooks may destroy further objects; those go in the same frame.
  for (int round = 0; round < 16 && !mPendingDestroy.empty(); ++round) {
    std::vector<Handle<Object>> pending;
    pending.swap(mPendingDestroy);
    for (auto& h : pending)
      if (Object* o = h.Get()) DestroyNow(o);
  }
}

// ---- by-name calls ----

bool Engine::SendMessage(std::string_view objectName, const std::string& operation, const std::string& argument) {
  GameObject* target = FindObject(objectName);
  if (!target) {
    Log::Warning("SendMessage: no active object named '" + std::string(objectName) + "' for " + operation);
    return false;
  }
  bool handled = false;
  for (size_t i = 0; i < target->mComponents.size(); ++i) {
    Component* c = target->mComponents[i].get();
    if (c->IsAlive() && c->HasOperation(operation)) {
      c->CallOperation(operation, argument);
      handled = true;
    }
  }
  if (!handled) Log::Warning("SendMessage " + operation + " has no receiver on '" + std::string(objectName) + "'");
  return handled;
}

// ---- delayed calls ----

void Engine::AddInvoke(Component* owner, const std::string& name, double delay, double repeat) {
  if (!owner->HasOperation(name)) {
    Log::Error("Trying to Invoke method: " + owner->TypeName() + "." + name + " couldn't be called.");
    return;
  }
  mInvokes.push_back(Invocation{Handle<Component>(owner), name, mTime.time + std::max(0.0, delay), repeat});
}

void Engine::CancelInvokes(const Component* owner, const std::string* name) {
  for (auto& inv : mInvokes)
    if (inv.owner.Get() == owner && (!name || inv.name == *name)) inv.owner.Reset();
}

bool Engine::HasInvoke(const Component* owner, const std::string* name) const {
  for (const auto& inv : mInvokes)
    if (inv.owner.Get() == owner && (!name || inv.name == *name)) return true;
  return false;
}

void Engine::RunInvokes() {
  const size_t n = mInvokes.size();
  for (size_t i = 0; i < n; ++i) {
    Component* owner = mInvokes[i].owner.Get();
    if (!owner || mTime.time < mInvokes[i].due) continue;
    std::string name = mInvokes[i].name;
    if (mInvokes[i].repeat > 0)
      mInvokes[i].due += mInvokes[i].repeat;
    else
      mInvokes[i].owner.Reset();
    owner->CallOperation(name);
  }
  std::erase_if(mInvokes, [](const Invocation& inv) { return !inv.owner; });
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  int index = int(mScenes.size());
  if (auto it = mScenes.find(name); it != mScenes.end()) index = it->second.first;
  mScenes[name] = {index, std::move(builder)};
}

bool Engine::HasScene(const std::string& name) const { return mScenes.count(name) > 0; }

std::shared_ptr<AsyncOperation> Engine::LoadScene(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  mPendingLoads.push_back(PendingLoad{name, op});
  if (!mInFrame) PerformSceneLoad();
  return op;
}

void Engine::PerformSceneLoad() {
  while (!mPendingLoads.empty()) {
    PendingLoad load = std::move(mPendingLoads.front());
    mPendingLoads.erase(mPendingLoads.begin());
    auto it = mScenes.find(load.name);
    if (it == mScenes.end()) {
      Log::Error("Scene '" + load.name + "' couldn't be loaded because it has not been registered");
      load.op->Complete();
      continue;
    }
    // What is not kept across loads goes, with its hooks.
    std::vector<GameObject*> doomed;
    for (const auto& root : mRoots)
      if (!root->mKeepAcrossLoads) doomed.push_back(root.get());
    Handle<GameObject> guard;
    for (GameObject* root : doomed) {
      guard = Handle<GameObject>(root);
      if (guard) DestroyObjectTree(root);
    }
    FlushDestroyed();
    mActiveScene = Scene{load.name, it->second.first, true, true};
    SceneBuilder builder = it->second.second;
    CallHook(nullptr, "scene builder", [&] { builder(mActiveScene); });
    load.op->Complete();
    sceneLoaded.Raise(mActiveScene, LoadSceneMode::Single);
  }
}

// ---- application notices ----

void Engine::NotifyPause(bool paused) {
  mPaused = paused;
  // The time spent in the background is not a frame: the next frame starts from now.
  if (!paused) mTime.lastClock = mClock->Now();
  ForEachLive([this, paused](Component* c) {
    if (c->mCreated) CallHook(c, "OnPause", [&] { c->OnPause(paused); });
  });
  applicationPaused.Raise(paused);
}

void Engine::NotifyFocus(bool focused) {
  ForEachLive([this, focused](Component* c) {
    if (c->mCreated) CallHook(c, "OnFocus", [&] { c->OnFocus(focused); });
  });
}

void Engine::NotifyLowMemory() {
  ForEachLive([this](Component* c) {
    if (c->mCreated) CallHook(c, "OnLowMemory", [c] { c->OnLowMemory(); });
  });
  lowMemory.Raise();
}

void Engine::NotifyQuit() {
  if (mQuitNotified) return;
  mQuitNotified = true;
  ForEachLive([this](Component* c) {
    if (c->mCreated) CallHook(c, "OnQuit", [c] { c->OnQuit(); });
  });
  quitting.Raise();
  mSettings->Save();
}

}  // namespace engine
