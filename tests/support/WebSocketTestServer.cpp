/*
 * Runs a scriptable WebSocket server on one background thread and records what each connection
 * does. Accepting a socket adds a record and a session with the same index; the session then goes
 * through the optional TLS handshake, the HTTP upgrade and a read loop, while a queue feeds its
 * writes one at a time. Session state belongs to the server's thread, so calls from the test that
 * touch a session are posted to it. Scripts and records are shared under one mutex, and each
 * record change wakes the waiting test.
 */
#include "support/WebSocketTestServer.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// What the sessions share with the test: scripts and records, behind one lock.
struct ServerCore {
  // Mutable so that the const waits and getters can lock.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  WebSocketTestServer::OpenScript onOpen;
  WebSocketTestServer::TextScript onText;
  std::vector<WsConnectionRecord> records;
  bool stallUpgrade = false;

  // Changes one record under the lock, then wakes the waiters. `fn` must not lock `mutex` again,
  // directly or through Update: it is not recursive.
  template <class Fn>
  void Update(std::size_t index, Fn fn) {
    {
      std::lock_guard lock(mutex);
      fn(records.at(index));
    }
    changed.notify_all();
  }

  // `pred` runs with `mutex` held, so it reads the records directly and must not lock. A condition
  // that already holds returns at once; on timeout the result is the predicate's last value.
  template <class Pred>
  bool WaitFor(std::chrono::milliseconds timeout, Pred pred) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return pred(); });
  }
};

// Lets the server keep plain and TLS sessions in one list, since each stream type makes a
// different Session class.
class SessionBase {
public:
  virtual ~SessionBase() = default;
  virtual void Start() = 0;
  virtual void Enqueue(std::vector<WsAction> actions) = 0;
  virtual void Shut() = 0;
};

// One connection's state machine. Each pending operation's handler holds a shared_ptr to the
// session, so it must be owned by a shared_ptr before Start is called.
template <class Stream>
class Session final : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;

public:
  template <class... Args>
  Session(ServerCore& core, std::size_t index, Args&&... args)
      : mCore(core), mIndex(index), mWs(std::forward<Args>(args)...) {}

  void Start() override {
    if constexpr (kTls) {
      mWs.next_layer().async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) return self->Ended();
        self->ReadUpgrade();
      });
    } else {
      ReadUpgrade();
    }
  }

  // Actions queued before the upgrade finishes stay in mPending, because Next does nothing until
  // mOpen is set. They then go out ahead of the open script's own actions.
  void Enqueue(std::vector<WsAction> actions) override {
    for (auto& a : actions) mPending.push_back(std::move(a));
    Next();
  }

  void Shut() override {
    beast::error_code ignored;
    beast::get_lowest_layer(mWs).socket().close(ignored);
  }

  // Closes with a TCP reset (no FIN): the peer's next read fails with "connection reset".
  void Reset() {
    beast::error_code ignored;
    auto& socket = beast::get_lowest_layer(mWs).socket();
    // Linger on with a zero timeout makes close discard unsent data and send RST; without it the
    // peer would see an ordinary end of stream.
    socket.set_option(asio::socket_base::linger(true, 0), ignored);
    socket.close(ignored);
  }

