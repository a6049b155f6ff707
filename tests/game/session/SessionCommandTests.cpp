// The send path and the table lifecycle commands on a live connection to the fake game server: what
// is sent and what waits for its reply, the late-pong resend, leaving (over the connection and
// locally), table data, game states, the server's table message, the purge of removed tables, a
// table whose template cannot load; and the address checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "game/protocol/records/ClientLogRecords.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/ConnectionCommands.h"
#include "game/session/MessageProcessor.h"
#include "game/session/OutgoingRecords.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/session/ServerAddress.h"
#include "game/session/SocketManager.h"
#include "game/session/TableDialogs.h"
#include "game/session/TableLifecycleCommands.h"
#include "support/FakeGameServer.h"
#include "tests/game/session/SessionTestKit.h"

namespace PelorinGames::Networking {
namespace {

using testsupport::FakeGameServer;
namespace R = Rummy;

// The id also stands in literal texts below, such as "Socket_Instance_9" and the tableId sent to
// the host, so they must change together with it.
constexpr int64_t kTable = 9;

// Fixture with one table on a fake server. The listeners collect what the commands report, so a
// test dispatches a signal, runs frames until the effect arrives, and then reads the vectors and
// the session.
class SessionCommandTest : public testkit::SessionFixture {
protected:
  SessionCommandTest() {
    Bound<R::PlayerModel>()->initData = R::InitData{};
    Hear<R::SigOnGameQuit>(quits);
    Hear<SigConnectionClosed>(closes);
    Hear<R::SigGetFullGameState>(fullState);
    Hear<SigWaitingOnPlayers>(waiting);
    // Just the new state is kept; the table id is dropped, since the tests use this list for one
    // table at a time.
    Bound<R::SigChangeGameState>()->AddListener(R::SigChangeGameState::Listener::Bind(
        this, [this](int64_t, R::GameStateEnum state) { states.push_back(state); }));
    Bound<VantrelGames::FlutterWidget::SigSendMessageToFlutter>()->AddListener(
        VantrelGames::FlutterWidget::SigSendMessageToFlutter::Listener::Bind(
            this, [this](VantrelGames::FlutterWidget::FlutterMessage m) { host.push_back(m); }));
  }
  // Brings the table to the logged-in state through the normal path: start data and session first,
  // then the loaded signal that makes the connection. It returns void because ASSERT_TRUE can be
  // used in void functions only.
  void Open(FakeGameServer& server) {
    R::GameStartData start;
    start.tableInstanceId = kTable;
    start.serverURL = "ws://";
    start.gameIP = server.Url().substr(5);
    games->gameStartData[kTable] = start;
    // Marks the table as the one in front. Leaving it therefore raises the quit signal, unlike the
    // background table in the leaving test.
    sockets->_socketValue.Set(kTable, SocketModelBase{})._isActiveTable = true;
    Bound<R::SigTableLoaded>()->Dispatch(kTable);
    // The login is completed over several frames, so requests may be sent only after this wait.
    // Session() is tested for null before its flag is read.
    ASSERT_TRUE(StepUntil([&] { return Session() && Session()->_isLoggedIn; }));
  }
  void Send(const std::string& replyId, std::shared_ptr<const R::QelPacket> record) {
    Bound<SigClientRequest>()->Dispatch(replyId, std::move(record), kTable);
  }
  // Looks the session up on every call instead of keeping a pointer, because tests replace the
  // entry with Set and the purge removes it. The result is null once the table is gone.
  SocketModelBase* Session() { return sockets->_socketValue.Find(kTable); }

