// The start-up chain in one engine on the manual clock, from shipped content: the framework events
// in their order, the cache wait (ready at once, after a wait, never), a missing localisation asset,
// and the switches of the component.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Caching.h"
#include "engine/core/Application.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/content/AssetConfigData.h"
#include "framework/content/ContentFixture.h"
#include "framework/content/ResourceManager.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/InjectBindings.h"
#include "framework/localisation/Localization.h"
#include "framework/services/Vibration.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/startup/FrameworkEventManager.h"
#include "framework/startup/Startup.h"
#include "framework/ui/UiToolkitContent.h"

namespace {

using contenttest::Bound;
using contenttest::ResourceManager;
using PelorinGames::StartupPelorin;

// The chain's own events, in their order, with the content manager's and the scene load's between.
const std::vector<std::string> kChainEvents = {
    "unity_waiting_cache_ready",           "unity_cache_ready",
    "unity_resourcemanager_init_start",    "unity_resourcemanager_init_complete",
    "unity_localization_init_completed",   "unity_load_scene_started",
    "unity_load_scene_completed game"};

class StartupTest : public contenttest::ContentFixture {
protected:
  StartupTest() {
    engine::AndroidBridge::Install({nullptr, std::nullopt, 33});
    VantrelGames::Vibration::Reset();
    VantrelGames::Locale::Localization::ResetState();
    VantrelGames::RegisterUiToolkitContent();
    VantrelGames::VDebug::SetLogPriority(VantrelGames::Priority::Low);  // the chain's plain log lines
    E().RegisterScene("game", [this](const engine::Scene& scene) { built.push_back(scene.name); });
    E().CreateObject("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    E().CreateObject("FrameworkEventManager")->AddComponent<VantrelGames::FrameworkEventManager>();
    Bound<VantrelGames::SigSendFrameworkEvent>()->AddListener(
        engine::Delegate<void(std::string)>::Bind(receiver, [this](const std::string& name) { events.push_back(name); }));
    Bound<VantrelGames::SigEngineReady>()->AddListener(
        engine::Delegate<void()>::Bind(receiver, [this] { signals.push_back("SigEngineReady"); }));
    Bound<VantrelGames::SigFrameworkInited>()->AddListener(
        engine::Delegate<void()>::Bind(receiver, [this] { signals.push_back("SigFrameworkInited"); }));
  }
  ~StartupTest() override {
    VantrelGames::VDebug::SetLogPriority(VantrelGames::Priority::High);
    engine::Caching::SetReady(true);
    engine::AndroidBridge::Reset();
    VantrelGames::Locale::Localization::ResetState();
  }

  // A start-up component made with these settings on an object switched on afterwards (so that
  // its creation hook sees them).
  StartupPelorin* Create(float cacheWaitTime = 3.0f, bool autoInit = true, std::vector<std::string> variants = {}) {
    engine::GameObject* object = E().CreateObject("Startup");
    object->SetActive(false);
    auto* startup = object->AddComponent<StartupPelorin>();
    startup->_CacheWaitTime = cacheWaitTime;
    startup->_AutoInitFramework = autoInit;
    startup->_Variants = std::move(variants);
    object->SetActive(true);
    return startup;
  }
  bool Sent(const std::string& name) const { return std::find(events.begin(), events.end(), name) != events.end(); }
  // The events of `wanted` in the order they were sent.
  std::vector<std::string> SentOf(const std::vector<std::string>& wanted) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (std::find(wanted.begin(), wanted.end(), e) != wanted.end()) out.push_back(e);
    return out;
  }
  bool RunToGameScene() {
    return RunUntil([&] { return Sent("unity_load_scene_completed game") && !ResourceManager::pIsSceneLoading(); });
  }

