// Received texts through the message dispatch: keep-alive texts, the filter before the server's
// greeting, the greeting itself (also a broken one on a real loopback connection), records handed on
// by their signals, the pending replies, and the short log form of texts that may not be logged whole.
#include "game/session/MessageProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/core/VDebug.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "framework/time/ServerTime.h"
#include "support/EngineFixture.h"
#include "support/WebSocketTestServer.h"

namespace PelorinGames::Networking {
namespace {

using VantrelGames::IOC::BindingManager;

// The bindings the dispatch needs: the session model and every signal it listens to or dispatches.
class DispatchBindings : public BindingManager {
  // The base class's own bindings run before the model and the signals are added. MessageSignals{}
  // is passed as a value just for its type, so the object itself carries no data.
  void SetBindings() override {
    BindingManager::SetBindings();
    BindModel<SocketDataModel>();
    BindSignal<SigSocketCommunication>();
    BindSignal<SigOnRecievePong>();
    BindAll(MessageSignals{});
  }
  // The unnamed parameter lets the compiler deduce S... from the signal list, and the comma fold
  // binds those signals from left to right. A signal added to that list is bound here without a
  // change to this class.
  template <class... S>
  void BindAll(SignalList<S...>) {
    (BindSignal<S>(), ...);
  }
};

// Fixture that stands in for the socket: a test puts a session and pending replies into the model,
// passes raw texts in through Receive, and then checks what the listeners heard, what was logged
// and which replies still wait. Except in the greeting test with a loopback server, no connection
// is needed.
class MessageProcessorTest : public testsupport::EngineFixture {
protected:
  // The order matters: both binding components are added before the processor, so the signals and
  // the model exist when it is created. Bound is called last for the same reason, since it fails
  // on a type that has no binding yet.
  MessageProcessorTest() {
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("DispatchBindings")->AddComponent<DispatchBindings>();
    engine::GameObject::Create("Processor")->AddComponent<MessageProcessor>();
    model = Bound<SocketDataModel>();
  }
  // One test adds the Networking mask, which is not part of the fixture and would outlast it.
  // Removing it in the destructor also covers a test that an ASSERT ends early.
  ~MessageProcessorTest() override { VantrelGames::VDebug::RemoveMask(VantrelGames::Mask::Networking); }

  template <class T>
  std::shared_ptr<T> Bound() {
    // at() throws std::out_of_range for a type that was not bound, so a forgotten binding shows up
    // here and not as a null pointer. The cast is unchecked and relies on the entry under
    // typeid(T) really being a T.
    return std::static_pointer_cast<T>(BindingManager::Instance()->_Bindings()->at(typeid(T)));
  }

  // Records, in order, what the listeners of the signal received, under `name`.
  template <class Sig, class V>
  void Hear(const std::string& name, std::vector<V>* values = nullptr) {
    // The listener keeps the raw pointer `values`, so the vector must live as long as signals may
    // be dispatched. Several signals with the same value type may share one vector, which then
    // holds their values in the order of dispatch.
    Bound<Sig>()->AddListener(Sig::Listener::Bind(this, [this, name, values](V v) {
      heard.push_back(name);
      if (values) values->push_back(std::move(v));
    }));
  }

  // Dispatches directly, so the handling has finished when Receive returns and tests can check
  // results without running frames. An exception from a listener also comes out here.
  void Receive(const std::string& text, int64_t tableId = 5) { Bound<SigSocketCommunication>()->Dispatch(text, tableId); }

  // Returns a reference to the entry stored in the model, not to a copy, so a test can set flags
  // on it and later read what the processor changed.
  SocketModelBase& Session(int64_t tableId = 5) { return model->_socketValue.Set(tableId, SocketModelBase{}); }
  // Makes it look as if a request had been sent and still waited for `replyId`. The empty record
  // and the "{}" text are fillers; these tests look at the key alone.
  void Pending(SocketModelBase& s, const std::string& replyId) {
    s._packetList.Set(replyId, PendingRequest{std::make_shared<Rummy::QelPacket>(), "{}"});
  }

