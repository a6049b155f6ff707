#pragma once
// The engine's WebSocket client. All connections share one network thread and one TLS context;
// what happens there (connect, TLS, upgrade, reads, writes, the close handshake) only fills one
// queue. The frame loop drains that queue once per frame (a frame hook the first connection puts
// on the current engine), and each connection raises its events there, on the main thread, in the
// order they happened:
//
//   auto socket = engine::WebSocket::Create("wss://games.example.org/table?id=7");
//   socket->SetCookie("session", value);
//   socket->onMessage.Add(engine::Delegate<void(engine::WebSocket&, const std::string&)>(this, &Me::OnText));
//   socket->ConnectAsync();
//   ... frames later: socket->SendAsync(text);  socket->CloseAsync(1000);
//
// Events of one connection: at most one `onOpen`; `onMessage` for each received text message (and
// for each ping frame when pings are reported; a binary message is never passed on: it is logged
// and the connection closes with 1003); then exactly one ending: `onClose` alone after a close
// handshake (either side began it; also when the transport fails once the peer's close frame has
// come) or a close asked for with 1006, or `onError` followed at once
// by `onClose` with 1006 after any failure (refused address, resolve, connect, TLS, upgrade, a drop,
// a time-out). Nothing comes after `onClose`. Each handler receives the connection it came from,
// so a handler serving several connections can tell a replaced one apart. A connection object that
// has been destroyed raises nothing more: its queued events are dropped.
//
// Security: "wss" addresses (scheme compared without regard to case) use TLS 1.2 or later with the
// peer's chain and host name verified and SNI set; the system's certificate authorities are
// trusted (OpenSSL reads SSL_CERT_FILE and SSL_CERT_DIR), and those of `caFile` besides. A plain
// "ws" address connects, with a warning in the log, only in a development build and only to this
// machine (127.0.0.0/8, ::1, "localhost"); any other is refused. Cookie values never reach the
// log; only their names do.
//
// Time-outs (opening, the close handshake) are counted on the current engine's clock, so a manual
// clock drives them in tests. A connection object is used on the main thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class WebSocketState : int32_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
const char* ToString(WebSocketState state);

// Close codes in the protocol's numbering.
namespace WebSocketCloseCode {
inline constexpr uint16_t Normal = 1000;
inline constexpr uint16_t Away = 1001;
inline constexpr uint16_t ProtocolError = 1002;
inline constexpr uint16_t UnsupportedData = 1003;
inline constexpr uint16_t NoStatus = 1005;  // the peer's close frame carried no code
inline constexpr uint16_t Abnormal = 1006;  // no close frame: dropped, failed, or closed without a handshake
inline constexpr uint16_t InvalidData = 1007;
inline constexpr uint16_t PolicyViolation = 1008;
inline constexpr uint16_t TooBig = 1009;
inline constexpr uint16_t MandatoryExtension = 1010;
inline constexpr uint16_t ServerError = 1011;
inline constexpr uint16_t TlsHandshakeFailure = 1015;
}  // namespace WebSocketCloseCode

// "Normal", "Away", ..., "Abnormal"; "Undefined" for a code without a name.
const char* CloseCodeName(uint16_t code);

// The kinds of build whose rules differ. A product build is configured with
// RUMMY_DEVELOPMENT_BUILD off.
enum class BuildKind { Development, Product };
BuildKind ThisBuildKind();

// 127.0.0.0/8, ::1 or "localhost" (any case).
bool IsLoopbackHost(std::string_view host);
// Why a build of `kind` refuses a plain "ws" address to `host`; empty when it may connect.
std::string PlainTextRefusal(BuildKind kind, std::string_view host);

struct WebSocketSettings {
  // A PEM file of certificate authorities trusted besides the system's (tests use their own).
  std::string caFile;
  // Seconds from ConnectAsync to the open event; past it the attempt fails.
  double openTimeoutSeconds = 15.0;
  // Seconds the peer has to answer our close frame; past it the connection is dropped (1006).
  double closeTimeoutSeconds = 5.0;
  // A larger received message fails the connection.
  std::size_t maxMessageBytes = 16u * 1024u * 1024u;
};

