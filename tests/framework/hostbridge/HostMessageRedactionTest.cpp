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
      // What the reader refuses is shown as it is, with the values after sensitive names hidden.
      {R"({"authToken":"t1")", R"({"authToken":"***")"},
      {R"({"inner":"{\"password\":\"p\""})", R"({"inner":"{\"password\":\"***\""})"},
  };
  for (const Case& c : cases) EXPECT_EQ(HostMessageRedaction::RedactData(c.data), c.logged) << c.data;
}

TEST(HostMessageRedactionTest, PlainTextsReadAsSentWithSensitiveValuesHidden) {
  struct Case {
    const char* data;
    const char* logged;
  };
  const Case cases[] = {
      {"GameEnd", "GameEnd"},
      {"unity_load_scene_completed game", "unity_load_scene_completed game"},
      {"the token is spent; mytoken=abc tokens=3", "the token is spent; mytoken=abc tokens=3"},  // names, not parts of words
      {"token: abc def\nnext line", "token: ***\nnext line"},                                  // a bare value to the line end
      {"Password = p1, user = u", "Password = ***, user = u"},                                 // names without regard to case
      {"authToken=t1&email=a@b.c", "authToken=***"},                                           // '&' does not end a value
      {"latitude:12.97,longitude:77.59}", "latitude:***,longitude:***}"},
      {"'password':'p,q' next", "'password':'***' next"},                                       // a quoted value to its quote
      {R"(email:"a\"b@c.d" x)", R"(email:"***" x)"},                                          // an escaped quote inside it
      {"location={city:Pune, state:MH} ok", "location=*** ok"},                               // a bracketed value, all of it
      {R"({"location":{"city":"Pune")", R"({"location":***)"},                                 // unclosed: to the end
      {"token=", "token="},
      {"token=\r\nrest", "token=\r\nrest"},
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
