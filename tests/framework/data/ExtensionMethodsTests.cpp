/*
 * Checks helpers that work on JSON text and on scene objects. GetJsonNode cuts one member out of a
 * JSON object as text and separates two kinds of failure: a missing member or a text that is no
 * object gives nullopt with a log entry, while malformed JSON is logged and thrown. The scene
 * helpers show or hide a component's object and switch animators on or off over a small tree that
 * the SceneHelpers fixture builds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/data/ExtensionMethods.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using VantrelGames::ExtensionMethods;
using VantrelGames::JsonException;

namespace {

TEST(GetJsonNode, ReturnsTheMembersJsonTextInItsOriginalOrder) {
  const std::string text = R"({"type":"Init","data":{"z":1,"a":[true,null,{"q":"w"}]},"n":5,"s":"x\"y","u":null})";
  // The result is JSON text, not a decoded value: z stays before a, a string keeps its quotes and
  // escapes, and a member holding null gives the text "null", which differs from the nullopt of a
  // missing member.
  EXPECT_EQ(ExtensionMethods::GetJsonNode(text, "data"), R"({"z":1,"a":[true,null,{"q":"w"}]})");
  EXPECT_EQ(ExtensionMethods::GetJsonNode(text, "n"), "5");
  EXPECT_EQ(ExtensionMethods::GetJsonNode(text, "s"), R"("x\"y")");
  EXPECT_EQ(ExtensionMethods::GetJsonNode(text, "u"), "null");
}

TEST(GetJsonNode, MissingMemberOrNoObjectGivesNoneAndLogs) {
  {
    testsupport::LogCapture logs;
    EXPECT_EQ(ExtensionMethods::GetJsonNode(R"({"a":1})", "data"), std::nullopt);
    EXPECT_TRUE(logs.Contains("Could not find token data in given string", engine::LogKind::Exception));
  }
  // Empty text belongs here and not with the malformed texts: it is logged and gives nullopt
  // without a throw.
  for (const char* text : {"[1,2]", "5", "\"text\"", "null", ""}) {
    testsupport::LogCapture logs;
    EXPECT_EQ(ExtensionMethods::GetJsonNode(text, "a"), std::nullopt) << text;
    EXPECT_TRUE(logs.Contains("Could not parse to Json object", engine::LogKind::Exception)) << text;
  }
}

TEST(GetJsonNode, MalformedTextFailsToTheCallerAfterLogging) {
  // One text is cut off after a colon, the other opens 200 objects and closes none. Both must end
  // in a single log entry and a JsonException.
  for (const std::string& text : {std::string(R"({"a":)"), std::string(200, '{')}) {
    testsupport::LogCapture logs;
    EXPECT_THROW((void)ExtensionMethods::GetJsonNode(text, "a"), JsonException);
    EXPECT_EQ(logs.Count("JSON Deserialize Exception : Message : "), 1u);
  }
}

// root (animator) -> shown (animator) -> hidden (inactive, animator); root -> plain (no animator).
class SceneHelpers : public testsupport::EngineFixture {
protected:
  // The initialisers use each other's pointers and run in declaration order, so a parent must stay
  // above its children and an object above its animator.
  engine::GameObject* root = engine::GameObject::Create("root");
  engine::GameObject* shown = engine::GameObject::Create("shown", root);
  engine::GameObject* hidden = engine::GameObject::Create("hidden", shown);
  engine::Animator* rootAnimator = root->AddComponent<engine::Animator>();
  engine::Animator* shownAnimator = shown->AddComponent<engine::Animator>();
  engine::Animator* hiddenAnimator = hidden->AddComponent<engine::Animator>();

  SceneHelpers() { hidden->SetActive(false); }
  std::vector<bool> Enabled() const {
    return {rootAnimator->enabled(), shownAnimator->enabled(), hiddenAnimator->enabled()};
  }
};

TEST_F(SceneHelpers, SetActiveShowsOrHidesTheComponentsObject) {
  EXPECT_FALSE(ExtensionMethods::SetActive(shownAnimator, false));
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(ExtensionMethods::SetActive(shownAnimator, true));
  EXPECT_TRUE(shown->activeSelf());
  // A missing component is tolerated, and the call still returns the requested state.
  EXPECT_TRUE(ExtensionMethods::SetActive(nullptr, true));
}

TEST_F(SceneHelpers, EnableAnimatorReachesOwnChildrenOrHiddenChildrenAsAsked) {
  // The flags after the object are the new state, whether to include children, and whether to
  // include inactive ones. Nothing is switched on again between the steps, so each wider call
  // turns off one animator more: root, then shown, then hidden.
  ExtensionMethods::EnableAnimator(root, false, false, false);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, true, true}));
  ExtensionMethods::EnableAnimator(root, false, true, false);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, true}));
  ExtensionMethods::EnableAnimator(root, false, true, true);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false}));
  // An object without an animator and a null object are both accepted and change nothing, even
  // when asked to enable.
  ExtensionMethods::EnableAnimator(engine::GameObject::Create("plain", root), true, false, false);
  ExtensionMethods::EnableAnimator(nullptr, true, true, true);
  EXPECT_EQ(Enabled(), (std::vector<bool>{false, false, false}));
}

}  // namespace
