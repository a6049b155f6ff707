/*
 * Changes scenes through ResourceManager and counts what is built and what is reported as loaded.
 * The fixture's start must finish first, since scenes may come from bundles; the loading screen
 * and cursor come from built-in templates. Handles watch objects whose destruction is expected,
 * because a raw pointer could not be tested afterwards.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace {

using namespace contenttest;
using VantrelGames::AssetLoading::UiLoadingCursor;
using VantrelGames::AssetLoading::UiLoadingScreen;

class SceneLoadingTest : public ContentFixture {
protected:
  void SetUp() override {
    for (const char* name : {"Startup", "game", "lobby"})
      E().RegisterScene(name, [this](const engine::Scene& scene) { built.push_back(scene.name); });
    StartReady();
    // Subscribed after the start, so the list holds only what the tests' own scene changes report.
    ResourceManager::OnSceneLoadedEvent.Add(
        engine::Delegate<void(std::string)>::Bind(receiver, [this](const std::string& name) { loaded.push_back(name); }));
  }
  std::vector<std::string> built;
  std::vector<std::string> loaded;
};

// The first change reports "game" twice but builds it once. The loading screen is not closed by
// the load: DestroyLoadingScreen clears the pointer at once, and the object itself goes within the
// next two seconds.
TEST_F(SceneLoadingTest, TheFirstChangeCompletesTwiceBehindTheLoadingScreenAndLaterOnesOnce) {
  ResourceManager::LoadScene("game");
  EXPECT_EQ(ResourceManager::pCurrentScene(), "game");
  EXPECT_TRUE(ResourceManager::pIsSceneLoading());
  UiLoadingScreen* screen = ResourceManager::pUiLoadingScreen();
  ASSERT_TRUE(screen) << "from the built-in template";
  engine::Handle<engine::GameObject> screenObject(screen->gameObject()->Root());
  ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
  EXPECT_EQ(loaded, (std::vector<std::string>{"game", "game"}));
  EXPECT_EQ(built, std::vector<std::string>{"game"});
  EXPECT_FALSE(ResourceManager::pIsSceneLoading());
  EXPECT_NE(std::find(Events().begin(), Events().end(), "unity_load_scene_completed game"), Events().end());
  EXPECT_TRUE(screenObject) << "the screen stays until it is closed";

  ResourceManager::DestroyLoadingScreen();
  EXPECT_FALSE(ResourceManager::pUiLoadingScreen());
  RunFor(2.0);
  EXPECT_FALSE(screenObject);
  EXPECT_TRUE(mLogs.Contains("Destroying Loading Screen"));

  loaded.clear();
  ResourceManager::LoadScene("game");
  EXPECT_EQ(ResourceManager::pLastScene(), "game");
  ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
  // Keeps running after the first report, so an unwanted second one would be counted.
  RunFor(1.0);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(SceneLoadingTest, ADirectLoadAddsOneSubscriptionAndEachRunRemovesOne) {
  ResourceManager::LoadScene("Startup");
  ASSERT_TRUE(RunUntil([&] { return loaded.size() == 2; }));
  EXPECT_TRUE(mLogs.Contains("Loading scene directly : Startup"));
  // The first load finds one subscription and adds its own: two runs, two reports, none left. The
  // next load has just its own, hence one report.
  EXPECT_EQ(E().sceneLoaded.Count(), 0u) << "the start-up subscription and the load's own both ran";
  loaded.clear();
  ResourceManager::LoadScene("Startup");
  ASSERT_TRUE(RunUntil([&] { return !loaded.empty(); }));
  RunFor(1.0);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(SceneLoadingTest, AFailingSceneBundleEndsTheLoadAndClosesTheLoadingScreen) {
  ResourceManager::LoadScene("lobby");  // no such bundle ships
  engine::Handle<engine::GameObject> screen(ResourceManager::pUiLoadingScreen()->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !ResourceManager::pIsSceneLoading(); }, 0.25));
  EXPECT_TRUE(mLogs.Contains("Failed to load scene bundle : lobby"));
  EXPECT_FALSE(ResourceManager::pUiLoadingScreen());
  RunFor(2.0);
  EXPECT_FALSE(screen);
  // A scene is registered under this name, but it must not be built when its bundle fails.
  EXPECT_TRUE(built.empty());
}

// Shows and hides are counted: 1, 2, 1 keeps the cursor visible and 0 hides it. The extra hide
// leaves the count at 0, not -1, so a single show is enough to bring it back.
TEST_F(SceneLoadingTest, TheLoadingCursorCountsShowsAndHides) {
  UiLoadingCursor::Show(true);
  UiLoadingCursor* cursor = UiLoadingCursor::pInstance();
  ASSERT_TRUE(cursor) << "from the built-in template";
  UiLoadingCursor::Show(true);
  UiLoadingCursor::Show(false);
  EXPECT_TRUE(cursor->gameObject()->activeSelf());
  UiLoadingCursor::Show(false);
  EXPECT_FALSE(cursor->gameObject()->activeSelf());
  UiLoadingCursor::Show(false);
  EXPECT_EQ(UiLoadingCursor::ShowCount(), 0);
  UiLoadingCursor::Show(true);
  EXPECT_TRUE(cursor->gameObject()->activeSelf());
  EXPECT_EQ(mLogs.Count("Show loading cursor:"), 0u) << "the Game category is off";
}

}  // namespace
