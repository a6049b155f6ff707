#include "support/HttpTestServer.h"

#include "support/LoopbackListener.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is undefined for a negative char.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A self-signed certificate for IP 127.0.0.1 (and no host name), with its key, as PEM texts.
struct TlsMaterial {
  std::string certificate;
  std::string key;
};

std::string BioText(BIO* bio) {
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  // The data pointer refers to the BIO's own memory, so the text is copied before the caller frees
  // the BIO.
  return std::string(data, static_cast<std::size_t>(n));
}

TlsMaterial MakeCertificate(bool rsa) {
  EVP_PKEY* key = rsa ? EVP_RSA_gen(2048) : EVP_EC_gen("P-256");
  X509* cert = X509_new();
  if (key == nullptr || cert == nullptr) throw std::runtime_error("HttpTestServer: could not make a key");
  // The field counts from zero, so 2 means version 3, the version that allows extensions.
  X509_set_version(cert, 2);
  // Each certificate has the same issuer name, so a random serial number is what tells two of them
  // apart.
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
  BN_free(bn);
  // Valid from an hour ago, so a small clock difference does not make it "not yet valid", until a
  // day from now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("rummy test server"), -1,
                             -1, 0);
  // Issuer and subject are the same name, as self-signing requires.
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate stands as both issuer and subject. The "hash" key identifier below is computed
  // from its public key, so the key must be set before the extensions are made.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  // Clients check an address against the IP entry of the alternative names, not the common name.
  // CA:TRUE with keyCertSign lets the same certificate serve as the trusted root in the CA file.
  const std::pair<int, const char*> extensions[] = {
      {NID_subject_alt_name, "IP:127.0.0.1"},
      {NID_basic_constraints, "critical,CA:TRUE"},
      {NID_key_usage, "critical,digitalSignature,keyCertSign"},
      {NID_ext_key_usage, "serverAuth"},
      {NID_subject_key_identifier, "hash"},
  };
  for (const auto& [nid, value] : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) throw std::runtime_error("HttpTestServer: bad certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers the fields and extensions set above.
  if (X509_sign(cert, key, EVP_sha256()) == 0) throw std::runtime_error("HttpTestServer: could not sign");

  TlsMaterial out;
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  out.certificate = BioText(bio);
  BIO_free(bio);
  bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  out.key = BioText(bio);
  BIO_free(bio);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

struct RouteEntry {
  std::string method;
  std::string path;
  HttpTestHandler handler;
  std::chrono::milliseconds delay;
};

}  // namespace

std::optional<std::string> HttpTestRequest::Header(std::string_view name) const {
  // For a repeated header the first value is returned; the others remain in headers.
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return std::nullopt;
}

namespace {

// What sessions share: the routes and the record of requests, behind one lock.
struct ServerCore {
  mutable std::mutex mutex;
  mutable std::condition_variable arrived;
  std::vector<RouteEntry> routes;
  std::vector<HttpTestRequest> requests;
  // Requests recorded but not yet answered; the time spent in a route's delay counts too.
  std::size_t inFlight = 0;
  std::size_t peak = 0;

  void Record(const HttpTestRequest& request) {
    {
      std::lock_guard lock(mutex);
      requests.push_back(request);
      // The highest overlap so far: a second request arriving before the first is answered makes
      // it 2, and it stays 2 afterwards.
      peak = std::max(peak, ++inFlight);
    }
    // Notified after the lock is released, so a woken waiter does not block on it at once.
    arrived.notify_all();
  }
  void Answered() {
    std::lock_guard lock(mutex);
    if (inFlight > 0) --inFlight;
  }

  // The matching route, looked up under the lock; handlers run outside it.
  std::optional<RouteEntry> Find(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex);
    const RouteEntry* fallback = nullptr;
    for (auto it = routes.rbegin(); it != routes.rend(); ++it) {  // the latest registration wins
      if (it->path != path) continue;
      // Returns a copy, since a later Route call may move the vector's entries while a delay or
      // handler is still using this one.
      if (it->method == method || it->method == "*") return *it;
      // HEAD may use a GET route, but only as a second choice: the search goes on, so an older
      // "HEAD" or "*" route for the path still wins over a newer GET.
      if (method == "HEAD" && it->method == "GET" && fallback == nullptr) fallback = &*it;
    }
    if (fallback != nullptr) return *fallback;
    return std::nullopt;
  }
};

// One connection, plain or TLS by its stream type. Each pending operation's handler holds a shared
// pointer to the session, so it lives as long as something is outstanding and is destroyed once no
// handler is left. It refers to the ServerCore without owning it.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
  template <class... Args>
  Session(ServerCore& server, Args&&... args)
      : mServer(server), mStream(std::forward<Args>(args)...), mTimer(mStream.get_executor()) {}

  void Start() {
    if constexpr (std::is_same_v<Stream, beast::ssl_stream<beast::tcp_stream>>) {
      mStream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
        // After a failed handshake nothing new is started, so the last pointer goes and the
        // connection closes.
        if (!ec) self->Read();
      });
    } else {
      Read();
    }
  }

