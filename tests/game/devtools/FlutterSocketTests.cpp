// The development lobby client against a lobby fake on 127.0.0.1: the login and the eleven
// subscription frames, pings every two seconds that are never logged, one inbound frame per
// frame, the five host messages that open a table, the lobby's frames handed on, and what is
// refused (a seat without a table, frames that are not JSON, frames over the limit, a flood).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/devtools/LobbyRecords.h"
#include "tests/game/devtools/LobbyClientFixture.h"

namespace PelorinGames::Rummy::devtoolstest {
namespace {

using testsupport::WsAction;

// Checks the lobby client alone, without screens, by what the fake receives, what reaches the
// signals and what is logged. A test connects, which sends the login, and calls LoginSucceeds only
// where it needs the game token or the subscriptions. Inbound frames pass through two stages:
// network events put them in the client's queue, and each engine frame handles one. Await runs
// both stages, while AwaitBetweenFrames runs only the first, for tests that look at the queue
// itself.
class FlutterSocketTest : public LobbyClientFixture {
protected:
  void SetUp() override {
    client = MakeClient();
    ASSERT_NE(client, nullptr);
  }
  // Covers the user's token from the data file and the game token from the login's answer. It
  // looks at what has been logged so far, so it belongs at the end of a test.
  void ExpectNoTokenLogged() {
    EXPECT_FALSE(mLogs.Contains(kUserToken));
    EXPECT_FALSE(mLogs.Contains(kGameToken));
  }
  FlutterSocket* client = nullptr;
};

TEST_F(FlutterSocketTest, TheLoginIsFollowedByExactlyElevenSubscriptionFramesInOrder) {
  ASSERT_TRUE(Connect(*client));
  EXPECT_EQ(FlutterSocket::instance.Get(), client);
  // The login: the three pieces around the user's id and token, sent in the indented form.
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], "{\n  \"type\": \"cm-login\",\n  \"userId\": 12,\n  \"authToken\": \"tok-SECRET-9\"\n}");
  EXPECT_EQ(server.Connections()[0].target, "/lobby");

  LoginSucceeds();
  // Waits for at least twelve texts, the login and eleven more, then settles. A surplus frame
  // would have time to arrive and break the exact count below.
  ASSERT_TRUE(Await([&] { return Texts().size() >= 12; }));
  Settle();  // nothing more follows
  const std::vector<std::string> texts = Texts();
  ASSERT_EQ(texts.size(), 12u);
  // An ordered object keeps its keys as written, where a plain json would sort them. The
  // comparison with dump(2) therefore checks key order and indentation as well as values.
  std::vector<nlohmann::ordered_json> expected;
  // The order is part of the check and is no plain product of two lists: DEAL_SNG is asked for in
  // rupees only, and KNOCK_OUT has rupees before coins.
  for (const auto& [money, variant] : std::vector<std::pair<std::string, std::string>>{
           {"COINS", "POINTS"}, {"RUPEES", "POINTS"}, {"COINS", "POOL"}, {"RUPEES", "POOL"}, {"COINS", "DEAL"},
           {"RUPEES", "DEAL"}, {"RUPEES", "DEAL_SNG"}, {"RUPEES", "KNOCK_OUT"}, {"COINS", "KNOCK_OUT"}})
    expected.push_back({{"type", "cm-table-configs-subscribe"}, {"currency", money}, {"gameVariant", variant}, {"handType", "CARDS_13"}});
  expected.push_back({{"type", "cm-table-configs-unsubscribe"}});
  expected.push_back({{"type", "cm-list-tournament"}, {"isSubscribed", true}, {"props", {{"juv", 2}}}});
  // Shifted by one because texts[0] is the login.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i + 1], expected[i].dump(2)) << i;
  EXPECT_EQ(client->gsAuthTokenID, kGameToken);
  // These two lines prove that frames were being logged at all, without which the token check
  // after them would pass for nothing.
  EXPECT_TRUE(mLogs.Contains("Flutter CM {"));
  EXPECT_TRUE(mLogs.Contains("FlutterSocketMessage => "));
  ExpectNoTokenLogged();
}

