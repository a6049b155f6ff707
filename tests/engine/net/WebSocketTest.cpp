// The engine's WebSocket client against a real loopback server: opening, messages both ways,
// pings, every way a connection ends, time-outs on the manual clock, TLS checks, and the rule
// that a destroyed connection raises nothing more.
#include "engine/net/WebSocket.h"

#include <openssl/ssl.h>

#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/TestCertificate.h"
#include "support/WebSocketTestServer.h"

namespace {

using engine::WebSocket;
using engine::WebSocketState;
using testsupport::WebSocketTestServer;
using testsupport::WsAction;
namespace Code = engine::WebSocketCloseCode;

// Everything one connection raised, in order, as "open", "message:<text>", "error:<text>" and
// "close:<code>:<reason>".
struct Recorder {
  // Entries are only appended, so the index of an entry is its place in the order raised. Tests
  // mostly compare the whole vector, which also catches an extra or repeated event.
  std::vector<std::string> events;

  // The delegates are bound to this recorder's address, so it must neither move nor die while the
  // socket can still raise events. Tests declare the recorder before the socket pointer: locals
  // are destroyed in reverse order, so the test's hold on the socket goes first.
  void Attach(WebSocket& socket) {
    socket.onOpen.Add(engine::Delegate<void(WebSocket&)>(this, &Recorder::Open));
    socket.onMessage.Add(engine::Delegate<void(WebSocket&, const std::string&)>(this, &Recorder::Message));
    socket.onError.Add(engine::Delegate<void(WebSocket&, const std::string&)>(this, &Recorder::Error));
    socket.onClose.Add(engine::Delegate<void(WebSocket&, uint16_t, const std::string&)>(this, &Recorder::Close));
  }
  void Open(WebSocket&) { events.push_back("open"); }
  void Message(WebSocket&, const std::string& text) { events.push_back("message:" + text); }
  void Error(WebSocket&, const std::string& text) { events.push_back("error:" + text); }
  void Close(WebSocket&, uint16_t code, const std::string& reason) {
    events.push_back("close:" + std::to_string(code) + ":" + reason);
  }

  bool Has(const std::string& prefix) const { return Count(prefix) > 0; }
  // Counts the events that start with `prefix`: `rfind(prefix, 0)` can match only at position 0.
  // After "open", "message:echo:one" and "message:echo:two", Count("message:") is 2, and a message
  // whose text happens to contain "close:" does not count as a close.
  size_t Count(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  // Failures raise their error before the close, so a test that waits for this has the error in
  // `events` as well.
  bool Ended() const { return Has("close:"); }
};

// Whether a TLS client that allows every protocol version (and checks nothing) completes a
// handshake with the server: shows that a refusal came from our client's rules, not a broken peer.
bool PermissiveTlsHandshake(uint16_t port) {
  namespace asio = boost::asio;
  // Never run: the connect and handshake below are the blocking calls, which need no event loop.
  asio::io_context io;
  asio::ssl::context ctx(asio::ssl::context::tls_client);
  // OpenSSL's security level can rule out old protocol versions by itself, so lowering the minimum
  // version alone might not let this client talk to a peer limited to TLS 1.1.
  SSL_CTX_set_security_level(ctx.native_handle(), 0);
  SSL_CTX_set_min_proto_version(ctx.native_handle(), TLS1_VERSION);
  ctx.set_verify_mode(asio::ssl::verify_none);
  asio::ssl::stream<asio::ip::tcp::socket> stream(io, ctx);
  boost::system::error_code ec;
  // The error_code overloads report failure without throwing. A failed connect skips the
  // handshake, and the function then returns false.
  stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port}, ec);
  if (!ec) stream.handshake(asio::ssl::stream_base::client, ec);
  return !ec;
}

// Sets up the client's settings for each test and supplies the two helpers the tests are built on:
// Connect starts a recorded connection, and RunUntil drives frames until the network has delivered
// what the test waits for.
class WebSocketTest : public testsupport::EngineFixture {
protected:
  void SetUp() override {
    // The loopback server speaks plain ws (allowed to this machine in development builds) unless a
    // test asks for TLS.
    engine::WebSocketSettings settings;
    // Certificates issued by mAuthority verify because of this setting; the TLS tests that expect
    // a connection to open rely on it, except the one that configures its trust through
    // SSL_CERT_FILE.
    settings.caFile = mAuthority.CaFile();
    WebSocket::Configure(settings);
  }
  // Configure is static, so its settings outlive the fixture object. Going back to the defaults
  // keeps this test's authority file out of the next test.
  void TearDown() override { WebSocket::Configure({}); }

