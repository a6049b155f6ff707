/*
 * Runs text-only WebSocket client connections over ws or wss, with all socket work on one network
 * thread and all user handlers on the thread that drains. ConnectAsync checks the address and
 * creates a Session, which takes its orders as calls posted to the network thread and answers by
 * pushing Items into the queue SocketNetwork owns. Drain empties that queue, usually from a frame
 * hook, and Deliver turns each Item into a state change, an event or a send callback. Opening and
 * closing deadlines are checked in the same drain, after the arrivals. However a connection ends,
 * End raises its closing events once, and later arrivals are ignored.
 */
#include "engine/net/WebSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/AsciiText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

using AsciiText::EqualsIgnoreCase;

// The parts of a "ws" or "wss" address that the connection needs.
struct Address {
  bool secure = false;
  std::string host;    // without brackets for an IPv6 literal
  std::string port;
  std::string target;  // path and query, "/" at least
  std::string hostHeader;
  // Decides in OnConnect whether a server name is sent and whether the certificate is matched
  // against an address or a name.
  bool hostIsIp = false;
};

// An address the connection can use, or the reason it cannot.
std::optional<Address> ParseAddress(std::string_view url, std::string& why) {
  // The target and host go into the HTTP upgrade request, where a blank or line break would split
  // the request line or a header. The cast matters where char is signed: bytes from 0x80 up would
  // compare as negative and be refused here.
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      why = "the address holds a blank or a control character";
      return std::nullopt;
    }
  }
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos) {
    why = "the address has no scheme";
    return std::nullopt;
  }
  Address out;
  const std::string_view scheme = url.substr(0, sep);
  if (EqualsIgnoreCase(scheme, "wss")) {
    out.secure = true;
  } else if (!EqualsIgnoreCase(scheme, "ws")) {
    why = "the scheme is neither ws nor wss";
    return std::nullopt;
  }
  std::string_view rest = url.substr(sep + 3);
  const size_t pathAt = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathAt);
  std::string_view target = pathAt == std::string_view::npos ? std::string_view() : rest.substr(pathAt);
  if (const size_t hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
  // Only the authority is searched, so an '@' in the path or query is accepted.
  if (authority.find('@') != std::string_view::npos) {
    why = "the address carries user information";
    return std::nullopt;
  }
  std::string_view host = authority;
  std::string_view port;
  // An IPv6 literal holds colons itself, so its port can only be looked for after the closing
  // bracket. "[::1]:8080" gives host "::1" and port "8080".
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      why = "the address has an unclosed IPv6 literal";
      return std::nullopt;
    }
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        why = "the address has text after its IPv6 literal";
        return std::nullopt;
      }
      port = after.substr(1);
    }
  } else if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) {
    why = "the address has no host";
    return std::nullopt;
  }
  if (!port.empty()) {
    const bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || std::stoi(std::string(port)) < 1 || std::stoi(std::string(port)) > 65535) {
      why = "the address has a bad port";
      return std::nullopt;
    }
  }
  out.host = std::string(host);
  out.port = port.empty() ? (out.secure ? "443" : "80") : std::string(port);
  out.target = target.empty() ? "/" : (target.front() == '?' ? "/" + std::string(target) : std::string(target));
  beast::error_code ec;
  // Used only as a test: with the error_code overload a host that is a name sets ec instead of
  // throwing. The literal must already be without its brackets to parse.
  asio::ip::make_address(out.host, ec);
  out.hostIsIp = !ec;
  // Only an IPv6 literal can still hold a colon here, and it needs its brackets back so that the
  // port stays distinguishable in the header.
  const std::string shownHost = host.find(':') != std::string_view::npos ? "[" + out.host + "]" : out.host;
  out.hostHeader = port.empty() ? shownHost : shownHost + ":" + out.port;
  return out;
}

// RFC 6265 cookie-name characters (a token).
bool IsCookieName(std::string_view name) {
  // An empty name must be refused explicitly, because all_of is true for an empty range.
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
  });
}

// Values may hold anything printable that does not end the pair or the header.
bool IsCookieValue(std::string_view value) {
  // An empty value passes. Line breaks are refused because they would end the Cookie header, and
  // ';' because it would start another pair; bytes from 0x80 up are let through.
  return std::all_of(value.begin(), value.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u != 0x7f && c != ';';
  });
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Both setting a deadline and checking it use this time, so under an engine the time-outs follow
// the engine's clock rather than real time.
double EngineNow() {
  Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->GetClock().Now() : SteadySeconds();
}