TEST_F(FlutterSocketTest, PingsGoEveryTwoSecondsAndAreNeverLogged) {
  ASSERT_TRUE(Connect(*client));
  // Counts pings as the difference between all texts and those with the pings left out.
  const auto pings = [&] { return Texts(true).size() - Texts().size(); };
  // Connecting runs frames without moving the clock, so the two seconds start from about here. At
  // 1.9 s no ping is due, at 2.1 s the first one is, and at 4.1 s the second.
  Step(1.9);
  Step(0);
  EXPECT_EQ(pings(), 0u);
  Step(0.2);
  ASSERT_TRUE(Await([&] { return pings() == 1; }));
  Step(2.0);
  ASSERT_TRUE(Await([&] { return pings() == 2; }));
  // Without a login answer there are no subscriptions, so every text but the login has to be
  // exactly the ping.
  for (const std::string& text : Texts(true)) {
    if (text != Texts()[0]) {
      EXPECT_EQ(text, R"({"type": "cm-rp"})");
    }
  }
  EXPECT_EQ(mLogs.Count("cm-rp"), 0u);

  // A closed connection stops them.
  client->Close();
  // Two more intervals pass, in which an open connection would have sent further pings.
  Step(4.0);
  Step(0);
  EXPECT_EQ(pings(), 2u);
}

TEST_F(FlutterSocketTest, FramesThatArriveTogetherAreHandledOnePerFrameInArrivalOrder) {
  ASSERT_TRUE(Connect(*client));
  std::vector<std::string> heard;
  Bound<SigMyJoinedGames>()->AddListener(SigMyJoinedGames::Listener::Bind(
      this, [&](std::shared_ptr<const SM_JOINED_TABLE> t) { heard.push_back("joined " + std::to_string(t->tables->size())); }));
  Bound<SigJoinTournamentsResult>()->AddListener(SigJoinTournamentsResult::Listener::Bind(
      this, [&](std::shared_ptr<const SM_JOIN_TOURNAMENT_RESULT> r) { heard.push_back("result " + *r->result); }));
  server.Act(0, {WsAction::Send(R"({"type":"sm-joined-tables","tables":[{"tableId":5,"gameserverIp":"gs1"}]})"),
                 WsAction::Send(R"({"type":"sm-join-tournament-result","tournamentId":3,"result":"SUCCESS"})")});
  // Both have come before the frame runs. (Counting the network's queued events would not tell: it
  // holds every connection's events, the confirmation of the login's write among them.)
  ASSERT_TRUE(AwaitBetweenFrames([&] { return client->QueuedFrames() == 2; }));
  // Arrival only fills the queue. No listener runs until an engine frame takes a frame from it.
  EXPECT_TRUE(heard.empty());
  Step(0);
  EXPECT_EQ(heard, std::vector<std::string>{"joined 1"});
  EXPECT_EQ(client->QueuedFrames(), 1u);
  Step(0);
  EXPECT_EQ(heard, (std::vector<std::string>{"joined 1", "result SUCCESS"}));
  EXPECT_EQ(client->QueuedFrames(), 0u);
}

