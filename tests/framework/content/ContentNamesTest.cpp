/*
 * Checks how ResourceManager reads names and what it remembers about them: splitting paths,
 * telling kinds by extension, picking a bundle variant and keeping the record of cached content.
 * The plain TEST cases use only static functions, while the TEST_F cases need the fixture's
 * running engine, content folder and captured log. Variants, cache record and version list are
 * static state, so the order of calls within a test matters. Some checks run before StartReady on
 * purpose, to see the answers given while no manifest or version list is loaded.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "framework/content/ResourceManager.h"
#include "framework/files/FileUtilities.h"
#include "ContentFixture.h"

namespace {

using namespace contenttest;
using Names = std::pair<std::optional<std::string>, std::optional<std::string>>;

// A path is cut at its slashes: "a/b/c" gives bundle "a" and asset "b", and the third piece shows
// up only in GetAssetName. An empty path and an absent one both give no names. The root is the
// bundle name, except that "textures/back.png", whose last piece has an extension, stays whole.
// The dot in "card.hd/ace" sits in the first piece, so its root is still "card.hd".
TEST(ContentNames, PathsSplitIntoBundleAndAssetAndRootNames) {
  struct Case {
    std::optional<std::string> path;
    Names split;
    std::optional<std::string> root;
  };
  const Case cases[] = {
      {"card", {"card", std::nullopt}, "card"},
      {"a/b/c", {"a", "b"}, "a"},
      {"", {std::nullopt, std::nullopt}, std::nullopt},
      {std::nullopt, {std::nullopt, std::nullopt}, std::nullopt},
      {"textures/back.png", {"textures", "back.png"}, "textures/back.png"},
      {"card.hd/ace", {"card.hd", "ace"}, "card.hd"},
      {"card/ace", {"card", "ace"}, "card"},
      {"theme_data.json", {"theme_data.json", std::nullopt}, "theme_data.json"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResourceManager::SplitAssetName(c.path), c.split) << c.path.value_or("<none>");
    EXPECT_EQ(ResourceManager::GetRootAsset(c.path), c.root) << c.path.value_or("<none>");
  }
  // The name is the piece before the last one. Text without slashes comes back unchanged, and an
  // absent URL gives an empty string, not an empty optional.
  EXPECT_EQ(ResourceManager::GetBundleNameFromRemoteUrl("https://cdn.example/Data_Android/card.hd/0a1b2c"), "card.hd");
  EXPECT_EQ(ResourceManager::GetBundleNameFromRemoteUrl("card"), "card");
  EXPECT_EQ(ResourceManager::GetBundleNameFromRemoteUrl(std::nullopt), "");
  EXPECT_EQ(ResourceManager::GetAssetName("a/b/c"), "c");
}

// Letter case is ignored, so "Theme.MP3" is audio. The dot in "folder.v2/file" belongs to a folder
// and is no extension. A name without an extension, or with one like ".png", falls through to
// ContentBundle.
TEST(ContentNames, TheKindOfAFileFollowsItsExtension) {
  const std::pair<const char*, ResourceType> cases[] = {
      {"Music/Theme.MP3", ResourceType::AudioClip}, {"card", ResourceType::ContentBundle},
      {"back.png", ResourceType::ContentBundle},    {"theme_data.json", ResourceType::Text},
      {"rules.TSV", ResourceType::Text},            {"intro.mp4", ResourceType::Video},
      {"a.ogg", ResourceType::AudioClip},           {"folder.v2/file", ResourceType::ContentBundle},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(ResourceManager::GetResourceType(path), type) << path;
  EXPECT_TRUE(ResourceManager::IsTextAsset("x/y.xml"));
}

class VariantTest : public ContentFixture {};

// The order of the active variants decides, not the order in the manifest: with "sd" before "hd",
// "card" becomes "card.sd" although "card.hd" is listed first. A suffix in the request is
// replaced, so "tableempty.hd" becomes "tableempty.rod". With no matching active variant the first
// one in the manifest wins.
TEST_F(VariantTest, ABundleResolvesToTheVariantListedFirstAmongTheActiveOnes) {
  EXPECT_EQ(ResourceManager::ResolveVariantName("tableempty"), "tableempty");
  EXPECT_TRUE(mLogs.Contains("Content manifest is not loaded"));

  auto manifest = std::make_shared<engine::ContentManifest>();
  std::string error;
  ASSERT_TRUE(manifest->Parse(R"({"bundles": ["tableempty.rnd", "tableempty.rod", "card.hd", "card.sd", "lobby"]})",
                              error));
  ResourceManager::OnManifestLoaded(manifest);
  struct Case {
    std::vector<std::string> variants;
    const char* name;
    const char* resolved;
  };
  const Case cases[] = {
      {{"rod", "hd"}, "tableempty", "tableempty.rod"}, {{"rod", "hd"}, "card", "card.hd"},
      {{"rod", "hd"}, "tableempty.hd", "tableempty.rod"}, {{"rod", "hd"}, "lobby", "lobby"},
      {{}, "tableempty", "tableempty.rnd"},             {{"sd", "hd"}, "card", "card.sd"},
      {{"hd", "hd"}, "card", "card.hd"},                {{"xx"}, "card", "card.hd"},
  };
  for (const Case& c : cases) {
    // Variants outlive a case, so without this the case with an empty list would still see those
    // of the case before.
    ResourceManager::ClearVariants();
    for (const auto& v : c.variants) ResourceManager::AddVariant(v);
    EXPECT_EQ(ResourceManager::ResolveVariantName(c.name), c.resolved) << c.name;
  }
  EXPECT_TRUE(mLogs.Contains("Ambigious asset bundle variant chosen because there was no matching active variant: card.hd"));

  ResourceManager::ClearVariants();
  // Duplicates are kept and a removal takes out the first match only: hd, rod, hd becomes rod, hd.
  // Removing an absent variant changes nothing.
  for (const char* v : {"hd", "rod", "hd"}) ResourceManager::AddVariant(v);
  ResourceManager::RemoveVariant("hd");
  EXPECT_EQ(ResourceManager::Variants(), (std::vector<std::string>{"rod", "hd"}));
  ResourceManager::RemoveVariant("absent");
  EXPECT_EQ(ResourceManager::Variants().size(), 2u);
}

class CacheRecordTest : public ContentFixture {};

TEST_F(CacheRecordTest, TheRecordIsStoredWholeAndClearingItClearsMemoryToo) {
  ResourceManager::AddToCache("theme_data.json", "aa");
  ResourceManager::AddToCache("theme_data.json", "bb");
  ResourceManager::AddToCache("rules.txt", "cc");
  // The whole record sits in one preference as a JSON object. The second hash for
  // "theme_data.json" has replaced the first, so two entries remain from three calls.
  const auto stored = nlohmann::json::parse(engine::Prefs::GetString("CachedData"));
  EXPECT_EQ(stored, (nlohmann::json{{"rules.txt", "cc"}, {"theme_data.json", "bb"}}));
  ResourceManager::RemoveFromCache("rules.txt");
  ResourceManager::RemoveFromCache("never.txt");
  EXPECT_EQ(ResourceManager::pCache().size(), 1u);

  Restart();
  // Drops the copy in memory, so the entry checked next has to come from the saved preference.
  ResourceManager::ResetState();
  EXPECT_EQ(ResourceManager::pCache().at("theme_data.json"), "bb") << "read back at the next start";
  ResourceManager::ClearCache();
  EXPECT_FALSE(engine::Prefs::HasKey("CachedData"));
  EXPECT_TRUE(ResourceManager::pCache().empty());

  // Stored text that does not parse must give an empty record, not an exception at start.
  engine::Prefs::SetString("CachedData", "{not json");
  ResourceManager::ResetState();
  EXPECT_TRUE(ResourceManager::pCache().empty());
}

TEST_F(CacheRecordTest, FileUtilitiesRecordWhatTheyCacheWithTheVersionListsHash) {
  // The version list has to be loaded first; before that the hash would be an empty string and the
  // comparison below would prove little.
  StartReady();
  const std::string hash = *ResourceManager::GetVersionAssetHash("tutorials");
  const std::vector<uint8_t> bytes = {1, 2, 3};
  VantrelGames::FileUtilities::AddToCache("tutorials", bytes);
  EXPECT_EQ(ResourceManager::pCache().at("tutorials"), hash);
  EXPECT_TRUE(VantrelGames::FileUtilities::FileExists("tutorials"));
  VantrelGames::FileUtilities::AddToCache("notes.txt", std::string_view("hello"));
  EXPECT_EQ(engine::Prefs::GetString("notes.txt"), "hello");
  EXPECT_EQ(ResourceManager::pCache().count("notes.txt"), 1u);
  VantrelGames::FileUtilities::RemoveFromCacheHook("notes.txt");
  EXPECT_EQ(ResourceManager::pCache().count("notes.txt"), 0u);
}

TEST_F(CacheRecordTest, VersionQueriesAnswerFromTheVersionListAndLogTheirErrors) {
  // Before the list is loaded the hash is an empty string; once it is loaded, an unknown name
  // gives no value at all. Callers can tell the two apart.
  EXPECT_EQ(ResourceManager::GetVersionAssetHash("card"), std::optional<std::string>(""));
  EXPECT_EQ(ResourceManager::GetBundleSize("card"), 0u);
  EXPECT_EQ(mLogs.Count("ERROR! mAssetVersions is null"), 2u);
  StartReady();
  const uint64_t size = ResourceManager::GetBundleSize("card");  // resolves to card.hd or card.sd
  EXPECT_GT(size, 0u);
  EXPECT_EQ(ResourceManager::GetVersionAssetHash("nothing"), std::nullopt);
  EXPECT_TRUE(mLogs.Contains("ERROR! could not find nothing in mAssetVersions"));
  const std::vector<std::string> both = {"tutorials", "game"};
  EXPECT_EQ(ResourceManager::GetBundlesSize(&both),
            ResourceManager::GetBundleSize("tutorials") + ResourceManager::GetBundleSize("game"));
  EXPECT_EQ(ResourceManager::GetBundlesSize(nullptr), 0u);
  EXPECT_FALSE(ResourceManager::IsUpdateAvailable("intro.mp4", ResourceType::Video));
  EXPECT_TRUE(ResourceManager::IsShippedWithApp("tutorials"));
  EXPECT_EQ(ResourceManager::GetBundledAssetHash("tutorials"), *ResourceManager::GetVersionAssetHash("tutorials"));

  // A local build reads every load from the shipped folder; a name the shipped list lacks counts as remote.
  const auto [themePath, themeRemote] = ResourceManager::ResolvePath("theme_data.json", ResourceType::Text, false);
  EXPECT_EQ(themePath, (ContentDir() / "Data" / "theme_data.json").string());
  EXPECT_TRUE(themeRemote);
  const auto [bundlePath, bundleRemote] = ResourceManager::ResolvePath("tutorials", ResourceType::ContentBundle, true);
  EXPECT_EQ(bundlePath, (ContentDir() / "Data" / "tutorials").string());
  EXPECT_FALSE(bundleRemote);
}

}  // namespace