// Neither load failure stops the connection here: it is logged and the context is returned with
// peer verification still on, so a server whose authority is not loaded fails in the TLS
// handshake. The configured file adds to the system's authorities and does not replace them.
std::shared_ptr<asio::ssl::context> MakeTlsContext(const WebSocketSettings& settings) {
  auto ctx = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(ctx->native_handle(), TLS1_2_VERSION);
  ctx->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
  ctx->set_verify_mode(asio::ssl::verify_peer);
  beast::error_code ec;
  ctx->set_default_verify_paths(ec);
  if (ec) Log::Warning("WebSocket: the system's certificate authorities could not be loaded: " + ec.message());
  if (!settings.caFile.empty()) {
    ctx->load_verify_file(settings.caFile, ec);
    if (ec) Log::Error("WebSocket: the certificate authority file could not be loaded: " + ec.message());
  }
  return ctx;
}

// One queued arrival from the network thread, for the connection it names.
struct Item {
  // Weak, so a queued arrival does not keep its connection alive; Drain skips the item when the
  // WebSocket is gone.
  std::weak_ptr<WebSocket> to;
  WebSocket::Arrival kind = WebSocket::Arrival::Message;
  // The close code for Closed, 1 (written) or 0 (failed) for Sent, and 0 for the other kinds.
  uint16_t code = 0;
  // The message, ping payload, close reason or failure text. For Binary it is the message's size
  // in decimal, and for Opened and Sent it is empty.
  std::string text;
};

// What all connections share: the network thread, the TLS context and the arrival queue.
class SocketNetwork {
public:
  static SocketNetwork& Get() {
    static SocketNetwork network;
    return network;
  }

  asio::io_context& Io() { return mIo; }

  // Dropping the cached context makes the next secure connection build one from the new settings.
  // Connections already made hold their own shared pointer to the old one.
  void Configure(WebSocketSettings settings) {
    std::lock_guard lock(mSettingsMutex);
    mSettings = std::move(settings);
    mTls.reset();
  }
  WebSocketSettings Settings() {
    std::lock_guard lock(mSettingsMutex);
    return mSettings;
  }
  // Built on first demand and then shared, so the certificate authorities are loaded once per
  // configuration and not once per connection.
  std::shared_ptr<asio::ssl::context> Tls() {
    std::lock_guard lock(mSettingsMutex);
    if (!mTls) mTls = MakeTlsContext(mSettings);
    return mTls;
  }

  // SocketNetwork thread.
  void Push(Item item) {
    {
      std::lock_guard lock(mQueueMutex);
      mQueue.push_back(std::move(item));
    }
    mArrived.notify_all();
  }

  // Main thread: the whole queue is taken under the lock and raised after releasing it, so a
  // handler may connect, send or close (and so reach the queue) freely.
  void Drain() {
    // A handler may itself ask for a drain. The nested call must return, because the outer one is
    // still walking mDelivering and a swap would pull the items from under it.
    if (mDraining) return;
    mDraining = true;
    {
      std::lock_guard lock(mQueueMutex);
      // mDelivering is empty here, so the swap leaves the queue empty but with the capacity of an
      // earlier round. Items pushed by handlers land in mQueue and wait for the next drain.
      mDelivering.swap(mQueue);
    }
    for (Item& item : mDelivering) {
      if (auto socket = item.to.lock()) socket->Deliver(item.kind, item.code, item.text);
    }
    mDelivering.clear();
    // Checked after the arrivals on purpose: a connection whose Opened item was in this batch has
    // had its deadline cleared by now and is not timed out, even if the frame came late.
    CheckDeadlines();
    mDraining = false;
  }

  // Waits for undelivered items of all connections together and delivers none of them; Drain must
  // follow. It returns true once at least count items are queued, at once for a count of 0, and
  // false if the time runs out first.
  bool WaitForEvents(std::chrono::milliseconds timeout, std::size_t count) {
    std::unique_lock lock(mQueueMutex);
    return mArrived.wait_for(lock, timeout, [&] { return mQueue.size() >= count; });
  }

  // Main thread: connections with an opening or closing deadline.
  void Watch(const std::shared_ptr<WebSocket>& socket) {
    // One entry per connection is enough, because the deadline is stored in the WebSocket and a
    // later Watch simply overwrites it.
    for (const auto& w : mWatched)
      if (w.lock() == socket) return;
    mWatched.push_back(socket);
  }