  std::vector<int64_t> quits;
  std::vector<R::SM_CONNECTION_CLOSED> closes;
  std::vector<int64_t> fullState;
  std::vector<int64_t> waiting;
  std::vector<R::GameStateEnum> states;
  std::vector<VantrelGames::FlutterWidget::FlutterMessage> host;
};

// The pending list is keyed by the id of the expected reply, not by the id of the request, so it
// holds at most one request per reply id.
TEST_F(SessionCommandTest, RequestsGoOnlyOverAnOpenConnectionAndWaitPerReplyId) {
  FakeGameServer server;
  // Nothing goes out before the connection exists.
  sockets->_socketValue.Set(kTable, SocketModelBase{});
  // Without a connection the request is neither sent nor recorded, so it will not go out later
  // when the table connects.
  Send("p111", std::make_shared<R::CM_DISCARD_TO_OPEN_DECK>());
  EXPECT_TRUE(Session()->_packetList.empty());

  Open(server);
  EXPECT_TRUE(Session()->_packetList.empty());  // the join waits for nothing
  auto first = std::make_shared<R::CM_DISCARD_TO_OPEN_DECK>();
  first->cardId = 21;
  auto second = std::make_shared<R::CM_DISCARD_TO_OPEN_DECK>();
  second->cardId = 22;
  // Both requests go out, which gives two p019 texts at the server, but just the first is recorded
  // under p111. The check compares pointers, so it proves that the very same record object is
  // kept.
  Send("p111", first);
  Send("p111", second);
  Send("p260", std::make_shared<R::CM_CUSTOM_GAME_CLIENT_LOG_V2>());  // the server never answers with p260
  ASSERT_TRUE(StepUntil([&] { return server.Count(0, "p019") == 2 && server.Count(0, "p260") == 1; }));
  ASSERT_EQ(Session()->_packetList.size(), 1u);
  EXPECT_EQ(Session()->_packetList.Find("p111")->record, first);

  // The real reply travels through the message dispatch and empties the list, which shows that
  // both halves use the same key.
  server.Send(0, {FakeGameServer::Frame("p111", R"("f1":1,"f2":21)")});
  ASSERT_TRUE(StepUntil([&] { return Session()->_packetList.empty(); }));
}

// A pong that arrives when more than one ping is unanswered is taken as a sign that replies may be
// lost, so what still waits is sent again.
TEST_F(SessionCommandTest, ALatePongSendsThePendingRequestsAgainAsOneObject) {
  FakeGameServer server;
  // The fake server stays silent, so the pings pile up and the test alone decides when a pong
  // comes.
  server.AnswerPings(false);
  Open(server);
  RummyServerConnectionMonitor* monitor = MonitorOf(kTable);
  ASSERT_NE(monitor, nullptr);
  Bound<SigSocketInit>()->Dispatch([] {
    R::SM_INIT init;
    init.tableID = kTable;
    return init;
  }());  // starts the pings as a greeting does
  auto draw = std::make_shared<R::CM_DRAW_FROM_CLOSED_DECK>();
  Send("p112", draw);
  // 2.1 seconds are enough for two pings and leave one request, p112, in the pending list to be
  // sent again.
  RunFor(2.1, 0.5);
  // The two pings are on their way: wait for them without running frames, which would send more.
  ASSERT_TRUE(server.WaitForText(0, "ping", 2));
  // One pong for two pings: late; the pending list goes out as {reply id: record}.
  Bound<SigOnRecievePong>()->Dispatch(kTable);
  // The single pong does not bring the count of two down at once.
  EXPECT_EQ(monitor->PingValue(), 2);
  // The outer key p112 is the awaited reply, while p021 inside is the request's own id. Just the
  // start of the text is compared, so the remaining members of the record may vary.
  ASSERT_TRUE(StepUntil([&] {
    for (const std::string& t : server.Texts(0))
      if (t.starts_with("{\"p112\":{\"_id\":\"p021\"")) return true;
    return false;
  }));
}

// Three ways out of a table are followed in turn: acknowledged by the server, acknowledged locally
// when there is no connection, and an acknowledgement after which the table stays.
TEST_F(SessionCommandTest, LeavingOverTheConnectionAndLocally) {
  FakeGameServer server;
  // Set before the table opens, so the answer to the leave request is ready whenever that request
  // arrives.
  server.Answer("p253", {FakeGameServer::Frame("p223", R"("f1":501,"f2":true,"f3":true)")});
  Open(server);
  Bound<SigInitiateLeaveTable>()->Dispatch(true, std::tuple<int64_t, int64_t>{77, kTable});
  ASSERT_TRUE(StepUntil([&] { return !quits.empty(); }));
  EXPECT_NE(server.Texts(0).back().find(R"("_id":"p253")"), std::string::npos);
  EXPECT_TRUE(Session()->_isSocketClosed);
  EXPECT_TRUE(Session()->_isSocketDestroyed);
  EXPECT_EQ(quits, std::vector<int64_t>{kTable});  // the table in front is quit
  ASSERT_EQ(host.size(), 1u);
  EXPECT_EQ(host[0].type, "TableIDToRemove");
  // The table id goes to the host as a JSON text, "9", and not as a number.
  EXPECT_EQ(host[0].data, R"({"tableId":"9"})");
  ASSERT_TRUE(StepUntil([&] { return server.Raw().Connections()[0].ended; }));
  // Nothing happens that could be waited for, so ten seconds are run to give an unwanted
  // reconnection time to show up; the count must still be 1.
  RunFor(10.0, 0.5);
  EXPECT_EQ(server.ConnectionCount(), 1u);  // the closed connection is not reopened

  // A background table without a connection: acknowledged locally, closed through the close handling.
  sockets->_socketValue.Set(kTable, SocketModelBase{});
  quits.clear();
  // No frames are run before the checks, as the local acknowledgement is completed within the
  // dispatch.
  Bound<SigInitiateLeaveTable>()->Dispatch(false, std::tuple<int64_t, int64_t>{77, kTable});
  EXPECT_TRUE(quits.empty());
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].reason, "END_OF_HANDLING");
  EXPECT_TRUE(Session()->_isForceDropSelected);
  // One message from the first leaving and one from this one: the host is told in both cases.
  EXPECT_EQ(host.size(), 2u);

