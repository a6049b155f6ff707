// A table's whole life against the fake game server on 127.0.0.1: connect, join, scripted frames one
// per frame, ping and pong with the round trip, dead connections found and reconnected, the server's
// close messages and close codes, a drop, the background return, a quit during reconnection, replaced
// connections, a flood, a hostile switch, and the run's log scanned for the token.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "game/session/ConnectionCommands.h"
#include "game/session/MessageProcessor.h"
#include "game/session/RummyServerConnectionMonitor.h"
#include "game/session/SocketManager.h"
#include "game/session/TableDialogs.h"
#include "game/session/TableLifecycleCommands.h"
#include "support/FakeGameServer.h"
#include "tests/game/session/SessionTestKit.h"

namespace PelorinGames::Networking {
namespace {

using testsupport::FakeGameServer;
namespace R = Rummy;

constexpr int64_t kTable = 7;
constexpr const char* kToken = "tok-SECRET-4711";

// Runs real sessions over a local socket. OpenTable dispatches SigTableLoaded, the bound commands
// create the socket object with its monitor, and the tests then step the engine until the server
// or the session shows the expected state. Signals are recorded in the vectors below, dialogs in
// the base fixture.
class TableSessionTest : public testkit::SessionFixture {
protected:
  TableSessionTest() {
    // The mask is set through a static call and outlives the fixture, so the destructor takes it
    // away again. With it the networking lines reach the log that some tests search.
    VantrelGames::VDebug::AddMask(VantrelGames::Mask::Networking);
    R::InitData init;
    init.playerId = 501;
    // The token and the latitude are distinctive texts, so that the log test can search for them.
    init.authToken = kToken;
    init.latitude = "12.9716";
    Bound<R::PlayerModel>()->initData = init;
    Hear<SigPingRoundTripTime>(roundTrips);
    Hear<R::SigOnGameQuit>(quits);
    Hear<SigTableFull>(tableFull);
    Hear<SigPlayerTurnBegin>(turns);
    // This signal carries four values and Hear takes listeners of one, so the listener is bound by
    // hand.
    Bound<R::SigLoadDialogBox>()->AddListener(R::SigLoadDialogBox::Listener::Bind(
        this, [this](int64_t id, auto, auto, engine::Delegate<void(engine::Handle<R::UiRummyDialogBox>)> loaded) {
          dialogTables.push_back(id);
          onLoaded = loaded;
        }));
  }
  ~TableSessionTest() override { VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::Networking); }

  // Opens table `id` on the fake server as the host's start would (its socket object carries its
  // monitor), and waits for the join to be accepted.
  void OpenTable(FakeGameServer& server, int64_t id = kTable, bool waitForLogin = true) {
    R::GameStartData start;
    start.tableInstanceId = id;
    start.serverURL = "ws://";
    start.gameIP = server.Url().substr(5);  // "127.0.0.1:<port>/table"
    start.gameVariant = R::GameVariant::Points;
    games->gameStartData[id] = start;
    // Set replaces a leftover session of the same id, so a table opened again starts without old
    // flags. The start data and the session must both be in place before the dispatch below.
    SocketModelBase& s = sockets->_socketValue.Set(id, SocketModelBase{});
    s._isActiveTable = true;
    Bound<R::SigTableLoaded>()->Dispatch(id);
    // Read right after the dispatch, without a step between: the socket object and its monitor
    // have to exist by the time Dispatch returns.
    monitor = MonitorOf(id);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(monitor, nullptr);
    if (waitForLogin) {
      // The session is looked up anew at each check, so that no pointer is kept across steps in
      // which the entry may be replaced or removed.
      ASSERT_TRUE(StepUntil([&] { return Session(id) && Session(id)->_isLoggedIn; }));
    }
  }
  // Ends the table as its screen's destruction and the purge would (the monitor goes with the
  // table's socket object).
  void CloseTable() {
    // The flag comes first because the purge takes only tables marked as removed.
    Session()->_isTableRemoved = true;
    Bound<R::SigRemoveUnusedKey>()->Dispatch();
    // The pointer is raw and its object goes with the table, so it is cleared before the step.
    monitor = nullptr;
    Step();
  }
  SocketModelBase* Session(int64_t id = kTable) { return sockets->_socketValue.Find(id); }
  SocketManager* Socket(int64_t id = kTable) {
    SocketModelBase* s = Session(id);
    // Gives null for a missing session as well as for a socket object that is gone, so a test can
    // check for the teardown with one call.
    return s && s->_socketInstance ? s->_socketInstance.Get() : nullptr;
  }