  // Main thread: puts the drain on the current engine's frame loop unless it is there already.
  void EnsureFrameHook() {
    // The hook holds the only lasting reference to the token, so an unexpired token means the hook
    // is still installed. Without a current engine nothing is installed, and arrivals wait until
    // DrainEvents is called.
    if (!mHookToken.expired()) return;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return;
    // The token lives in the hook: when the engine goes, its hooks go, and the next connection puts
    // the drain on the engine that is current then.
    auto token = std::make_shared<int>(0);
    mHookToken = token;
    engine->AddFrameHook([token] { SocketNetwork::Get().Drain(); });
  }

private:
  // The work guard keeps mIo.run() from returning while no connection exists. The thread is
  // started in the body, when all members have been constructed.
  SocketNetwork() : mWork(asio::make_work_guard(mIo)) {
    Log::ConsoleOutput();  // the log outlives the network thread that writes to it
    mThread = std::thread([this] { mIo.run(); });
  }
  // The join must come before the members are destroyed, since handlers on the network thread use
  // the queue and its mutex. stop() abandons what is still pending instead of waiting for it.
  ~SocketNetwork() {
    mWork.reset();
    mIo.stop();
    if (mThread.joinable()) mThread.join();
  }

  void CheckDeadlines() {
    if (mWatched.empty()) return;
    const double now = EngineNow();
    // A check may end a connection and so add to the list: walk a stable count.
    const size_t count = mWatched.size();
    // Indexed access, because a handler that starts another connection appends to mWatched and may
    // reallocate it. The locked pointer keeps the socket alive while its own handlers run.
    for (size_t i = 0; i < count && i < mWatched.size(); ++i) {
      if (auto socket = mWatched[i].lock()) socket->CheckDeadline(now);
    }
    // An open connection has no deadline and leaves the list; CloseAsync puts it back for the
    // closing deadline.
    std::erase_if(mWatched, [](const std::weak_ptr<WebSocket>& w) {
      auto socket = w.lock();
      return !socket || socket->State() == WebSocketState::Open || socket->State() == WebSocketState::Closed;
    });
  }

  asio::io_context mIo{1};
  asio::executor_work_guard<asio::io_context::executor_type> mWork;
  std::thread mThread;

  std::mutex mSettingsMutex;
  WebSocketSettings mSettings;
  std::shared_ptr<asio::ssl::context> mTls;

  std::mutex mQueueMutex;
  std::condition_variable mArrived;
  std::vector<Item> mQueue;
  std::vector<Item> mDelivering;  // main thread; reused so that a drain allocates nothing for it
  bool mDraining = false;

  std::vector<std::weak_ptr<WebSocket>> mWatched;
  std::weak_ptr<int> mHookToken;
};

// Starts at 1, so no connection is given the id 0.
std::atomic<uint64_t> gNextId{1};

}  // namespace

// The network thread's side of one connection. Every member is touched on that thread only; the
// main thread reaches it through posted calls.
struct WebSocket::Link {
  virtual ~Link() = default;
  virtual void Start() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close(uint16_t code, std::string reason) = 0;
  virtual void Abort() = 0;
};