  // An acknowledgement that keeps the table asks for the full state instead.
  R::SM_LEAVE_TABLE_ACKNOWLEDGEMENT keep;
  keep.tableID = kTable;
  Bound<SigLeaveTableAck>()->Dispatch(keep);
  EXPECT_EQ(fullState, std::vector<int64_t>{kTable});
}

// Compares two failures: a refused join ends the loading and the login but does not need a new
// connection, while an error leads to a new connection and a new login.
TEST_F(SessionCommandTest, ARefusedJoinEndsTheWaitAndAnErrorReconnects) {
  FakeGameServer server;
  Open(server);
  // Set by hand, so that its change back to false can serve as the sign that the refusal was
  // handled.
  Session()->_isLoadingActive = true;
  server.Send(0, {FakeGameServer::Frame("p234")});  // the table is full: refused as "COULDNT_JOIN_TABLE"
  ASSERT_TRUE(StepUntil([&] { return !Session()->_isLoadingActive; }));
  EXPECT_FALSE(Session()->_isLoggedIn);

  // An error on the connection drops it (1006); the table's monitor starts the reconnection.
  Bound<SigSocketError>()->Dispatch(kTable);
  // At least two connections are asked for, not exactly two, so the test does not depend on how
  // many attempts the reconnection takes. The login flag must come back as well, since the refusal
  // cleared it.
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
  EXPECT_TRUE(mLogs.Contains("Error!"));
}