TEST_F(FlutterSocketTest, PlaySendsTheFiveHostMessagesWithTheGamesOwnKeys) {
  ASSERT_TRUE(Connect(*client));
  LoginSucceeds();
  // The Init message carries the game token, so Play has to wait until the login's answer has been
  // handled.
  ASSERT_TRUE(Await([&] { return !client->gsAuthTokenID.empty(); }));
  // Play is given neither a configuration nor a seat count. The 1665 and 2 found in the start data
  // below come from this call.
  client->OnFetchTableIDFromFlutterForEditor(1665, 2, GameVariant::Points, "COINS");
  client->Play(16650, "gs-7.dev.test", true, true, GameVariant::Points, 4711);

  // Checked without waiting, as Play raises all five messages before it returns.
  ASSERT_EQ(hostMessages.size(), 5u);
  std::vector<std::string> types;
  for (const auto& m : hostMessages) types.push_back(m.type.value_or(""));
  EXPECT_EQ(types, (std::vector<std::string>{"Init", "GameStart", "RummyFendrowConfig", "AvatarList", "GameLog"}));

  const auto init = nlohmann::json::parse(*hostMessages[0].data);
  EXPECT_EQ(init["playerId"], 12);
  EXPECT_EQ(init["userName"], "tester");
  EXPECT_EQ(init["authToken"], kGameToken);
  EXPECT_EQ(init["maxTableLimit"], 3);
  EXPECT_EQ(init["isMultiTableEnabled"], false);

  // The start data's own keys: the table kind comes from the call, not from fields of its own.
  const auto start = nlohmann::json::parse(*hostMessages[1].data);
  EXPECT_EQ(start["tableInstanceId"], 16650);
  EXPECT_EQ(start["tableConfigId"], 1665);
  EXPECT_EQ(start["numPlayers"], 2);
  // The server URL comes from the user's environment in the data file, the game IP from the call
  // to Play.
  EXPECT_EQ(start["serverURL"], "wss://games.dev.test/");
  EXPECT_EQ(start["gameIP"], "gs-7.dev.test");
  EXPECT_EQ(start["isCashGame"], false);
  EXPECT_EQ(start["isTournament"], true);
  EXPECT_EQ(start["tournamentId"], 4711);
  EXPECT_EQ(start["isBackgroundTable"], true);
  EXPECT_EQ(start["isScoreIndicatorActive"], true);
  for (const char* stray : {"_isCashGame", "_isTournament"}) EXPECT_FALSE(start.contains(stray)) << stray;

  // No fendrow configuration has arrived in this test. The message is sent all the same, with JSON
  // null as its data.
  EXPECT_EQ(*hostMessages[2].data, "null");
  const auto avatars = nlohmann::json::parse(*hostMessages[3].data);
  ASSERT_EQ(avatars["avatars"].size(), 51u);
  EXPECT_EQ(avatars["avatars"][0], "1.png");
  // The names have gaps: index 9 holds 11.png, not 10.png, so a name cannot be worked out from its
  // index.
  EXPECT_EQ(avatars["avatars"][9], "11.png");
  EXPECT_EQ(avatars["avatars"][50], "63.png");
  EXPECT_EQ(avatars["baseURL"], "https://cdn.dev.test/images/avatars/front_");
  const auto log = nlohmann::json::parse(*hostMessages[4].data);
  EXPECT_EQ(log["metaData"]["tableId"], "123465");
  EXPECT_EQ(log["analyticEvent"], "MyJoinedGames_take_seat_clicked_POINTS");
  ExpectNoTokenLogged();
}

