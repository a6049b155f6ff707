/*
 * Checks components that run beside the game: a manager that passes framework events to the host
 * as JSON messages, a watch that answers low-memory warnings, and a touch display with its
 * markers. The event tests read the messages the host fixture received, while the others step the
 * engine by fixed amounts and look at the component's state, so the order and length of the steps
 * matter.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/startup/FrameworkEventManager.h"
#include "framework/diagnostics/MemoryManager.h"
#include "framework/diagnostics/ShowTouches.h"
#include "support/HostBridgeFixture.h"

namespace {

using VantrelGames::FrameworkEventManager;
using VantrelGames::MemoryManager;

class FrameworkEventManagerTest : public testsupport::HostBridgeFixture {};

TEST_F(FrameworkEventManagerTest, EventsReachTheHostInTheOrderTheyAreSent) {
  Step();
  // Without a manager an event is dropped, not queued: the count further down covers the later
  // names alone.
  FrameworkEventManager::LogEvent("lost: no manager yet");
  EXPECT_TRUE(host->messages.empty());

  engine::GameObject::Create("FrameworkEventManager")->AddComponent<FrameworkEventManager>();
  const std::vector<std::string> startup = {
      "unity_waiting_cache_ready",           "unity_cache_ready",
      "unity_resourcemanager_init_start",    "unity_resourcemanager_init_complete",
      "unity_localization_init_started",     "unity_localization_init_completed",
      "unity_load_scene_started",            "unity_load_scene_completed game"};
  for (const auto& name : startup) FrameworkEventManager::LogEvent(name);
  // Stops here on a wrong count, since the loop below indexes the messages by the expected names.
  ASSERT_EQ(host->messages.size(), startup.size());
  for (size_t i = 0; i < startup.size(); ++i)
    EXPECT_EQ(host->messages[i], R"({"type":"FrameworkEvent","data":")" + startup[i] + "\"}");
}

TEST_F(FrameworkEventManagerTest, OnlyTheFirstManagerStaysAndLivesAcrossLoads) {
  auto* first = engine::GameObject::Create("Events")->AddComponent<FrameworkEventManager>();
  // The handle turns false once its object is destroyed, which a raw pointer could not show.
  engine::Handle<engine::GameObject> second(engine::GameObject::Create("More"));
  second->AddComponent<FrameworkEventManager>();
  E().RegisterScene("game", [](const engine::Scene&) {});
  Step();
  E().LoadScene("game");
  EXPECT_FALSE(second);
  EXPECT_EQ(FrameworkEventManager::Instance(), first);
  FrameworkEventManager::LogEvent("unity_cache_ready");
  EXPECT_EQ(host->messages.size(), 1u);
}

class MemoryManagerTest : public testsupport::EngineFixture {
protected:
  // The hook is static and the tests' lambdas refer to local counters, so it must not stay set
  // after a test.
  ~MemoryManagerTest() override { MemoryManager::SetUnloadUnusedContent(nullptr); }
};

TEST_F(MemoryManagerTest, EachWarningIsLoggedAndUnloadsUnusedContentOnce) {
  int unloads = 0;
  MemoryManager::SetUnloadUnusedContent([&] { ++unloads; });
  auto* watch = engine::GameObject::Create("MemoryManager")->AddComponent<MemoryManager>();
  E().NotifyLowMemory();
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(mLogs.Contains("MemoryManager RECEIVED LOW MEMORY WARNING!", engine::LogKind::Exception));
  EXPECT_TRUE(watch->IsUpdating());
  // The watch still updates after 9 s and has stopped by 10.5 s, so its wait ends between the two.
  RunFor(9.0, 0.25);
  EXPECT_TRUE(watch->IsUpdating());
  RunFor(1.5, 0.25);
  EXPECT_FALSE(watch->IsUpdating());
  // The wait is spent: a later warning switches the update off again in the next frame.
  E().NotifyLowMemory();
  EXPECT_EQ(unloads, 2);
  Step();
  EXPECT_FALSE(watch->IsUpdating());
}

TEST_F(MemoryManagerTest, ADestroyedWatchNoLongerListens) {
  int unloads = 0;
  MemoryManager::SetUnloadUnusedContent([&] { ++unloads; });
  auto* watch = engine::GameObject::Create("MemoryManager")->AddComponent<MemoryManager>();
  E().Destroy(watch->gameObject());
  // No frame passes after Destroy, so the watch has to stop listening at once and not at the end
  // of a frame.
  E().NotifyLowMemory();
  EXPECT_EQ(unloads, 0);
}

TEST_F(MemoryManagerTest, TouchDisplayRemovesItselfAndMarkersHideAfterTheirHoldTime) {
  // A handle, because the object is expected to destroy itself within the two frames below.
  engine::Handle<engine::GameObject> display(engine::GameObject::Create("ShowTouches"));
  display->AddComponent<VantrelGames::ShowTouches>();
  Step();
  Step();
  EXPECT_FALSE(display);

  auto* marker = engine::GameObject::Create("Touch")->AddComponent<VantrelGames::TouchItem>();
  marker->gameObject()->SetActive(false);
  marker->gameObject()->SetActive(true);
  marker->Show();
  EXPECT_TRUE(marker->IsShown());
  RunFor(0.5, 0.25);
  marker->Show();  // shown again: the earlier hide is cancelled
  // Now 1.25 s after the first Show but 0.75 s after the second. The marker is hidden 1.25 s after
  // the second, so a hide left over from the first would already have struck here.
  RunFor(0.75, 0.25);
  EXPECT_TRUE(marker->IsShown());
  RunFor(0.5, 0.25);
  EXPECT_FALSE(marker->IsShown());
}

}  // namespace