namespace {

// The TCP stream of a connection: Beast's, with a rate policy of our own (no limits, like Beast's
// default) so that the teardown below is the one Beast finds for it.
struct Unlimited {
  std::size_t available_read_bytes() const noexcept { return SIZE_MAX; }
  std::size_t available_write_bytes() const noexcept { return SIZE_MAX; }
  void transfer_read_bytes(std::size_t) const noexcept {}
  void transfer_write_bytes(std::size_t) const noexcept {}
  void on_timer() const noexcept {}
};
using TcpStream = beast::basic_stream<tcp, asio::any_io_executor, Unlimited>;

// The teardown that follows a close handshake or a connection the client failed only ends the
// transport. Its own failure (a peer that resets, a TLS peer that writes after its close-notify)
// is not the connection's outcome: it completes without error, so that Beast reports the close,
// or the cause of the failure, instead of it.
template <class Stream, class Handler>
void QuietTeardown(beast::role_type role, Stream& stream, Handler&& handler) {
  // The wrapper must complete on the executor the caller's handler asks for, so that executor is
  // read first and bound to the lambda that replaces the handler.
  auto executor = asio::get_associated_executor(handler, stream.get_executor());
  // The qualified name turns off argument-dependent lookup. An unqualified call would find the
  // overloads below again and recurse.
  boost::beast::async_teardown(role, stream,
                               asio::bind_executor(executor, [h = std::forward<Handler>(handler)](beast::error_code) mutable {
                                 std::move(h)(beast::error_code());
                               }));
}

// Beast calls async_teardown unqualified. Since Unlimited is a template argument of TcpStream,
// this namespace takes part in the lookup and this overload is preferred over Beast's generic one;
// the TLS stream needs its own overload for the same reason.
template <class Handler>
void async_teardown(beast::role_type role, TcpStream& stream, Handler&& handler) {
  QuietTeardown(role, stream, std::forward<Handler>(handler));
}

template <class Handler>
void async_teardown(beast::role_type role, beast::ssl_stream<TcpStream>& stream, Handler&& handler) {
  QuietTeardown(role, stream, std::forward<Handler>(handler));
}

using PlainStream = websocket::stream<TcpStream>;
using TlsStream = websocket::stream<beast::ssl_stream<TcpStream>>;

struct LinkSetup {
  // Weak, so that the session and the WebSocket, which owns the session, do not keep each other
  // alive.
  std::weak_ptr<WebSocket> owner;
  Address address;
  std::vector<std::string> protocols;
  std::string cookieHeader;
  bool reportPings = false;
  std::size_t maxMessageBytes = 0;
  // The TLS context the connection was made with; kept while it lives, also when new settings
  // have replaced it for later connections.
  std::shared_ptr<asio::ssl::context> tls;
};

// One connection's protocol steps, in the order they happen: resolve, connect, TLS handshake,
// upgrade, then reads and writes until the close.
template <class Stream>
class Session final : public WebSocket::Link, public std::enable_shared_from_this<Session<Stream>> {
  static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

public:
  // mWs is built from the member mSetup and not from the moved-from parameter, so mSetup must stay
  // declared before mWs. That order also destroys the stream before the TLS context it was made
  // with.
  explicit Session(LinkSetup setup) : mSetup(std::move(setup)), mResolver(SocketNetwork::Get().Io()), mWs(MakeStream(mSetup)) {}

  // Separate from the constructor because Post calls shared_from_this, which works only once a
  // shared_ptr owns the session.
  void Start() override {
    Post([](Session& s) { s.Resolve(); });
  }
  void Send(std::string text) override {
    Post([text = std::move(text)](Session& s) mutable {
      s.mWrites.push_back(std::move(text));
      s.Write();
    });
  }
  // Only notes the request; Write sends the close frame when the queued texts are out. With texts
  // A (being written) and B queued, the order on the wire is A, B, close.
  void Close(uint16_t code, std::string reason) override {
    Post([code, reason = std::move(reason)](Session& s) mutable {
      s.mCloseRequested = true;
      s.mCloseReason = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
      s.Write();
    });
  }
  void Abort() override {
    Post([](Session& s) { s.Drop(); });
  }

private:
  static Stream MakeStream(const LinkSetup& setup) {
    if constexpr (kTls) return Stream(SocketNetwork::Get().Io(), *setup.tls);
    else return Stream(SocketNetwork::Get().Io());
  }

  // Carries every call from the main thread to the network thread, which is why the session's
  // members need no lock. The captured pointer keeps the session alive until the call has run,
  // even if the WebSocket has let go of it.
  template <class Fn>
  void Post(Fn fn) {
    asio::post(SocketNetwork::Get().Io(), [self = this->shared_from_this(), fn = std::move(fn)]() mutable { fn(*self); });
  }

  void Resolve() {
    // An abort may have run before this step. Each later step repeats the test, because cancelled
    // operations still call their handlers.
    if (mFinished) return;
    mResolver.async_resolve(mSetup.address.host, mSetup.address.port,
                            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                              self->OnResolve(ec, std::move(results));
                            });
  }

  void OnResolve(beast::error_code ec, tcp::resolver::results_type results) {
    if (mFinished) return;
    if (ec) return Failed("could not resolve " + mSetup.address.host + ": " + ec.message());
    beast::get_lowest_layer(mWs).async_connect(
        results, [self = this->shared_from_this()](beast::error_code e, const tcp::endpoint&) { self->OnConnect(e); });
  }