// Each case puts the table into a state, sends table data and checks which state results. With a
// game in progress, DEAL_STARTED becomes RUNNING, while the result screen, the toss and the
// finished game keep their state.
TEST_F(SessionCommandTest, TableDataAndGameStates) {
  struct Case {
    R::GameStateEnum state;
    bool inProgress;
    bool forcesRunning;
  };
  const std::vector<Case> cases = {{R::GameStateEnum::DEAL_STARTED, true, true},
                                   {R::GameStateEnum::DEAL_END_RESULT_SCREEN, true, false},
                                   {R::GameStateEnum::TOSS_IN_PROGRESS, true, false},
                                   {R::GameStateEnum::GAME_OVER, true, false},
                                   {R::GameStateEnum::NONE, false, false}};
  games->gameStartData[kTable] = R::GameStartData{};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // A new session for each case, so that flags cleared in one round are set again for the next
    // and no state is carried over.
    SocketModelBase& s = sockets->_socketValue.Set(kTable, SocketModelBase{});
    s._fromSwitch = true;
    s._OnRefocusConnect = true;
    // This dispatch is itself recorded in `states`, so the list is cleared afterwards; what it
    // holds later comes from the table data alone.
    Bound<R::SigChangeGameState>()->Dispatch(kTable, c.state);
    states.clear();
    waiting.clear();
    R::SM_UPDATE_TABLE update;
    update.tableID = kTable;
    update.isGameInProgress = c.inProgress;
    update.currencyType = 1;
    Bound<SigUpdateTable>()->Dispatch(update);
    EXPECT_EQ(states.empty(), !c.forcesRunning);
    EXPECT_EQ(Session()->_GameStateEnum, c.forcesRunning ? R::GameStateEnum::RUNNING : c.state);
    // With no game in progress the waiting signal is raised once; otherwise it stays silent.
    EXPECT_EQ(waiting.size(), c.inProgress ? 0u : 1u);
    EXPECT_FALSE(Session()->_isCashGame);  // currency 1: practice
    // The currency is written to the start data as well as to the session, so both places must
    // agree.
    EXPECT_FALSE(games->gameStartData[kTable].isCashGame);
    EXPECT_FALSE(Session()->_fromSwitch);
    EXPECT_FALSE(Session()->_OnRefocusConnect);
    EXPECT_TRUE(Session()->_TableDetail.has_value());
  }
}

// The text comes ready from the server, so the dialog must take title and message unchanged and
// not look them up as translation keys; `localise` is false for that reason.
TEST_F(SessionCommandTest, TheServersTableMessageIsADialogOfItsOwnText) {
  sockets->_socketValue.Set(kTable, SocketModelBase{});
  R::SM_CUSTOM_TABLE_MESSAGE message;
  message.tableID = kTable;
  message.title = "Maintenance";
  message.message = "Back at 5";
  Bound<SigCustomTableMessage>()->Dispatch(message);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].header, "Maintenance");
  EXPECT_EQ(dialogs[0].message, "Back at 5");
  EXPECT_FALSE(dialogs[0].localise);
  EXPECT_EQ(dialogs[0].priority, 5);
  EXPECT_EQ(dialogs[0].action, TableDialogRequest::Action::CustomServerMessage);
}

// The purge removes the session, the start data and the socket object of a table marked as
// removed, and leaves other tables alone.
TEST_F(SessionCommandTest, RemovedTablesArePurgedWithTheirSocketAndConnection) {
  FakeGameServer server;
  Open(server);
  // Table 3 is not marked, so it must survive the purge.
  sockets->_socketValue.Set(3, SocketModelBase{});
  Session()->_isTableRemoved = true;
  Bound<R::SigRemoveUnusedKey>()->Dispatch();
  EXPECT_EQ(quits, std::vector<int64_t>{kTable});
  // Session and start data are gone as soon as the dispatch returns, so Session() must not be
  // dereferenced from here on. The end of the connection is seen by the server later, which is why
  // it is waited for below.
  EXPECT_FALSE(sockets->_socketValue.contains(kTable));
  EXPECT_TRUE(sockets->_socketValue.contains(3));
  EXPECT_FALSE(games->gameStartData.contains(kTable));
  ASSERT_TRUE(StepUntil([&] { return server.Raw().Connections()[0].ended; }));
  EXPECT_EQ(engine::GameObject::Find("Socket_Instance_9"), nullptr);
}

// A failed load must not leave the player without a screen: the lobby is opened for that table and
// no socket instance is created.
TEST_F(SessionCommandTest, ATableWhoseTemplateCannotLoadEndsInTheLobby) {
  std::vector<int64_t> lobby;
  Hear<R::SigOpenLobby>(lobby);
  R::GameStartData start;
  start.gameVariant = R::GameVariant::Pool;
  games->gameStartData[kTable] = start;
  sockets->_socketValue.Set(kTable, SocketModelBase{});
  Bound<R::SigCreateTable>()->Dispatch(kTable, "cards1/CardAtlas", 2);
  // The failure is reported in a later frame, not within the dispatch.
  ASSERT_TRUE(StepUntil([&] { return !lobby.empty(); }));
  EXPECT_EQ(lobby, std::vector<int64_t>{kTable});
  EXPECT_EQ(Session()->_socketInstance.Get(), nullptr);

  // A variant without a table screen creates nothing and reports nothing.
  games->gameStartData[kTable].gameVariant = R::GameVariant::None;
  lobby.clear();
  Bound<R::SigCreateTable>()->Dispatch(kTable, "cards1/CardAtlas", 2);
  // Silence cannot be waited for, so half a second is run to let a late report arrive before the
  // list is checked.
  RunFor(0.5);
  EXPECT_TRUE(lobby.empty());
  EXPECT_EQ(TableTemplateFor(R::GameVariant::Deal_SnG), "tabledeals");
  EXPECT_EQ(TableTemplateFor(R::GameVariant::Points), "tablepoints");
}