  RummyServerConnectionMonitor* monitor = nullptr;
  std::vector<int64_t> dialogTables;
  engine::Delegate<void(engine::Handle<R::UiRummyDialogBox>)> onLoaded;
  std::vector<int32_t> roundTrips;
  std::vector<int64_t> quits;
  std::vector<R::SM_TABLE_FULL> tableFull;
  std::vector<R::SM_PLAYER_TURN_BEGIN> turns;
};

TEST_F(TableSessionTest, ConnectsJoinsAndHandsOnOneScriptedFramePerFrame) {
  FakeGameServer server;
  // Scripted before the table opens, since the server sends these frames in reply to the join.
  server.AfterJoin({FakeGameServer::Frame("p143", R"("f1":11)"), FakeGameServer::Frame("p143", R"("f1":12)"),
                    FakeGameServer::Frame("p143", R"("f1":13)")});
  OpenTable(server);

  // The join carried the player's data; the socket object is named after its table.
  const std::vector<std::string> texts = server.Texts(0);
  ASSERT_FALSE(texts.empty());
  EXPECT_NE(texts[0].find("\"_id\":\"p194\""), std::string::npos);
  EXPECT_NE(texts[0].find(kToken), std::string::npos);  // the token goes to the server, and only there
  // The 7 in the name is kTable; changing the constant means changing this text.
  EXPECT_EQ(Socket()->gameObject()->GetName(), "Socket_Instance_7");
  EXPECT_TRUE(Session()->_connectionEstablished);

  // The frames after the join arrive together but are handed on one per frame.
  ASSERT_TRUE(StepUntil([&] { return Socket()->QueuedEntries() >= 3 || !turns.empty(); }));
  size_t before = turns.size();
  bool oneAtATime = true;
  ASSERT_TRUE(StepUntil([&] {
    // The check runs once per step and compares with the count of the step before: 0, 1, 2, 3
    // passes, while a jump from 1 to 3 turns the flag false, and the && keeps it false.
    oneAtATime = oneAtATime && turns.size() <= before + 1;
    before = turns.size();
    return turns.size() >= 3;
  }));
  EXPECT_TRUE(oneAtATime);
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_EQ(turns[0].tableID, kTable);
}

TEST_F(TableSessionTest, PingsEveryTwoSecondsAndMeasuresTheRoundTrip) {
  FakeGameServer server;
  OpenTable(server);
  ASSERT_TRUE(StepUntil([&] { return server.Count(0, "ping") >= 1; }));
  ASSERT_TRUE(StepUntil([&] { return !roundTrips.empty(); }));
  EXPECT_GE(roundTrips[0], 0);
  // 999 is the value reported when pings go unanswered, so a measured round trip has to stay below
  // it.
  EXPECT_LT(roundTrips[0], 999);
  EXPECT_EQ(monitor->PingValue(), 0);

  // One more interval brings exactly one more ping; a count of 3 would mean that they go out too
  // often.
  RunFor(2.0);
  ASSERT_TRUE(StepUntil([&] { return server.Count(0, "ping") >= 2; }));
  EXPECT_EQ(server.Count(0, "ping"), 2u);
}

TEST_F(TableSessionTest, MissedPingsFindTheDeadConnectionAndTheTableReconnects) {
  FakeGameServer server;
  // Switched off before the table opens, so that not even the first ping is answered.
  server.AnswerPings(false);
  OpenTable(server);
  std::vector<int64_t> notices;
  Bound<R::SigSendNotification>()->AddListener(R::SigSendNotification::Listener::Bind(
      this, [&notices](VantrelGames::Notification, int64_t id) { notices.push_back(id); }));
  // Seven rounds of 2 seconds give 14 seconds at most, enough for six pings at 2-second intervals
  // with one interval to spare. The loop stops early once the second connection appears.
  for (int i = 0; i < 7 && server.ConnectionCount() < 2; ++i) RunFor(2.0, 0.25);
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2; }));
  // Six pings, then the reconnection. Pings go out asynchronously, so the last ones may still be
  // on their way when the old connection is given up: the server has read some, never more than six.
  EXPECT_GE(server.Count(0, "ping"), 1u);
  EXPECT_LE(server.Count(0, "ping"), 6u);
  // The player is notified once for the whole outage, not once per missed ping.
  EXPECT_EQ(notices.size(), 1u);
  ASSERT_FALSE(roundTrips.empty());
  EXPECT_EQ(roundTrips.back(), 999);

  server.AnswerPings(true);
  // Connections are counted from 0, so index 1 is the replacement, and it must have received
  // exactly one join.
  ASSERT_TRUE(StepUntil([&] { return Session()->_isLoggedIn && server.Count(1, "p194") == 1; }));
  EXPECT_FALSE(Session()->_isReconnecting);
  EXPECT_FALSE(Session()->_isLoadingActive);
}