private:
  void Read() {
    // A parser handles one message only, so each request needs a new one. mBuffer is kept, because
    // it may already hold the start of the next request.
    mParser.emplace();
    // A body above 64 MiB makes the read fail, and OnRead then closes the connection without
    // recording a request.
    mParser->body_limit(64u * 1024u * 1024u);
    http::async_read(mStream, mBuffer, *mParser,
                     [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(beast::error_code ec) {
    // This is also the normal end of a kept-alive connection, when the client closes it between
    // requests.
    if (ec) return Close();
    http::request<http::string_body> req = mParser->release();
    HttpTestRequest captured;
    captured.method = std::string(req.method_string());
    captured.target = std::string(req.target());
    // "/a?x=1" gives path "/a" and query "x=1". Without a question mark q is npos, so substr takes
    // the whole target as the path.
    const auto q = captured.target.find('?');
    captured.path = captured.target.substr(0, q);
    captured.query = q == std::string::npos ? std::string() : captured.target.substr(q + 1);
    for (const auto& field : req)
      captured.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    captured.body = req.body();
    mKeepAlive = req.keep_alive();
    mVersion = req.version();
    // Recorded before the delay and the handler, so WaitForRequests can return while the client
    // still waits for its answer.
    mServer.Record(captured);
    mRequest = std::move(captured);

    // The route is fixed here; one registered during the delay does not affect this request.
    mRoute = mServer.Find(mRequest.method, mRequest.path);
    if (mRoute && mRoute->delay.count() > 0) {
      mTimer.expires_after(mRoute->delay);
      // Waiting on a timer leaves the thread free, so other connections are served during the
      // delay.
      mTimer.async_wait([self = this->shared_from_this()](beast::error_code waitEc) {
        if (!waitEc) self->Respond();
      });
    } else {
      Respond();
    }
  }

  void Respond() {
    HttpTestResponse answer;
    if (!mRoute) {
      answer = {404, {{"Content-Type", "text/plain"}}, "no route for " + mRequest.method + " " + mRequest.path};
    } else {
      // Handlers run on the server's only thread, so a slow one holds up the other connections. An
      // exception is turned into a 500 answer here; otherwise it would leave the loop and end the
      // process.
      try {
        answer = mRoute->handler(mRequest);
      } catch (const std::exception& e) {
        answer = {500, {{"Content-Type", "text/plain"}}, std::string("handler failed: ") + e.what()};
      }
    }
    // A handler asks for a closed connection without an answer by returning status 0. No write
    // follows, so the request is counted as answered here.
    if (answer.status == 0) {
      mServer.Answered();
      return Close();
    }
    // The response is a member because the asynchronous write uses it after this method returns.
    // It is reset so that headers from the previous answer do not carry over.
    mResponse = {};
    mResponse.version(mVersion);
    mResponse.result(static_cast<unsigned>(answer.status));
    // insert keeps fields of the same name side by side, so a handler can send several Set-Cookie
    // headers.
    for (const auto& [name, value] : answer.headers) mResponse.insert(name, value);
    mResponse.keep_alive(mKeepAlive);
    if (mRequest.method == "HEAD") {
      // A HEAD answer announces the length the body would have but carries none; prepare_payload
      // would derive the length from the empty body.
      mResponse.content_length(answer.body.size());
    } else {
      mResponse.body() = std::move(answer.body);
      mResponse.prepare_payload();
    }
    http::async_write(mStream, mResponse, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      // Counted as answered before the next read, so successive requests on one connection do not
      // appear to overlap.
      self->mServer.Answered();
      if (ec || !self->mKeepAlive) return self->Close();
      self->Read();
    });
  }

  void Close() {
    beast::error_code ignored;
    // Works on the TCP layer even under TLS, so no TLS closing message is sent. Errors are
    // ignored, as the client may already have gone.
    beast::get_lowest_layer(mStream).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(mStream).close();
  }

  ServerCore& mServer;
  Stream mStream;
  asio::steady_timer mTimer;
  beast::flat_buffer mBuffer;
  std::optional<http::request_parser<http::string_body>> mParser;
  HttpTestRequest mRequest;
  std::optional<RouteEntry> mRoute;
  http::response<http::string_body> mResponse;
  bool mKeepAlive = true;
  unsigned mVersion = 11;
};

}  // namespace

struct HttpTestServer::Impl {
  // Held by pointer so that Stop can destroy the loop, and the sessions its handlers own, while
  // the core they refer to still exists.
  std::unique_ptr<asio::io_context> io = std::make_unique<asio::io_context>(1);
  std::unique_ptr<asio::ssl::context> tls;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::thread thread;
  bool stopped = false;
  ServerCore core;

  void Accept();
};

