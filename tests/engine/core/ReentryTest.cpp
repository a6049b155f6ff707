// Hooks that change what the engine is walking at that moment: the tree, a node's components, the
// task list, the current scene; and errors of any type thrown where the engine calls out.
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Counts its hooks and runs an optional action from its enable or disable hook.
class Probe : public Component {
public:
  void OnEnable() override {
    ++enables;
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    ++disables;
    if (onDisable) onDisable(*this);
  }
  void OnUpdate() override { ++updates; }
  int enables = 0, disables = 0, updates = 0;
  std::function<void(Probe&)> onEnable, onDisable;
};

class ReentryTest : public testsupport::EngineFixture {};

// A pooled child moves itself to the pool's root from its own hook while its parent is being
// switched on or off; the siblings after it still get theirs.
TEST_F(ReentryTest, ChildLeavingItsParentFromItsHookDoesNotHideTheNextSibling) {
  struct Case {
    const char* name;
    bool moveOnEnable;
  };
  for (const Case& c : {Case{"moved away while enabling", true}, Case{"moved away while disabling", false}}) {
    SCOPED_TRACE(c.name);
    GameObject* pool = GameObject::Create("pool");
    GameObject* parent = GameObject::Create("parent");
    std::vector<Probe*> probes;
    for (const char* name : {"first", "second", "third"})
      probes.push_back(GameObject::Create(name, parent)->AddComponent<Probe>());
    Step();
    auto leave = [pool](Probe& p) { p.gameObject()->SetParent(pool); };
    if (c.moveOnEnable) {
      parent->SetActive(false);
      probes[0]->onEnable = leave;
      parent->SetActive(true);
      EXPECT_EQ(probes[1]->enables, 2);
      EXPECT_EQ(probes[2]->enables, 2);
    } else {
      probes[0]->onDisable = leave;
      parent->SetActive(false);
      EXPECT_EQ(probes[1]->disables, 1);
      EXPECT_EQ(probes[2]->disables, 1);
      const int before = probes[1]->updates;
      Step();
      EXPECT_EQ(probes[1]->updates, before);
    }
    EXPECT_EQ(probes[0]->gameObject()->GetParent(), pool);
    for (Probe* p : probes) p->onEnable = p->onDisable = nullptr;
    E().DestroyImmediate(parent);
    E().DestroyImmediate(pool);
  }
}

// The same walk over one object's components: the second destroys the first at once from its
// disable hook; the third is still disabled and stops updating.
TEST_F(ReentryTest, ComponentRemovedDuringItsObjectsWalkDoesNotHideTheNextOne) {
  GameObject* go = GameObject::Create("go");
  auto* first = go->AddComponent<Probe>();
  auto* second = go->AddComponent<Probe>();
  auto* third = go->AddComponent<Probe>();
  engine::Handle<Probe> firstHandle(first);
  Step();
  second->onDisable = [&](Probe&) { E().DestroyImmediate(first); };
  go->SetActive(false);
  second->onDisable = nullptr;
  EXPECT_FALSE(firstHandle);
  EXPECT_EQ(third->disables, 1);
  const int updates = third->updates;
  Step();
  EXPECT_EQ(third->updates, updates);
  go->SetActive(true);
  EXPECT_EQ(go->GetComponents<Probe>(), (std::vector<Probe*>{second, third}));
  EXPECT_EQ(third->enables, 2);
}

// A wait condition that stops every task (a scene teardown reached from inside it) while the
// frame is walking the task list.
TEST_F(ReentryTest, StoppingEveryTaskFromAWaitConditionIsSafe) {
  auto* host = GameObject::Create("host")->AddComponent<Probe>();
  int resumed = 0;
  auto loop = [](int& n) -> engine::Task {
    while (true) {
      co_await engine::NextFrame();
      ++n;
    }
  };
  auto stopper = [](engine::Engine& e) -> engine::Task {
    co_await engine::WaitUntil([&e] {
      e.Tasks().StopAll();
      return false;
    });
  };
  (void)host->StartTask(loop(resumed));
  (void)host->StartTask(stopper(E()));
  for (int i = 0; i < 3; ++i) (void)host->StartTask(loop(resumed));
  Step();
  EXPECT_EQ(resumed, 1);  // the one before the condition; the rest were stopped
  Step();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(E().Tasks().Count(), 0u);
}