TEST_F(TableSessionTest, TheServersCloseMessagesByReason) {
  struct Case {
    const char* reason;
    bool reconnects;
    const char* header;
    const char* message;
  };
  // The first two reasons lead to a silent reconnection. The others end the table with a dialog,
  // and KICK shares its texts with END_OF_HANDLING.
  const std::vector<Case> cases = {
      {"SERVER_RESTART", true, "", ""},
      {"TIMED_OUT_IDLE", true, "", ""},
      {"END_OF_HANDLING", false, "table_closed_header", "table_closed_message"},
      {"SOMEBODY_LOGGED_IN_ON_ACC", false, "multi_login_header", "multi_login_message"},
      {"KICK", false, "table_closed_header", "table_closed_message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // A new server for each case starts the connection count at zero, which the checks for 1 and 2
    // rely on.
    FakeGameServer server;
    // The fixture lives through all the cases, so what the previous one recorded has to be
    // cleared.
    dialogs.clear();
    quits.clear();
    OpenTable(server);
    server.CloseMessage(0, c.reason);
    if (c.reconnects) {
      ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
      EXPECT_TRUE(dialogs.empty());
    } else {
      ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
      EXPECT_EQ(dialogs[0].header, c.header);
      EXPECT_EQ(dialogs[0].message, c.message);
      EXPECT_FALSE(dialogs[0].showBackButton);
      EXPECT_TRUE(Session()->_isSocketDestroyed);  // torn down first
      EXPECT_TRUE(quits.empty());                  // quit only when the player confirms
      // The dialog is only recorded, not shown, so the test presses its button by calling the
      // callback.
      dialogs[0].onOk();
      EXPECT_EQ(quits, std::vector<int64_t>{kTable});
      // Ten seconds is well past the first retry delay of 3 seconds, so a retry still pending
      // would show up as a second connection.
      RunFor(10.0, 0.5);
      EXPECT_EQ(server.ConnectionCount(), 1u);  // never rejoined
    }
    // The next case uses the same table id. Closing here also ends the session while its server
    // still exists, as the server goes at the end of the loop body.
    CloseTable();
  }
}

TEST_F(TableSessionTest, EveryCloseTheClientDidNotAskForReconnects) {
  struct Case {
    const char* name;
    std::function<void(FakeGameServer&)> fault;
  };
  // Even the normal close code 1000 is in the list: what counts is that the client did not ask for
  // the close, not which code came with it.
  const std::vector<Case> cases = {
      {"drop without a close", [](FakeGameServer& s) { s.Drop(0); }},
      {"close 1000", [](FakeGameServer& s) { s.Close(0, 1000, "bye"); }},
      {"close 1001", [](FakeGameServer& s) { s.Close(0, 1001); }},
      {"close 1011", [](FakeGameServer& s) { s.Close(0, 1011, "oops"); }},
      {"close 4000", [](FakeGameServer& s) { s.Close(0, 4000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeGameServer server;
    OpenTable(server);
    c.fault(server);
    // Both halves are needed: right after the fault _isLoggedIn can still be true from the first
    // connection, so the login alone would end the wait too early.
    ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
    EXPECT_EQ(server.Count(1, "p194"), 1u);
    EXPECT_FALSE(Session()->_isReconnecting);
    CloseTable();
  }
}

TEST_F(TableSessionTest, ALateGreetingIsWaitedForAndAStalledAttemptIsReplaced) {
  FakeGameServer server;
  server.GreetOnOpen(false);
  // The login is not waited for, because without a greeting the join is never sent and the wait
  // would fail.
  OpenTable(server, kTable, false);
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() == 1; }));
  RunFor(1.0);
  // An open socket is not yet an established connection; the greeting makes it one, and only then
  // does the join go out.
  EXPECT_FALSE(Session()->_connectionEstablished);
  EXPECT_EQ(server.Count(0, "p194"), 0u);
  server.Greet(0);
  ASSERT_TRUE(StepUntil([&] { return Session()->_isLoggedIn; }));

  // A stalled connection: pings go unanswered, the attempt is replaced by a greeted one.
  server.GreetOnOpen(true);
  server.Stall(0);
  for (int i = 0; i < 8 && server.ConnectionCount() < 2; ++i) RunFor(2.0, 0.25);
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
}

TEST_F(TableSessionTest, AQuitDuringReconnectionIsFinal) {
  FakeGameServer server;
  OpenTable(server);
  server.GreetOnOpen(false);  // the next attempts are never greeted
  server.Drop(0);
  ASSERT_TRUE(StepUntil([&] { return Session()->_isReconnecting && server.ConnectionCount() >= 2; }));
  // Dispatches the disconnection itself, in the middle of a retry, so it has to cancel the
  // reconnection as well as close the socket.
  Bound<SigSocketDisconnection>()->Dispatch(kTable);
  Step();
  EXPECT_TRUE(Session()->_isSocketDestroyed);
  EXPECT_FALSE(Session()->_isReconnecting);
  EXPECT_EQ(Socket(), nullptr);
  const size_t connections = server.ConnectionCount();
  // 40 seconds is longer than the longest retry delay of 30, so any retry still scheduled would
  // have fired by then.
  RunFor(40.0, 0.5);
  EXPECT_EQ(server.ConnectionCount(), connections);  // never rejoined
}

TEST_F(TableSessionTest, ReconnectingBacksOffAndGivesUpWithADialogThatQuits) {
  // The delay starts at 3 seconds and doubles with each attempt up to 30: attempt 4 waits 3 * 8 =
  // 24, attempt 5 would wait 48 and is held at 30, and so is attempt 20.
  EXPECT_EQ(SocketManager::RetryDelay(1), 3.0);
  EXPECT_EQ(SocketManager::RetryDelay(2), 6.0);
  EXPECT_EQ(SocketManager::RetryDelay(4), 24.0);
  EXPECT_EQ(SocketManager::RetryDelay(5), 30.0);
  EXPECT_EQ(SocketManager::RetryDelay(20), 30.0);

  FakeGameServer server;
  OpenTable(server);
  int attempts = 0;
  // Added after the table has opened, so the count covers the reconnection attempts and not the
  // first connection.
  Bound<SigSocketConnection>()->AddListener(
      SigSocketConnection::Listener::Bind(this, [&attempts](const std::string&, int64_t) { ++attempts; }));
  server.GreetOnOpen(false);
  server.Drop(0);
  ASSERT_TRUE(StepUntil([&] { return Session()->_isReconnecting; }));
  // The bound of 400 rounds of one second only keeps a failure from running forever; the loop ends
  // with the first dialog.
  for (int i = 0; i < 400 && dialogs.empty(); ++i) RunFor(1.0, 0.5);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].header, "failed_to_connect_header");
  EXPECT_EQ(attempts, SocketManager::kMaxReconnectAttempts);
  EXPECT_TRUE(Session()->_isSocketDestroyed);
  dialogs[0].onOk();
  EXPECT_EQ(quits, std::vector<int64_t>{kTable});
}