private:
  void ReadUpgrade() {
    if (mCore.stallUpgrade) return;  // the socket stays open in the server's list; nothing is read
    http::async_read(mWs.next_layer(), mBuffer, mRequest, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Ended();
      self->Accept();
    });
  }

  void Accept() {
    // The strings are copied because the record outlives the request they come from.
    mCore.Update(mIndex, [&](WsConnectionRecord& r) {
      r.target = std::string(mRequest.target());
      for (const auto& field : mRequest) r.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    });
    // Beast calls this from within a read, so pongs and close frames are noticed only while the
    // read loop is running. The close code has to be stored here in the reset case: once the
    // socket is gone, the read need not finish with the `closed` error that OnRead looks for.
    mWs.control_callback([this](websocket::frame_type kind, beast::string_view) {
      if (kind == websocket::frame_type::pong) mCore.Update(mIndex, [](WsConnectionRecord& r) { ++r.pongs; });
      if (kind == websocket::frame_type::close && mResetOnClose) {
        const auto code = static_cast<uint16_t>(mWs.reason().code);
        mCore.Update(mIndex, [&](WsConnectionRecord& r) { r.closeCode = code; });
        Reset();
      }
    });
    mWs.async_accept(mRequest, [self = this->shared_from_this()](beast::error_code ec) {
      if (ec) return self->Ended();
      // Set before the script's actions are queued, as Next refuses to write on a connection that
      // is not open.
      self->mOpen = true;
      WebSocketTestServer::OpenScript script;
      {
        // The script is copied under the lock but called without it, so it may call back into the
        // server, for example Connections(), without deadlock.
        std::lock_guard lock(self->mCore.mutex);
        script = self->mCore.onOpen;
      }
      if (script) self->Enqueue(script(self->mIndex));
      self->Read();
      self->Next();
    });
  }

  void Read() {
    if (mStalled || mEnded) return;
    mWs.async_read(mBuffer, [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(beast::error_code ec) {
    // `closed` means that the close handshake completed, so a close code can be recorded. Other
    // errors end the connection with closeCode untouched.
    if (ec == websocket::error::closed) {
      const auto code = static_cast<uint16_t>(mWs.reason().code);
      mCore.Update(mIndex, [&](WsConnectionRecord& r) { r.closeCode = code; });
      return Ended();
    }
    if (ec) return Ended();
    std::string text = beast::buffers_to_string(mBuffer.data());
    // Reads append to mBuffer; without this the next message would begin with the text of this
    // one. Binary messages take the same path and are recorded in `texts` too.
    mBuffer.consume(mBuffer.size());
    mCore.Update(mIndex, [&](WsConnectionRecord& r) { r.texts.push_back(text); });
    WebSocketTestServer::TextScript script;
    {
      std::lock_guard lock(mCore.mutex);
      script = mCore.onText;
    }
    // Queued before the next read starts, so a Stall or Drop that runs at once also keeps Read
    // from starting another one.
    if (script) Enqueue(script(mIndex, text));
    Read();
  }

  // One write-side operation at a time (texts, pings and the close frame share the stream).
  void Next() {
    // mBusy also protects mOut, which must stay unchanged until the write using it completes.
    if (!mOpen || mBusy || mStalled || mEnded || mPending.empty()) return;
    WsAction action = std::move(mPending.front());
    mPending.pop_front();
    // Shared completion for the write operations: frees the slot and starts the next action. After
    // an error the queue does not advance from here. The defaulted size lets the ping and close
    // handlers, which get only an error code, call it as well.
    auto done = [self = this->shared_from_this()](beast::error_code ec, std::size_t = 0) {
      self->mBusy = false;
      if (ec) return;
      self->Next();
    };
    switch (action.kind) {
      case WsAction::Kind::Send:
        mBusy = true;
        mOut = std::move(action.text);
        mWs.text(true);
        mWs.async_write(asio::buffer(mOut), done);
        return;
      case WsAction::Kind::Ping:
        mBusy = true;
        mWs.async_ping(websocket::ping_data(action.text.c_str()), [done](beast::error_code ec) { done(ec); });
        return;
      case WsAction::Kind::Close:
        mBusy = true;
        // With code 0 the reason text is not sent either, since a close frame can carry a reason
        // only after a code.
        mWs.async_close(action.code == 0 ? websocket::close_reason() : websocket::close_reason(static_cast<websocket::close_code>(action.code), action.text),
                        [done](beast::error_code ec) { done(ec); });
        return;
      case WsAction::Kind::SendBinary:
        mBusy = true;
        mOut = std::move(action.text);
        mWs.binary(true);
        mWs.async_write(asio::buffer(mOut), done);
        return;
      case WsAction::Kind::CloseThenReset:
        // Set before the write so that even a fast reply meets the flag. The frame goes out
        // beneath the WebSocket layer, so mWs does not count the connection as closing and its
        // running read hands the client's reply to the control callback.
        mResetOnClose = true;
        mOut = CloseFrame(action.code, action.text);
        mBusy = true;
        asio::async_write(mWs.next_layer(), asio::buffer(mOut), done);
        return;
      case WsAction::Kind::Raw:
        mBusy = true;
        mOut = std::move(action.text);
        // next_layer() is the TLS stream when there is one, so raw bytes are still encrypted on
        // such a connection.
        asio::async_write(mWs.next_layer(), asio::buffer(mOut), done);
        return;
      case WsAction::Kind::ResetOnClose:
        mResetOnClose = true;
        // Nothing is written here, so no completion handler would come to start the next action.
        return Next();
      case WsAction::Kind::Drop:
        Shut();
        return Ended();
      case WsAction::Kind::Stall:
        // Later actions stay queued for good: Next returns early from now on, and Read starts no
        // new read.
        mStalled = true;
        return;
    }
  }

  // A server's (unmasked) close frame.
  static std::string CloseFrame(uint16_t code, const std::string& reason) {
    std::string payload;
    // The code goes in network byte order: 1000 is 0x03E8, giving bytes 03 E8. With reason "bye"
    // the payload has 5 bytes and the frame is 88 05 03 E8 62 79 65.
    payload += static_cast<char>(code >> 8);
    payload += static_cast<char>(code & 0xff);
    // A control frame's payload is limited to 125 bytes, two of them taken by the code. That also
    // keeps the length within a single byte.
    payload += reason.substr(0, 123);
    return std::string{static_cast<char>(0x88), static_cast<char>(payload.size())} + payload;
  }

  // Can be reached more than once, for example by Drop and then by the read it aborted; only the
  // first call updates the record.
  void Ended() {
    if (mEnded) return;
    mEnded = true;
    mCore.Update(mIndex, [](WsConnectionRecord& r) { r.ended = true; });
  }

  ServerCore& mCore;
  std::size_t mIndex;
  Stream mWs;
  beast::flat_buffer mBuffer;
  http::request<http::string_body> mRequest;
  std::deque<WsAction> mPending;
  std::string mOut;
  bool mOpen = false;
  bool mBusy = false;
  bool mStalled = false;
  bool mResetOnClose = false;
  bool mEnded = false;
};

bool EqualsNoCase(const std::string& a, const std::string& b) {
  // Sizes are compared first because std::equal would otherwise run past the end of a shorter `b`.
  // The casts matter as std::tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string> WsConnectionRecord::Header(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return std::nullopt;
}

// `io` is declared first and so destroyed last, after the acceptor and the session list that
// depend on it.
struct WebSocketTestServer::Impl {
  asio::io_context io{1};
  std::unique_ptr<asio::ssl::context> tls;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::thread thread;
  bool stopped = false;
  ServerCore core;
  std::vector<std::shared_ptr<SessionBase>> sessions;  // server thread only

  // Takes one connection and then calls itself for the next. The pending accept also keeps
  // io.run() from running out of work.
  void Accept() {
    acceptor->async_accept(io, [this](beast::error_code ec, tcp::socket socket) {
      if (ec) return;  // closed
      std::size_t index = 0;
      {
        std::lock_guard lock(core.mutex);
        // The record's position becomes the connection number. Accept handlers run one after
        // another on a single thread, so `sessions` grows in the same order and both lists share
        // the index.
        index = core.records.size();
        core.records.emplace_back();
      }
      core.changed.notify_all();
      std::shared_ptr<SessionBase> session;
      if (tls) {
        session = std::make_shared<Session<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>>(core, index,
                                                                                                   std::move(socket), *tls);
      } else {
        session = std::make_shared<Session<websocket::stream<beast::tcp_stream>>>(core, index, std::move(socket));
      }
      // Holding the session here keeps its socket open even when no operation is pending, as after
      // a stall.
      sessions.push_back(session);
      session->Start();
      Accept();
    });
  }
};

WebSocketTestServer::WebSocketTestServer() : WebSocketTestServer(Options{}) {}

// Everything is set up before the thread starts, so no lock is needed here, and sessions can later
// read stallUpgrade without one.
WebSocketTestServer::WebSocketTestServer(Options options) : mImpl(std::make_unique<Impl>()), mTls(options.tls) {
  Impl& im = *mImpl;
  im.core.stallUpgrade = options.stallUpgrade;
  if (mTls) {
    im.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX* ctx = im.tls->native_handle();
    if (options.tls11Only) {
      // Old protocol versions need the lowest security level in current OpenSSL.
      SSL_CTX_set_security_level(ctx, 0);
      SSL_CTX_set_cipher_list(ctx, "DEFAULT:@SECLEVEL=0");
      // Equal minimum and maximum pin the handshake to this one version.
      SSL_CTX_set_min_proto_version(ctx, TLS1_1_VERSION);
      SSL_CTX_set_max_proto_version(ctx, TLS1_1_VERSION);
    }
    im.tls->use_certificate_chain(asio::buffer(options.certificate.certificate));
    im.tls->use_private_key(asio::buffer(options.certificate.key), asio::ssl::context::pem);
  }
  im.acceptor = std::make_unique<tcp::acceptor>(im.io);
  // Port 0 lets the system pick a free port, which is read back after the bind. Servers in
  // parallel tests therefore do not collide.
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  im.acceptor->open(endpoint.protocol());
  im.acceptor->bind(endpoint);
  im.acceptor->listen(asio::socket_base::max_listen_connections);
  mPort = im.acceptor->local_endpoint().port();
  // Must come before the thread starts: io.run() returns at once when there is no work. Since the
  // socket already listens, clients can connect as soon as the constructor returns.
  im.Accept();
  im.thread = std::thread([&io = im.io] { io.run(); });
}

WebSocketTestServer::~WebSocketTestServer() { Stop(); }

// Repeated calls return early, so the destructor may follow an explicit Stop. Do not call it from
// a script: the server's thread cannot join itself. Records remain readable afterwards.
void WebSocketTestServer::Stop() {
  Impl& im = *mImpl;
  if (im.stopped) return;
  im.stopped = true;
  // Posted because the sockets and `sessions` are in use on the server's thread. After the join
  // below, that thread is gone and the rest can be cleaned up directly.
  asio::post(im.io, [&im] {
    beast::error_code ignored;
    im.acceptor->close(ignored);
    for (auto& s : im.sessions) s->Shut();
  });
  // The posted shutdown runs before the loop stops: every socket is closed, not left half-open.
  asio::post(im.io, [&im] { im.io.stop(); });
  if (im.thread.joinable()) im.thread.join();
  im.sessions.clear();
  im.acceptor.reset();
}

std::string WebSocketTestServer::Url(const std::string& pathAndQuery) const {
  std::string url = std::string(mTls ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(mPort);
  // Ensures a path: "table" becomes "/table", "?a=1" becomes "/?a=1" and an empty string becomes
  // "/".
  if (pathAndQuery.empty() || pathAndQuery.front() != '/') url += '/';
  return url + pathAndQuery;
}

void WebSocketTestServer::OnOpen(OpenScript script) {
  std::lock_guard lock(mImpl->core.mutex);
  // Sessions fetch the script at each event, so a replacement applies to later events on existing
  // connections too.
  mImpl->core.onOpen = std::move(script);
}

void WebSocketTestServer::OnText(TextScript script) {
  std::lock_guard lock(mImpl->core.mutex);
  mImpl->core.onText = std::move(script);
}

void WebSocketTestServer::Act(std::size_t connection, std::vector<WsAction> actions) {
  // Returns before the actions run. Posting also means that a connection already visible in the
  // records has its session by then, as the accept handler finishes first. An unknown index is
  // silently ignored.
  asio::post(mImpl->io, [im = mImpl.get(), connection, actions = std::move(actions)]() mutable {
    if (connection < im->sessions.size()) im->sessions[connection]->Enqueue(std::move(actions));
  });
}

// Returns a copy, a snapshot that later traffic does not change.
std::vector<WsConnectionRecord> WebSocketTestServer::Connections() const {
  std::lock_guard lock(mImpl->core.mutex);
  return mImpl->core.records;
}

std::size_t WebSocketTestServer::ConnectionCount() const {
  std::lock_guard lock(mImpl->core.mutex);
  return mImpl->core.records.size();
}

bool WebSocketTestServer::WaitForConnections(std::size_t count, std::chrono::milliseconds timeout) const {
  const ServerCore& c = mImpl->core;
  // The predicate reads `records` without locking because WaitFor already holds the mutex; calling
  // ConnectionCount() here would deadlock.
  return c.WaitFor(timeout, [&] { return c.records.size() >= count; });
}

bool WebSocketTestServer::WaitForTexts(std::size_t connection, std::size_t count, std::chrono::milliseconds timeout) const {
  const ServerCore& c = mImpl->core;
  // The index check lets a test wait on a connection that has not arrived yet. Having more texts
  // than `count` also satisfies the wait.
  return c.WaitFor(timeout, [&] { return connection < c.records.size() && c.records[connection].texts.size() >= count; });
}

bool WebSocketTestServer::WaitForPongs(std::size_t connection, int count, std::chrono::milliseconds timeout) const {
  const ServerCore& c = mImpl->core;
  return c.WaitFor(timeout, [&] { return connection < c.records.size() && c.records[connection].pongs >= count; });
}

bool WebSocketTestServer::WaitForEnd(std::size_t connection, std::chrono::milliseconds timeout) const {
  const ServerCore& c = mImpl->core;
  return c.WaitFor(timeout, [&] { return connection < c.records.size() && c.records[connection].ended; });
}

}  // namespace testsupport