class WebSocket final : public std::enable_shared_from_this<WebSocket> {
  struct Private {};

public:
  struct Link;  // the connection's side on the network thread

  // A connection for `url`, not yet connecting. `protocols` go as the offered sub-protocols.
  static std::shared_ptr<WebSocket> Create(std::string url, std::vector<std::string> protocols = {});
  WebSocket(Private, std::string url, std::vector<std::string> protocols);
  // Drops the network connection at once, without a close handshake and without events.
  ~WebSocket();
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Settings for connections made from now on (the TLS context is rebuilt for them).
  static void Configure(WebSocketSettings settings);
  static WebSocketSettings Settings();

  // Raises the events that arrived since the last drain. The frame hook calls it; a program without
  // an engine calls it itself.
  static void DrainEvents();
  // Blocks until at least `count` events wait to be raised, or `timeout` passed; true when they
  // do. For tests and tools that wait for the network, never for the frame loop.
  static bool WaitForEvents(std::chrono::milliseconds timeout, std::size_t count = 1);

  // Unique for the process; tells connections apart in logs and handlers.
  uint64_t Id() const { return mId; }
  const std::string& Url() const { return mUrl; }
  // The address's scheme is "wss" (any case).
  bool IsSecure() const;
  WebSocketState State() const { return mState; }

  // A cookie sent on the upgrade request. Only before ConnectAsync; a name or value that would
  // break the header is logged (by name) and dropped. A second value for a name replaces the first.
  void SetCookie(std::string_view name, std::string_view value);
  const std::vector<std::pair<std::string, std::string>>& Cookies() const { return mCookies; }
  // Ping frames from the peer are raised as messages too (with their payload); they are answered
  // with a pong either way.
  void SetReportPings(bool report) { mReportPings = report; }

  // Starts connecting and returns at once; a second call is ignored.
  void ConnectAsync();
  // Queues a text message. False, with nothing sent and `done` not called, unless the connection
  // is open. `done` is called on the main thread once the text is written (true) or cannot be
  // (false: the connection ended first).
  bool SendAsync(std::string text, std::function<void(bool)> done = {});
  // Open: sends a close frame with `code` and `reason` after what is queued; `onClose` follows the
  // peer's answer (or the close time-out). Code 1006, or a connection still connecting: drops it
  // without a handshake and raises `onClose` with 1006 at the next drain. Closing or closed: nothing.
  void CloseAsync(uint16_t code = WebSocketCloseCode::Normal, std::string reason = {});

  Event<WebSocket&> onOpen;
  Event<WebSocket&, const std::string&> onMessage;  // the received text
  Event<WebSocket&, const std::string&> onError;    // what failed, for logs
  Event<WebSocket&, uint16_t, const std::string&> onClose;  // code, reason

  // Used by the network side (WebSocket.cpp).
  enum class Arrival { Opened, Message, Binary, Ping, Sent, Failed, Closed };
  void Deliver(Arrival kind, uint16_t code, std::string& text);
  // Checks the opening and closing deadlines against `now` (the engine clock's seconds).
  void CheckDeadline(double now);

private:
  void Fail(const std::string& message);
  void Finish(uint16_t code, const std::string& reason);
  void End(uint16_t code, const std::string& reason, const std::string* error);
  void Watch(double deadline);

  uint64_t mId;
  std::string mUrl;
  std::vector<std::string> mProtocols;
  std::vector<std::pair<std::string, std::string>> mCookies;
  bool mReportPings = false;
  bool mStarted = false;
  bool mFinished = false;
  WebSocketState mState = WebSocketState::Connecting;
  double mDeadline = 0.0;  // 0: none
  std::deque<std::function<void(bool)>> mSendCallbacks;  // one per text handed to the network, in order
  std::shared_ptr<Link> mLink;
};

}  // namespace engine