TEST_F(FlutterSocketTest, TheLobbysFramesReachTheirSignalsAndHostMessages) {
  ASSERT_TRUE(Connect(*client));
  std::vector<std::string> lobbies;
  Bound<SigCreateFlutterLobby>()->AddListener(SigCreateFlutterLobby::Listener::Bind(
      this, [&](std::shared_ptr<const SM_TABLE_CONFIG> c) { lobbies.push_back(c->tableConfigs->at(0).name.value_or("")); }));
  int tournaments = 0;
  Bound<SigTournamentsLobby>()->AddListener(
      SigTournamentsLobby::Listener::Bind(this, [&](std::shared_ptr<const SM_LIST_TOURNAMENT>) { ++tournaments; }));
  // Five of these ten frames become host messages. The others raise a signal or change the
  // client's state, and the last is of an unknown kind and must do nothing.
  const std::vector<std::string> frames{
      R"({"type":"sm-table-configs","currency":"COINS","tableConfigs":[{"id":1676,"name":"Points 2","seats":2}]})",
      R"({"type":"sm-multi-table-config","multiTableEnabled":true})",
      R"({"type":"sm-list-tournament","tournaments":[],"gameInfoPacketList":[{"tournamentId":8,"gameServerIp":"gs8","tableInstanceId":80}]})",
      R"({"type":"sm-round-tables-updates-msg","gameInfo":{"tournamentId":9,"gameServerIp":"gs9","tableInstanceId":90}})",
      R"({"type":"sm-rummy-fendrow-config","isEnabled":true,"autofold":5})",
      R"({"type":"sm-cricket-scoreboard-msg","score":1})",
      R"({"type":"sm-fendrow-leaderboard-list-msg"})",
      R"({"type":"sm-fendrow-leaderboard-response-msg"})",
      R"({"type":"sm-user-optIn-response-msg"})",
      R"({"type":"sm-something-new"})",
  };
  std::vector<WsAction> sends;
  for (const auto& f : frames) sends.push_back(WsAction::Send(f));
  server.Act(0, sends);
  // Waits for the effects and for an empty queue. The settling after it gives a sixth message, say
  // from the unknown kind, time to show.
  ASSERT_TRUE(Await([&] { return hostMessages.size() == 5 && client->QueuedFrames() == 0 && client->gameInfoDict.size() == 2; }));
  Settle();
  EXPECT_EQ(lobbies, std::vector<std::string>{"Points 2"});
  EXPECT_EQ(tournaments, 1);
  EXPECT_TRUE(client->multiTableEnabled);
  ASSERT_TRUE(client->fendrowConfig);
  EXPECT_EQ(client->fendrowConfig->autofold, 5);
  // The known tables are keyed by tournament id and filled from two kinds of frame: 8 came with
  // the tournament list, 9 with the round update.
  EXPECT_EQ(client->gameInfoDict.at(8).tableInstanceId, 80);
  EXPECT_EQ(client->gameInfoDict.at(9).gameServerIp, "gs9");
  std::vector<std::string> forwarded;
  for (const auto& m : hostMessages) forwarded.push_back(*m.type);
  EXPECT_EQ(forwarded, (std::vector<std::string>{"RummyFendrowConfig", "ScoreBoard", "SetFendrowLBListMsg",
                                                 "SetFendrowLBResponseMsg", "LBResponseOptIn_response"}));
  // The scoreboard is handed on as the very text that arrived, not written anew.
  EXPECT_EQ(*hostMessages[1].data, frames[5]);

  // A seat at a known tournament opens its table; the open-table frame opens one for the variant.
  hostMessages.clear();
  // Tournament 9 has table 90 from the round update, so the seat opens it at once, without asking
  // the lobby.
  client->TakeSeat(9, false, GameVariant::Pool);
  ASSERT_EQ(hostMessages.size(), 5u);
  EXPECT_EQ(nlohmann::json::parse(*hostMessages[1].data)["tableInstanceId"], 90);
  EXPECT_EQ(nlohmann::json::parse(*hostMessages[1].data)["gameIP"], "gs9");
  EXPECT_EQ(nlohmann::json::parse(*hostMessages[0].data)["isMultiTableEnabled"], true);
  hostMessages.clear();
  // This frame names no variant. The Pool expected below is the one given to TakeSeat above.
  server.Act(0, {WsAction::Send(R"({"type":"sm-open-table","tableInstanceId":777,"gameServerIp":"gs7"})")});
  ASSERT_TRUE(Await([&] { return hostMessages.size() == 5; }));
  EXPECT_EQ(nlohmann::json::parse(*hostMessages[1].data)["gameVariant"], int(GameVariant::Pool));
  // Before any login the table opens with an empty token.
  EXPECT_EQ(nlohmann::json::parse(*hostMessages[0].data)["authToken"], "");
}