  // Handlers are attached before ConnectAsync so that even an immediate failure is recorded. The
  // caller must keep the returned pointer for as long as it expects events, since a destroyed
  // connection raises nothing more.
  std::shared_ptr<WebSocket> Connect(const std::string& url, Recorder& recorder) {
    auto socket = WebSocket::Create(url);
    recorder.Attach(*socket);
    socket->ConnectAsync();
    return socket;
  }

  // Runs frames (without moving the manual clock) until `done` holds; the wait is for the real
  // network, bounded so that a fault fails instead of hanging.
  template <class Pred>
  bool RunUntil(Pred done) {
    // Real time, because the engine's manual clock stands still in this loop and could never end
    // it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested first, so one that already holds returns without running a frame.
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      // Sleeps until something is queued or 20 ms pass, which keeps the loop from spinning. The
      // result is ignored because the frame below is run either way.
      WebSocket::WaitForEvents(std::chrono::milliseconds(20));
      // Queued events are raised during a frame. A step of zero delivers them without bringing any
      // engine time-out closer, however long the real wait lasts.
      Step(0);
    }
    return true;
  }

  testsupport::TestCertificateAuthority mAuthority;
};

TEST_F(WebSocketTest, OpensWithCookiesAndExchangesTextsInOrder) {
  WebSocketTestServer server;
  server.OnText([](size_t, const std::string& text) { return std::vector{WsAction::Send("echo:" + text)}; });
  Recorder rec;
  auto socket = WebSocket::Create(server.Url("/table?id=7"));
  socket->SetCookie("session", "s3cr3t-cookie");
  socket->SetCookie("region", "in");
  socket->SetCookie("bad;name", "x");       // would break the header: dropped
  socket->SetCookie("split", "a\r\nX: y");  // likewise
  rec.Attach(*socket);
  // A send before opening is refused, not kept for later: the exact event list below has no echo
  // of this text.
  EXPECT_FALSE(socket->SendAsync("too early"));
  socket->ConnectAsync();
  ASSERT_TRUE(RunUntil([&] { return rec.Has("open"); }));
  EXPECT_EQ(socket->State(), WebSocketState::Open);

  // Filled by the send completions, which capture it by reference, so it has to outlive them. It
  // is checked with no further wait, as each completion is expected no later than the last echo.
  std::vector<bool> written;
  for (const char* text : {"one", "two", "three"})
    EXPECT_TRUE(socket->SendAsync(text, [&](bool ok) { written.push_back(ok); }));
  ASSERT_TRUE(RunUntil([&] { return rec.Count("message:") == 3; }));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "message:echo:one", "message:echo:two", "message:echo:three"}));
  EXPECT_EQ(written, (std::vector<bool>{true, true, true}));

  // The server's own record of the upgrade request shows what really went over the wire: the two
  // valid cookies in the order they were set, joined by "; ", and no trace of the dropped ones.
  const auto record = server.Connections().at(0);
  EXPECT_EQ(record.target, "/table?id=7");
  EXPECT_EQ(record.Header("Cookie"), "session=s3cr3t-cookie; region=in");
  // Cookie values must stay out of the log, whether the cookie was sent or dropped. The message
  // about a dropped cookie gives its name only.
  EXPECT_FALSE(mLogs.Contains("s3cr3t-cookie"));
  EXPECT_FALSE(mLogs.Contains("a\r\nX: y"));
  EXPECT_TRUE(mLogs.Contains("cookie split cannot be sent"));
}

