/*
 * Runs the start-up chain of the content manager: manifest, then version list, then resources
 * bundle. The fixture collects the framework events sent along the way, and counting callbacks
 * show when and how often readiness is reported. Further tests break the shipped files before
 * Init, or call AsyncLoader directly with a version list kept in the preferences.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "framework/content/AsyncLoader.h"
#include "ContentFixture.h"

namespace {

using namespace contenttest;
using VantrelGames::AssetLoading::InitMode;

class ContentStartupTest : public ContentFixture {
protected:
  // The callback keeps a reference to the caller's counter, so that variable must live until the
  // callback can no longer run.
  ResourceManager::ReadyCallback Count(int& calls) {
    return ResourceManager::ReadyCallback::Bind(receiver, [&calls] { ++calls; });
  }
};

// Compared as a whole, so a missing, repeated or misplaced event fails the test.
const std::vector<std::string> kChain = {
    "unity_resourcemanager_init_start",     "unity_loading_manifest_started",
    "unity_loading_manifest_complete",      "unity_loading_version_list_started",
    "unity_loading_version_list_completed", "unity_loading_resource_bundle_started",
    "unity_loading_resource_bundle_completed"};

TEST_F(ContentStartupTest, DefaultModeReportsReadyOnceAfterTheResourcesBundleWithEventsInOrder) {
  int ready = 0;
  ResourceManager::Init(Count(ready), InitMode::Default);
  EXPECT_EQ(ready, 0) << "never during Init";
  ASSERT_TRUE(RunUntil([&] { return ready > 0; }));
  EXPECT_EQ(Events(), kChain);
  EXPECT_TRUE(ResourceManager::pIsReady());
  EXPECT_TRUE(ResourceManager::LoadFromResources<engine::TextAsset>("ResourceInfo.json")) << "the resources bundle";
  EXPECT_TRUE(ResourceManager::IsShippedWithApp("card.hd"));
  // Gives a wrong second report time to show up.
  RunFor(1.0);
  EXPECT_EQ(ready, 1);

  int late = 0;
  ResourceManager::RegisterOnReadyCallback(Count(late));
  EXPECT_EQ(late, 1) << "runs at once when ready";

  // A second start finds everything in place: ready at once, one more memory variant.
  const size_t variants = ResourceManager::Variants().size();
  int again = 0;
  ResourceManager::Init(Count(again), InitMode::Default);
  EXPECT_EQ(again, 1);
  EXPECT_EQ(ResourceManager::Variants().size(), variants + 1);
  EXPECT_TRUE(engine::Prefs::HasKey("AssetCachedVersion"));
}

// The two callbacks differ: the one given to Init runs inside it, while one registered afterwards
// waits for the version list. The event chain is the same as in default mode.
TEST_F(ContentStartupTest, DelayedModeIsReadyDuringInitWhileTheChainGoesOn) {
  int ready = 0;
  ResourceManager::Init(Count(ready), InitMode::Delayed);
  EXPECT_EQ(ready, 1);
  int waiting = 0;
  ResourceManager::RegisterOnReadyCallback(Count(waiting));
  EXPECT_EQ(waiting, 0) << "waits for the version list";
  ASSERT_TRUE(RunUntil([&] { return waiting > 0; }));
  ASSERT_TRUE(RunUntil([&] { return Events().size() == kChain.size(); }));
  EXPECT_EQ(Events(), kChain);
  EXPECT_EQ(ready, 1);
}

// Breaks all three steps at once. The manifest is tried kMaxChainTries times and given up with one
// log line, the list ends up empty and the bundle step reports failure, yet ready still comes.
TEST_F(ContentStartupTest, BrokenShippedPiecesEndInBoundedTriesAndStartUpStillFinishes) {
  std::filesystem::remove(DataDir() / "Data_Android");
  // Truncating leaves a file that exists but does not parse, unlike the two that are removed.
  std::ofstream(DataDir() / "version_list.json", std::ios::trunc) << "{ not json";
  std::filesystem::remove(DataDir() / "resources");
  int ready = 0;
  ResourceManager::Init(Count(ready), InitMode::Default);
  ASSERT_TRUE(RunUntil([&] { return ready > 0; }, 0.25));
  EXPECT_EQ(std::count(Events().begin(), Events().end(), "unity_loading_manifest_started"),
            ResourceManager::kMaxChainTries);
  EXPECT_EQ(mLogs.Count("The content manifest did not load in"), 1u);
  EXPECT_TRUE(ResourceManager::pAssetVersions()->empty()) << "a local list that does not parse counts as missing";
  EXPECT_EQ(Events().back(), "unity_loading_resource_bundle_failed");
}

TEST_F(ContentStartupTest, AStoredVersionListIsUsedOrDroppedWhenItDoesNotParse) {
  VantrelGames::AssetLoading::AsyncLoader::Init();
  std::vector<std::optional<std::map<std::string, VantrelGames::AssetLoading::AssetData>>> got;
  auto keep = [&](auto versions) { got.push_back(std::move(versions)); };
  engine::Prefs::SetString("version_list.json", R"({"card.hd": {"hash": "ab", "size": 3}, "../x": {"hash": "cd"}})");
  VantrelGames::AssetLoading::AsyncLoader::LoadVersionList(keep, false);
  // The stored list is delivered before LoadVersionList returns, with no frame run.
  ASSERT_EQ(got.size(), 1u);
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0]->size(), 1u) << "unsafe names are dropped";
  EXPECT_EQ(got[0]->at("card.hd").size, 3u);

  engine::Prefs::SetString("version_list.json", "garbage");
  VantrelGames::AssetLoading::AsyncLoader::LoadVersionList(keep, false);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[1]);
  // The bad text is deleted, so a later start does not trip over it again.
  EXPECT_FALSE(engine::Prefs::HasKey("version_list.json"));
  // Passing true reads the shipped file instead, which takes frames to answer.
  VantrelGames::AssetLoading::AsyncLoader::LoadVersionList(keep, true);
  ASSERT_TRUE(RunUntil([&] { return got.size() == 3; }));
  EXPECT_TRUE(got[2] && got[2]->count("tutorials")) << "the shipped file";
}

}  // namespace
