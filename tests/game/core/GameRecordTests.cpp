// The small records of the game core as they are written and read, and the development data read
// from a local file that never reaches the log in clear.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "framework/data/ExtensionMethods.h"
#include "game/core/DevelopmentData.h"
#include "game/core/DevelopmentLobbyRecords.h"
#include "game/core/HostRecords.h"
#include "game/core/SupportCaseRecords.h"
#include "game/core/WebServiceError.h"

namespace PelorinGames::Rummy {
namespace {

using VantrelGames::ExtensionMethods;

// Checks the records by passing JSON through ExtensionMethods, and the development data by loading
// real files. ToJson carries the full values while ToLogString must hide the private ones.
// FromJson has to handle left-out members, enumerations and nested records, and TryFromJson has to
// refuse a number out of range. The file tests write into a temporary directory of their own and
// look at the captured log, so no test depends on another.
TEST(GameRecordsTest, SupportCaseRequestLeavesNullMembersOutAndHidesTheAddressInLogs) {
  ContactUsReqData request;
  request.UserEmail = "player@example.test";
  request.TableId = "4711";
  request.IssueType = "GameTable";
  EXPECT_EQ(ExtensionMethods::ToJson(request),
            R"({"UserEmail":"player@example.test","TableId":"4711","IssueType":"GameTable"})");
  // The address must be in the JSON above and missing here, so the masking belongs to the log text
  // alone and does not change the record.
  EXPECT_EQ(ExtensionMethods::ToLogString(request).find("player@example.test"), std::string::npos);

  const auto reply = ExtensionMethods::FromJson<ContactUsRespData>(R"({"success":true,"caseid":"C-9","message":"ok"})");
  EXPECT_TRUE(reply.success);
  EXPECT_EQ(reply.caseid, "C-9");
}

TEST(GameRecordsTest, HostRecordsReadAsDeclaredAndMaskThePlayersDataInLogs) {
  const auto init = ExtensionMethods::FromJson<InitData>(
      R"({"playerId":48213377,"userName":"Asha","email":"asha@example.test","authToken":"tok-77",)"
      R"("latitude":"12.97","longitude":"77.59","isMultiTableEnabled":true,"maxTableLimit":3})");
  EXPECT_EQ(init.playerId, 48213377);
  EXPECT_EQ(init.authToken, "tok-77");
  EXPECT_EQ(init.maxTableLimit, 3);
  const std::string logged = ExtensionMethods::ToLogString(init);
  for (const char* hidden : {"asha@example.test", "tok-77", "12.97", "77.59"})
    EXPECT_EQ(logged.find(hidden), std::string::npos) << hidden;
  // The user name stays readable. This also proves that the checks above did not pass merely
  // because the log text was empty.
  EXPECT_NE(logged.find("Asha"), std::string::npos);

  const auto start = ExtensionMethods::FromJson<GameStartData>(
      R"({"tableInstanceId":9000000001,"serverURL":"wss://gs.example.test/","gameIP":"10.1.2.3:9000","numPlayers":6,)"
      R"("gameVariant":4,"isCashGame":true})");
  // The id is above 4294967295, so it would be damaged by any member of 32 bits.
  EXPECT_EQ(start.tableInstanceId, 9000000001);
  // The variant travels as a number: 4 in the JSON becomes KNOCK_OUT.
  EXPECT_EQ(start.gameVariant, GameVariant::KNOCK_OUT);
  EXPECT_TRUE(start.isCashGame);

  const auto categories = ExtensionMethods::FromJson<ProblemCategory>(
      R"({"problemCategory":[{"id":1,"category":"Cards","subIssues":["Wrong deal"]},{"id":2,"isGameType":false}]})");
  ASSERT_EQ(categories.problemCategory->size(), 2u);
  // The first category has no isGameType in its JSON, so true is the default of the member; the
  // second shows that an explicit false still overrides it.
  EXPECT_TRUE((*categories.problemCategory)[0].isGameType);
  EXPECT_FALSE((*categories.problemCategory)[1].isGameType);

  FlutterUIMeta show;
  show.name = "AddChips";
  EXPECT_EQ(ExtensionMethods::ToJson(show), R"({"name":"AddChips"})");

  // A number that does not fit its member fails the read instead of wrapping.
  InitData out;
  // 4294967298 is 2^32 + 2, so cut down to 32 bits it would pass as a believable limit of 2
  // tables.
  EXPECT_FALSE(ExtensionMethods::TryFromJson(R"({"maxTableLimit":4294967298})", out));
}

TEST(GameRecordsTest, LobbyTableReadsItsNestedConfiguration) {
  const auto table = ExtensionMethods::FromJson<Table>(
      R"({"gameserverIp":"10.0.0.2:9000","tableId":9000000001,"tableConfigId":77,"playersCount":3,"prize":12.5,)"
      R"("tableConfig":{"id":77,"name":"Points 6","seats":6,"pointValue":0.25,"deckCount":2,"isFull":true},)"
      R"("tableState":"RUNNING"})");
  EXPECT_EQ(table.tableId, 9000000001);
  // The nested configuration can be absent, so it is tested before the lines below reach through
  // it.
  ASSERT_TRUE(table.tableConfig);
  EXPECT_EQ(table.tableConfig->seats, 6);
  EXPECT_DOUBLE_EQ(table.tableConfig->pointValue, 0.25);
  EXPECT_TRUE(table.tableConfig->isFull);
  // Writing the table and reading it back shows that the nested record is written too, not only
  // read.
  EXPECT_EQ(ExtensionMethods::FromJson<Table>(ExtensionMethods::ToJson(table)).tableConfig->name, "Points 6");
}

TEST(GameRecordsTest, DevelopmentDataComesFromTheLocalFileOnly) {
  testsupport::TempDir dir;
  const auto file = dir.Path() / "dev-data.local.json";
  {
    // The inner block closes the stream, which puts the text on disk before the loaders open the
    // file.
    std::ofstream out(file);
    out << R"({"userData":[{"userName":"tester","userID":12,"authToken":"tok-SECRET-1","serverEnv":"UAT2"}],)"
           R"("serverData":[{"serverEnv":"DEV11","mainServerURl":"https://lobby.dev.test/","gameServerURL":"wss://gs.dev.test"}]})";
  }
  // Both loaders read this same file and each takes its own list from it. The environments are
  // written by name, so "UAT2" and "DEV11" must turn into their enumerators.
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
    // Opening the file again empties it, so the broken text replaces the good one.
    std::ofstream out(file);
    // The user id is a word where a number is expected. The token stands in the same entry, so a
    // log message that quoted the text it failed on would give the token away.
    out << R"({"userData":[{"userName":"tester","authToken":"tok-SECRET-1","userID":"twelve"}]})";
  }
  EXPECT_TRUE(DevelopmentData::LoadUserData(file).userData.empty());
  EXPECT_TRUE(log.Contains("is not readable development data"));
  EXPECT_FALSE(log.Contains("tok-SECRET-1"));
}

TEST(GameRecordsTest, DevelopmentDataWarnsWhenOthersCanReadItsTokensAndLogsOnlyItsPathAndLength) {
  testsupport::TempDir dir;
  const auto file = dir.Path() / "dev-data.local.json";
  // The login frame is kept as three pieces of text, and the quotes inside them are escaped for
  // JSON.
  const std::string text =
      R"({"userData":[],"loginFrame":["{\"type\":\"cm-login\",\"id\":",",\"token\":\"","\"}"],)"
      R"("avatarBaseURL":"https://avatars.dev.test/images/avatars/front_"})";
  {
    std::ofstream out(file);
    out << text;
  }
  using std::filesystem::perms;
  // Read access for the group alone or for others alone is enough for the warning; only the first
  // mode keeps the file to its owner.
  for (const auto& [mode, warned] : {std::pair{perms::owner_read | perms::owner_write, false},
                                     std::pair{perms::owner_read | perms::owner_write | perms::group_read, true},
                                     std::pair{perms::owner_read | perms::others_read, true}}) {
    // This replaces the whole mode, so nothing carries over from the round before.
    std::filesystem::permissions(file, mode);
    // A new capture for each round keeps an earlier warning from counting in a later one.
    testsupport::LogCapture log;
    const auto lobby = DevelopmentData::LoadLobbyClientData(file);
    ASSERT_TRUE(lobby.loginFrame.has_value());
    EXPECT_EQ(lobby.loginFrame->size(), 3u);
    EXPECT_EQ(lobby.avatarBaseURL, "https://avatars.dev.test/images/avatars/front_");
    EXPECT_EQ(log.Contains("others than its owner can read it"), warned) << int(mode);
    // The length lets a reader of the log see which data was loaded without seeing any of it.
    EXPECT_TRUE(log.Contains(file.string() + " (" + std::to_string(text.size()) + " bytes)"));
    EXPECT_FALSE(log.Contains("cm-login"));
  }
}

TEST(GameRecordsTest, AWebServiceErrorReadsItsMessageAndCode) {
  const auto error = ExtensionMethods::FromJson<Ambrisk::WSError>(R"({"message":"Session expired","code":401})");
  EXPECT_EQ(error.message, "Session expired");
  EXPECT_EQ(error.code, 401);
}

}  // namespace
}  // namespace PelorinGames::Rummy
