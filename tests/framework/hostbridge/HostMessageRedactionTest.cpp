#include <string>

#include <gtest/gtest.h>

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
      {"GameEnd", "GameEnd"},                                                         // a plain word stays
      {R"({"authToken":"t1")", "<unreadable JSON, 17 bytes>"},                        // cannot be checked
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

}  // namespace
