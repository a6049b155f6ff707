/*
 * Runs the frame loop and owns the scene's root objects, delayed calls, scene loads and the order
 * of destruction. Each Tick advances time, then runs frame hooks, pending starts, updates, tasks,
 * delayed calls and late updates, and ends with scene loads and queued destroys. Hooks may change
 * nearly anything while a list is being walked, so walks go by index, removed entries leave null
 * gaps, and the gaps are closed later. Destroys and loads asked for inside a frame or a hook are
 * queued; otherwise they happen at once.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/TaskScheduler.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

// Stays set while the destructor runs the last hooks, so those hooks can still reach the engine.
Engine* gCurrent = nullptr;

}  // namespace

// Every node of the tree under `node`, itself first; nodes moved away or destroyed meanwhile are
// passed over.
template <class Fn>
void Engine::ForEachInTree(GameObject* node, Fn&& fn) {
  // A node is visited before its children are read, so the walk follows whatever children it has
  // once fn returns.
  fn(node);
  OwnedList<GameObject>::Walk walk(node->mChildren, node);
  for (size_t i = 0; i < node->mChildren.Extent(); ++i)
    if (GameObject* child = node->mChildren.Slot(i); child && child->IsAlive()) ForEachInTree(child, fn);
}

Engine::Engine(EngineConfig config) : mConfig(std::move(config)) {
  if (gCurrent) throw std::logic_error("only one engine may run at a time");
  mClock = mConfig.clock ? mConfig.clock : std::make_shared<RealClock>();
  // Both start at the same reading, so the first frame's delta covers the time since construction.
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
  // Set last, so a constructor that throws part way leaves no current engine behind.
  gCurrent = this;
}

Engine::~Engine() {
  // Everything goes with the engine, hooks included.
  mInFrame = false;
  // Last root first; roots that destruction hooks create go as well.
  for (bool any = true; any && !mRoots.Empty();) {
    any = false;
    for (size_t i = mRoots.Extent(); i-- > 0;) {
      // One destruction can shrink the list by more than one slot, so the index is checked again
      // before use.
      if (i >= mRoots.Extent()) continue;
      if (GameObject* root = mRoots.Slot(i); root && root->IsAlive()) {
        DestroyObjectTree(root);
        any = true;
      }
    }
  }
  mRoots.Clear();
  mTasks->StopAll();
  mTasks.reset();
  // Prefs lets go of the store before it is freed, and only after the destruction hooks have run,
  // so they can still use it.
  Prefs::Attach(nullptr);
  mSettings.reset();
  gCurrent = nullptr;
}

void Engine::LogHookError(const Object* who, const char* hook, const char* what) {
  Log::Exception((who ? ToText(who) + " " : std::string()) + hook + ": " + what);
}

// Throws when there is no engine; code that may run during or after shutdown, such as Component's
// destructor, uses TryCurrent and checks for null.
Engine& Engine::Current() {
  if (!gCurrent) throw std::logic_error("no engine is running");
  return *gCurrent;
}

Engine* Engine::TryCurrent() { return gCurrent; }

// ---- frame loop ----

void Engine::Tick() {
  RUMMY_MAIN_THREAD_ONLY("Engine::Tick");
  // Whatever happens inside, the frame ends.
  struct FrameScope {
    Engine& e;
    ~FrameScope() { e.mInFrame = false; }
  } scope{*this};
  mInFrame = true;
  const double now = mClock->Now();
  double raw = now - mTime.lastClock;
  // The full reading is stored before any clamping, so time cut off below is dropped and not made
  // up in later frames.
  mTime.lastClock = now;
  if (raw < 0) raw = 0;
  // Limits the step after a stall. With a maximum of 0.1 and a time scale of 2, a 3 second stall
  // gives an unscaled delta of 0.1 and a delta of 0.2. A maximum of 0 or less turns the limit off.
  double unscaled = mTime.maximumDeltaTime > 0 ? std::min<double>(raw, mTime.maximumDeltaTime) : raw;
  mTime.unscaledDeltaTime = float(unscaled);
  mTime.deltaTime = float(unscaled * mTime.timeScale);
  mTime.unscaledTime += unscaled;
  mTime.time += unscaled * mTime.timeScale;
  ++mTime.frameCount;

  Log::FlushToMainThread();
  HttpClient::PollDefault();
  RunFrameHooks();
  // Comes before the updates, so a component started here gets its first OnUpdate in the same
  // frame.
  StartPending();
  RunUpdates(false);
  mTasks->ResumeFrame(mTime.frameCount);
  RunInvokes();
  RunUpdates(true);
  mTasks->ResumeEndOfFrame(mTime.frameCount);
  // Still inside the frame, so a Destroy called from a scene builder or a destruction hook is
  // queued and picked up by a flush.
  PerformSceneLoad();
  FlushDestroyed();
  CompactLive();
  mUpdates.Compact();
  mLateUpdates.Compact();
}

// With a real clock the seconds are ignored and this is a plain Tick.
void Engine::Step(double seconds) {
  if (ManualClock* manual = GetManualClock()) manual->Advance(seconds);
  Tick();
}

void Engine::Run() {
  using clock = std::chrono::steady_clock;
  while (!Application::IsQuitRequested()) {
    const auto start = clock::now();
    Tick();
    // Read on every pass, so a new rate applies at once. At 30 a frame lasts about 33 ms: a 10 ms
    // Tick is followed by a 23 ms sleep, and a Tick longer than the frame by none. A rate of 0 or
    // less removes the cap.
    const int fps = Application::TargetFrameRate();
    if (fps > 0) {
      const auto frame = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(start + frame);
    }
  }
}

uint64_t Engine::AddFrameHook(FrameHook hook) {
  RUMMY_MAIN_THREAD_ONLY("Engine::AddFrameHook");
  uint64_t id = mNextHookId++;
  mFrameHooks.push_back(HookEntry{id, std::make_shared<FrameHook>(std::move(hook))});
  return id;
}

void Engine::RemoveFrameHook(uint64_t id) {
  RUMMY_MAIN_THREAD_ONLY("Engine::RemoveFrameHook");
  std::erase_if(mFrameHooks, [id](const HookEntry& h) { return h.id == id; });
}

void Engine::RunFrameHooks() {
  if (mFrameHooks.empty()) return;
  // A hook may add or remove hooks: this frame runs the ones present when it began.
  mRunningHooks.clear();
  // The shared pointers keep each function alive while it runs, even if a hook removes itself. A
  // hook removed by an earlier one still runs this frame.
  for (const HookEntry& h : mFrameHooks) mRunningHooks.push_back(h.fn);
  for (const auto& fn : mRunningHooks) CallHook(nullptr, "frame hook", *fn);
  mRunningHooks.clear();
}

void Engine::ScheduleStart(Component* component) { mPendingStart.emplace_back(component); }

void Engine::StartPending() {
  if (mPendingStart.empty()) return;
  // Components scheduled by these hooks start in the next frame.
  mStarting.swap(mPendingStart);
  for (auto& h : mStarting) {
    Component* c = h.Get();
    if (!c || c->mStarted || c->mDestroyRequested) continue;
    if (!c->mEnableDelivered) continue;  // started when it is next enabled
    // Set before the hook, so a component that was scheduled twice, or is enabled again inside
    // OnStart, starts only once.
    c->mStarted = true;
    CallHook(c, "OnStart", [&] { c->OnStart(); });
    SyncUpdating(c);
  }
  mStarting.clear();
}

template <class Fn>
void Engine::ForEachLive(Fn fn) {
  ++mLiveWalkers;
  // The count is fixed up front, so components registered by fn are not visited. The raised walker
  // count stops UnregisterLive from compacting, which keeps the remaining indices valid.
  const size_t n = mLive.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = mLive[i];
    if (c && c->IsAlive()) fn(c);
  }
  --mLiveWalkers;
}

void Engine::RunUpdates(bool late) {
  UpdateWalk& walk = late ? mLateUpdates : mUpdates;
  ++walk.walkers;
  // Components that join during the walk update from the next frame.
  const size_t n = walk.items.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = walk.items[i];
    // Null when the component left the walk, perhaps through a hook that ran earlier in this same
    // loop.
    if (!c) continue;
    if (late)
      CallHook(c, "OnLateUpdate", [c] { c->OnLateUpdate(); });
    else
      CallHook(c, "OnUpdate", [c] { c->OnUpdate(); });
  }
  --walk.walkers;
}

// Adds or removes a component in constant time. `slot` names the component's own index field for
// this walk, so one component can sit in both walks at different positions.
void Engine::UpdateWalk::Set(Component* c, bool on) {
  size_t& at = c->*slot;
  const bool in = at != size_t(-1);
  if (on == in) return;
  if (on) {
    // A component with a lower number than the last one added is out of order. After 5 and 9, a
    // returning 7 goes to the end and marks the list, and the next Compact sorts it to 5, 7, 9.
    if (c->mSequence < lastSequence) unsorted = true;
    lastSequence = c->mSequence;
    at = items.size();
    items.push_back(c);
    return;
  }
  items[at] = nullptr;
  at = size_t(-1);
  ++gaps;
  // Outside a walk, a list of more than 64 entries is compacted once over half are gaps: with 80
  // entries, the 41st gap does it.
  if (walkers == 0 && gaps * 2 > items.size() && items.size() > 64) Compact();
}

void Engine::UpdateWalk::Compact() {
  if (walkers > 0 || (gaps == 0 && !unsorted)) return;
  std::erase(items, nullptr);
  // Components that came back after a pause rejoin at their place in the order of adding.
  if (unsorted) std::sort(items.begin(), items.end(), [](const Component* a, const Component* b) { return a->mSequence < b->mSequence; });
  // Every index has to be rewritten after erasing or sorting, because Set clears entries by the
  // stored one.
  for (size_t i = 0; i < items.size(); ++i) items[i]->*slot = i;
  lastSequence = items.empty() ? 0 : items.back()->mSequence;
  gaps = 0;
  unsorted = false;
}

void Engine::SetEnableDelivered(Component* c, bool delivered) {
  c->mEnableDelivered = delivered;
  SyncUpdating(c);
}

// The one place that decides who is in the update walks. It must be called after a change to any
// flag tested here; calling it again with nothing changed has no effect.
void Engine::SyncUpdating(Component* c) {
  const bool on = c->mStarted && c->mEnableDelivered && !c->mDestroyRequested && !c->mDestroying && c->IsAlive();
  mUpdates.Set(c, on && (c->mHooks & detail::kUpdateHook));
  mLateUpdates.Set(c, on && (c->mHooks & detail::kLateUpdateHook));
}

void Engine::RegisterLive(Component* component) {
  component->mLiveIndex = mLive.size();
  // The sequence number is never reused, so it gives the order of adding even after the live list
  // has been compacted.
  component->mSequence = mNextSequence++;
  mLive.push_back(component);
  ++mLiveCount;
}

void Engine::UnregisterLive(Component* component) {
  if (component->mLiveIndex < mLive.size() && mLive[component->mLiveIndex] == component) {
    mLive[component->mLiveIndex] = nullptr;
    --mLiveCount;
    ++mLiveGaps;
  }
  component->mLiveIndex = size_t(-1);
  // During a frame the gaps are left for the CompactLive call at the end of Tick.
  if (mLiveWalkers == 0 && !mInFrame && mLiveGaps * 2 > mLive.size() && mLive.size() > 64) CompactLive();
}

void Engine::CompactLive() {
  if (mLiveGaps == 0) return;
  size_t out = 0;
  for (Component* c : mLive) {
    if (!c) continue;
    c->mLiveIndex = out;
    mLive[out++] = c;
  }
  mLive.resize(out);
  mLiveGaps = 0;
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  RUMMY_MAIN_THREAD_ONLY("GameObject::Create");
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  SceneChanges::NoteTree();
  if (parent) {
    object->mParent = parent;
    // A child created under an inactive parent is inactive in the hierarchy from the start.
    object->mActiveInHierarchy = parent->mActiveInHierarchy;
    return parent->mChildren.Add(std::move(object));
  }
  return mRoots.Add(std::move(object));
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> root) { mRoots.Add(std::move(root)); }

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject* root) { return mRoots.Take(root); }

// Finds active objects only, going through the roots in order and each parent before its children;
// the first match wins.
GameObject* Engine::FindObject(std::string_view name) const {
  GameObject* found = nullptr;
  OwnedList<GameObject>::Walk walk(mRoots);
  for (size_t i = 0; i < mRoots.Extent() && !found; ++i) {
    GameObject* root = mRoots.Slot(i);
    if (!root || !root->IsAlive()) continue;
    ForEachInTree(root, [&](GameObject* node) {
      if (!found && node->activeInHierarchy() && node->GetName() == name) found = node;
    });
  }
  return found;
}

// Unlike FindObject, this also matches inactive roots. "/Canvas/Panel/Title" looks for a root
// "Canvas" and asks it for "Panel/Title"; if that fails, the next root of the same name is tried.
GameObject* Engine::FindObjectByPath(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  for (size_t i = 0; i < mRoots.Extent(); ++i) {
    GameObject* root = mRoots.Slot(i);
    if (!root || !root->IsAlive() || root->GetName() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    if (GameObject* child = root->FindChild(path.substr(slash + 1))) return child;
  }
  return nullptr;
}

void Engine::Destroy(Object* object) {
  RUMMY_MAIN_THREAD_ONLY("Engine::Destroy");
  if (!object || !object->IsAlive()) return;
  // Only with no frame and no hook in progress can the object go at once, since no caller up the
  // stack is then working on it.
  if (!mInFrame && mHookDepth == 0) {
    DestroyNow(object);
    return;
  }
  // Until it goes, what is to be destroyed gets no start and no updates.
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    ForEachInTree(go, [this](GameObject* n) {
      for (size_t i = 0; i < n->mComponents.Extent(); ++i)
        if (Component* c = n->mComponents.Slot(i)) {
          c->mDestroyRequested = true;
          SyncUpdating(c);
        }
    });
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->mDestroyRequested = true;
    SyncUpdating(c);
  }
  mPendingDestroy.emplace_back(object);
}

void Engine::Destroy(Object* object, double delaySeconds) {
  RUMMY_MAIN_THREAD_ONLY("Engine::Destroy");
  if (!object || !object->IsAlive()) return;
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  // The time is game time, so a time scale of 0 holds the destroy back. The counter settles the
  // order among equal times.
  mTimedDestroy.push_back(TimedDestroy{Handle<Object>(object), mTime.time + delaySeconds, mNextTimedDestroy++});
  std::push_heap(mTimedDestroy.begin(), mTimedDestroy.end());
}

// Skips the queue even inside a hook, so the caller must not touch the object afterwards.
void Engine::DestroyImmediate(Object* object) {
  RUMMY_MAIN_THREAD_ONLY("Engine::DestroyImmediate");
  if (object && object->IsAlive()) DestroyNow(object);
}

void Engine::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object))
    DestroyObjectTree(go);
  else if (auto* c = dynamic_cast<Component*>(object))
    DestroyComponent(c, true);
}

// `detach` drops the component from its object's list. DestroyObjectTree passes false, because it
// is walking that list and the components go with their object.
void Engine::DestroyComponent(Component* c, bool detach) {
  if (c->mDestroying) return;
  // Set before any hook, so a hook that destroys the same component again returns at the check
  // above.
  c->mDestroying = true;
  SyncUpdating(c);
  if (c->mEnableDelivered) {
    c->mEnableDelivered = false;
    CallHook(c, "OnDisable", [c] { c->OnDisable(); });
  }
  mTasks->StopAllOf(c);
  if (c->mCreated) CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
  // Done before MarkDestroyed, because cancelling finds the entries by resolving their owner
  // handles.
  CancelInvokes(c, nullptr);
  UnregisterLive(c);
  c->MarkDestroyed();
  SceneChanges::NoteTree();
  // From here on ComponentCast asks dynamic_cast, as the object may soon be only partly its class.
  c->mClassId = 0;
  if (detach) c->mGameObject->mComponents.Drop(c);
}

void Engine::DestroyObjectTree(GameObject* object) {
  if (object->mDestroying) return;
  // The whole tree is held by handles: a hook below may destroy or move parts of it at once.
  const std::shared_ptr<LifeToken> token = object->Life();
  std::vector<Handle<GameObject>> nodes;
  ForEachInTree(object, [&](GameObject* n) { nodes.emplace_back(n); });
  // Marks the whole tree first, so a hook that destroys any node in it returns at once and does
  // not start a second teardown.
  for (auto& h : nodes) h->mDestroying = true;
  // Disable everything first, then destroy: no component sees a half-destroyed sibling enabled.
  for (auto& h : nodes) {
    GameObject* n = h.Get();
    if (!n) continue;
    OwnedList<Component>::Walk walk(n->mComponents, n);
    for (size_t i = 0; i < n->mComponents.Extent(); ++i) {
      Component* c = n->mComponents.Slot(i);
      if (!c || !c->IsAlive()) continue;
      if (c->mEnableDelivered) {
        // Clearing the flag here also keeps DestroyComponent from sending OnDisable a second time.
        SetEnableDelivered(c, false);
        CallHook(c, "OnDisable", [c] { c->OnDisable(); });
      }
      mTasks->StopAllOf(c);
    }
  }
  for (auto& h : nodes) {
    GameObject* n = h.Get();
    if (!n) continue;
    OwnedList<Component>::Walk walk(n->mComponents, n);
    for (size_t i = 0; i < n->mComponents.Extent(); ++i)
      if (Component* c = n->mComponents.Slot(i); c && c->IsAlive()) DestroyComponent(c, false);
  }
  for (auto& h : nodes) {
    GameObject* n = h.Get();
    if (!n) continue;
    n->mActiveInHierarchy = false;
    n->MarkDestroyed();
    SceneChanges::NoteTree();
  }
  if (!token->exists) return;  // freed with a tree that a hook destroyed
  // The parent is read only now, since a hook may have moved the object since the start.
  if (GameObject* parent = object->mParent)
    parent->mChildren.Drop(object);
  else
    mRoots.Drop(object);
}

void Engine::FlushDestroyed() {
  // Timed destroys that are due, earliest first (in the order asked for among equal times).
  while (!mTimedDestroy.empty() && mTimedDestroy.front().at <= mTime.time) {
    std::pop_heap(mTimedDestroy.begin(), mTimedDestroy.end());
    // An object already destroyed some other way leaves an empty handle and is skipped.
    if (mTimedDestroy.back().object) mPendingDestroy.push_back(std::move(mTimedDestroy.back().object));
    mTimedDestroy.pop_back();
  }
  // Destruction hooks may destroy further objects; those go in the same frame.
  for (int round = 0; round < 16 && !mPendingDestroy.empty(); ++round) {
    mDestroying.swap(mPendingDestroy);
    for (auto& h : mDestroying)
      if (Object* o = h.Get()) DestroyNow(o);
    mDestroying.clear();
  }
}

// ---- by-name calls ----

bool Engine::SendMessage(std::string_view objectName, const std::string& operation, const std::string& argument) {
  RUMMY_MAIN_THREAD_ONLY("Engine::SendMessage");
  GameObject* target = FindObject(objectName);
  if (!target) {
    Log::Warning("SendMessage: no active object named '" + std::string(objectName) + "' for " + operation);
    return false;
  }
  bool handled = false;
  // A receiver's operation may destroy the target at once (DestroyImmediate): stop there.
  const std::shared_ptr<LifeToken> token = target->Life();
  OwnedList<Component>::Walk walk(target->mComponents, target);
  for (size_t i = 0; token->alive && i < target->mComponents.Extent(); ++i) {
    Component* c = target->mComponents.Slot(i);
    // Every component on the object that has the operation receives the message, not just the
    // first.
    if (c && c->IsAlive() && c->HasOperation(operation)) {
      c->CallOperation(operation, argument);
      handled = true;
    }
  }
  if (!handled) Log::Warning("SendMessage " + operation + " has no receiver on '" + std::string(objectName) + "'");
  return handled;
}

// ---- delayed calls ----

void Engine::AddInvoke(Component* owner, const std::string& name, double delay, double repeat) {
  // The name is checked when the call is asked for, so an operation has to be registered before it
  // is scheduled.
  if (!owner->HasOperation(name)) {
    Log::Error("Trying to Invoke method: " + owner->TypeName() + "." + name + " couldn't be called.");
    return;
  }
  // A negative delay counts as 0. A zero delay asked for in OnUpdate runs later in the same frame,
  // as RunInvokes follows the updates.
  mInvokes.push_back(Invocation{Handle<Component>(owner), name, mTime.time + std::max(0.0, delay), repeat, mNextInvoke++});
  std::push_heap(mInvokes.begin(), mInvokes.end());
  ++owner->mInvokes;
}

void Engine::CancelInvokes(const Component* owner, const std::string* name) {
  if (owner->mInvokes == 0) return;
  auto cancel = [&](std::vector<Invocation>& list, bool inHeap) {
    for (auto& inv : list)
      if (inv.owner.Get() == owner && (!name || inv.name == *name)) {
        inv.owner->mInvokes--;
        // Cancelling only empties the handle, because erasing from the middle would break the
        // heap, or the list that RunInvokes is walking.
        inv.owner.Reset();
        if (inHeap) ++mCancelledInvokes;
      }
  };
  cancel(mInvokes, true);
  cancel(mDueInvokes, false);
  // Many cancelled calls waiting for their time are taken out at once.
  if (mCancelledInvokes > 64 && mCancelledInvokes * 2 > mInvokes.size()) {
    std::erase_if(mInvokes, [](const Invocation& inv) { return !inv.owner; });
    std::make_heap(mInvokes.begin(), mInvokes.end());
    mCancelledInvokes = 0;
  }
}

bool Engine::HasInvoke(const Component* owner, const std::string* name) const {
  if (owner->mInvokes == 0) return false;
  // Both lists count, so a repeating call still shows as pending while its own operation runs.
  for (const auto* list : {&mInvokes, &mDueInvokes})
    for (const auto& inv : *list)
      if (inv.owner.Get() == owner && (!name || inv.name == *name)) return true;
  return false;
}

void Engine::RunInvokes() {
  // The due calls leave the heap; calls asked for while they run wait for the next frame.
  while (!mInvokes.empty() && mInvokes.front().due <= mTime.time) {
    std::pop_heap(mInvokes.begin(), mInvokes.end());
    if (mInvokes.back().owner)
      mDueInvokes.push_back(std::move(mInvokes.back()));
    else if (mCancelledInvokes > 0)
      --mCancelledInvokes;
    mInvokes.pop_back();
  }
  if (mDueInvokes.empty()) return;
  // Calls due in the same frame run in the order they were asked for, not by due time.
  std::sort(mDueInvokes.begin(), mDueInvokes.end(),
            [](const Invocation& a, const Invocation& b) { return a.order < b.order; });
  for (size_t i = 0; i < mDueInvokes.size(); ++i) {
    Invocation& inv = mDueInvokes[i];
    Component* owner = inv.owner.Get();
    if (!owner) continue;  // cancelled by a call before it
    if (inv.repeat > 0) {
      // The next time counts from the last due time, not from now, so the rhythm does not drift. A
      // call due at 1.0 and repeating every 0.5 that runs at 1.8 is next due at 1.5, so it catches
      // up by one call per frame.
      inv.due += inv.repeat;
    } else {
      // A single call is released before it runs, so IsInvoking no longer reports it and the
      // operation can schedule itself again.
      inv.owner.Reset();
      --owner->mInvokes;
    }
    owner->CallOperation(inv.name);
  }
  // Repeating calls go back, at their next time.
  for (Invocation& inv : mDueInvokes)
    if (inv.owner) {
      mInvokes.push_back(std::move(inv));
      std::push_heap(mInvokes.begin(), mInvokes.end());
    }
  mDueInvokes.clear();
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  int index = int(mScenes.size());
  // Registering a name again replaces the builder but keeps the scene's index.
  if (auto it = mScenes.find(name); it != mScenes.end()) index = it->second.first;
  mScenes[name] = {index, std::move(builder)};
}

bool Engine::HasScene(const std::string& name) const { return mScenes.count(name) > 0; }

std::shared_ptr<AsyncOperation> Engine::LoadScene(const std::string& name) {
  RUMMY_MAIN_THREAD_ONLY("Engine::LoadScene");
  auto op = std::make_shared<AsyncOperation>();
  mPendingLoads.push_back(PendingLoad{name, op});
  // Like a destruction: never under a hook that is running.
  if (!mInFrame && mHookDepth == 0) PerformSceneLoad();
  return op;
}

void Engine::PerformSceneLoad() {
  if (mPendingLoads.empty()) return;
  // Loads asked for while these run (by a scene builder, say) come at the end of the next frame.
  std::vector<PendingLoad> loads;
  loads.swap(mPendingLoads);
  for (PendingLoad& load : loads) {
    auto it = mScenes.find(load.name);
    if (it == mScenes.end()) {
      Log::Error("Scene '" + load.name + "' couldn't be loaded because it has not been registered");
      // Completed even though nothing was loaded, so code waiting on it does not wait forever.
      load.op->Complete();
      continue;
    }
    // What is not kept across loads goes, with its hooks.
    // Held by handles: a destruction hook may destroy another root at once.
    std::vector<Handle<GameObject>> doomed;
    for (size_t i = 0; i < mRoots.Extent(); ++i)
      if (GameObject* root = mRoots.Slot(i); root && root->IsAlive() && !root->mKeepAcrossLoads) doomed.emplace_back(root);
    for (auto& h : doomed)
      if (GameObject* root = h.Get()) DestroyObjectTree(root);
    doomed.clear();
    // Clears what the hooks above queued, so the builder starts without those objects.
    FlushDestroyed();
    mActiveScene = Scene{load.name, it->second.first, true, true};
    mTime.sceneLoadTime = mTime.time;
    // A copy, so a builder that registers its own scene again does not replace the function being
    // run.
    SceneBuilder builder = it->second.second;
    CallHook(nullptr, "scene builder", [&] { builder(mActiveScene); });
    load.op->Complete();
    sceneLoaded.Raise(mActiveScene, LoadSceneMode::Single);
  }
}

// ---- application notices ----

void Engine::NotifyPause(bool paused) {
  RUMMY_MAIN_THREAD_ONLY("Engine::NotifyPause");
  mPaused = paused;
  // The time spent in the background is not a frame: the next frame starts from now.
  if (!paused) mTime.lastClock = mClock->Now();
  ForEachLive([this, paused](Component* c) {
    // Components whose OnCreate has not run yet hear no notices, here and in the ones below.
    if (c->mCreated) CallHook(c, "OnPause", [&] { c->OnPause(paused); });
  });
  applicationPaused.Raise(paused);
}

void Engine::NotifyFocus(bool focused) {
  RUMMY_MAIN_THREAD_ONLY("Engine::NotifyFocus");
  ForEachLive([this, focused](Component* c) {
    if (c->mCreated) CallHook(c, "OnFocus", [&] { c->OnFocus(focused); });
  });
}

void Engine::NotifyLowMemory() {
  RUMMY_MAIN_THREAD_ONLY("Engine::NotifyLowMemory");
  ForEachLive([this](Component* c) {
    if (c->mCreated) CallHook(c, "OnLowMemory", [c] { c->OnLowMemory(); });
  });
  lowMemory.Raise();
}

void Engine::NotifyQuit() {
  RUMMY_MAIN_THREAD_ONLY("Engine::NotifyQuit");
  // Later calls do nothing, so the quit hooks run at most once per engine.
  if (mQuitNotified) return;
  mQuitNotified = true;
  ForEachLive([this](Component* c) {
    if (c->mCreated) CallHook(c, "OnQuit", [c] { c->OnQuit(); });
  });
  quitting.Raise();
  // Saved last, so that settings changed by the quit hooks and listeners are included.
  mSettings->Save();
}

}  // namespace engine
