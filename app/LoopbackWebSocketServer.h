#pragma once
// A plain WebSocket server on 127.0.0.1 that runs on its own thread: the core of the local game
// server. It binds the loopback address only, so nothing off this machine can reach it. A handler
// hears each connection that opens, each text that arrives, each connection that ends, and a tick
// every 100 ms; every call runs on the server's thread, and from there the handler sends texts or
// closes connections through the server. Frames over 1 MiB are refused (the connection closes).
//
//   app::LoopbackWebSocketServer server(handler);
//   if (!server.Start(9999, why)) server.Start(0, why);  // a free port instead
//   ... server.Port() ...
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace app {

class LoopbackWebSocketServer;

class WebSocketHandler {
public:
  virtual ~WebSocketHandler() = default;
  virtual void OnOpen(LoopbackWebSocketServer& server, std::size_t connection) = 0;
  virtual void OnText(LoopbackWebSocketServer& server, std::size_t connection, const std::string& text) = 0;
  virtual void OnEnd(LoopbackWebSocketServer& server, std::size_t connection) = 0;
  virtual void OnTick(LoopbackWebSocketServer& server, std::chrono::steady_clock::time_point now) = 0;
};

class LoopbackWebSocketServer {
public:
  // The largest frame taken from a client.
  static constexpr std::size_t kMaxFrameBytes = std::size_t{1} << 20;

  explicit LoopbackWebSocketServer(WebSocketHandler& handler);
  // Stops the thread and drops every connection.
  ~LoopbackWebSocketServer();
  LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
  LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;

  // Listens on 127.0.0.1:port (0: a free port) and starts the thread; false with the reason when
  // the port cannot be had.
  bool Start(std::uint16_t port, std::string& why);
  void Stop();
  std::uint16_t Port() const { return mPort; }

  // On the server's thread (from a handler call): queue a text for an open connection, or close it
  // with a close frame. Unknown or ended connections are ignored.
  void Send(std::size_t connection, std::string text);
  void Close(std::size_t connection);

private:
  void Accept();
  void Tick();

  struct Impl;
  std::unique_ptr<Impl> mImpl;
  WebSocketHandler& mHandler;
  std::uint16_t mPort = 0;
};

}  // namespace app