// Errors that are not standard exceptions go no further than the handler or condition that threw
// them, and the frame still ends.
TEST_F(ReentryTest, ForeignErrorsStayInsideTheFrame) {
  struct Case {
    const char* name;
    std::function<void(engine::Engine&, Probe*)> arrange;
  };
  const std::vector<Case> cases = {
      {"scene-loaded handler",
       [](engine::Engine& e, Probe* p) {
         e.RegisterScene("s", [](const engine::Scene&) {});
         e.sceneLoaded.Add(engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler::Bind(
             p, [](const engine::Scene&, engine::LoadSceneMode) { throw 42; }));
         p->RegisterOperation("load", [&e] { e.LoadScene("s"); });
         p->Invoke("load", 0);
       }},
      {"wait condition",
       [](engine::Engine&, Probe* p) {
         (void)p->StartTask([]() -> engine::Task {
           co_await engine::WaitUntil([]() -> bool { throw 42; });
         }());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("keeper");
    go->DontDestroyOnLoad();
    auto* p = go->AddComponent<Probe>();
    c.arrange(E(), p);
    EXPECT_NO_THROW(Step());
    EXPECT_FALSE(E().InFrame());
    EXPECT_TRUE(mLogs.Contains("unknown error", engine::LogKind::Exception));
    mLogs.Clear();
    // Outside a frame a destruction happens at once again.
    engine::Handle<GameObject> handle(go);
    E().Destroy(go);
    EXPECT_FALSE(handle);
    E().sceneLoaded.Clear();
  }
}

TEST_F(ReentryTest, ForeignErrorInOneEventHandlerLeavesTheOthersRunning) {
  auto* p = GameObject::Create("p")->AddComponent<Probe>();
  engine::Event<int> event;
  int sum = 0;
  event.Add(engine::Event<int>::Handler::Bind(p, [](int) { throw std::string("not an exception"); }));
  event.Add(engine::Event<int>::Handler::Bind(p, [&sum](int v) { sum += v; }));
  EXPECT_NO_THROW(event.Raise(5));
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(mLogs.Contains("unknown error", engine::LogKind::Exception));
}

// A scene load asked for from a hook outside a frame (the first scene is built outside one) waits
// for the end of the next frame: the object being set up, and the one taking a message, stay there
// until the hook is done, and the scene-loaded listeners see the scenes in the order they came.
const char* gLoadOnCreate = nullptr;

struct Loader : Component {
  void OnCreate() override {
    if (gLoadOnCreate) engine::Engine::Current().LoadScene(std::exchange(gLoadOnCreate, nullptr));
    RegisterOperation("go", [](const std::string& scene) { engine::Engine::Current().LoadScene(scene); });
  }
};

TEST_F(ReentryTest, SceneLoadFromAHookOutsideAFrameWaitsForTheFrame) {
  std::vector<std::string> seen;
  auto* watcher = GameObject::Create("watcher")->AddComponent<Probe>();
  watcher->gameObject()->DontDestroyOnLoad();
  E().sceneLoaded.Add(engine::Event<const engine::Scene&, engine::LoadSceneMode>::Handler::Bind(
      watcher, [&seen](const engine::Scene& s, engine::LoadSceneMode) { seen.push_back(s.name); }));
  E().RegisterScene("first", [](const engine::Scene&) {
    GameObject::Create("loader")->AddComponent<Loader>();
    GameObject::Create("after");
  });
  E().RegisterScene("second", [](const engine::Scene&) { GameObject::Create("bridge")->AddComponent<Loader>(); });

  gLoadOnCreate = "second";
  auto first = E().LoadScene("first");
  EXPECT_TRUE(first->isDone());
  EXPECT_EQ(E().ActiveScene().name, "first");
  EXPECT_NE(E().FindObject("loader"), nullptr);
  EXPECT_NE(E().FindObject("after"), nullptr);
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
  Step();
  EXPECT_EQ(E().ActiveScene().name, "second");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));

  // A message from outside that asks for a load: the object taking it lives to the end of the call.
  EXPECT_TRUE(E().SendMessage("bridge", "go", "first"));
  EXPECT_EQ(E().ActiveScene().name, "second");
  EXPECT_NE(E().FindObject("bridge"), nullptr);
  Step();
  EXPECT_EQ(E().ActiveScene().name, "first");
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "first"}));
}

// A scene builder that asks for another load: it comes at the next frame, not in a loop inside this one.
TEST_F(ReentryTest, SceneLoadAskedForByASceneBuilderComesNextFrame) {
  int builds = 0;
  E().RegisterScene("again", [&builds](const engine::Scene&) {
    ++builds;
    engine::Engine::Current().LoadScene("again");
  });
  E().LoadScene("again");
  EXPECT_EQ(builds, 1);
  Step();
  EXPECT_EQ(builds, 2);
  Step();
  EXPECT_EQ(builds, 3);
}

// A root whose destruction hook destroys another root at once while a scene load is clearing both.
TEST_F(ReentryTest, SceneLoadSurvivesARootDestroyedByAnotherRootsHook) {
  struct Takes : Component {
    engine::Handle<GameObject> other;
    void OnDestroy() override {
      if (other) engine::Engine::Current().DestroyImmediate(other.Get());
    }
  };
  E().RegisterScene("empty", [](const engine::Scene&) {});
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  b->AddComponent<Probe>();
  a->AddComponent<Takes>()->other = b;
  engine::Handle<GameObject> hb(b), hc(c);
  E().LoadScene("empty");
  EXPECT_FALSE(hb);
  EXPECT_FALSE(hc);
  EXPECT_EQ(E().FindObject("a"), nullptr);
}

TEST_F(ReentryTest, TimeSinceSceneLoadRestartsWithEachLoad) {
  engine::Time::setMaximumDeltaTime(0);
  E().RegisterScene("s", [](const engine::Scene&) {});
  Step(2.0);
  EXPECT_DOUBLE_EQ(engine::Time::timeSinceSceneLoad(), 2.0);
  E().LoadScene("s");
  EXPECT_DOUBLE_EQ(engine::Time::timeSinceSceneLoad(), 0.0);
  Step(0.5);
  engine::Time::setTimeScale(2.0f);
  Step(0.25);
  // Game time: scaled like Time::time().
  EXPECT_DOUBLE_EQ(engine::Time::timeSinceSceneLoad(), 1.0);
  // A load at the end of a frame counts from that frame's time.
  auto* p = GameObject::Create("p")->AddComponent<Probe>();
  p->RegisterOperation("load", [this] { E().LoadScene("s"); });
  p->Invoke("load", 0);
  Step(0.5);
  EXPECT_DOUBLE_EQ(engine::Time::timeSinceSceneLoad(), 0.0);
  Step(0.5);
  EXPECT_DOUBLE_EQ(engine::Time::timeSinceSceneLoad(), 1.0);
}

}  // namespace
