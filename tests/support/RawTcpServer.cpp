/*
 * Accepts connections on one background thread, reads each up to a blank line and writes the fixed
 * reply. Accept and Serve queue asynchronous work whose handlers run on that thread alone, so the
 * connection list needs no lock; Stop touches it only after joining the thread. The accepted count
 * is atomic because callers read it while the server runs.
 */
#include "support/RawTcpServer.h"

#include "support/LoopbackListener.h"

#include <atomic>
#include <boost/asio.hpp>
#include <list>
#include <thread>

namespace testsupport {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct RawTcpServer::Impl {
  std::string reply;
  std::unique_ptr<asio::io_context> io = std::make_unique<asio::io_context>(1);
  std::unique_ptr<tcp::acceptor> acceptor;
  // Every accepted connection with its read buffer, kept open until the server stops.
  struct Connection {
    explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    asio::streambuf buffer;
  };
  // A list keeps its elements in place as it grows; Serve's handlers hold references to them.
  std::list<Connection> connections;
  std::atomic<std::size_t> accepted{0};
  std::thread thread;
  bool stopped = false;

  void Accept() {
    acceptor->async_accept([this](boost::system::error_code ec, tcp::socket socket) {
      if (ec) return;
      ++accepted;
      Connection& c = connections.emplace_back(std::move(socket));
      Serve(c);
      Accept();
    });
  }

  void Serve(Connection& c) {
    asio::async_read_until(c.socket, c.buffer, "\r\n\r\n", [this, &c](boost::system::error_code ec, std::size_t) {
      if (ec || reply.empty()) return;
      asio::async_write(c.socket, asio::buffer(reply), [](boost::system::error_code, std::size_t) {});
    });
  }
};

RawTcpServer::RawTcpServer(std::string reply) : mImpl(std::make_unique<Impl>()) {
  Impl& im = *mImpl;
  im.reply = std::move(reply);
  im.acceptor = ListenOnLoopback(*im.io);
  mPort = im.acceptor->local_endpoint().port();
  // Queued before the thread starts, because run() returns at once when it finds no work.
  im.Accept();
  im.thread = std::thread([io = im.io.get()] { io->run(); });
}

RawTcpServer::~RawTcpServer() { Stop(); }

void RawTcpServer::Stop() {
  Impl& im = *mImpl;
  if (im.stopped) return;
  im.stopped = true;
  // Stopping makes run() return, and the join ends the last handler; then the sockets and acceptor
  // go before the io_context they depend on.
  im.io->stop();
  if (im.thread.joinable()) im.thread.join();
  im.connections.clear();
  im.acceptor.reset();
  im.io.reset();
}

std::string RawTcpServer::Url(std::string_view path, std::string_view scheme) const {
  std::string url = std::string(scheme) + "://127.0.0.1:" + std::to_string(mPort);
  if (path.empty() || path.front() != '/') url += '/';
  url += path;
  return url;
}

std::size_t RawTcpServer::Connections() const { return mImpl->accepted.load(); }

}  // namespace testsupport
