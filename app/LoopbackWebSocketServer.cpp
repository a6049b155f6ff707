/*
 * Runs a WebSocket server as chains of asynchronous operations on one io_context, driven by a
 * single thread. Accepting, ticking and each connection's reading start their next step from the
 * completion of the last one. The map of live connections, the send queues and the handler calls
 * are all touched on that thread, which is why no lock appears. Start opens the listener on the
 * caller's thread and then hands over; Stop posts the closing to the server's thread and joins it.
 */
#include "app/LoopbackWebSocketServer.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>
#include <thread>

namespace app {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr auto kTickPeriod = std::chrono::milliseconds(100);

}  // namespace

// One client connection; lives while a read or a write holds it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  Connection(LoopbackWebSocketServer& server, WebSocketHandler& handler, std::size_t index, tcp::socket socket,
             std::map<std::size_t, std::weak_ptr<Connection>>& live)
      : mServer(server), mHandler(handler), mIndex(index), mWs(std::move(socket)), mLive(live) {}

  // A failed handshake also goes through Ended, so a handler can get OnEnd for an index that never
  // had OnOpen.
  void Start() {
    mWs.read_message_max(LoopbackWebSocketServer::kMaxFrameBytes);
    mWs.async_accept([self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->Ended();
      // Set before OnOpen, so that a greeting sent from there starts writing at once.
      self->mOpen = true;
      self->mHandler.OnOpen(self->mServer, self->mIndex);
      self->Read();
      // Picks up a text or a close that was asked for while the handshake was still running.
      self->Write();
    });
  }

  void Send(std::string text) {
    mOut.push_back(std::move(text));
    Write();
  }

  // Closing waits its turn: texts already queued go out first, and the close frame follows once
  // the queue is empty.
  void Close() {
    mClosing = true;
    Write();
  }

  void Shut() {
    beast::error_code ignored;
    beast::get_lowest_layer(mWs).socket().close(ignored);
  }

private:
  void Read() {
    mWs.async_read(mBuffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Ended();
      const std::string text = beast::buffers_to_string(self->mBuffer.data());
      // async_read appends to the buffer, so without this the next text would begin with the
      // previous one.
      self->mBuffer.consume(self->mBuffer.size());
      self->mHandler.OnText(self->mServer, self->mIndex, text);
      if (!self->mEnded) self->Read();
    });
  }

  // Keeps at most one write or close in flight, as the stream requires. If a handler sends three
  // texts in one call, the first starts here and the other two return at mBusy; each completion
  // then pops one text and starts the next.
  void Write() {
    if (!mOpen || mBusy || mEnded) return;
    if (mOut.empty()) {
      if (!mClosing) return;
      mBusy = true;
      mWs.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {
        self->mBusy = false;
        self->Ended();
      });
      return;
    }
    mBusy = true;
    mWs.text(true);
    // The buffer only points at the front string, so that string stays in the deque until the
    // write completes. Texts added at the back meanwhile do not move it.
    mWs.async_write(asio::buffer(mOut.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->mBusy = false;
      self->mOut.pop_front();
      if (ec) return self->Ended();
      self->Write();
    });
  }

  // A read and a write can both fail on one connection; mEnded lets only the first report it. The
  // map entry goes before OnEnd, so a Send or Close from there finds nothing.
  void Ended() {
    if (mEnded) return;
    mEnded = true;
    mLive.erase(mIndex);
    Shut();
    mHandler.OnEnd(mServer, mIndex);
  }

  LoopbackWebSocketServer& mServer;
  WebSocketHandler& mHandler;
  std::size_t mIndex;
  websocket::stream<beast::tcp_stream> mWs;
  std::map<std::size_t, std::weak_ptr<Connection>>& mLive;
  beast::flat_buffer mBuffer;
  std::deque<std::string> mOut;
  bool mOpen = false, mBusy = false, mEnded = false, mClosing = false;
};

struct LoopbackWebSocketServer::Impl {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::steady_timer tick{io};
  std::thread thread;
  std::size_t next = 0;
  // Weak, so the map keeps no connection alive; the pending operations do, through the self they
  // capture. Indexes count up from next and are not handed out again after a connection ends.
  std::map<std::size_t, std::weak_ptr<Connection>> live;
};

LoopbackWebSocketServer::LoopbackWebSocketServer(WebSocketHandler& handler)
    : mImpl(std::make_unique<Impl>()), mHandler(handler) {}

LoopbackWebSocketServer::~LoopbackWebSocketServer() { Stop(); }

bool LoopbackWebSocketServer::Start(std::uint16_t port, std::string& why) {
  Impl& impl = *mImpl;
  beast::error_code ec;
  const tcp::endpoint where(asio::ip::address_v4::loopback(), port);
  impl.acceptor.open(where.protocol(), ec);
  if (!ec) impl.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) impl.acceptor.bind(where, ec);
  if (!ec) impl.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    why = ec.message();
    beast::error_code ignored;
    // Leaves the acceptor closed, so that Start can be called again with another port.
    impl.acceptor.close(ignored);
    return false;
  }
  // Read back from the socket, since port 0 lets the system choose.
  mPort = impl.acceptor.local_endpoint().port();

  // Queued before the thread starts, so run finds work at once and the handler is called only from
  // that thread.
  asio::post(impl.io, [this] {
    Accept();
    Tick();
  });
  impl.thread = std::thread([this] { mImpl->io.run(); });
  return true;
}

void LoopbackWebSocketServer::Accept() {
  mImpl->acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
    if (error) return;  // stopped
    auto connection = std::make_shared<Connection>(*this, mHandler, mImpl->next, std::move(socket), mImpl->live);
    mImpl->live[mImpl->next++] = connection;
    connection->Start();
    Accept();
  });
}

// The next wait is set after OnTick returns, so a slow handler delays ticks instead of piling them
// up.
void LoopbackWebSocketServer::Tick() {
  mImpl->tick.expires_after(kTickPeriod);
  mImpl->tick.async_wait([this](beast::error_code error) {
    if (error) return;  // stopped
    mHandler.OnTick(*this, std::chrono::steady_clock::now());
    Tick();
  });
}

// Must be called from outside the server's thread, since it joins it. A repeated call, such as the
// destructor's after an explicit Stop, returns at the joinable check.
void LoopbackWebSocketServer::Stop() {
  Impl& impl = *mImpl;
  if (!impl.thread.joinable()) return;
  asio::post(impl.io, [&impl] {
    beast::error_code ignored;
    impl.acceptor.close(ignored);
    impl.tick.cancel();
    // Shut only closes sockets; the entries are erased later, when the failed operations reach
    // Ended, so this loop's iterators stay valid.
    for (auto& [index, weak] : impl.live)
      if (auto connection = weak.lock()) connection->Shut();
  });
  impl.thread.join();
}

void LoopbackWebSocketServer::Send(std::size_t connection, std::string text) {
  const auto it = mImpl->live.find(connection);
  if (it == mImpl->live.end()) return;
  if (auto live = it->second.lock()) live->Send(std::move(text));
}

void LoopbackWebSocketServer::Close(std::size_t connection) {
  const auto it = mImpl->live.find(connection);
  if (it == mImpl->live.end()) return;
  if (auto live = it->second.lock()) live->Close();
}

}  // namespace app