  void OnConnect(beast::error_code ec) {
    if (mFinished) return;
    if (ec) return Failed("could not connect: " + ec.message());
    if constexpr (kTls) {
      SSL* ssl = mWs.next_layer().native_handle();
      const Address& a = mSetup.address;
      // SNI for names only (an address literal is not sent); the name or address is checked
      // against the peer's certificate during the handshake.
      if (!a.hostIsIp && SSL_set_tlsext_host_name(ssl, a.host.c_str()) != 1) return Failed("could not set the TLS server name");
      X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
      // Refuses certificate names with a wildcard inside a label, such as "w*.example.org"; a
      // whole-label "*.example.org" still matches.
      X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      const int set = a.hostIsIp ? X509_VERIFY_PARAM_set1_ip_asc(param, a.host.c_str())
                                 : X509_VERIFY_PARAM_set1_host(param, a.host.c_str(), a.host.size());
      // Must not go on after a failure: the handshake would then check the certificate chain
      // without tying it to this host.
      if (set != 1) return Failed("could not set the name to verify");
      mWs.next_layer().set_verify_mode(asio::ssl::verify_peer);
      mWs.next_layer().async_handshake(asio::ssl::stream_base::client,
                                       [self = this->shared_from_this()](beast::error_code e) { self->OnTlsHandshake(e); });
    } else {
      Upgrade();
    }
  }

  void OnTlsHandshake(beast::error_code ec) {
    if (mFinished) return;
    if (ec) return Failed("TLS handshake failed: " + ec.message());
    Upgrade();
  }

  void Upgrade() {
    beast::get_lowest_layer(mWs).expires_never();  // the connection's own deadlines are counted on the engine clock
    // Applies to incoming messages: a larger one makes the read fail, which ends the connection
    // through OnRead.
    mWs.read_message_max(mSetup.maxMessageBytes);
    mWs.set_option(websocket::stream_base::decorator([cookies = mSetup.cookieHeader,
                                                      protocols = mSetup.protocols](websocket::request_type& req) {
      req.set(beast::http::field::user_agent, "rummy-client");
      if (!cookies.empty()) req.set(beast::http::field::cookie, cookies);
      if (!protocols.empty()) {
        std::string list;
        for (const auto& p : protocols) list += (list.empty() ? "" : ", ") + p;
        req.set(beast::http::field::sec_websocket_protocol, list);
      }
    }));
    // Captures plain this because the callback is stored in mWs, a member of this session; a
    // shared pointer here would be a cycle that keeps the session alive for good. Beast answers
    // pings by itself, so the callback only reports them.
    mWs.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
      if (kind == websocket::frame_type::close) mPeerClosed = true;
      if (kind == websocket::frame_type::ping && mSetup.reportPings) Report(WebSocket::Arrival::Ping, 0, std::string(payload));
    });
    mWs.async_handshake(mSetup.address.hostHeader, mSetup.address.target,
                        [self = this->shared_from_this()](beast::error_code ec) { self->OnUpgrade(ec); });
  }

  void OnUpgrade(beast::error_code ec) {
    if (mFinished) return;
    if (ec) return Failed("the upgrade was refused: " + ec.message());
    mOpen = true;
    // Pushed before the first read is started, so the main thread sees Opened ahead of every
    // message.
    Report(WebSocket::Arrival::Opened, 0, {});
    Read();
    Write();
  }

  void Read() {
    mWs.async_read(mBuffer, [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
  }

  // Each message starts the next read, so one read is pending at a time. It stays pending during a
  // close as well, so either this handler or OnClose may see the end first; the one that comes
  // second finds mFinished set.
  void OnRead(beast::error_code ec) {
    if (mFinished) return;
    // Once the peer's close frame has come, the close is what happened, whatever failed after it.
    if (ec == websocket::error::closed || (ec && mPeerClosed)) return Closed();
    if (ec == websocket::condition::protocol_violation) return Failed("the peer broke the protocol: " + ec.message());
    if (ec) return Failed(mClosing ? "the close handshake failed: " + ec.message() : "the connection was lost: " + ec.message());
    if (mWs.got_binary()) {
      // This client speaks text only: the bytes are not passed on.
      Report(WebSocket::Arrival::Binary, 0, std::to_string(mBuffer.size()));
    } else {
      Report(WebSocket::Arrival::Message, 0, beast::buffers_to_string(mBuffer.data()));
    }
    // The text has been copied out by now. Without this the next message would be appended to the
    // old one.
    mBuffer.consume(mBuffer.size());
    Read();
  }

  // One write at a time: the queued texts in order, then the close frame once they are out.
  void Write() {
    // Called after each event that could allow a write, so it must be harmless at any moment. Once
    // mClosing is set no further text is sent.
    if (!mOpen || mWriting || mClosing || mFinished) return;
    if (!mWrites.empty()) {
      mWriting = true;
      mWs.text(true);
      // The buffer refers to the queue's front string and does not copy it. That string must stay
      // until OnWrite pops it; a push_back on a deque leaves references to its elements valid.
      mWs.async_write(asio::buffer(mWrites.front()),
                      [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnWrite(ec); });
      return;
    }
    if (mCloseRequested) {
      mClosing = true;
      mWs.async_close(mCloseReason, [self = this->shared_from_this()](beast::error_code ec) { self->OnClose(ec); });
    }
  }

  void OnWrite(beast::error_code ec) {
    mWriting = false;
    if (mFinished) return;
    mWrites.pop_front();
    // Reported before a failure, so this text's callback gets its own false and End then answers
    // the texts behind it.
    Report(WebSocket::Arrival::Sent, ec ? 0 : 1, {});
    if (ec) return Failed("could not send: " + ec.message());
    Write();
  }

  void OnClose(beast::error_code ec) {
    if (mFinished) return;
    if (ec && !mPeerClosed) return Failed("the close handshake failed: " + ec.message());
    Closed();
  }

  // The peer's close frame: its code (1005 when it gave none) and reason.
  void Closed() {
    const websocket::close_reason& r = mWs.reason();
    const uint16_t code = r.code == websocket::close_code::none ? WebSocketCloseCode::NoStatus : static_cast<uint16_t>(r.code);
    Report(WebSocket::Arrival::Closed, code, std::string(r.reason.c_str(), r.reason.size()));
    Finish();
  }

  void Failed(std::string message) {
    Report(WebSocket::Arrival::Failed, 0, std::move(message));
    Finish();
  }

  // Ends the connection without another word to the main thread.
  void Drop() {
    if (mFinished) return;
    Finish();
  }

  // Closing the socket and cancelling the resolver make pending operations complete with an error.
  // Their handlers hold the session until then and return on mFinished, which is therefore set
  // first.
  void Finish() {
    mFinished = true;
    mResolver.cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(mWs).socket().close(ignored);
  }

  void Report(WebSocket::Arrival kind, uint16_t code, std::string text) {
    SocketNetwork::Get().Push(Item{mSetup.owner, kind, code, std::move(text)});
  }

  LinkSetup mSetup;
  tcp::resolver mResolver;
  Stream mWs;
  beast::flat_buffer mBuffer;
  std::deque<std::string> mWrites;
  websocket::close_reason mCloseReason;
  bool mOpen = false;
  bool mWriting = false;
  bool mCloseRequested = false;
  bool mClosing = false;
  bool mPeerClosed = false;  // the peer's close frame has arrived
  bool mFinished = false;
};

}  // namespace

