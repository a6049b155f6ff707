// The framework's WebSocket component against the loopback server: connecting with cookies, one
// event handled per frame, the repeating ping, every way the connection ends reported once, late
// events of a replaced client dropped, and secrets kept out of the log.
#include "framework/net/WebSocketClientManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/VDebug.h"
#include "framework/net/MessageProcessorBase.h"
#include "support/WebSocketTestServer.h"
#include "tests/framework/net/SocketTestKit.h"

namespace {

using engine::GameObject;
using testsupport::WebSocketTestServer;
using testsupport::WsAction;
using namespace VantrelGames;
using namespace VantrelGames::Socket;

class WebSocketClientManagerTest : public sockettest::SocketFixture {
protected:
  WebSocketClientManagerTest()
      : status(Bound<SigSocketConnectionStatus>()),
        received(Bound<SigOnSocketMesageReceived>()),
        pings(Bound<SigOnPingSend>()) {
    manager = GameObject::Create("Socket")->AddComponent<WebSocketClientManager>();
  }

  void Connect(const std::string& url, TextTable headers = {}, float pingTime = 3.0f) {
    Bound<SigConnectSocket>()->Dispatch(url, pingTime, headers);
  }
  // Connects to the first connection of `server` and waits until the ping sent on open is out and
  // its completion handled, so that only what the test makes the server send is queued from then on.
  void ConnectAndOpen(const WebSocketTestServer& server) {
    Connect(server.Url());
    ASSERT_TRUE(RunUntil([&] { return !status.values.empty(); }));
    ASSERT_EQ(status.values, std::vector<bool>{true});
    ASSERT_TRUE(server.WaitForTexts(0, 1));
    // The server has the ping, but its send completion may reach the client's queue later on a
    // loaded machine: no frame has run since the ping went out, so wait for it, then handle it.
    ASSERT_TRUE(engine::WebSocket::WaitForEvents(std::chrono::seconds(30), 1));
    Step(0);
  }
  // Lets `count` received events reach the engine's queue while no frame runs.
  void AwaitQueued(size_t count) { ASSERT_TRUE(engine::WebSocket::WaitForEvents(std::chrono::seconds(30), count)); }

  WebSocketClientManager* manager = nullptr;
  sockettest::Heard<SigSocketConnectionStatus, bool> status;
  sockettest::Heard<SigOnSocketMesageReceived, std::string> received;
  sockettest::Counted<SigOnPingSend> pings;
};

TEST_F(WebSocketClientManagerTest, ConnectsWithTheCookiesButNotExpiresAndLogsNoCookieValue) {
  WebSocketTestServer server;
  TextTable headers;
  headers["cookie"] = "a=1; Expires=x; b=secret-b";
  Connect(server.Url("/t"), headers);
  Bound<SigSendSocketMesage>()->Dispatch("before open");  // not open yet: nothing goes out
  ASSERT_TRUE(RunUntil([&] { return !status.values.empty(); }));
  EXPECT_EQ(status.values, std::vector<bool>{true});
  EXPECT_EQ(server.Connections().at(0).Header("Cookie"), "a=1; b=secret-b");
  EXPECT_TRUE(mLogs.Contains(R"(Dict: {"a":"***","Expires":"***","b":"***"})"));
  EXPECT_FALSE(mLogs.Contains("secret-b"));
  EXPECT_EQ(Bound<WebSocketModel>()->mWebsocket, manager->Client());
  EXPECT_TRUE(Bound<WebSocketModel>()->IsConnected());

  Bound<SigSendSocketMesage>()->Dispatch("after open");
  ASSERT_TRUE(server.WaitForTexts(0, 1));
  const auto texts = server.Connections().at(0).texts;
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 1), std::vector<std::string>{R"({"type":1})"})
      << "the first ping goes out as the open event is handled";
}

TEST_F(WebSocketClientManagerTest, HeadersWithoutACookieConnectWithoutCookies) {
  WebSocketTestServer server;
  Connect(server.Url(), TextTable{{"x-other", "1"}});
  ASSERT_TRUE(RunUntil([&] { return !status.values.empty(); }));
  EXPECT_EQ(status.values, std::vector<bool>{true});
  EXPECT_FALSE(server.Connections().at(0).Header("Cookie").has_value());
}