void HttpTestServer::Impl::Accept() {
  // One accept is outstanding at a time, and the handler starts the next. It captures the Impl's
  // address, which stays the same even if its owner is moved.
  acceptor->async_accept(asio::make_strand(*io), [this](beast::error_code ec, tcp::socket socket) {
    if (ec) return;  // closed
    if (tls) {
      std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(core, std::move(socket), *tls)->Start();
    } else {
      std::make_shared<Session<beast::tcp_stream>>(core, std::move(socket))->Start();
    }
    Accept();
  });
}

HttpTestServer::HttpTestServer() : HttpTestServer(Options{}) {}

HttpTestServer::HttpTestServer(Options options) : mImpl(std::make_unique<Impl>()), mTls(options.tls) {
  Impl& im = *mImpl;
  if (mTls) {
    const TlsMaterial material = MakeCertificate(options.rsaKey);
    im.tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    im.tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    im.tls->use_certificate_chain(asio::buffer(material.certificate));
    im.tls->use_private_key(asio::buffer(material.key), asio::ssl::context::pem);
    if (!options.tls12Ciphers.empty()) {
      SSL_CTX* ctx = im.tls->native_handle();
      // The cipher list below governs TLS 1.2 and older only; if 1.3 could be negotiated, the
      // suites chosen by the test would not be used.
      SSL_CTX_set_max_proto_version(ctx, TLS1_2_VERSION);
      // Level 0 so that the old suites a test offers are not refused by the server itself.
      SSL_CTX_set_security_level(ctx, 0);
      if (SSL_CTX_set_cipher_list(ctx, options.tls12Ciphers.c_str()) != 1)
        throw std::runtime_error("HttpTestServer: no usable suite in " + options.tls12Ciphers);
    }
    // The random number keeps servers in parallel test processes from overwriting each other's
    // file.
    std::random_device rd;
    const auto path = std::filesystem::temp_directory_path() / ("rummy-test-ca-" + std::to_string(rd()) + ".pem");
    // The unnamed stream is closed at the end of this statement, so the file is written out before
    // the constructor goes on.
    std::ofstream(path, std::ios::binary) << material.certificate;
    mCaFile = path.string();
  }
  im.acceptor = ListenOnLoopback(*im.io);
  // The port is read back from the listening socket, so Url names the one really in use.
  mPort = im.acceptor->local_endpoint().port();
  // Must come before the thread starts: run returns at once when the loop has no work.
  im.Accept();
  im.thread = std::thread([io = im.io.get()] { io->run(); });
}

HttpTestServer::~HttpTestServer() {
  Stop();
  if (!mCaFile.empty()) {
    // With an error code, remove reports a failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove(mCaFile, ec);
  }
}

void HttpTestServer::Stop() {
  Impl& im = *mImpl;
  // The destructor calls Stop again after a test has done so; by then io is null and must not be
  // touched.
  if (im.stopped) return;
  im.stopped = true;
  // Requests still waiting are abandoned, not answered. The join makes sure no handler is running
  // when the loop is destroyed below.
  im.io->stop();
  if (im.thread.joinable()) im.thread.join();
  // Closing the listener and dropping the loop (with every session its handlers still own) closes
  // all sockets: the port refuses from now on.
  im.acceptor.reset();
  im.io.reset();
}

std::string HttpTestServer::Url(std::string_view pathAndQuery) const {
  std::string url = std::string(mTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(mPort);
  // "a?x=1" and "/a?x=1" give the same address, and an empty argument gives the root "/".
  if (pathAndQuery.empty() || pathAndQuery.front() != '/') url += '/';
  url += pathAndQuery;
  return url;
}

void HttpTestServer::Route(std::string method, std::string path, HttpTestHandler handler,
                           std::chrono::milliseconds delay) {
  std::lock_guard lock(mImpl->core.mutex);
  mImpl->core.routes.push_back(RouteEntry{std::move(method), std::move(path), std::move(handler), delay});
}

void HttpTestServer::Route(std::string method, std::string path, HttpTestResponse response,
                           std::chrono::milliseconds delay) {
  // The lambda keeps its own copy of the response, so each matching request gets the same answer.
  Route(
      std::move(method), std::move(path), [response](const HttpTestRequest&) { return response; }, delay);
}

void HttpTestServer::Redirect(std::string path, std::string location, int status) {
  // The "*" method makes the redirect apply whatever method the client uses.
  Route("*", std::move(path), HttpTestResponse{status, {{"Location", std::move(location)}}, ""});
}

std::vector<HttpTestRequest> HttpTestServer::Requests() const {
  std::lock_guard lock(mImpl->core.mutex);
  // Returned as a copy made under the lock, since the server's thread may append at any moment.
  return mImpl->core.requests;
}

std::size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mImpl->core.mutex);
  return mImpl->core.requests.size();
}

bool HttpTestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mImpl->core.mutex);
  // The condition is tested before waiting and counts from the server's start, so requests that
  // have already arrived are included.
  return mImpl->core.arrived.wait_for(lock, timeout, [&] { return mImpl->core.requests.size() >= count; });
}

std::size_t HttpTestServer::PeakConcurrency() const {
  std::lock_guard lock(mImpl->core.mutex);
  return mImpl->core.peak;
}

}  // namespace testsupport