const char* ToString(WebSocketState state) {
  switch (state) {
    case WebSocketState::Connecting: return "Connecting";
    case WebSocketState::Open: return "Open";
    case WebSocketState::Closing: return "Closing";
    case WebSocketState::Closed: return "Closed";
  }
  return "Closed";
}

const char* CloseCodeName(uint16_t code) {
  switch (code) {
    case WebSocketCloseCode::Normal: return "Normal";
    case WebSocketCloseCode::Away: return "Away";
    case WebSocketCloseCode::ProtocolError: return "ProtocolError";
    case WebSocketCloseCode::UnsupportedData: return "UnsupportedData";
    case WebSocketCloseCode::NoStatus: return "NoStatus";
    case WebSocketCloseCode::Abnormal: return "Abnormal";
    case WebSocketCloseCode::InvalidData: return "InvalidData";
    case WebSocketCloseCode::PolicyViolation: return "PolicyViolation";
    case WebSocketCloseCode::TooBig: return "TooBig";
    case WebSocketCloseCode::MandatoryExtension: return "MandatoryExtension";
    case WebSocketCloseCode::ServerError: return "ServerError";
    case WebSocketCloseCode::TlsHandshakeFailure: return "TlsHandshakeFailure";
    default: return "Undefined";
  }
}

BuildKind ThisBuildKind() {
#if defined(RUMMY_DEVELOPMENT_BUILD) && RUMMY_DEVELOPMENT_BUILD
  return BuildKind::Development;
#else
  // Without the macro, or with it set to 0, the stricter kind applies.
  return BuildKind::Product;
#endif
}

bool IsLoopbackHost(std::string_view host) {
  if (EqualsIgnoreCase(host, "localhost")) return true;
  beast::error_code ec;
  const asio::ip::address address = asio::ip::make_address(std::string(host), ec);
  return !ec && address.is_loopback();
}