TEST_F(WebSocketClientManagerTest, EventsArrivingTogetherAreHandledOnePerFrameInOrder) {
  WebSocketTestServer server;
  ConnectAndOpen(server);
  server.Act(0, {WsAction::Send("m1"), WsAction::Ping("hb"), WsAction::Send("m2")});
  AwaitQueued(3);
  Step(0);
  EXPECT_EQ(received.values, (std::vector<std::string>{"m1"}));
  Step(0);
  EXPECT_EQ(received.values, (std::vector<std::string>{"m1", "hb"})) << "a ping frame is reported as a message";
  Step(0);
  EXPECT_EQ(received.values, (std::vector<std::string>{"m1", "hb", "m2"}));
  EXPECT_TRUE(server.WaitForPongs(0, 1));
}

TEST_F(WebSocketClientManagerTest, AHandlerThatThrowsIsLoggedAndTheNextEventStillComes) {
  WebSocketTestServer server;
  ConnectAndOpen(server);
  Bound<SigOnSocketMesageReceived>()->AddListener(SigOnSocketMesageReceived::Listener::Bind(this, [](const std::string& text) {
    if (text == "bad") throw std::runtime_error("listener broke");
  }));
  server.Act(0, {WsAction::Send("bad"), WsAction::Send("good")});
  // Frames until both texts are through (the open ping's completion may still be queued first).
  ASSERT_TRUE(RunUntil([&] { return received.values.size() == 2; }));
  EXPECT_TRUE(mLogs.Contains("listener broke", engine::LogKind::Exception));
  EXPECT_EQ(received.values, (std::vector<std::string>{"bad", "good"}));
}

TEST_F(WebSocketClientManagerTest, PingsRepeatWhileOpenAndStopWithTheConnection) {
  WebSocketTestServer server;
  Connect(server.Url(), {}, 2.0f);
  ASSERT_TRUE(RunUntil([&] { return !status.values.empty(); }));
  EXPECT_EQ(pings.count, 1);  // at once on open
  RunFor(1.9, 0.1);
  EXPECT_EQ(pings.count, 1);
  RunFor(0.2, 0.1);
  EXPECT_EQ(pings.count, 2);
  ASSERT_TRUE(server.WaitForTexts(0, 2));
  EXPECT_EQ(server.Connections().at(0).texts, (std::vector<std::string>{R"({"type":1})", R"({"type":1})"}));

  server.Act(0, {WsAction::Close(1000, "bye")});
  ASSERT_TRUE(RunUntil([&] { return status.values.size() == 2; }));
  RunFor(10.0, 0.5);
  EXPECT_EQ(pings.count, 2);
}

TEST_F(WebSocketClientManagerTest, EveryEndingReportsTheConnectionClosedOnce) {
  struct Case {
    const char* name;
    std::vector<WsAction> server;  // what the server does once open; empty: the client disconnects
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"the server closes normally", {WsAction::Close(1000, "bye")}, "OnSocketClose! bye, Normal"},
      {"the server closes with an error code", {WsAction::Close(1011, "oops")}, "OnSocketClose! oops, ServerError"},
      {"the server drops the connection", {WsAction::Drop()}, "OnSocketError! Message: the connection was lost"},
      {"the client disconnects", {}, "OnSocketClose! , Away"},
  };
  VDebug::AddMask(Mask::Networking);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status.values.clear();
    WebSocketTestServer server;
    ConnectAndOpen(server);
    if (c.server.empty()) Bound<SigDisconnectSocket>()->Dispatch();
    else server.Act(0, c.server);
    ASSERT_TRUE(RunUntil([&] { return status.values.size() == 2; }));
    RunFor(1.0);
    EXPECT_EQ(status.values, (std::vector<bool>{true, false}));
    EXPECT_TRUE(mLogs.Contains(c.logged));
    if (c.server.empty()) {
      ASSERT_TRUE(server.WaitForEnd(0));
      EXPECT_EQ(server.Connections().at(0).closeCode, engine::WebSocketCloseCode::Away);
      // Disconnecting again finds the client closed: logged, and not reported a second time.
      Bound<SigDisconnectSocket>()->Dispatch();
      EXPECT_TRUE(mLogs.Contains("Connection status is Closed", engine::LogKind::Error));
      EXPECT_EQ(status.values, (std::vector<bool>{true, false}));
    }
  }
  VDebug::RemoveMask(Mask::Networking);
}

