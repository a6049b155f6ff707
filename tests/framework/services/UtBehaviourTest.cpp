/*
 * Exercises a static task runner and its pause and quit relay on an engine fixture: first with no
 * host object, then with one made by Init. Each test gets its own listener, which collects relayed
 * app events, while CountFrames supplies endless tasks whose counters show how often they were
 * resumed. Init has to come before tasks are started, and a restarted engine needs Init again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/services/UtBehaviour.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Task;
using VantrelGames::UtBehaviour;

class Listener : public Component {
public:
  std::vector<bool> pauses;
  int quits = 0;
  void OnPaused(bool paused) { pauses.push_back(paused); }
  void OnQuitting() { ++quits; }
};

// Never finishes by itself, so a stop has to end it. The counter is held by reference and must
// outlive the task.
Task CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await engine::NextFrame();
  }
}

class UtBehaviourTest : public testsupport::EngineFixture {
protected:
  UtBehaviourTest() {
    listener = GameObject::Create("listener")->AddComponent<Listener>();
    listener->gameObject()->DontDestroyOnLoad();
  }
  ~UtBehaviourTest() override {
    // The events are static and would outlast this fixture with a pointer to its listener. Tests
    // that added nothing pass here too, so Remove must accept an absent handler.
    UtBehaviour::OnAppPauseEvent.Remove({listener, &Listener::OnPaused});
    UtBehaviour::OnAppQuit.Remove({listener, &Listener::OnQuitting});
  }
  Listener* listener = nullptr;
};

TEST_F(UtBehaviourTest, WithoutAHostTaskCallsAreLoggedAndDropped) {
  EXPECT_EQ(UtBehaviour::pInstance(), nullptr);
  int frames = 0;
  auto handle = UtBehaviour::RunFrameTask(CountFrames(frames));
  UtBehaviour::StopAll();
  UtBehaviour::Stop(handle);
  EXPECT_EQ(frames, 0);
  EXPECT_FALSE(handle);
  // One line each from RunFrameTask, StopAll and Stop; asking for pInstance logs nothing.
  EXPECT_EQ(mLogs.Count("UtBehaviour not initialized."), 3u);
}

TEST_F(UtBehaviourTest, InitMakesOneKeptHostWhoseTasksOutliveTheScene) {
  UtBehaviour* host = UtBehaviour::Init();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(UtBehaviour::Init(), host);
  EXPECT_EQ(UtBehaviour::pInstance(), host);
  EXPECT_EQ(host->gameObject()->GetName(), "UtBehaviour");
  EXPECT_TRUE(host->gameObject()->IsKeptAcrossLoads());

  int frames = 0;
  auto handle = UtBehaviour::RunFrameTask(CountFrames(frames));
  EXPECT_EQ(frames, 1);  // the first step runs inside the call
  E().RegisterScene("next", [](const engine::Scene&) {});
  E().LoadScene("next");
  Step();
  Step();
  // One step at the start plus two frames; the scene load between them neither stops nor restarts
  // the task.
  EXPECT_EQ(frames, 3);
  UtBehaviour::Stop(handle);
  Step();
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(UtBehaviourTest, StopAllStopsTasksWhoeverStartedThem) {
  UtBehaviour* host = UtBehaviour::Init();
  int a = 0, b = 0;
  auto mine = UtBehaviour::RunFrameTask(CountFrames(a));
  auto theirs = host->StartTask(CountFrames(b));
  UtBehaviour::StopAll();
  Step();
  EXPECT_FALSE(mine.IsRunning());
  EXPECT_FALSE(theirs.IsRunning());
  // Both tasks ran their first step when started, 1 + 1, and the frame after StopAll adds nothing.
  EXPECT_EQ(a + b, 2);
}

TEST_F(UtBehaviourTest, RelaysPauseAndQuitOnceEvenWithAStraySecondComponent) {
  UtBehaviour::Init();
  // If this second component relayed as well, pauses would hold four entries and quits would be 2.
  GameObject::Create("stray")->AddComponent<UtBehaviour>();
  UtBehaviour::OnAppPauseEvent.Add({listener, &Listener::OnPaused});
  UtBehaviour::OnAppQuit.Add({listener, &Listener::OnQuitting});

  E().NotifyPause(true);
  E().NotifyPause(false);
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));

  E().NotifyQuit();
  EXPECT_EQ(listener->quits, 1);
  // The quit relay also empties the event, so handlers do not carry over.
  EXPECT_TRUE(UtBehaviour::OnAppQuit.Empty());
}

TEST_F(UtBehaviourTest, ANewEngineNeedsANewHost) {
  UtBehaviour::Init();
  Restart();
  // The fixture's destructor still builds handlers from this pointer, so it needs a listener in
  // the new engine.
  listener = GameObject::Create("listener")->AddComponent<Listener>();
  EXPECT_EQ(UtBehaviour::pInstance(), nullptr);
  EXPECT_NE(UtBehaviour::Init(), nullptr);
}

}  // namespace
