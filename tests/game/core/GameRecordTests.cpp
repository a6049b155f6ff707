// The small records of the game core as they are written and read, and the development data read
// from a local file that never reaches the log in clear.
#include <gtest/gtest.h>

#include <fstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "framework/data/ExtensionMethods.h"
#include "game/core/DevelopmentData.h"
#include "game/core/DevelopmentLobbyRecords.h"
#include "game/core/SupportCaseRecords.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::ExtensionMethods;

TEST(GameRecordsTest, SupportCaseRequestLeavesNullMembersOutAndHidesTheAddressInLogs) {
  ContactUsReqData request;
  request.UserEmail = "player@example.test";
  request.TableId = "4711";
  request.IssueType = "GameTable";
  EXPECT_EQ(ExtensionMethods::ToJson(request),
            R"({"UserEmail":"player@example.test","TableId":"4711","IssueType":"GameTable"})");
  EXPECT_EQ(ExtensionMethods::ToLogString(request).find("player@example.test"), std::string::npos);

  const auto reply = ExtensionMethods::FromJson<ContactUsRespData>(R"({"success":true,"caseid":"C-9","message":"ok"})");
  EXPECT_TRUE(reply.success);
  EXPECT_EQ(reply.caseid, "C-9");
}

TEST(GameRecordsTest, LobbyTableReadsItsNestedConfiguration) {
  const auto table = ExtensionMethods::FromJson<Table>(
      R"({"gameserverIp":"10.0.0.2:9000","tableId":9000000001,"tableConfigId":77,"playersCount":3,"prize":12.5,)"
      R"("tableConfig":{"id":77,"name":"Points 6","seats":6,"pointValue":0.25,"deckCount":2,"isFull":true},)"
      R"("tableState":"RUNNING"})");
  EXPECT_EQ(table.tableId, 9000000001);
  ASSERT_TRUE(table.tableConfig);
  EXPECT_EQ(table.tableConfig->seats, 6);
  EXPECT_DOUBLE_EQ(table.tableConfig->pointValue, 0.25);
  EXPECT_TRUE(table.tableConfig->isFull);
  EXPECT_EQ(ExtensionMethods::FromJson<Table>(ExtensionMethods::ToJson(table)).tableConfig->name, "Points 6");
}

TEST(GameRecordsTest, DevelopmentDataComesFromTheLocalFileOnly) {
  testsupport::TempDir dir;
  const auto file = dir.Path() / "dev-data.local.json";
  {
    std::ofstream out(file);
    out << R"({"userData":[{"userName":"tester","userID":12,"authToken":"tok-SECRET-1","serverEnv":"UAT2"}],)"
           R"("serverData":[{"serverEnv":"DEV11","mainServerURl":"https://lobby.dev.test/","gameServerURL":"wss://gs.dev.test"}]})";
  }
  const auto users = DevelopmentData::LoadUserData(file);
  ASSERT_EQ(users.userData.size(), 1u);
  EXPECT_EQ(users.userData[0].serverEnv, ServerEnv::UAT2);
  EXPECT_EQ(users.userData[0].authToken, "tok-SECRET-1");
  const auto servers = DevelopmentData::LoadServerData(file);
  ASSERT_EQ(servers.serverData.size(), 1u);
  EXPECT_EQ(servers.serverData[0].serverEnv, ServerEnv::DEV11);
  EXPECT_EQ(servers.serverData[0].gameServerURL, "wss://gs.dev.test");

  // A missing file and a broken one give empty lists; the token never reaches a log line.
  testsupport::LogCapture log;
  EXPECT_TRUE(DevelopmentData::LoadUserData(dir.Path() / "absent.json").userData.empty());
  {
    std::ofstream out(file);
    out << R"({"userData":[{"userName":"tester","authToken":"tok-SECRET-1","userID":"twelve"}]})";
  }
  EXPECT_TRUE(DevelopmentData::LoadUserData(file).userData.empty());
  EXPECT_TRUE(log.Contains("is not readable development data"));
  EXPECT_FALSE(log.Contains("tok-SECRET-1"));
}

}  // namespace
}  // namespace PelorinGames::Rummy