TEST_F(WebSocketTest, ServerPingsAreAnsweredAndReportedOnlyWhenAsked) {
  for (const bool report : {false, true}) {
    SCOPED_TRACE(report);
    WebSocketTestServer server;
    // The text follows the ping on purpose. Messages arrive in order, so once the text is recorded
    // a reported ping would be there too, and its absence in the first round means something.
    server.OnOpen([](size_t) { return std::vector{WsAction::Ping("hb"), WsAction::Send("after ping")}; });
    Recorder rec;
    auto socket = WebSocket::Create(server.Url());
    socket->SetReportPings(report);
    rec.Attach(*socket);
    socket->ConnectAsync();
    ASSERT_TRUE(RunUntil([&] { return rec.Has("message:after ping"); }));
    // Connection 0 must have returned one pong in both rounds: the setting changes what is
    // reported, not whether the ping is answered.
    EXPECT_TRUE(server.WaitForPongs(0, 1));
    // A reported ping comes through onMessage with its payload as the text, so "hb" is recorded as
    // "message:hb", just like an ordinary text.
    const std::vector<std::string> expected =
        report ? std::vector<std::string>{"open", "message:hb", "message:after ping"}
               : std::vector<std::string>{"open", "message:after ping"};
    EXPECT_EQ(rec.events, expected);
  }
}

TEST_F(WebSocketTest, ServerCloseReportsItsCodeAndReasonOnce) {
  struct Case {
    uint16_t sent;
    std::string reason;
    std::string expected;
  };
  // The codes include 4000, from the range the protocol leaves to applications. 1005 may not be
  // sent in a close frame; the receiving side reports it when the frame carried no code.
  const std::vector<Case> cases = {
      {Code::Normal, "bye", "close:1000:bye"},
      {Code::Away, "", "close:1001:"},
      {Code::PolicyViolation, "policy", "close:1008:policy"},
      {Code::ServerError, "oops", "close:1011:oops"},
      {4000, "app code", "close:4000:app code"},
      {0, "", "close:1005:"},  // a close frame without a code
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    WebSocketTestServer server;
    server.OnOpen([&](size_t) { return std::vector{WsAction::Send("hello"), WsAction::Close(c.sent, c.reason)}; });
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
    // Extra frames after the end give a second close or a late message the chance to show up in
    // the exact comparison below.
    for (int i = 0; i < 3; ++i) Step(0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "message:hello", c.expected}));
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    EXPECT_FALSE(socket->SendAsync("after the end"));
  }
}

TEST_F(WebSocketTest, ClientCloseWithHandshakeOrWithout) {
  {
    SCOPED_TRACE("handshake: the server sees the code and echoes it");
    WebSocketTestServer server;
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Has("open"); }));
    // The close is requested straight after the send, with no frame in between. The text must
    // still go out ahead of the close frame, which the server's `texts` confirms.
    socket->SendAsync("last words");
    socket->CloseAsync(Code::Away, "leaving");
    // The state changes within CloseAsync itself, while onClose has to wait for the server's
    // answer.
    EXPECT_EQ(socket->State(), WebSocketState::Closing);
    ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
    EXPECT_EQ(rec.events.back(), "close:1001:");  // the server echoes the code without the reason
    ASSERT_TRUE(server.WaitForEnd(0));
    EXPECT_EQ(server.Connections().at(0).texts, std::vector<std::string>{"last words"});
    EXPECT_EQ(server.Connections().at(0).closeCode, Code::Away);
  }
  {
    SCOPED_TRACE("1006: dropped without a close frame, reported at the next frame");
    WebSocketTestServer server;
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Has("open"); }));
    // The protocol forbids 1006 in a close frame, so asking for it means dropping the connection
    // without a handshake. Nothing has to come back from the server, so one frame is enough to
    // report the end.
    socket->CloseAsync(Code::Abnormal);
    Step(0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "close:1006:"}));
    ASSERT_TRUE(server.WaitForEnd(0));
    // The server saw the connection end but received no close code, which shows that no close
    // frame was sent.
    EXPECT_FALSE(server.Connections().at(0).closeCode.has_value());
  }
  {
    SCOPED_TRACE("while connecting: the attempt is dropped and never opens");
    WebSocketTestServer server;
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    // No frame has run since Connect, so the opening cannot have been reported yet. The requested
    // 1000 becomes 1006 because there was no open connection to shake hands on, and no error is
    // raised since the client ended it by choice.
    socket->CloseAsync(Code::Normal);
    Step(0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"close:1006:"}));
  }
}