  std::vector<std::string> events;
  std::vector<std::string> signals;
  std::vector<std::string> built;
};

TEST_F(StartupTest, AReadyCacheRunsTheWholeChainInOrderToTheGameScene) {
  // The framework's own mapping (its one entry names the tutorial manager).
  VantrelGames::AssetLoading::AssetConfigData::mInstance = std::make_shared<VantrelGames::AssetLoading::AssetConfigData>();
  VantrelGames::AssetLoading::AssetConfigData::mInstance->OnEnable();
  Create();
  // The wait and the content manager's start come inside the creation hook, before any frame.
  EXPECT_EQ(events, (std::vector<std::string>{"unity_waiting_cache_ready", "unity_cache_ready",
                                              "unity_resourcemanager_init_start", "unity_loading_manifest_started"}));
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
  EXPECT_EQ(engine::Application::SleepTimeout(), -1);
  EXPECT_FALSE(engine::Application::MultiTouchEnabled());

  ASSERT_TRUE(RunToGameScene());
  EXPECT_EQ(SentOf(kChainEvents), kChainEvents);
  EXPECT_EQ(signals, (std::vector<std::string>{"SigEngineReady", "SigFrameworkInited"}));
  EXPECT_EQ(built, std::vector<std::string>{"game"});
  EXPECT_EQ(ResourceManager::pCurrentScene(), "game");
  EXPECT_TRUE(mLogs.Contains("Cache ready..."));
  EXPECT_FALSE(mLogs.Contains("Cache taking too long"));
  EXPECT_EQ(VantrelGames::Locale::Localization::Get("confirm_bttn"), "Confirm") << "the English table loaded";
  ASSERT_TRUE(RunUntil([&] { return E().FindObject("PfUiTutorialManager") != nullptr; }))
      << "the framework's ready signal made the tutorial manager";
}

// The cache wait counts the component's life from its first frame; the chain goes on in the first
// frame whose time is past the limit, or in the frame in which the cache becomes ready.
TEST_F(StartupTest, TheCacheWaitEndsWhenTheCacheIsReadyOrTheTimeIsUp) {
  struct Case {
    const char* name;
    float waitTime;
    double readyAfter;  // seconds of frames before the cache reports ready; < 0: never
    double firstFrameAfter;  // the first frame whose time reaches this goes on
    bool timedOut;
  };
  const Case cases[] = {
      {"never ready, 3 s", 3.0f, -1, 3.0, true},
      {"never ready, shortened to 0.5 s", 0.5f, -1, 0.5, true},
      {"ready after 1 s", 3.0f, 1.0, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    mLogs.Clear();
    engine::Caching::SetReady(false);
    engine::Handle<engine::GameObject> startup(Create(c.waitTime)->gameObject());
    EXPECT_EQ(events, std::vector<std::string>{"unity_waiting_cache_ready"});
    const double frame = 0.1;
    double lived = 0;
    while (!Sent("unity_cache_ready") && lived < 10) {
      if (c.readyAfter >= 0 && lived >= c.readyAfter - 1e-9) engine::Caching::SetReady(true);
      Step(frame);
      lived += frame;
    }
    EXPECT_TRUE(Sent("unity_cache_ready"));
    // The frame that went on: past the limit (strictly) or the first with the cache ready.
    EXPECT_GE(lived, c.firstFrameAfter);
    EXPECT_LT(lived, c.firstFrameAfter + 2 * frame);
    EXPECT_EQ(mLogs.Contains("Cache taking too long to get ready...not waiting anymore"), c.timedOut);
    EXPECT_TRUE(Sent("unity_resourcemanager_init_start"));
    ASSERT_TRUE(RunToGameScene());
    EXPECT_FALSE(startup) << "the start-up object goes with the first scene";
    engine::Caching::SetReady(true);
    Step();
  }
}

TEST_F(StartupTest, AMissingLocalisationAssetIsReportedAndTheChainGoesOn) {
  std::filesystem::remove(ContentDir() / "Resources");
  engine::BuiltinResources::Unload();
  Create();
  ASSERT_TRUE(RunToGameScene());
  EXPECT_TRUE(mLogs.Contains("Could not find Localization asset under Resources folder"));
  EXPECT_EQ(SentOf(kChainEvents), kChainEvents);
  EXPECT_EQ(signals, (std::vector<std::string>{"SigEngineReady", "SigFrameworkInited"}));
  EXPECT_EQ(built, std::vector<std::string>{"game"});
}

TEST_F(StartupTest, WithoutTheAutomaticStartNothingStartsUntilInitFramework) {
  ResourceManager::AddVariant("old");
  StartupPelorin* startup = Create(3.0f, false, {"rod", "hd"});
  EXPECT_EQ(ResourceManager::Variants(), (std::vector<std::string>{"rod", "hd"})) << "cleared, then added in order";
  RunFor(1.0);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(signals.empty());
  EXPECT_NEAR(startup->pElapsedTime(), 1.0f, 0.05f) << "its life counts from its first frame";

  startup->InitFramework();
  ASSERT_TRUE(RunToGameScene());
  EXPECT_EQ(SentOf(kChainEvents), kChainEvents);
}

}  // namespace
