#pragma once
// A fake game server on 127.0.0.1 for tests of a table's whole life, grown from the loopback
// WebSocket server: each connection is greeted with SM_INIT (at once, or when the test says for a
// late greeting), the join request ("p194") is accepted with SM_LOGIN_SUCCESS and followed by the
// scripted frames, "ping" is answered with "pong" while pongs are on, and any other text is answered
// with the frames scripted for its message id. Faults on demand: a drop without a close, a close with
// a code, a stall, a flood, the server's own close message.
//
//   testsupport::FakeGameServer server;
//   server.AfterJoin({R"({"_id":"p143","f1":7})"});
//   ... connect the table to server.Url() ...
//   server.WaitForText(0, "p194");
//   server.Drop(0);
//
// Scripts are read on the server's thread; every setter may be called at any time.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/WebSocketTestServer.h"

namespace testsupport {

class FakeGameServer {
public:
  FakeGameServer();
  // With the raw server's options (TLS with a test certificate: "wss" addresses).
  explicit FakeGameServer(WebSocketTestServer::Options options);
  ~FakeGameServer();

  std::string Url() const { return mServer.Url("/table"); }
  WebSocketTestServer& Raw() { return mServer; }

  // Whether a new connection is greeted at once (default) or only by Greet.
  void GreetOnOpen(bool greet) { mGreetOnOpen = greet; }
  void AnswerPings(bool answer) { mAnswerPings = answer; }
  void AcceptJoin(bool accept) { mAcceptJoin = accept; }
  // Frames sent after the join is accepted, in order.
  void AfterJoin(std::vector<std::string> frames);
  // Frames sent when a text with this "_id" arrives.
  void Answer(const std::string& id, std::vector<std::string> frames);
  // Frames made from the text itself when a text with this "_id" arrives (on the server's thread);
  // replaces a fixed answer for the id.
  using Responder = std::function<std::vector<std::string>(const std::string& text)>;
  void AnswerWith(const std::string& id, Responder responder);

  void Greet(std::size_t connection);
  void Send(std::size_t connection, std::vector<std::string> frames);
  void Drop(std::size_t connection);
  void Close(std::size_t connection, uint16_t code, const std::string& reason = {});
  void Stall(std::size_t connection);
  // `count` copies of the frame, as fast as the connection takes them.
  void Flood(std::size_t connection, const std::string& frame, std::size_t count);
  // The server's close message, SM_CONNECTION_CLOSED with the reason.
  void CloseMessage(std::size_t connection, const std::string& reason);

  std::size_t ConnectionCount() const { return mServer.ConnectionCount(); }
  std::vector<std::string> Texts(std::size_t connection) const;
  // How many received texts of the connection have the message id (or are exactly "ping").
  std::size_t Count(std::size_t connection, const std::string& idOrPing) const;
  bool WaitForConnections(std::size_t count) const { return mServer.WaitForConnections(count); }
  bool WaitForText(std::size_t connection, const std::string& idOrPing, std::size_t count = 1,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool WaitForEnd(std::size_t connection) const { return mServer.WaitForEnd(connection); }

  // A server frame: {"_id":id} followed by the members text (without braces), e.g. R"("f1":7)".
  static std::string Frame(const std::string& id, const std::string& members = {});

private:
  std::vector<WsAction> OnText(const std::string& text);

  WebSocketTestServer mServer;
  std::atomic<bool> mGreetOnOpen{true};
  std::atomic<bool> mAnswerPings{true};
  std::atomic<bool> mAcceptJoin{true};
  mutable std::mutex mMutex;  // guards the scripts
  std::vector<std::string> mAfterJoin;
  std::map<std::string, std::vector<std::string>> mAnswers;
  std::map<std::string, Responder> mResponders;
};

}  // namespace testsupport