TEST_F(TableSessionTest, ABackgroundStayOfMoreThanThreeSecondsAsksForTheFullState) {
  FakeGameServer server;
  server.Answer("p209", {FakeGameServer::Frame("p118")});
  OpenTable(server);
  std::vector<int64_t> fullState;
  Hear<R::SigGetFullGameState>(fullState);
  Socket()->OnPause(true);
  // Exactly 3 seconds is not enough, the limit has to be exceeded: 3.0 asks for nothing, 3.1 asks
  // once.
  Clock().Advance(3.0);
  Socket()->OnPause(false);
  EXPECT_TRUE(fullState.empty());
  Socket()->OnPause(true);
  Clock().Advance(3.1);
  Socket()->OnPause(false);
  // Checked without a step, so the request goes out from within OnPause(false).
  EXPECT_EQ(fullState, std::vector<int64_t>{kTable});
}

TEST_F(TableSessionTest, EventsOfAReplacedConnectionChangeNothing) {
  FakeGameServer server;
  OpenTable(server);
  // Holding the pointer keeps the first socket object alive after it is replaced, so its late
  // events could still arrive.
  const std::shared_ptr<engine::WebSocket> first = Session()->_webSocket;
  // A new attempt replaces the object; the old one's end must not touch the new connection's state.
  Bound<SigSocketConnection>()->Dispatch(games->GetCombinedUrl(kTable), kTable);
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
  server.Drop(0);
  // This shows the end on the server's side only; the second of running after it gives the client
  // time to receive the event it has to ignore.
  ASSERT_TRUE(StepUntil([&] { return server.Raw().Connections()[0].ended; }));
  RunFor(1.0);
  EXPECT_TRUE(Session()->_connectionEstablished);
  EXPECT_FALSE(Session()->_isReconnecting);
  EXPECT_EQ(server.ConnectionCount(), 2u);
}