// An empty result means the address is allowed. A product build refuses ws for every host,
// loopback included.
std::string PlainTextRefusal(BuildKind kind, std::string_view host) {
  if (kind == BuildKind::Development && IsLoopbackHost(host)) return {};
  return "a plain-text (ws) address is refused; use wss";
}

std::shared_ptr<WebSocket> WebSocket::Create(std::string url, std::vector<std::string> protocols) {
  return std::make_shared<WebSocket>(Private{}, std::move(url), std::move(protocols));
}

WebSocket::WebSocket(Private, std::string url, std::vector<std::string> protocols)
    : mId(gNextId.fetch_add(1)), mUrl(std::move(url)), mProtocols(std::move(protocols)) {}

WebSocket::~WebSocket() {
  // Releasing mLink would not end the connection, because the session's pending operations hold it
  // too; it has to be told. Once mFinished is set the session has already ended or been aborted.
  if (mLink && !mFinished) mLink->Abort();
}

void WebSocket::Configure(WebSocketSettings settings) { SocketNetwork::Get().Configure(std::move(settings)); }

WebSocketSettings WebSocket::Settings() { return SocketNetwork::Get().Settings(); }

void WebSocket::DrainEvents() { SocketNetwork::Get().Drain(); }

bool WebSocket::WaitForEvents(std::chrono::milliseconds timeout, std::size_t count) {
  return SocketNetwork::Get().WaitForEvents(timeout, count);
}

bool WebSocket::IsSecure() const {
  const size_t sep = mUrl.find("://");
  return sep != std::string::npos && EqualsIgnoreCase(std::string_view(mUrl).substr(0, sep), "wss");
}

void WebSocket::SetCookie(std::string_view name, std::string_view value) {
  if (mStarted) {
    Log::Warning("WebSocket: cookie " + std::string(name) + " set after connecting is ignored");
    return;
  }
  if (!IsCookieName(name) || !IsCookieValue(value)) {
    Log::Error("WebSocket: cookie " + (IsCookieName(name) ? std::string(name) : std::string("with a bad name")) +
               " cannot be sent and is dropped");
    return;
  }
  // A repeated name keeps its place and takes the new value. Names are compared with their case,
  // so "a" and "A" are two cookies.
  for (auto& [n, v] : mCookies) {
    if (n == name) {
      v = std::string(value);
      return;
    }
  }
  mCookies.emplace_back(std::string(name), std::string(value));
}

void WebSocket::ConnectAsync() {
  if (mStarted) return;
  mStarted = true;
  SocketNetwork& network = SocketNetwork::Get();
  network.EnsureFrameHook();
  const WebSocketSettings settings = network.Settings();
  // The opening deadline runs from here and spans name resolution, connecting, TLS and the upgrade
  // together.
  Watch(EngineNow() + settings.openTimeoutSeconds);

  std::string why;
  std::optional<Address> address = ParseAddress(mUrl, why);
  if (address && !address->secure) {
    why = PlainTextRefusal(ThisBuildKind(), address->host);
    if (!why.empty()) address.reset();
    else Log::Warning("WebSocket: connecting to " + address->host + " without encryption (development setting)");
  }
  if (!address) {
    Log::Error("WebSocket: cannot connect to " + mUrl + ": " + why);
    // Reported like any other failure, at the next drain.
    network.Push(Item{weak_from_this(), Arrival::Failed, 0, "cannot connect: " + why});
    return;
  }

  LinkSetup setup;
  setup.owner = weak_from_this();
  setup.address = std::move(*address);
  setup.protocols = mProtocols;
  // Cookies {a,1} and {b,2} become "a=1; b=2"; with no cookies the string stays empty and Upgrade
  // sends no Cookie header.
  for (const auto& [name, value] : mCookies) setup.cookieHeader += (setup.cookieHeader.empty() ? "" : "; ") + name + "=" + value;
  setup.reportPings = mReportPings;
  setup.maxMessageBytes = settings.maxMessageBytes;
  if (setup.address.secure) {
    setup.tls = network.Tls();
    mLink = std::make_shared<Session<TlsStream>>(std::move(setup));
  } else {
    mLink = std::make_shared<Session<PlainStream>>(std::move(setup));
  }
  mLink->Start();
}

// A false result means nothing was queued and done is dropped without a call. After true, done
// runs later: with the outcome of the write, or with false if the connection ends first.
bool WebSocket::SendAsync(std::string text, std::function<void(bool)> done) {
  if (mState != WebSocketState::Open || !mLink) return false;
  // An empty callback is stored too. Sent arrivals carry no id and are matched by order alone, so
  // each text needs its own entry.
  mSendCallbacks.push_back(std::move(done));
  mLink->Send(std::move(text));
  return true;
}