TEST_F(FlutterSocketTest, TheClientsFramesAreSentAsTheyStandOrReWritten) {
  ASSERT_TRUE(Connect(*client));
  client->OnJoinTournamet(50, "CASH", true, 31);
  // Tournament 404 is in none of the frames received, so the request is sent but there is no table
  // to open.
  client->TakeSeat(404, true, GameVariant::Deal);
  client->ReloadChips();
  client->Subscribe_LB_List();
  client->Subscribe_LB_Indivisual(6);
  client->LB_OptIn(6);
  client->OnFetchTableIDFromFlutterForEditor(1678, 6, GameVariant::Deal, "RUPEES");
  // Eight texts are the login and one for each of the seven calls above.
  ASSERT_TRUE(Await([&] { return Texts().size() == 8; }));
  const std::vector<std::string> texts = Texts();
  // Compared as text because spacing differs from frame to frame: this one is compact, the
  // take-seat frame has spaces after its colons, and the leaderboard list is indented. Parsing
  // would hide that.
  EXPECT_EQ(texts[1],
            R"({"type":"cm-join-tournament","tournamentId":31,"entryFee":50,"entryFeeType":"CASH","isSpecificTicket":true,"userDeviceType":"mob"})");
  EXPECT_EQ(texts[2], R"({"type": "cm-tourney-take-seat", "tourneyId": 404})");
  EXPECT_EQ(texts[3], R"({type: "cm-reload-chips"})");
  EXPECT_EQ(texts[4], "{\n  \"type\": \"cm-subscribe-fendrow-leaderboard-list-msg\"\n}");
  EXPECT_EQ(nlohmann::json::parse(texts[5])["leaderboardId"], 6);
  EXPECT_EQ(nlohmann::json::parse(texts[6])["platform"], "mob");
  const auto join = nlohmann::json::parse(texts[7]);
  EXPECT_EQ(join["tableConfigId"], 1678);
  EXPECT_EQ(join["loginAttachment"]["userAgent"],
            "Mozilla/5.0 (Linux; Android 6.0; Nexus 5 Build/MRA58N) AppleWebKit/537.36 (KHTML, like Gecko) "
            "Chrome/87.0.4280.88 Mobile Safari/537.36");
  // The seat at a tournament without a known table went out and opened nothing.
  EXPECT_TRUE(hostMessages.empty());
  EXPECT_TRUE(mLogs.Contains("no table known for tournament 404"));
}

TEST_F(FlutterSocketTest, BadFramesAreDroppedByLengthAndAFloodClosesTheConnection) {
  ASSERT_TRUE(Connect(*client));
  // Holds the word type and quoted text but is no JSON object, so a search for those alone would
  // let it through.
  const std::string notJson = R"(type: this is "no" json)";
  // The padding alone is as long as the limit, so the text around it takes the frame over. Its
  // kind is one that is normally handed on to the host, so the empty hostMessages below shows it
  // was refused.
  const std::string huge = R"({"type":"sm-cricket-scoreboard-msg","pad":")" + std::string(FlutterSocket::kMaxFrameBytes, 'x') + "\"}";
  server.Act(0, {WsAction::Send(notJson), WsAction::Send("no kind at all"), WsAction::Send(huge),
                 WsAction::Send(R"({"type":"sm-joined-tables","tables":"not a list"})")});
  // The last of the four frames is valid JSON of a known kind with a field of the wrong type. It
  // gets past the first checks and fails only when its record is read.
  ASSERT_TRUE(Await([&] { return mLogs.Contains("is over the limit and was refused") && client->QueuedFrames() == 0 &&
                                 mLogs.Contains("JSON Deserialize Exception"); }));
  EXPECT_TRUE(mLogs.Contains("a frame of " + std::to_string(notJson.size()) + " bytes is no typed JSON object"));
  EXPECT_TRUE(mLogs.Contains("a frame of " + std::to_string(huge.size()) + " bytes is over the limit"));
  EXPECT_TRUE(hostMessages.empty());

  // More frames than the queue holds arrive before a frame runs: the connection closes.
  std::vector<WsAction> flood(FlutterSocket::kMaxQueuedFrames + 10, WsAction::Send(R"({"type":"sm-something"})"));
  // Ten more than the queue holds. No engine frame may run while they arrive, as each would take
  // one out, hence the wait between frames.
  server.Act(0, flood);
  ASSERT_TRUE(AwaitBetweenFrames([&] { return mLogs.Contains("the lobby floods, closing"); }));
  // The client lets go of its socket by the end of this frame, and the fake then sees the
  // connection end.
  Step(0);
  EXPECT_FALSE(client->webSocket);
  EXPECT_TRUE(server.WaitForEnd(0));
}

}  // namespace
}  // namespace PelorinGames::Rummy::devtoolstest