TEST_F(TableSessionTest, AFloodOverTheQueueCapDropsTheConnectionAndReconnects) {
  FakeGameServer server;
  OpenTable(server);
  // The queue is emptied by one text per frame, so a burst of 100 texts more than the cap fills it
  // faster than it drains.
  server.Flood(0, FakeGameServer::Frame("p143", R"("f1":1)"), SocketManager::kMaxQueuedTexts + 100);
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
  // Texts beyond the cap are not handed on, so the listener can never have heard more than the
  // cap.
  EXPECT_LE(turns.size(), SocketManager::kMaxQueuedTexts);
  EXPECT_TRUE(mLogs.Contains("texts waiting; the connection is dropped"));
}

TEST_F(TableSessionTest, AFrameOverOneMebibyteDropsTheConnection) {
  FakeGameServer server;
  OpenTable(server);
  // The filler alone has kMaxFrameBytes characters, so the JSON around it takes the frame over the
  // limit.
  server.Send(0, {FakeGameServer::Frame("p143", "\"f9\":\"" + std::string(SocketManager::kMaxFrameBytes, 'x') + "\"")});
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
  EXPECT_TRUE(turns.empty());
}

TEST_F(TableSessionTest, AHostileSwitchIsRefusedAndAGoodOneMovesTheTable) {
  FakeGameServer server;
  // Each address breaks the plain host and port form in one way: a path, user info, a query, a
  // fragment, a space, a port above 65535, a port left empty, a control character, and no host at
  // all.
  const std::vector<std::string> hostile = {"evil.example/x", "a@b", "host?x", "host#f", "ho st", "h:99999", "h:",
                                            "\x01host", ""};
  for (const std::string& ip : hostile) {
    SCOPED_TRACE(ip);
    R::SM_SWITCH_TABLE sw;
    sw.tableID = kTable;
    sw.ip = ip;
    sw.tableId = 8;
    // The session is marked as logged in, so a refusal can only come from the address and not from
    // the rule about the join.
    sockets->_socketValue.Set(kTable, SocketModelBase{})._isLoggedIn = true;
    games->gameStartData[kTable].gameIP = "127.0.0.1:1";
    Bound<SigSMSwitchTable>()->Dispatch(sw);
    EXPECT_FALSE(sockets->_socketValue.contains(8));
  }
  // A switch before the join was accepted is refused too.
  OpenTable(server, kTable, false);
  // No step runs between this and the dispatch, so the server's answer to the join cannot set the
  // flag again in the meantime.
  Session()->_isLoggedIn = false;
  R::SM_SWITCH_TABLE early;
  early.tableID = kTable;
  early.ip = "127.0.0.1:5";
  early.tableId = 8;
  Bound<SigSMSwitchTable>()->Dispatch(early);
  EXPECT_FALSE(sockets->_socketValue.contains(8));

  // From the logged-in connection: the server's own frame moves the player to table 8.
  ASSERT_TRUE(StepUntil([&] { return Session()->_isLoggedIn; }));
  FakeGameServer second;
  const std::string address = second.Url().substr(5);  // "127.0.0.1:<port>/table" keeps the path
  const std::string hostPort = address.substr(0, address.find('/'));
  // In this frame f1 carries the new address and f3 the new table id.
  server.Send(0, {FakeGameServer::Frame("p165", "\"f1\":\"" + hostPort + "\",\"f3\":8")});
  ASSERT_TRUE(StepUntil([&] { return sockets->_socketValue.contains(8); }));
  EXPECT_EQ(games->gameStartData.at(8).gameIP, hostPort);
  EXPECT_EQ(games->gameStartData.at(8).serverURL, "ws://");  // the scheme stays
  EXPECT_TRUE(sockets->_socketValue.Find(8)->_fromSwitch);
  // Exactly one quit, for the old table: the refused switches before it made no table quit.
  EXPECT_EQ(quits, std::vector<int64_t>{kTable});
}

TEST_F(TableSessionTest, TheRunsLogNeverShowsTheToken) {
  FakeGameServer server;
  OpenTable(server);
  // The server sends the token back inside a frame, so the logging of received texts is covered as
  // well as that of the join.
  server.Send(0, {FakeGameServer::Frame("p271", "\"f1\":[],\"at\":\"" + std::string(kToken) + "\"")});
  server.Drop(0);
  ASSERT_TRUE(StepUntil([&] { return server.ConnectionCount() >= 2 && Session()->_isLoggedIn; }));
  // Shows that requests were logged at all; without it the two checks below would also pass on an
  // empty log.
  EXPECT_TRUE(mLogs.Contains("Sending request to server"));
  EXPECT_FALSE(mLogs.Contains(kToken));
  EXPECT_FALSE(mLogs.Contains("12.9716"));  // the location neither
}

}  // namespace
}  // namespace PelorinGames::Networking
