/*
 * Drives an engine frame by frame with a manual clock and checks when component hooks, delayed
 * calls, scene loads and frame hooks run. Recorder components write each hook they receive to a
 * journal, which the tests compare as a whole, so a missing, extra or misplaced call shows up. The
 * journal belongs to the running test and is reached through a global pointer that the fixture
 * sets and clears. Creation, enabling and disabling happen within the call that causes them, while
 * starting and updating wait for a step of the engine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Null when no test is running; hooks that arrive then are not written down.
std::vector<std::string>* gJournal = nullptr;

// Writes every hook it receives to the journal as "<name>.<hook>".
class Recorder : public Component {
public:
  explicit Recorder(std::string tag = "r") : mTag(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    // Called after the note, so whatever the callback causes appears behind "update" in the
    // journal. It is empty in most tests, and calling an empty std::function would throw.
    if (onUpdate) onUpdate(*this);
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  std::function<void(Recorder&)> onUpdate;

private:
  void Note(const char* hook) {
    if (gJournal) gJournal->push_back(mTag + "." + hook);
  }
  std::string mTag;
};

class Thrower : public Component {
public:
  void OnUpdate() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public testsupport::EngineFixture {
protected:
  LifecycleTest() { gJournal = &journal; }
  // The journal is destroyed before the base class is taken down. With the pointer cleared first,
  // a hook that runs during that teardown does not write to a vector that is gone.
  ~LifecycleTest() override { gJournal = nullptr; }
  std::vector<std::string> journal;
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAcrossFrames) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  // Both hooks have run by the time AddComponent returns, before any frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));
  Step();
  Step();
  // Switched off before being destroyed, so the third step brings no update, and the component is
  // disabled only once.
  go->SetActive(false);
  E().Destroy(go);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.late", "a.update",
                                               "a.late", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsCreationHookOnlyWhenFirstActivated) {
  GameObject* parent = GameObject::Create("parent");
  // The parent is switched off first, so the child starts life inactive in the hierarchy although
  // its own flag is on. That is why adding the recorder runs no hook.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent);
  child->AddComponent<Recorder>("c");
  Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable"}));
  // Off and on again before a frame has run. The enable hook runs a second time, but the start is
  // still outstanding and comes only once.
  parent->SetActive(false);
  parent->SetActive(true);
  Step();
  // Created once; enabled each time it comes back; started once before its first update.
  EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.enable", "c.start", "c.update",
                                               "c.late"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* go = GameObject::Create("a");
  auto* first = go->AddComponent<Recorder>("a");
  bool added = false;
  first->onUpdate = [&](Recorder& self) {
    // The update runs again in the second step, and without the flag another component would be
    // added there.
    if (added) return;
    added = true;
    self.gameObject()->AddComponent<Recorder>("b");
  };
  Step();
  // The new component is created and enabled in the middle of the update, yet gets no start,
  // update or late update in this frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "b.create", "b.enable",
                                               "a.late"}));
  journal.clear();
  Step();
  // Outstanding starts run before the updates of the frame, so "b.start" comes even before the
  // update of the older component.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.start", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButObjectStaysActive) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // Disabled before its first frame: the start is put off until the component is enabled again,
  // not skipped.
  r->SetEnabled(false);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.disable"}));
  r->SetEnabled(true);
  Step();
  EXPECT_EQ(journal.back(), "a.late");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "a.start"), journal.end());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesTestAbsent) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  engine::Handle<GameObject> hObject(go);
  engine::Handle<Recorder> hComponent(r);
  Step();
  r->onUpdate = [&](Recorder& self) {
    // Only asks for the destruction; the object goes when the frame is over, so the handle still
    // finds it in the line below.
    E().Destroy(self.gameObject());
    // Still there for the rest of this frame.
    EXPECT_TRUE(hObject);
  };
  Step();
  EXPECT_FALSE(hObject);
  EXPECT_FALSE(hComponent);
  // Handles notice by themselves that their target is gone and give null, so nobody has to clear
  // them.
  EXPECT_EQ(hComponent.Get(), nullptr);
  EXPECT_EQ(journal.back(), "a.destroy");
  EXPECT_EQ(E().FindObject("a"), nullptr);
  EXPECT_EQ(engine::ToText(hObject.Get()), "null");
}

TEST_F(LifecycleTest, DestroyImmediateAndChildrenGoWithParent) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  engine::Handle<GameObject> hChild(child);
  E().DestroyImmediate(parent);
  // Holds without a step in between, unlike with Destroy. The child's component is disabled before
  // it is destroyed, as the journal shows.
  EXPECT_FALSE(hChild);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.create", "c.enable", "c.disable", "c.destroy"}));
}

// A component that removes its own object while being created (a second copy of a one-instance
// component) must not pull the object away from under the call that is adding it.
TEST_F(LifecycleTest, ObjectDestroyedFromItsCreationHookGoesAtTheEndOfTheNextFrame) {
  struct SelfRemover : Component {
    void OnCreate() override { engine::Engine::Current().Destroy(gameObject()); }
  };
  GameObject* go = GameObject::Create("dup");
  engine::Handle<GameObject> handle(go);
  // The creation hook asks for the destruction while AddComponent is still at work. The object has
  // to stay usable until the next frame ends, so even another component can be added below.
  auto* c = go->AddComponent<SelfRemover>();
  go->AddComponent<Recorder>("after");
  EXPECT_TRUE(handle);
  EXPECT_EQ(c->gameObject(), go);
  Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal.back(), "after.destroy");
}

TEST_F(LifecycleTest, ErrorInOneComponentDoesNotStopOthers) {
  GameObject* go = GameObject::Create("a");
  // Added first, so its update throws before the recorder's turn comes.
  go->AddComponent<Thrower>();
  go->AddComponent<Recorder>("after");
  Step();
  Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.update"), 2);
  // Two steps, two messages: a component that throws is neither removed nor disabled, and is
  // called again in the next frame.
  EXPECT_EQ(mLogs.Count("boom"), 2u);
  EXPECT_TRUE(mLogs.Contains("OnUpdate: boom", engine::LogKind::Exception));
}

TEST_F(LifecycleTest, FindByNameAndPathAndComponentLookups) {
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root);
  GameObject* b = GameObject::Create("B", a);
  auto* rec = b->AddComponent<Recorder>("b");
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::FindByPath("Root/A/B"), b);
  // The path is relative and does not contain the name of the object the search starts from.
  EXPECT_EQ(root->FindChild("A/B"), b);
  EXPECT_EQ(root->FindChild("A/X"), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), rec);
  // The search begins at the object itself, so its own component is found first.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), rec);
  EXPECT_EQ(b->Path(), "Root/A/B");
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr);               // only active objects by name
  EXPECT_EQ(GameObject::FindByPath("Root/A/B"), b);        // paths see inactive ones
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rec);
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* go = GameObject::Create("go");
  go->AddComponent<Recorder>("g");
  // Moving under an inactive parent has the same effect as being switched off, and moving out
  // again below enables the component without a frame.
  go->SetParent(hidden);
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_EQ(journal.back(), "g.disable");
  go->SetParent(nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(journal.back(), "g.enable");
}

// Offers two operations by name, one that takes the message text and one without a parameter. They
// are registered in the creation hook, so they are there once AddComponent on an active object
// returns.
class Receiver : public Component {
public:
  void OnCreate() override {
    RegisterOperation("onMessage", [this](const std::string& text) { received.push_back(text); });
    RegisterOperation("ping", [this] { ++*pings; });
  }
  std::vector<std::string> received;
  // Kept outside the component so that it can be read after the component is gone.
  std::shared_ptr<int> pings = std::make_shared<int>(0);
};

TEST_F(LifecycleTest, MessagesByNameReachRegisteredOperationsOnly) {
  GameObject* go = GameObject::Create("Bridge");
  auto* r = go->AddComponent<Receiver>();
  EXPECT_TRUE(E().SendMessage("Bridge", "onMessage", "{\"type\":\"x\"}"));
  // An operation without a parameter can be reached by message as well.
  EXPECT_TRUE(E().SendMessage("Bridge", "ping", ""));
  // Only registered names can be called. An unknown operation and an unknown object both give
  // false and a warning.
  EXPECT_FALSE(E().SendMessage("Bridge", "deleteEverything", "x"));
  EXPECT_FALSE(E().SendMessage("Nobody", "onMessage", "x"));
  EXPECT_EQ(r->received, std::vector<std::string>{"{\"type\":\"x\"}"});
  EXPECT_EQ(*r->pings, 1);
  EXPECT_TRUE(mLogs.Contains("deleteEverything", engine::LogKind::Warning));
  EXPECT_TRUE(mLogs.Contains("Nobody", engine::LogKind::Warning));
}

TEST_F(LifecycleTest, DelayedCallsByNameSurviveDeactivationButNotDestruction) {
  GameObject* go = GameObject::Create("go");
  auto* r = go->AddComponent<Receiver>();
  // A second owner of the counter, since the component is destroyed before the last check.
  std::shared_ptr<int> pings = r->pings;
  r->Invoke("ping", 1.0);
  r->InvokeRepeating("ping", 2.0, 1.0);
  // An unknown name is reported at once, not when the call would be due.
  r->Invoke("missing", 0.5);
  EXPECT_TRUE(mLogs.Contains("Trying to Invoke method: Receiver.missing couldn't be called."));
  go->SetActive(false);
  // The extra microsecond carries the clock just past the due time of 1 s. Switching the object
  // off does not hold back its delayed calls.
  RunFor(1.0 + 1e-6);
  EXPECT_EQ(*pings, 1);
  RunFor(2.0);
  EXPECT_EQ(*pings, 3);  // repeating at 2 s and 3 s
  r->CancelInvoke("ping");
  EXPECT_FALSE(r->IsInvoking("ping"));
  // Due a tenth of a second later, but its object is destroyed first, so the counter stays at 3.
  r->Invoke("ping", 0.1);
  E().Destroy(go);
  RunFor(1.0);
  EXPECT_EQ(*pings, 3);
}

TEST_F(LifecycleTest, DueDelayedCallsRunInTheOrderAskedForOncePerFrame) {
  std::vector<std::string> calls;
  auto named = [&calls](const char* name) {
    auto* c = GameObject::Create(name)->AddComponent<Receiver>();
    // Registered from outside the component. The name is kept as a pointer, which works because
    // the callers pass string literals.
    c->RegisterOperation("log", [&calls, name] { calls.push_back(name); });
    return c;
  };
  Receiver* late = named("asked first, due at 0.25 s");
  Receiver* early = named("asked second, due at 0.2 s");
  Receiver* repeating = named("repeating every 0.01 s");
  Receiver* cancelled = named("cancelled");
  // Asked for first but due last. The step of 0.25 s makes both calls due in one frame, so the
  // result tells the order of asking from that of the due times.
  late->Invoke("log", 0.25);
  early->Invoke("log", 0.2);
  repeating->InvokeRepeating("log", 0.01, 0.01);
  // Many calls cancelled while they wait: the others keep their times.
  std::vector<Receiver*> many;
  for (int i = 0; i < 200; ++i) {
    many.push_back(GameObject::Create("many")->AddComponent<Receiver>());
    many.back()->InvokeRepeating("ping", 0.1, 0.1);
  }
  cancelled->Invoke("log", 0.1);
  // Without a name this cancels every delayed call of that component.
  for (Receiver* r : many) r->CancelInvoke();
  cancelled->CancelInvoke("log");
  Step(0.25);
  // Both due calls in the order asked for; the repeating one once in the frame, though 25 of its
  // periods went by.
  EXPECT_EQ(calls, (std::vector<std::string>{"asked first, due at 0.25 s", "asked second, due at 0.2 s",
                                             "repeating every 0.01 s"}));
  // Only the repeating call is left, so this frame adds one entry to the three above.
  Step(0.05);
  EXPECT_EQ(calls.size(), 4u);  // the repeating call's next time, 0.02 s, has long passed
  for (Receiver* r : many) EXPECT_EQ(*r->pings, 0);
  EXPECT_FALSE(cancelled->IsInvoking());
  EXPECT_TRUE(repeating->IsInvoking("log"));
  repeating->CancelInvoke("log");
  RunFor(1.0);
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(LifecycleTest, ScenesReplaceWhatIsNotKept) {
  E().RegisterScene("first", [](const engine::Scene&) { GameObject::Create("FirstThing"); });
  E().RegisterScene("second", [](const engine::Scene&) { GameObject::Create("SecondThing"); });
  std::vector<std::string> loaded;
  struct Listener {
    std::vector<std::string>* out;
    void OnLoaded(const engine::Scene& s, engine::LoadSceneMode) { out->push_back(s.name); }
  } listener{&loaded};
  engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler handler(&listener, &Listener::OnLoaded);
  // Added twice on purpose, so each load is noted twice until one of the two is removed.
  E().sceneLoaded.Add(handler);
  E().sceneLoaded.Add(handler);

  GameObject* kept = GameObject::Create("Kept");
  kept->AddComponent<Recorder>("kept");
  // Only objects marked this way outlast a scene load; "SecondThing" is not and is gone after the
  // next one.
  kept->DontDestroyOnLoad();
  E().LoadScene("first");
  EXPECT_NE(E().FindObject("FirstThing"), nullptr);
  auto op = E().LoadScene("second");
  // Outside a frame a load happens at once.
  EXPECT_TRUE(op->isDone());
  // Takes away one of the two equal handlers. The loads are therefore noted 2 + 2 + 1 times, five
  // entries in all.
  E().sceneLoaded.Remove(handler);
  Step();
  E().LoadScene("first");
  EXPECT_EQ(E().FindObject("SecondThing"), nullptr);
  EXPECT_NE(E().FindObject("Kept"), nullptr);
  EXPECT_EQ(E().ActiveScene().name, "first");
  EXPECT_EQ(loaded, (std::vector<std::string>{"first", "first", "second", "second", "first"}));
  E().LoadScene("nowhere");
  EXPECT_TRUE(mLogs.Contains("Scene 'nowhere' couldn't be loaded"));
}

TEST_F(LifecycleTest, SceneLoadRequestedInsideFrameHappensAtItsEnd) {
  E().RegisterScene("next", [](const engine::Scene&) { GameObject::Create("NextThing"); });
  GameObject* go = GameObject::Create("go");
  auto* r = go->AddComponent<Recorder>("go");
  std::shared_ptr<engine::AsyncOperation> op;
  r->onUpdate = [&](Recorder&) {
    if (!op) op = E().LoadScene("next");
    // Within a frame the load is only queued, so the operation cannot be finished while the update
    // that asked for it still runs.
    EXPECT_FALSE(op->isDone());
  };
  Step();
  ASSERT_TRUE(op);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(E().FindObject("NextThing"), nullptr);
  // The objects of the old scene go through their destroy hook when the load takes place.
  EXPECT_EQ(journal.back(), "go.destroy");
}

TEST_F(LifecycleTest, FrameHooksMayRemoveThemselvesAndAddOthers) {
  std::vector<std::string> calls;
  // Declared ahead of the hook, which needs its own number to remove itself and gets it only after
  // AddFrameHook has returned.
  uint64_t self = 0;
  self = E().AddFrameHook([&, text = std::string("first")] {
    E().RemoveFrameHook(self);
    // The text lives inside the hook itself. If the engine destroyed the hook as soon as it was
    // removed, this line would read a string that is gone.
    calls.push_back(text);  // still alive after removing itself
    // A hook added while the hooks run has its first turn in the next frame, so the first step
    // notes only "first".
    E().AddFrameHook([&] { calls.push_back("added"); });
  });
  // Its error is logged and does not keep the engine from running the hooks again in the next
  // frame.
  E().AddFrameHook([&] { throw std::runtime_error("hook failed"); });
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(mLogs.Contains("hook failed"));
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(LifecycleTest, ApplicationNoticesReachComponentsAndEvents) {
  struct Notes : Component {
    std::vector<std::string> seen;
    void OnPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnLowMemory() override { seen.push_back("low"); }
    void OnQuit() override { seen.push_back("quit"); }
  };
  auto* n = GameObject::Create("n")->AddComponent<Notes>();
  E().NotifyPause(true);
  // A minute passes between pause and resume.
  Clock().Advance(60.0);
  E().NotifyPause(false);
  Step(0.1);
  // The background period is not counted as a frame.
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.1f);
  E().NotifyLowMemory();
  E().NotifyQuit();
  // Quitting is announced to components only once, however often it is reported.
  E().NotifyQuit();
  EXPECT_EQ(n->seen, (std::vector<std::string>{"pause", "resume", "low", "quit"}));
}

TEST_F(LifecycleTest, TimeAdvancesWithManualClock) {
  // A maximum of 0 leaves the steps uncapped, so 0.5 and 0.25 are counted in full.
  engine::Time::setMaximumDeltaTime(0);
  Step(0.5);
  Step(0.25);
  EXPECT_DOUBLE_EQ(engine::Time::time(), 0.75);
  EXPECT_EQ(engine::Time::frameCount(), 2);
  engine::Time::setTimeScale(0.5f);
  // At half speed this second adds 0.5 to the scaled time, 0.75 + 0.5 = 1.25, and a full 1 to the
  // unscaled one.
  Step(1.0);
  EXPECT_DOUBLE_EQ(engine::Time::time(), 1.25);
  EXPECT_DOUBLE_EQ(engine::Time::unscaledTime(), 1.75);
  engine::Time::setMaximumDeltaTime(0.2f);
  Step(5.0);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.2f);
  // The real time ignores both scale and maximum: 0.5 + 0.25 + 1 + 5 = 6.75.
  EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 6.75);
}

}  // namespace

namespace {

// Update hooks declared in every way a component class may declare them.
class PrivateHooks : public Component {
public:
  std::vector<std::string>* out = nullptr;

private:
  void OnUpdate() override { out->push_back("private.update"); }
  void OnLateUpdate() override { out->push_back("private.late"); }
};
// Declares no hook itself; those of the base class must be found for it too.
class Inherited : public PrivateHooks {};
class LateOnly : public Component {
public:
  std::vector<std::string>* out = nullptr;

protected:
  void OnLateUpdate() override { out->push_back("late-only.late"); }
};

TEST_F(LifecycleTest, EveryDeclaredUpdateHookRunsWhateverItsAccess) {
  GameObject* go = GameObject::Create("go");
  go->AddComponent<PrivateHooks>()->out = &journal;
  go->AddComponent<Inherited>()->out = &journal;
  go->AddComponent<LateOnly>()->out = &journal;
  Step();
  // Every update of the frame comes before the first late update, and within each group the order
  // is that of adding.
  EXPECT_EQ(journal, (std::vector<std::string>{"private.update", "private.update", "private.late", "private.late",
                                               "late-only.late"}));
}

// A component that pauses (disabled, or its object switched off) comes back at its place: updates
// follow the order in which components were added.
TEST_F(LifecycleTest, UpdatesKeepTheOrderOfAddingAcrossPauses) {
  GameObject* a = GameObject::Create("a");
  auto* ra = a->AddComponent<Recorder>("a");
  GameObject::Create("b")->AddComponent<Recorder>("b");
  GameObject* c = GameObject::Create("c");
  c->AddComponent<Recorder>("c");
  Step();
  // One component is disabled itself, the other loses its object: the two ways of pausing are
  // checked together.
  ra->SetEnabled(false);
  c->SetActive(false);
  Step();
  ra->SetEnabled(true);
  c->SetActive(true);
  Step();
  // Drops the frames with the pauses, so that only a frame with all three back is compared.
  journal.clear();
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late"}));
}

}  // namespace

namespace {

// Positions among siblings count only the children still there, also while a gap left by a
// destroyed one has not been closed yet.
TEST_F(LifecycleTest, SiblingPositionsSkipDestroyedChildren) {
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> kids;
  for (const char* name : {"a", "b", "c", "d", "e"}) kids.push_back(GameObject::Create(name, parent));
  // From here on the second pointer in the list leads to a destroyed object and must not be used.
  // The others keep their creation order, whatever happens to the sibling order.
  E().DestroyImmediate(kids[1]);
  auto names = [parent] {
    std::string out;
    for (size_t i = 0; i < parent->ChildCount(); ++i) out += parent->GetChild(i)->GetName();
    return out;
  };
  EXPECT_EQ(names(), "acde");
  // With "b" gone, "d" comes third among a, c, d and e.
  EXPECT_EQ(kids[3]->GetSiblingIndex(), 2);
  // Moves "e" from the end to position 1, and those behind it make room.
  kids[4]->SetSiblingIndex(1);
  EXPECT_EQ(names(), "aecd");
  // A position beyond the end means the last place.
  kids[0]->SetSiblingIndex(99);
  EXPECT_EQ(names(), "ecda");
  EXPECT_EQ(kids[0]->GetSiblingIndex(), 3);
  // Four children are left, at positions 0 to 3, and asking beyond them gives null.
  EXPECT_EQ(parent->GetChild(4), nullptr);
  // Turns "c" into a root object. The others close up, and it can no longer be found below its
  // former parent.
  kids[2]->SetParent(nullptr);
  EXPECT_EQ(names(), "eda");
  EXPECT_EQ(parent->FindChild("c"), nullptr);
}

}  // namespace
