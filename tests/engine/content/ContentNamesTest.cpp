/*
 * Checks the rules for names that come from outside before they are used as paths, and how a
 * manifest and a bundle answer lookups. The manifest drops refused names while parsing and follows
 * dependencies through a cycle; a bundle finds assets by name and type until it is unloaded.
 */
#include "engine/content/ContentNames.h"

#include <gtest/gtest.h>

#include "engine/content/ContentObject.h"
#include "support/LogCapture.h"

namespace {

TEST(ContentNames, NamesFromOutsideAreCheckedBeforeTheyBecomePaths) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Refused are empty names, empty, "." or ".." parts, absolute paths, colons as in drives and
  // URLs, backslashes and control characters. A plain subfolder is allowed.
  const Case cases[] = {
      {"card.hd", true},          {"textures/back.png", true}, {"version_list.json", true},
      {"", false},                {"../settings.db", false},   {"a/../../b", false},
      {"/etc/passwd", false},     {"C:evil", false},           {"http://host/x", false},
      {"file:///tmp/x", false},   {"a\\b", false},             {"a//b", false},
      {"./a", false},             {"a/.", false},              {"a\nb", false},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so that an earlier refusal is not counted for a name that
    // should pass.
    testsupport::LogCapture logs;
    EXPECT_EQ(engine::IsSafeContentName(c.name, "test"), c.safe) << c.name;
    EXPECT_EQ(logs.Contains("Refused content name (test)"), !c.safe) << c.name;
  }
  EXPECT_EQ(engine::ContentPathIn("/data", "card.hd", "bundle")->string(), "/data/card.hd");
  EXPECT_FALSE(engine::ContentPathIn("/data", "../card.hd", "bundle"));
}

TEST(ContentManifest, ListsVariantsAndAllDependenciesOnceEvenThroughACycle) {
  engine::ContentManifest manifest;
  std::string error;
  ASSERT_TRUE(manifest.Parse(R"({"bundles": ["lobby", "card.hd", "card.sd", "table", "../evil", "fonts"],
      "dependencies": {"lobby": ["table", "fonts"], "table": ["card.hd", "lobby"], "card.hd": ["fonts"]}})",
                             error));
  EXPECT_EQ(manifest.GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"card.hd", "card.sd"}));
  // Direct dependencies come first: table and fonts. Table then adds card.hd and leads back to
  // lobby, which is skipped as the start, and card.hd's fonts is already listed.
  EXPECT_EQ(manifest.GetAllDependencies("lobby"), (std::vector<std::string>{"table", "fonts", "card.hd"}));
  EXPECT_EQ(manifest.GetAllDependencies("fonts"), std::vector<std::string>{});
  EXPECT_EQ(manifest.GetAllAssetBundles().size(), 5u);  // the unsafe name is dropped
  EXPECT_FALSE(manifest.Parse("[1, 2", error));
}

TEST(ContentBundle, AnUnloadedBundleGivesNoAssetsButTakenObjectsStayUsable) {
  engine::ContentBundle bundle("texts");
  bundle.Add(std::make_shared<engine::TextAsset>("hello.txt", "hello"));
  auto taken = bundle.LoadAsset<engine::TextAsset>("hello.txt");
  ASSERT_TRUE(taken);
  // The name exists but holds a text, so asking for another type gives null.
  EXPECT_FALSE(bundle.LoadAsset<engine::BinaryAsset>("hello.txt"));
  bundle.Unload(true);
  EXPECT_FALSE(bundle.LoadAsset("hello.txt"));
  EXPECT_EQ(taken->text, "hello");
}

}  // namespace
