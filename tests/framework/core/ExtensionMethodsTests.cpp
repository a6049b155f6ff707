/*
 * Covers cutting one member out of a JSON object as text, and the three ways this can fail: a
 * missing member, a text that is no object, and malformed JSON. The first two log and return no
 * value; the last logs and throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/ExtensionMethods.h"
#include "support/LogCapture.h"

using VantrelGames::ExtensionMethods;
using VantrelGames::JsonException;

namespace {

TEST(GetJsonNode, ReturnsTheMembersJsonTextInItsOriginalOrder) {
  const std::string text = R"({"type":"Init","data":{"z":1,"a":[true,null,{"q":"w"}]},"n":5,"s":"x\"y","u":null})";
  // The result is JSON text, not a decoded value: "z" stays before "a", a string keeps its quotes
  // and escapes, and a null member gives the text "null", which differs from no value.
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
  // Empty text belongs here, with valid JSON that is no object, and does not throw as malformed
  // text does.
  for (const char* text : {"[1,2]", "5", "\"text\"", "null", ""}) {
    testsupport::LogCapture logs;
    EXPECT_EQ(ExtensionMethods::GetJsonNode(text, "a"), std::nullopt) << text;
    EXPECT_TRUE(logs.Contains("Could not parse to Json object", engine::LogKind::Exception)) << text;
  }
}

TEST(GetJsonNode, MalformedTextFailsToTheCallerAfterLogging) {
  for (const std::string& text : {std::string(R"({"a":)"), std::string(200, '{')}) {
    testsupport::LogCapture logs;
    EXPECT_THROW((void)ExtensionMethods::GetJsonNode(text, "a"), JsonException);
    EXPECT_EQ(logs.Count("JSON Deserialize Exception : Message : "), 1u);
  }
}

}  // namespace