TEST_F(WebSocketClientManagerTest, AConnectFailureReportsClosedOnce) {
  uint16_t port = 0;
  {
    WebSocketTestServer gone;
    port = gone.Port();
  }
  Connect("ws://127.0.0.1:" + std::to_string(port) + "/");
  ASSERT_TRUE(RunUntil([&] { return !status.values.empty(); }));
  RunFor(1.0);
  EXPECT_EQ(status.values, std::vector<bool>{false});
}

TEST_F(WebSocketClientManagerTest, DisconnectWithoutAClientIsLogged) {
  VDebug::AddMask(Mask::Networking);
  Bound<SigDisconnectSocket>()->Dispatch();
  EXPECT_TRUE(mLogs.Contains("mWebSocket is null. How?", engine::LogKind::Error));
  VDebug::RemoveMask(Mask::Networking);
}

TEST_F(WebSocketClientManagerTest, AReplacedClientsLateEventsAreDropped) {
  WebSocketTestServer first;
  WebSocketTestServer second;
  ConnectAndOpen(first);
  first.Act(0, {WsAction::Send("old-1"), WsAction::Send("old-2"), WsAction::Send("old-3"), WsAction::Close(1000)});
  AwaitQueued(4);
  Step(0);  // all four reach the component's queue; the first is handled
  EXPECT_EQ(received.values, std::vector<std::string>{"old-1"});
  Connect(second.Url());
  ASSERT_TRUE(RunUntil([&] { return status.values.size() == 2; }));
  RunFor(1.0);
  EXPECT_EQ(received.values, std::vector<std::string>{"old-1"});
  EXPECT_EQ(status.values, (std::vector<bool>{true, true})) << "the old client's close was not reported";
}

TEST_F(WebSocketClientManagerTest, ClearingDropsTheEventsNotYetHandled) {
  WebSocketTestServer server;
  ConnectAndOpen(server);
  server.Act(0, {WsAction::Send("1"), WsAction::Send("2"), WsAction::Send("3")});
  AwaitQueued(3);
  Step(0);
  Bound<SigClearSocketIncomingMessage>()->Dispatch();
  RunFor(1.0);
  EXPECT_EQ(received.values, std::vector<std::string>{"1"});
}

TEST_F(WebSocketClientManagerTest, ThePlayersTokenReachesTheServerButNoLogLine) {
  const std::string token = "tok-8f2a61c4";
  WebSocketTestServer server;
  server.OnText([](size_t, const std::string& text) {
    return std::vector{WsAction::Send(R"({"type":7,"success":true,"data":)" + text + "}")};
  });
  GameObject::Create("Processor")->AddComponent<MessageProcessorBase>();
  VDebug::AddMask(Mask::Networking);
  TextTable headers;
  headers["cookie"] = "at=" + token;
  ConnectAndOpen(server);
  Connect(server.Url(), headers);  // a second connect, now with the token as a cookie
  ASSERT_TRUE(RunUntil([&] { return status.values.size() == 2; }));
  const std::string join = R"({"_id":"p100","at":")" + token + R"(","pid":42})";
  Bound<SigSendSocketMesage>()->Dispatch(join);
  ASSERT_TRUE(server.WaitForTexts(1, 2));
  ASSERT_TRUE(RunUntil([&] { return received.values.size() >= 2; }));
  RunFor(0.5);
  VDebug::RemoveMask(Mask::Networking);

  const auto texts = server.Connections().at(1).texts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), join), texts.end());
  EXPECT_EQ(server.Connections().at(1).Header("Cookie"), "at=" + token);
  EXPECT_TRUE(mLogs.Contains(R"(OnSendSocketMessage: {"_id":"p100","at":"***","pid":42})"));
  EXPECT_TRUE(mLogs.Contains("Received Network Message"));
  for (const auto& entry : mLogs.Entries()) EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
}

}  // namespace