void WebSocket::CloseAsync(uint16_t code, std::string reason) {
  if (mState == WebSocketState::Closing || mState == WebSocketState::Closed) return;
  // Code 1006 may not be sent in a close frame, and a connection still opening has no close
  // handshake to perform. Both are ended locally: the aborted session reports nothing more, so the
  // Closed item is queued here in its place.
  if (code == WebSocketCloseCode::Abnormal || mState == WebSocketState::Connecting) {
    mState = WebSocketState::Closing;
    if (mLink) mLink->Abort();
    SocketNetwork::Get().Push(Item{weak_from_this(), Arrival::Closed, WebSocketCloseCode::Abnormal, {}});
    return;
  }
  mState = WebSocketState::Closing;
  Watch(EngineNow() + SocketNetwork::Get().Settings().closeTimeoutSeconds);
  // mLink is set here: only an open connection gets this far, and Opened comes from a session.
  mLink->Close(code, std::move(reason));
}

void WebSocket::Watch(double deadline) {
  mDeadline = deadline;
  SocketNetwork::Get().Watch(shared_from_this());
}

void WebSocket::CheckDeadline(double now) {
  // A deadline of 0 means none. Opening at 100.0 with a 10 second limit gives 110.0, and the first
  // drain at 110.0 or later ends the connection.
  if (mFinished || mDeadline <= 0.0 || now < mDeadline) return;
  mDeadline = 0.0;
  if (mLink) mLink->Abort();
  // Running out of time while opening raises onError and then onClose; while closing it raises
  // onClose alone, with code 1006.
  if (mState == WebSocketState::Connecting) Fail("the connection timed out while opening");
  else if (mState == WebSocketState::Closing) Finish(WebSocketCloseCode::Abnormal, {});
}

void WebSocket::Deliver(Arrival kind, uint16_t code, std::string& text) {
  if (mFinished) return;  // the one ending has been raised: nothing comes after it
  switch (kind) {
    case Arrival::Opened:
      // CloseAsync may have run while this item was queued; raising onOpen then would reopen a
      // connection that is being closed.
      if (mState != WebSocketState::Connecting) return;  // closed meanwhile
      mState = WebSocketState::Open;
      mDeadline = 0.0;
      onOpen.Raise(*this);
      return;
    case Arrival::Message:
      // There is no state test, so messages that arrive during the close handshake are still
      // raised.
      onMessage.Raise(*this, text);
      return;
    case Arrival::Ping:
      if (mReportPings) onMessage.Raise(*this, text);
      return;
    case Arrival::Binary:
      Log::Error("WebSocket: " + mUrl + " sent a binary message (" + text +
                 " bytes); this client speaks text only, so it closes the connection (1003)");
      CloseAsync(WebSocketCloseCode::UnsupportedData, "text only");
      return;
    case Arrival::Sent: {
      if (mSendCallbacks.empty()) return;
      // Taken off the queue before it is called, because the callback may send again and so change
      // mSendCallbacks.
      std::function<void(bool)> done = std::move(mSendCallbacks.front());
      mSendCallbacks.pop_front();
      if (done) done(code != 0);
      return;
    }
    case Arrival::Failed:
      Fail(text);
      return;
    case Arrival::Closed:
      Finish(code, text);
      return;
  }
}

void WebSocket::Fail(const std::string& message) { End(WebSocketCloseCode::Abnormal, {}, &message); }

void WebSocket::Finish(uint16_t code, const std::string& reason) { End(code, reason, nullptr); }

void WebSocket::End(uint16_t code, const std::string& reason, const std::string* error) {
  if (mFinished) return;
  // Marked before raising: a handler that sends or closes finds the connection over.
  mFinished = true;
  mState = WebSocketState::Closed;
  mDeadline = 0.0;
  auto self = shared_from_this();  // a handler may drop the last other owner
  std::deque<std::function<void(bool)>> unsent;
  unsent.swap(mSendCallbacks);
  // Callbacks without a write result get false, before onError and onClose. This says the write
  // was not confirmed, not that the peer received nothing.
  for (auto& done : unsent)
    if (done) done(false);
  if (error != nullptr) onError.Raise(*this, *error);
  onClose.Raise(*this, code, reason);
}

}  // namespace engine