TEST_F(WebSocketTest, FailuresEndTheConnectionOnceWithErrorThenAbnormalClose) {
  {
    SCOPED_TRACE("the server drops the connection without a close frame");
    WebSocketTestServer server;
    // Dropping only in answer to a text makes sure that the client has opened first.
    server.OnText([](size_t, const std::string&) { return std::vector{WsAction::Drop()}; });
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Has("open"); }));
    socket->SendAsync("drop me");
    ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
    // Fatal on a mismatch, because the next checks index into the vector.
    ASSERT_EQ(rec.events.size(), 3u);
    EXPECT_TRUE(rec.events[1].rfind("error:the connection was lost", 0) == 0) << rec.events[1];
    EXPECT_EQ(rec.events[2], "close:1006:");
  }
  {
    SCOPED_TRACE("nobody listens on the port");
    uint16_t port = 0;
    {
      // A server is started just to obtain a port and is destroyed at the end of the block, so the
      // connect below finds nobody listening there.
      WebSocketTestServer gone;
      port = gone.Port();
    }
    Recorder rec;
    auto socket = Connect("ws://127.0.0.1:" + std::to_string(port) + "/", rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_TRUE(rec.events[0].rfind("error:could not connect", 0) == 0) << rec.events[0];
    EXPECT_EQ(rec.events[1], "close:1006:");
  }
}

// The peer closes with its code, reads our answer, then resets the TCP connection: the close
// handshake is over, so its code and reason are the ending, alone, over plain TCP and TLS.
TEST_F(WebSocketTest, APeerCloseFollowedByAResetEndsAsThatCloseAlone) {
  for (const bool tls : {false, true}) {
    for (const uint16_t code : {uint16_t(1000), uint16_t(1001), uint16_t(1011), uint16_t(3000), uint16_t(4999)}) {
      SCOPED_TRACE(std::string(tls ? "wss " : "ws ") + std::to_string(code));
      // The client connects by address, so the certificate has to name the IP address and not a
      // host name.
      WebSocketTestServer server(tls ? WebSocketTestServer::Options{.tls = true, .certificate = mAuthority.Issue("IP:127.0.0.1")}
                                     : WebSocketTestServer::Options{});
      server.OnOpen([code](size_t) { return std::vector{WsAction::CloseThenReset(code, "bye")}; });
      Recorder rec;
      auto socket = Connect(server.Url(), rec);
      ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
      // Exactly two events: the reset that follows must not add an error or turn the code into
      // 1006.
      EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "close:" + std::to_string(code) + ":bye"}));
      ASSERT_TRUE(server.WaitForEnd(0));
      EXPECT_EQ(server.Connections().at(0).closeCode, code);  // our answer went out before the reset
    }
  }
}

// A connection the client fails for a frame that breaks the protocol reports that cause, also
// when the peer then resets the connection or its TLS teardown fails.
TEST_F(WebSocketTest, AConnectionTheClientFailsKeepsItsCause) {
  struct Case {
    const char* name;
    // Sent to the client as it stands. The length is passed explicitly where the strings are built
    // because some contain a zero byte, at which a plain C string would end.
    std::string frame;
    const char* cause;
    // The code the server receives from the client. It differs from what the application sees,
    // which is 1006 in each of these cases.
    uint16_t sentCode;
  };
  const std::vector<Case> cases = {
      {"a reserved opcode", std::string("\x83\x00", 2), "The WebSocket frame contained an illegal opcode", Code::ProtocolError},
      {"reserved bits", std::string("\xC1\x00", 2), "The WebSocket frame contained illegal reserved bits", Code::ProtocolError},
      {"invalid UTF-8", std::string("\x81\x02\xC3\x28", 4), "The WebSocket frame payload was not valid utf8", Code::InvalidData},
      {"a bad close code", std::string("\x88\x02\x03\xE7", 4), "The WebSocket close frame reason code was invalid",
       Code::ProtocolError},
  };
  for (const bool tls : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(tls ? "wss, " : "ws, ") + c.name);
      WebSocketTestServer server(tls ? WebSocketTestServer::Options{.tls = true, .certificate = mAuthority.Issue("IP:127.0.0.1")}
                                     : WebSocketTestServer::Options{});
      // ResetOnClose comes first so that it is already in force when the client answers the bad
      // frame with its close. The reset then competes with the real cause for being reported.
      server.OnOpen([&c](size_t) { return std::vector{WsAction::ResetOnClose(), WsAction::Raw(c.frame)}; });
      Recorder rec;
      auto socket = Connect(server.Url(), rec);
      ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
      EXPECT_EQ(rec.events, (std::vector<std::string>{"open", std::string("error:the peer broke the protocol: ") + c.cause,
                                                      "close:1006:"}));
      ASSERT_TRUE(server.WaitForEnd(0));
      EXPECT_EQ(server.Connections().at(0).closeCode, c.sentCode);
    }
  }
}