  std::shared_ptr<SocketDataModel> model;
  std::vector<std::string> heard;
};

// A "ping" raises no pong signal, while a "pong" is passed on with the id of the table it arrived
// on.
TEST_F(MessageProcessorTest, KeepAliveTextsAndTextsForUnknownTables) {
  std::vector<int64_t> pongs;
  Hear<SigOnRecievePong, int64_t>("pong", &pongs);
  Session(5);

  Receive("ping");
  EXPECT_TRUE(heard.empty());
  Receive("pong");
  EXPECT_EQ(pongs, std::vector<int64_t>{5});

  // Table 9 has no session, so the pong is logged and dropped; the count below stays at 1 from the
  // pong on table 5.
  Receive("pong", 9);
  EXPECT_TRUE(mLogs.Contains("Table id not found 9"));
  EXPECT_EQ(pongs.size(), 1u);
}

// The session starts with _connectionEstablished false, and none of the texts here is a greeting,
// so every one of them meets the filter.
TEST_F(MessageProcessorTest, OnlyClosingLeavingAndSwitchingPassBeforeTheGreeting) {
  // Added before the first text arrives, because the log lines checked below are written while the
  // texts are handled.
  VantrelGames::VDebug::AddMask(VantrelGames::Mask::Networking);
  Hear<SigDiscardToFaceUp, Rummy::SM_DISCARD_TO_FACE_UP>("discard");
  Hear<SigLeaveTableAck, Rummy::SM_LEAVE_TABLE_ACKNOWLEDGEMENT>("leave");
  Hear<SigSMSwitchTable, Rummy::SM_SWITCH_TABLE>("switch");
  Hear<SigConnectionClosed, Rummy::SM_CONNECTION_CLOSED>("closed");
  Hear<SigWaitingOnPlayers, int64_t>("waiting");
  SocketModelBase& s = Session(5);
  Pending(s, "p111");
  Pending(s, "p223");

  // A well-formed record is held back too, and its pending entry p111 stays: a message that was
  // filtered out does not count as a reply.
  Receive(R"({"_id":"p111","f1":7,"f2":12,"f3":true})");
  Receive(R"({"_id":"p243"})");
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(mLogs.Contains("[5] SocketMessage => Message Not Processed: SM_DISCARD_TO_FACE_UP"));
  EXPECT_TRUE(mLogs.Contains("[5] SocketMessage => Message Not Processed: SM_WAITING_ON_PLAYERS"));
  EXPECT_TRUE(s._packetList.contains("p111"));

  // The three texts that pass are heard in the order they arrive. The accepted p223 also strikes
  // its pending entry, but none of them marks the connection as established, as the last check
  // shows.
  Receive(R"({"_id":"p223","f1":44,"f2":true,"f3":false})");
  Receive(R"({"_id":"p165","f1":"10.0.0.2","f2":8443,"f3":77})");
  Receive(R"({"_id":"SM_CONNECTION_CLOSED","reason":"SERVER_RESTART"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"leave", "switch", "closed"}));
  EXPECT_FALSE(s._packetList.contains("p223"));
  EXPECT_TRUE(mLogs.Contains("Connection close => SERVER_RESTART"));
  EXPECT_FALSE(s._connectionEstablished);
}

// The greeting has to do several things at once: set the established flag, end the reconnecting
// state, empty the pending list, raise both the init and the reset signal, and set the server
// clock.
TEST_F(MessageProcessorTest, TheGreetingEstablishesTheSessionAndStartsTheRepliesAfresh) {
  Hear<SigSocketInit, Rummy::SM_INIT>("init");
  Hear<SigResetTable, int64_t>("reset");
  std::vector<Rummy::SM_DISCARD_TO_FACE_UP> discards;
  Hear<SigDiscardToFaceUp, Rummy::SM_DISCARD_TO_FACE_UP>("discard", &discards);
  SocketModelBase& s = Session(5);
  s._isReconnecting = true;
  Pending(s, "p111");  // sent on an earlier connection

  // f1 carries the server time in milliseconds. The clock goes on running after it is set, hence
  // the tolerance of 1000 ms in the check below.
  Receive(R"({"_id":"SM_INIT","socketid":0,"f1":1700000000000})");
  EXPECT_TRUE(s._connectionEstablished);
  EXPECT_FALSE(s._isReconnecting);
  EXPECT_TRUE(s._packetList.empty());
  EXPECT_EQ(heard, (std::vector<std::string>{"init", "reset"}));
  EXPECT_NEAR(VantrelGames::Timer::ServerTime::pCurrentTimeMilliSeconds(), 1700000000000.0, 1000.0);

  // The greeting emptied the list, so the entry is put back to show that a reply after the
  // greeting is matched and struck as usual.
  Pending(s, "p111");
  Receive(R"({"_id":"p111","socketid":99,"f1":7,"f2":12,"f3":true})");
  ASSERT_EQ(discards.size(), 1u);
  EXPECT_EQ(discards[0].tableID, 5);  // the receiving table, whatever the frame said
  EXPECT_EQ(discards[0].cardId, 12);
  EXPECT_TRUE(s._packetList.empty());
}

// Uses a real connection because the outcome to check is a close code, which a text passed
// straight to Receive could not show.
TEST_F(MessageProcessorTest, AGreetingThatCannotBeReadDropsTheConnectionAsAbnormal) {
  testsupport::WebSocketTestServer server;
  // f1 is a text where the greeting needs a number, so the id is recognised but the record cannot
  // be read.
  server.OnOpen([](std::size_t) { return std::vector{testsupport::WsAction::Send(R"({"_id":"SM_INIT","f1":"soon"})")}; });

  SocketModelBase& s = Session(5);
  s._isReconnecting = true;
  Pending(s, "p111");
  s._webSocket = engine::WebSocket::Create(server.Url("/table"));
  std::optional<uint16_t> closeCode;
  // Hands each received text to the processor as table 5, the session that owns this socket. The
  // connection is therefore dropped from inside its own message callback.
  s._webSocket->onMessage.Add(engine::Delegate<void(engine::WebSocket&, const std::string&)>::Bind(
      this, [this](engine::WebSocket&, const std::string& text) { Receive(text); }));
  // The delegate holds a reference to the local closeCode. It is an optional so that the wait
  // below can tell "not closed yet" from any code.
  s._webSocket->onClose.Add(engine::Delegate<void(engine::WebSocket&, uint16_t, const std::string&)>::Bind(
      this, [&closeCode](engine::WebSocket&, uint16_t code, const std::string&) { closeCode = code; }));
  s._webSocket->ConnectAsync();

  ASSERT_TRUE(StepUntil([&] { return closeCode.has_value(); }));
  EXPECT_EQ(*closeCode, engine::WebSocketCloseCode::Abnormal);
  EXPECT_FALSE(s._connectionEstablished);
  EXPECT_TRUE(s._isReconnecting);  // the reconnection goes on
  EXPECT_TRUE(s._packetList.contains("p111"));
  // The session belongs to the model, which outlives this function, while the close delegate
  // refers to a local. Releasing the socket here keeps it from outliving that local and the
  // server.
  s._webSocket.reset();
  engine::WebSocket::Configure({});
}

// A record that cannot be read must not count as an answer, so the request remains available for
// sending again.
TEST_F(MessageProcessorTest, RecordsThatCannotBeReadAreDroppedAndTheirRepliesStayPending) {
  std::vector<Rummy::SM_DISCARD_TO_FACE_UP> discards;
  Hear<SigDiscardToFaceUp, Rummy::SM_DISCARD_TO_FACE_UP>("discard", &discards);
  SocketModelBase& s = Session(5);
  s._connectionEstablished = true;
  const char* texts[] = {
      R"({"_id":"p111","f2":4294967296})",            // the card id is a 32-bit integer
      R"({"_id":"p111","f1":9223372036854775808})",   // the user id is a 64-bit integer
      R"({"_id":"p111","f3":"yes"})",                 // a text where a truth value belongs
      R"({"_id":"p111",)",                            // no JSON
      R"(["p111"])",                                  // not an object
      R"({"f1":7})",                                  // no id
  };
  // The pending entry is set anew for each text, so every case starts from the same state whatever
  // the one before it did.
  for (const char* text : texts) {
    Pending(s, "p111");
    Receive(text);
    EXPECT_TRUE(discards.empty()) << text;
    EXPECT_TRUE(s._packetList.contains("p111")) << text;
  }
  // The largest values that fit are read.
  Receive(R"({"_id":"p111","f1":9223372036854775807,"f2":2147483647})");
  // Exactly one record in total: the six bad texts gave none, and the limits themselves, 2^63-1
  // for the user id and 2^31-1 for the card id, are still accepted.
  ASSERT_EQ(discards.size(), 1u);
  EXPECT_EQ(discards[0].cardId, 2147483647);
}

// Covers messages that do not follow the usual path of one record handed to one signal.
TEST_F(MessageProcessorTest, MessagesWithSpecialHandling) {
  std::vector<Rummy::SM_LOGIN_FAILED> failures;
  Hear<SigLoginFailed, Rummy::SM_LOGIN_FAILED>("login failed", &failures);
  Hear<SigTableFull, Rummy::SM_TABLE_FULL>("table full");
  std::vector<int64_t> ids;
  Hear<SigGameOver, int64_t>("game over", &ids);
  Hear<SigSMOpenDeckShuffledIntoClosedDeck, int64_t>("shuffled", &ids);
  Hear<SigWaitingOnPlayers, int64_t>("waiting", &ids);
  Hear<SigWaitingPlayersToJoin, int64_t>("to join", &ids);
  SocketModelBase& s = Session(5);
  s._connectionEstablished = true;

  // One text raises two signals, login failed first. The text holds nothing but its id, so the
  // reason and the table id checked below are filled in by the processor.
  Receive(R"({"_id":"p234"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"login failed", "table full"}));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].reason, "COULDNT_JOIN_TABLE");
  EXPECT_EQ(failures[0].tableID, 5);

  // Messages whose record is not read: even a member of the wrong type does not stop them.
  heard.clear();
  // Three texts give four entries, because p243 raises both "waiting" and "to join". Each signal
  // carries just the table id, which is why the four listeners can share `ids`.
  Receive(R"({"_id":"p121","f1":"x"})");
  Receive(R"({"_id":"p128"})");
  Receive(R"({"_id":"p243"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"game over", "shuffled", "waiting", "to join"}));
  EXPECT_EQ(ids, (std::vector<int64_t>{5, 5, 5, 5}));

  // Accepted without a signal, yet the reply is no longer pending.
  heard.clear();
  for (const char* id : {"p107", "p231", "p232"}) {
    Pending(s, id);
    Receive(std::string(R"({"_id":")") + id + R"("})");
    EXPECT_FALSE(s._packetList.contains(id)) << id;
  }
  EXPECT_TRUE(heard.empty());
}

// The log form is the message name, its id and its size in bytes. The size is computed from the
// text here, so the expected lines stay right if a test text changes.
TEST_F(MessageProcessorTest, UnmappedTextsAndTheRankingAreLoggedShortAndRedacted) {
  Hear<SigTournamentRanking, Rummy::SM_TOURNAMENT_RANKING>("ranking");
  SocketModelBase& s = Session(5);
  s._connectionEstablished = true;
  Pending(s, "p005");
  const std::string token = "tok-3f9a77c1";
  // The token must never reach the log, and the 500 filler characters make sure that logging the
  // whole text would also break the length check at the end.
  const std::string buddy = R"({"_id":"p005","at":")" + token + R"(","f1":")" + std::string(500, 'b') + R"("})";
  Receive(buddy);
  EXPECT_TRUE(mLogs.Contains("No Mapping found for command: SM_BUDDY_STATUS [p005, " + std::to_string(buddy.size()) +
                             " bytes] ",
                             engine::LogKind::Error));
  // An id without a mapping is not handled, so its reply stays pending even though the text did
  // arrive.
  EXPECT_TRUE(s._packetList.contains("p005"));

  // The 300 spaces lie inside an empty array, so the text is long and yet valid JSON: the ranking
  // is dispatched as usual and still logged in the short form.
  const std::string ranking = R"({"_id":"p271","f1":1,"f2":9,"f4":[)" + std::string(300, ' ') + "]}";
  Receive(ranking);
  EXPECT_EQ(heard, std::vector<std::string>{"ranking"});
  EXPECT_TRUE(mLogs.Contains("!!! SM_TOURNAMENT_RANKING [p271, " + std::to_string(ranking.size()) + " bytes] "));

  // This id has no known name, so it appears in the place of the name as well. The text is 15
  // characters long, which gives the 15 bytes in the line.
  Receive(R"({"_id":"p9999"})");
  EXPECT_TRUE(mLogs.Contains("No Mapping found for command: p9999 [p9999, 15 bytes] "));

  // Goes through every captured entry, not just the expected ones, so a second log line holding
  // the whole text would be caught too.
  for (const engine::LogEntry& entry : mLogs.Entries()) {
    EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
    EXPECT_LT(entry.text.size(), 200u) << entry.text;
  }
}

// Fixes the moment at which a reply is struck: after the listeners have returned, and not at all
// when one of them throws.
TEST_F(MessageProcessorTest, PendingRepliesAroundTheListeners) {
  SocketModelBase& s = Session(5);
  s._connectionEstablished = true;
  Pending(s, "p111");
  // A listener sending a request for the same reply while the reply is handled: not recorded, since
  // the old entry is still there; the old one is struck when the handling ends.
  bool recorded = true;
  // Captures by reference, so the listener changes the local `recorded` and uses the same session
  // entry that the processor is working on. TryAdd returns false because p111 is still in the
  // list.
  Bound<SigDiscardToFaceUp>()->AddListener(SigDiscardToFaceUp::Listener::Bind(this, [&](Rummy::SM_DISCARD_TO_FACE_UP) {
    recorded = s._packetList.TryAdd("p111", PendingRequest{std::make_shared<Rummy::QelPacket>(), "{}"});
  }));
  Receive(R"({"_id":"p111","f1":7,"f2":12,"f3":true})");
  EXPECT_FALSE(recorded);
  EXPECT_TRUE(s._packetList.empty());

  // A listener that fails: the error reaches the caller and the reply stays pending.
  Pending(s, "p113");
  Bound<SigDrewFromOpen>()->AddListener(SigDrewFromOpen::Listener::Bind(
      this, [](Rummy::SM_DREW_FROM_OPEN) { throw std::runtime_error("listener broke"); }));
  // The exception leaves the handling before the step that strikes the reply, so p113 is still
  // there afterwards.
  EXPECT_THROW(Receive(R"({"_id":"p113"})"), std::runtime_error);
  EXPECT_TRUE(s._packetList.contains("p113"));
}

}  // namespace
}  // namespace PelorinGames::Networking
