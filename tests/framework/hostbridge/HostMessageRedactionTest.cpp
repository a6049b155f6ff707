#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/hostbridge/HostMessageRedaction.h"

namespace {

using VantrelGames::FlutterWidget::HostMessageRedaction;

TEST(HostMessageRedactionTest, SensitiveValuesAreHiddenWhereverTheyStand) {
  struct Case {
    const char* data;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"authToken":"t1","playerId":5})", R"({"authToken":"***","playerId":5})"},
      {R"({"AUTHTOKEN":"t1"})", R"({"AUTHTOKEN":"***"})"},  // names match without regard to case
      {R"({"user":{"email":"a@b.c","name":"Raj"}})", R"({"user":{"email":"***","name":"Raj"}})"},
      {R"([{"token":"t"},{"token":null}])", R"([{"token":"***"},{"token":null}])"},
      {R"({"inner":"{\"password\":\"p\"}"})", R"({"inner":"{\"password\":\"***\"}"})"},  // JSON inside a text
      {" {\"token\":\"t\"}", R"({"token":"***"})"},                                     // blanks the reader skips
      {"\r\n[{\"email\":\"a@b.c\"}]", R"([{"email":"***"}])"},
      {R"({"inner":" {\"password\":\"p\"}"})", R"({"inner":"{\"password\":\"***\"}"})"},
      {R"("{\"token\":\"t\"}")", R"("{\"token\":\"***\"}")"},  // a JSON text held in a JSON string
      {"42", "42"},                                                                   // a plain value stays
      {"", ""},
      // What the reader refuses cannot be checked, so only its length is shown.
      {"GameEnd", "<text that is not JSON, 7 bytes>"},
      {R"({"authToken":"t1")", "<text that is not JSON, 17 bytes>"},
      {"authToken=t1&email=a@b.c", "<text that is not JSON, 24 bytes>"},
      {R"({"inner":"{\"password\":\"p\""})", R"({"inner":"<text that is not JSON, 15 bytes>"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(HostMessageRedaction::RedactData(c.data), c.logged) << c.data;
}

TEST(HostMessageRedactionTest, LaterMessageTypesAddTheirOwnNames) {
  EXPECT_EQ(HostMessageRedaction::RedactData(R"({"walletPin":"1234"})"), R"({"walletPin":"1234"})");
  HostMessageRedaction::AddSensitiveKey("walletPin");
  EXPECT_EQ(HostMessageRedaction::RedactData(R"({"walletPin":"1234"})"), R"({"walletPin":"***"})");
}

TEST(HostMessageRedactionTest, DeepOrBrokenMessagesAreNotEchoed) {
  std::string deep(200, '[');
  deep += R"("tok")";
  EXPECT_EQ(HostMessageRedaction::RedactMessageJson(deep).find("tok"), std::string::npos);
  EXPECT_EQ(HostMessageRedaction::RedactMessageJson("plain secret"), "<message that is not a JSON object, 12 bytes>");
}

// A JSON text inside a string inside a JSON text, and so on: the levels add up, and whatever lies
// past the depth limit is given by its length, never in clear.
TEST(HostMessageRedactionTest, TextsNestedInTextsPastTheDepthLimitAreShownByLength) {
  const std::string inner = std::string(30, '[') + R"({"note":"n-SECRET"})" + std::string(30, ']');
  const std::string text = std::string(40, '[') + nlohmann::json(inner).dump() + std::string(40, ']');
  for (const std::string& logged :
       {HostMessageRedaction::RedactData(text),
        HostMessageRedaction::RedactMessageJson(nlohmann::json({{"type", "Init"}, {"data", text}}).dump())}) {
    EXPECT_EQ(logged.find("SECRET"), std::string::npos) << logged;
    EXPECT_NE(logged.find("nested deeper than 64 levels"), std::string::npos) << logged;
  }
  // One text whose own nesting passes the limit.
  const std::string deep = std::string(70, '[') + R"({"note":"n-SECRET"})" + std::string(70, ']');
  EXPECT_EQ(HostMessageRedaction::RedactData(deep), "<nested deeper than 64 levels, 159 bytes>");
}

}  // namespace
