// Engine calls from a thread other than the one that created the engine stop the program in
// checking builds (debug, or RUMMY_THREAD_CHECKS), naming the call.
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class MainThreadDeathTest : public testsupport::EngineFixture {};

TEST_F(MainThreadDeathTest, EngineCallsFromAnotherThreadStopWithTheirName) {
#if RUMMY_ENGINE_THREAD_CHECKS
  auto idle = []() -> engine::Task { co_await engine::NextFrame(); };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* call;
    std::function<void()> run;
  };
  GameObject* go = GameObject::Create("go");
  auto* c = go->AddComponent<engine::Component>();
  const std::vector<Case> cases = {
      {"GameObject::Create", [] { GameObject::Create("x"); }},
      {"GameObject::SetActive", [go] { go->SetActive(false); }},
      {"GameObject::AddComponent", [go] { go->AddComponent<engine::Component>(); }},
      {"Component::StartTask", [c, idle] { (void)c->StartTask(idle()); }},
      {"Engine::Destroy", [go] { engine::Engine::Current().Destroy(go); }},
      {"Engine::Tick", [] { engine::Engine::Current().Tick(); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.call);
    EXPECT_DEATH(std::thread(k.run).join(), std::string(k.call) + " called from thread .* not the engine's main thread");
  }
  // The same calls on the main thread are fine.
  for (const Case& k : cases) k.run();
#else
  GTEST_SKIP() << "thread checks are off in this build";
#endif
}

}  // namespace
