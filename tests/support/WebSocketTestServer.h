#pragma once
// A real WebSocket server on 127.0.0.1 for tests, on its own thread, plain or over TLS with a
// certificate the test hands it (TestCertificate.h makes them). Its behaviour is scripted: each
// connection that opens, and each text that arrives, can answer with a list of actions (texts,
// pings, a close with a code, a drop without a close, a stall), and the test can make any open
// connection act at any time. Everything that arrives is recorded for assertions.
//
//   testsupport::WebSocketTestServer server;
//   server.OnText([](std::size_t, const std::string& text) {
//     return std::vector{testsupport::WsAction::Send("echo:" + text)};
//   });
//   ... connect to server.Url("/table") ...
//   server.WaitForTexts(0, 1);
//
// Scripts run on the server's thread. The server stops in its destructor (or in Stop), dropping
// every connection.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestCertificate.h"

namespace testsupport {

struct WsAction {
  enum class Kind { Send, SendBinary, Ping, Close, Drop, Stall, Raw, ResetOnClose, CloseThenReset };
  Kind kind = Kind::Send;
  std::string text;   // the message, the ping payload or the close reason
  uint16_t code = 0;  // close code; 0 sends a close frame without one

  static WsAction Send(std::string text) { return {Kind::Send, std::move(text), 0}; }
  static WsAction Ping(std::string payload = {}) { return {Kind::Ping, std::move(payload), 0}; }
  static WsAction Close(uint16_t code, std::string reason = {}) { return {Kind::Close, std::move(reason), code}; }
  // Closes the TCP connection without a close frame.
  static WsAction Drop() { return {Kind::Drop, {}, 0}; }
  // Reads and writes nothing more on the connection (pings and close frames go unanswered); the
  // socket stays open.
  static WsAction Stall() { return {Kind::Stall, {}, 0}; }
  static WsAction SendBinary(std::string bytes) { return {Kind::SendBinary, std::move(bytes), 0}; }
  // Writes `bytes` on the connection as they are: frames the test makes itself, bad ones included.
  static WsAction Raw(std::string bytes) { return {Kind::Raw, std::move(bytes), 0}; }
  // From now on the client's close frame is answered by a TCP reset instead of a close frame.
  static WsAction ResetOnClose() { return {Kind::ResetOnClose, {}, 0}; }
  // Sends a close frame with `code`, reads the client's reply, then resets the TCP connection.
  static WsAction CloseThenReset(uint16_t code, std::string reason = {}) {
    return {Kind::CloseThenReset, std::move(reason), code};
  }
};

// What one connection did, as the server saw it.
struct WsConnectionRecord {
  std::string target;                                       // path and query of the upgrade request
  std::vector<std::pair<std::string, std::string>> headers;  // of the upgrade request
  std::vector<std::string> texts;                           // received messages, in order
  int pongs = 0;                                            // pongs received
  std::optional<uint16_t> closeCode;                        // the client's close frame, when one came
  bool ended = false;                                       // closed, dropped or lost

  // Case-insensitive; the first value.
  std::optional<std::string> Header(const std::string& name) const;
};

class WebSocketTestServer {
public:
  struct Options {
    // Speak TLS with `certificate` (the server's chain and key).
    bool tls = false;
    PemPair certificate;
    // With tls: offer TLS 1.1 and nothing newer.
    bool tls11Only = false;
    // Accept TCP connections (and the TLS handshake) but never answer the upgrade.
    bool stallUpgrade = false;
  };
  using OpenScript = std::function<std::vector<WsAction>(std::size_t connection)>;
  using TextScript = std::function<std::vector<WsAction>(std::size_t connection, const std::string& text)>;

  WebSocketTestServer();
  explicit WebSocketTestServer(Options options);
  ~WebSocketTestServer();
  WebSocketTestServer(const WebSocketTestServer&) = delete;
  WebSocketTestServer& operator=(const WebSocketTestServer&) = delete;

  void Stop();

  std::uint16_t Port() const { return mPort; }
  // "ws://127.0.0.1:<port>" (or wss) followed by `pathAndQuery`.
  std::string Url(const std::string& pathAndQuery = "/") const;

  // Scripts for what follows; set them before clients connect.
  void OnOpen(OpenScript script);
  void OnText(TextScript script);
  // Makes an open connection (numbered from 0 in arrival order) carry out `actions`.
  void Act(std::size_t connection, std::vector<WsAction> actions);

  // Connections in arrival order (TCP accepted; the upgrade may not have come yet).
  std::vector<WsConnectionRecord> Connections() const;
  std::size_t ConnectionCount() const;
  // Each blocks until the condition holds or `timeout` passed; true when it holds.
  bool WaitForConnections(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForTexts(std::size_t connection, std::size_t count,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForPongs(std::size_t connection, int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForEnd(std::size_t connection, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::uint16_t mPort = 0;
  bool mTls = false;
};

}  // namespace testsupport