TEST_F(WebSocketTest, ABinaryMessageIsNotPassedOnAndClosesWithUnsupportedData) {
  WebSocketTestServer server;
  // The explicit length of 7 keeps the leading zero byte from ending the string at once; the log
  // check below expects the same count.
  server.OnOpen([](size_t) { return std::vector{WsAction::SendBinary(std::string("\x00\xFFtext?", 7))}; });
  Recorder rec;
  auto socket = Connect(server.Url(), rec);
  ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
  // Unlike a protocol fault, this raises no error event: the application sees only the 1003 close,
  // and the explanation goes to the log.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "close:1003:"}));
  EXPECT_TRUE(mLogs.Contains("sent a binary message (7 bytes); this client speaks text only", engine::LogKind::Error));
  ASSERT_TRUE(server.WaitForEnd(0));
  EXPECT_EQ(server.Connections().at(0).closeCode, Code::UnsupportedData);
}

TEST_F(WebSocketTest, StalledPeersTimeOutOnTheEngineClock) {
  // The time-outs are read from the settings in force, so the steps below still fit if the
  // defaults change.
  const engine::WebSocketSettings settings = WebSocket::Settings();
  {
    SCOPED_TRACE("the upgrade is never answered");
    WebSocketTestServer server(WebSocketTestServer::Options{.stallUpgrade = true});
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    // Makes sure the attempt has reached the server before the clock moves, so that it is the
    // unanswered upgrade that times out.
    ASSERT_TRUE(server.WaitForConnections(1));
    // Stops half a second short of the limit, where nothing may happen; the next step of 1.0 lands
    // half a second past it. With a limit of 10 that would be 9.5 and then 10.5.
    Step(settings.openTimeoutSeconds - 0.5);
    EXPECT_TRUE(rec.events.empty());
    Step(1.0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"error:the connection timed out while opening", "close:1006:"}));
  }
  {
    SCOPED_TRACE("the close frame is never answered");
    WebSocketTestServer server;
    server.OnText([](size_t, const std::string&) { return std::vector{WsAction::Stall()}; });
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Has("open"); }));
    socket->SendAsync("stall");
    // Once the server has the text it has its order to stall too. Closing earlier could let it
    // answer the close frame normally.
    ASSERT_TRUE(server.WaitForTexts(0, 1));
    socket->CloseAsync(Code::Normal);
    Step(settings.closeTimeoutSeconds - 0.5);
    EXPECT_FALSE(rec.Ended());
    Step(1.0);
    // Running out of time while closing raises no error, unlike while opening: the connection just
    // ends with 1006 in place of the requested code.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "close:1006:"}));
  }
}

TEST_F(WebSocketTest, TlsWithTheTestAuthorityOpensAndTheSchemeIsReadWithoutRegardToCase) {
  WebSocketTestServer server(WebSocketTestServer::Options{.tls = true, .certificate = mAuthority.Issue("IP:127.0.0.1")});
  server.OnText([](size_t, const std::string& text) { return std::vector{WsAction::Send("tls:" + text)}; });
  Recorder rec;
  // Built by hand to get the scheme in capitals. IsSecure is checked before connecting, so it
  // depends on the address alone.
  auto socket = WebSocket::Create("WSS://127.0.0.1:" + std::to_string(server.Port()) + "/");
  EXPECT_TRUE(socket->IsSecure());
  rec.Attach(*socket);
  socket->ConnectAsync();
  ASSERT_TRUE(RunUntil([&] { return rec.Has("open"); }));
  socket->SendAsync("hi");
  ASSERT_TRUE(RunUntil([&] { return rec.Has("message:"); }));
  EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "message:tls:hi"}));
}

