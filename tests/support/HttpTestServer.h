#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for tests, running on its own thread. Routes are registered
// by method and path; each answers with a status, headers and a body, optionally after a delay
// (a slow server). Every request that arrives is kept for assertions. With `tls` on, it speaks
// HTTPS with a fresh self-signed certificate for the address 127.0.0.1, which `CaFile()` names.
//
//   testsupport::HttpTestServer server;
//   server.Route("GET", "/ping", {200, {{"Content-Type", "text/plain"}}, "true"});
//   ... request server.Url("/ping") ...
//   EXPECT_EQ(server.Requests().at(0).Header("user-agent"), ...);
//
// Handlers run on the server's thread. The server stops in its destructor (or in Stop), dropping
// open connections and cutting delayed answers short; after that its port refuses connections.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

struct HttpTestRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // path and query as sent
  std::string path;    // without the query
  std::string query;   // after '?', without it
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // Case-insensitive; the first value.
  std::optional<std::string> Header(std::string_view name) const;
};

struct HttpTestResponse {
  // 0: the server drops the connection without answering.
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;  // a name may repeat
  std::string body;
};

using HttpTestHandler = std::function<HttpTestResponse(const HttpTestRequest&)>;

class HttpTestServer {
public:
  struct Options {
    bool tls = false;
    // TLS only: when set, the server speaks TLS 1.2 and nothing later, offering just these suites
    // (an OpenSSL cipher list), to see which ones a client agrees to.
    std::string tls12Ciphers;
    // TLS only: an RSA key for the certificate instead of an EC one (static RSA key exchange needs it).
    bool rsaKey = false;
  };

  HttpTestServer();
  explicit HttpTestServer(Options options);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  void Stop();

  std::uint16_t Port() const { return mPort; }
  // "http://127.0.0.1:<port>" (or https) followed by `pathAndQuery`.
  std::string Url(std::string_view pathAndQuery = "/") const;
  // TLS only: a PEM file holding the server's certificate, to be trusted by the client.
  const std::string& CaFile() const { return mCaFile; }

  // `method` "*" matches every method. A HEAD request without its own route is answered by the
  // GET route, without the body. Unknown paths get 404.
  void Route(std::string method, std::string path, HttpTestHandler handler,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  void Route(std::string method, std::string path, HttpTestResponse response,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // Any method on `path` is sent to `location` with the given status.
  void Redirect(std::string path, std::string location, int status = 302);

  // Requests in arrival order (recorded before any delay and before the handler runs).
  std::vector<HttpTestRequest> Requests() const;
  std::size_t RequestCount() const;
  // Blocks until `count` requests have arrived or `timeout` passed; true when they have.
  bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // The most requests that were being answered at the same time.
  std::size_t PeakConcurrency() const;

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::uint16_t mPort = 0;
  bool mTls = false;
  std::string mCaFile;
};

}  // namespace testsupport