// The check must read the real scheme and host, not search the text: "wss" in a path or a host
// name does not help, and a loopback address before an "@" is user information, not the host.
// Letter case is ignored, and the whole 127 block counts as this machine, while a last part of 256
// makes it no address at all.
TEST(ServerAddressTest, TheSchemeDecidesAndPlainTextOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {{"wss://games.example.org/t", true}, {"WSS://games.example.org", true},
                        {"ws://127.0.0.1:9000/t", true},     {"ws://localhost:1", true},
                        {"ws://[::1]:5/x", true},            {"ws://games.example.org/wss", false},
                        {"ws://127.0.0.1.evil.org/", false}, {"http://wss.example.org", false},
                        {"games.example.org", false},        {"wss:///path", false},
                        {"ws://user@127.0.0.1", true},       {"ws://127.0.0.1@evil.org", false},
                        {"ws://127.0.0.2:9000/t", true},     {"ws://127.255.255.254", true},
                        {"ws://LocalHost:80", true},         {"ws://[::2]:5/x", false},
                        {"ws://128.0.0.1", false},           {"ws://0.0.0.0:9000", false},
                        {"ws://[::ffff:10.0.0.1]", false},   {"ws://10.0.0.1", false},
                        {"ws://127.0.0.256", false},         {"ws://localhost.example.org", false}};
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(ServerAddress::IsAllowed(c.url, why), c.allowed) << c.url << " " << why;
  }
  // The port is optional, and the form without a scheme that is refused above is the one expected
  // here.
  EXPECT_TRUE(ServerAddress::IsHostAndPort("10.0.0.2:8443"));
  EXPECT_TRUE(ServerAddress::IsHostAndPort("games.example.org"));
}

// A record is written twice at once: `wire` is the full text for the server, `log` the same record
// with the player's data masked.
TEST(OutgoingRecordsTest, EveryRecordIsWrittenAsItsOwnTypeAndTheLogFormMasksThePlayer) {
  R::CM_JOIN_TABLE_INSTANCE_V3 join;
  join.playerId = 501;
  join.authToken = "tok-1";
  join.machineUID = "8812";
  join.latitude = "12.97";
  join.tableInstanceId = 9;
  // Passing the record as its base class is the point: f1 can appear in the output only if Write
  // finds the real type behind the reference.
  const R::QelPacket& base = join;
  WrittenRecord written;
  ASSERT_TRUE(OutgoingRecords::Write(base, written));
  EXPECT_NE(written.wire.find(R"("at":"tok-1")"), std::string::npos);
  EXPECT_NE(written.wire.find(R"("f1":9)"), std::string::npos);
  for (const char* secret : {"tok-1", "501", "8812", "12.97"}) EXPECT_EQ(written.log.find(secret), std::string::npos) << secret;
  // The table id stays readable in the log form, so masking does not simply empty the record.
  EXPECT_NE(written.log.find(R"("f1":9)"), std::string::npos);

  // A plain base record with an id that has no writer is refused with false instead of being sent
  // half empty.
  R::QelPacket unknown;
  unknown._id = "p999";
  EXPECT_FALSE(OutgoingRecords::Write(unknown, written));
  // p111 is an id the server sends, so a request may wait for it; p260 is not, which is why the
  // client log in the request test above never enters the pending list.
  EXPECT_TRUE(OutgoingRecords::IsServerMessageId("p111"));
  EXPECT_FALSE(OutgoingRecords::IsServerMessageId("p260"));
}

}  // namespace
}  // namespace PelorinGames::Networking