TEST_F(WebSocketTest, TlsPeersThatCannotBeTrustedAreRefused) {
  struct Case {
    const char* name;
    WebSocketTestServer::Options options;
  };
  // Each case spoils one thing: the first has a trusted issuer but the wrong name, the second the
  // right name but no trusted issuer, and the third a good certificate but too old a protocol
  // version.
  const std::vector<Case> cases = {
      {"a certificate for another host name", {.tls = true, .certificate = mAuthority.Issue("DNS:other.test")}},
      {"a self-signed certificate", {.tls = true, .certificate = testsupport::TestCertificateAuthority::SelfSigned("IP:127.0.0.1")}},
      {"a server that offers TLS 1.1 only", {.tls = true, .certificate = mAuthority.Issue("IP:127.0.0.1"), .tls11Only = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebSocketTestServer server(c.options);
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Ended(); }));
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_TRUE(rec.events[0].rfind("error:TLS handshake failed", 0) == 0) << rec.events[0];
    EXPECT_EQ(rec.events[1], "close:1006:");
    // An empty target means that the server never got an upgrade request, so neither path nor
    // cookies reached a peer that failed the checks.
    EXPECT_TRUE(server.Connections().at(0).target.empty()) << "the upgrade request was sent";
    EXPECT_TRUE(PermissiveTlsHandshake(server.Port()));
  }
}

// The system's certificate authorities are what OpenSSL finds, so SSL_CERT_FILE naming a file of
// one's own trusts it (the way to reach a test server over wss).
TEST_F(WebSocketTest, TlsTrustsTheAuthorityThatSslCertFileNames) {
  // One server serves both cases, so the only thing that changes between them is which authorities
  // the client trusts.
  WebSocketTestServer server(WebSocketTestServer::Options{.tls = true, .certificate = mAuthority.Issue("IP:127.0.0.1")});
  const char* before = std::getenv("SSL_CERT_FILE");
  // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
  // An empty optional records that the variable was unset, which is not the same as set to
  // nothing.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  struct Case {
    const char* name;
    std::optional<std::string> certFile;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"without it the authority is unknown", std::string("/nonexistent/ca.pem"), false},
      {"SSL_CERT_FILE names the authority", mAuthority.CaFile(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before Configure, so that the newly made TLS context finds the new value.
    setenv("SSL_CERT_FILE", c.certFile->c_str(), 1);
    WebSocket::Configure({});  // no authority file of the client's own; the context is made anew
    Recorder rec;
    auto socket = Connect(server.Url(), rec);
    // Waits for either outcome, since one case is meant to open and the other to fail.
    ASSERT_TRUE(RunUntil([&] { return rec.Has("open") || rec.Ended(); }));
    EXPECT_EQ(rec.Has("open"), c.opens) << (rec.events.empty() ? "" : rec.events[0]);
  }
  if (saved) setenv("SSL_CERT_FILE", saved->c_str(), 1);
  else unsetenv("SSL_CERT_FILE");
}

TEST_F(WebSocketTest, PlainAddressesConnectOnlyToThisMachineInDevelopmentBuilds) {
  ASSERT_EQ(engine::ThisBuildKind(), engine::BuildKind::Development) << "the suite runs in development builds";
  WebSocketTestServer server;
  const std::string port = std::to_string(server.Port());
  for (const std::string& url : {server.Url(), "ws://localhost:" + port + "/"}) {
    SCOPED_TRACE(url);
    // Emptied for each address, so that the warning found below belongs to this connection and not
    // to the one before.
    mLogs.Clear();
    Recorder rec;
    auto socket = Connect(url, rec);
    ASSERT_TRUE(RunUntil([&] { return rec.Has("open") || rec.Ended(); }));
    EXPECT_EQ(rec.events, std::vector<std::string>{"open"});
    EXPECT_TRUE(mLogs.Contains("without encryption", engine::LogKind::Warning));
  }
  // The last address starts like a loopback address but is a host name, so a check of the prefix
  // alone would let it through. The std::string wrappers give the list elements one common type,
  // which its deduction requires.
  for (const std::string& url : {"ws://192.0.2.7:" + port + "/", std::string("ws://example.org/"), std::string("ws://127.0.0.1.example.org/")}) {
    SCOPED_TRACE(url);
    Recorder rec;
    auto socket = Connect(url, rec);
    // The refusal needs no network, so a single frame is enough to report it.
    Step(0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"error:cannot connect: a plain-text (ws) address is refused; use wss",
                                                    "close:1006:"}));
  }
  // Still the two connections from the first loop: none of the refused addresses led to this
  // server.
  EXPECT_EQ(server.ConnectionCount(), 2u);
  // The scheme decides, not a "wss" anywhere in the address.
  for (const char* url : {"ws://wss.example.org/", "ws://example.org/?next=wss://x", "http://example.org/"})
    EXPECT_FALSE(WebSocket::Create(url)->IsSecure()) << url;
  for (const char* url : {"wss://example.org/", "Wss://example.org:8443/x"})
    EXPECT_TRUE(WebSocket::Create(url)->IsSecure()) << url;
}

// Checks the rule itself as plain functions, without the fixture, which also allows the product
// build's answer to be tested from a development build.
TEST(WebSocketPlainTextTest, OnlyDevelopmentBuildsSpeakPlainTextAndOnlyToThisMachine) {
  using engine::BuildKind;
  struct Case {
    const char* host;
    bool loopback;
  };
  const Case cases[] = {
      {"127.0.0.1", true},  {"127.255.3.4", true},      {"::1", true},
      {"localhost", true},  {"LocalHost", true},        {"128.0.0.1", false},
      {"10.0.0.1", false},  {"::2", false},             {"::ffff:10.0.0.1", false},
      {"example.org", false}, {"localhost.example.org", false}, {"127.0.0.1.example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(engine::IsLoopbackHost(c.host), c.loopback);
    // An empty text means that plain text is allowed; otherwise the text is the reason for
    // refusing.
    EXPECT_EQ(engine::PlainTextRefusal(BuildKind::Development, c.host).empty(), c.loopback);
    // A product build refuses every host in the table, loopback included.
    EXPECT_EQ(engine::PlainTextRefusal(BuildKind::Product, c.host), "a plain-text (ws) address is refused; use wss");
  }
}

TEST_F(WebSocketTest, BadAddressesFailLikeAnyConnectFailure) {
  // In turn: no host, a port above 65535, a user name, a space in the host, no scheme, and a
  // scheme that is not a WebSocket one. Create still returns an object for each, and the fault
  // surfaces as events.
  for (const char* url : {"wss://", "wss://host:99999/", "wss://user@host/", "wss://ho st/", "example.org", "https://example.org/"}) {
    SCOPED_TRACE(url);
    Recorder rec;
    auto socket = Connect(url, rec);
    Step(0);
    ASSERT_EQ(rec.events.size(), 2u);
    EXPECT_TRUE(rec.events[0].rfind("error:cannot connect", 0) == 0) << rec.events[0];
    EXPECT_EQ(rec.events[1], "close:1006:");
  }
}

TEST_F(WebSocketTest, ADestroyedConnectionRaisesNothingMore) {
  WebSocketTestServer server;
  server.OnText([](size_t, const std::string& text) {
    return std::vector{WsAction::Send(text + "-1"), WsAction::Send(text + "-2"), WsAction::Close(Code::Normal)};
  });
  // Separate recorders show which connection raised an event, so a stray one from the old
  // connection cannot pass for the new one's.
  Recorder oldRec;
  Recorder newRec;
  auto old = Connect(server.Url(), oldRec);
  ASSERT_TRUE(RunUntil([&] { return oldRec.Has("open"); }));
  // From here until the replacement no frame may run, as it would deliver the replies. That is why
  // the wait below is WaitForEvents, which leaves events queued, and not RunUntil.
  old->SendAsync("late");
  // The send's completion, both replies and the close are queued, not yet raised.
  ASSERT_TRUE(WebSocket::WaitForEvents(std::chrono::seconds(10), 4));
  // The owner replaces the connection: the old one's queued replies and its close go nowhere.
  old = Connect(server.Url(), newRec);
  ASSERT_TRUE(RunUntil([&] { return newRec.Has("open"); }));
  // More frames than needed, so that anything left over from the old connection would have been
  // raised by now. The new one sends no text and so gets no replies, which leaves "open" as its
  // only event.
  for (int i = 0; i < 5; ++i) Step(0);
  EXPECT_EQ(oldRec.events, std::vector<std::string>{"open"});
  EXPECT_EQ(newRec.events, std::vector<std::string>{"open"});
}

}  // namespace
