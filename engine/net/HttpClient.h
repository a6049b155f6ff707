#pragma once
// The engine's HTTP client. Transfers run inside libcurl's multi interface and advance only when
// the client is polled: the frame loop calls `HttpClient::PollDefault()` once per frame, which
// does the non-blocking socket work, finishes what is complete and runs completion callbacks,
// all on the polling thread. A client and its requests belong to the thread that polls it.
//
//   auto request = engine::HttpRequest::Create(engine::HttpMethod::Get, "https://example.org/ping");
//   request->SetTimeout(30);
//   request->SetCompletionCallback([](engine::HttpRequest& r) { ... r.text() ... });
//   engine::HttpClient::Default().Send(request);
//   // ... frames later: request->isDone(), or `co_await engine::WaitFor(request)` in a task.
//
// A request that reached a server and got an answer of 400 or more is a protocol error; one that
// never got an answer (refused, unresolved, TLS failure, time-out, abort) is a connection error.
// Every HTTPS transfer verifies the server's certificate and host name, uses TLS 1.2 or later with
// forward-secret AEAD suites only, and never follows a redirect from https to plain http.
//
// No transfer runs unbounded: a request without its own time-out gets the client's default one,
// a connection must be made (TLS included) within the connect time-out, and a transfer on which no
// byte moves either way for the stall time-out ends as a time-out. An answer larger than the
// client's cap ends as a data-processing error as soon as that is known (from its declared length,
// or as its decoded bytes arrive) and keeps no partial body.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Task.h"

namespace engine {

enum class HttpMethod { Get, Post, Put, Delete, Head };
const char* ToString(HttpMethod method);

// How a transfer ended, in the engine's numbering.
enum class HttpResult : int {
  InProgress = 0,           // not sent yet, or still running
  Success = 1,              // an answer below 400 arrived in full
  ConnectionError = 2,      // no answer: refused, unresolved, TLS failure, time-out, aborted, bad address
  ProtocolError = 3,        // the server answered 400 or more, or redirected too often
  DataProcessingError = 4,  // the answer could not be taken in (too large, bad content encoding)
};
const char* ToString(HttpResult result);

// A multipart form ("multipart/form-data"): text sections and file sections, in the order added.
class HttpForm {
public:
  struct Section {
    std::string name;
    std::vector<std::uint8_t> data;
    std::optional<std::string> fileName;  // set for a file section
    std::string contentType;              // empty for a text section
  };

  HttpForm& AddField(std::string name, std::string_view value);
  HttpForm& AddFile(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                    std::string contentType = "application/octet-stream");
  const std::vector<Section>& sections() const { return mSections; }
  bool empty() const { return mSections.empty(); }

private:
  std::vector<Section> mSections;
};

class HttpClient;

// One request and, once it is over, its response. Set it up, hand it to `HttpClient::Send`, then
// read it when `isDone()`. Setters only act before the request is sent.
class HttpRequest final : public AsyncOperation, public std::enable_shared_from_this<HttpRequest> {
  struct Private {};

public:
  using Header = std::pair<std::string, std::string>;
  using CompletionCallback = std::function<void(HttpRequest&)>;

  static std::shared_ptr<HttpRequest> Create(HttpMethod method, std::string url);
  HttpRequest(Private, HttpMethod method, std::string url);
  ~HttpRequest() override;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // --- What to send ---
  HttpMethod method() const { return mMethod; }
  const std::string& url() const { return mUrl; }
  // Adds a header, or replaces the value of one already set under that name (any case). A name
  // or value that would break the header block (line breaks, a bad name) is logged and dropped.
  void SetRequestHeader(std::string_view name, std::string_view value);
  std::optional<std::string> GetRequestHeader(std::string_view name) const;
  const std::vector<Header>& requestHeaders() const { return mRequestHeaders; }
  // The request body, sent with any method (a GET too). Without a "Content-Type" header it goes
  // as "application/octet-stream". Replaces a form.
  void SetBody(std::vector<std::uint8_t> body);
  void SetBody(std::string_view body);
  const std::vector<std::uint8_t>& body() const { return mBody; }
  // A multipart form body; its "Content-Type" (with the boundary) is set by the client. Replaces
  // a plain body.
  void SetForm(HttpForm form);
  // Whole-request time-out in seconds, counted on the client's clock from `Send`. A request with
  // one of its own is ended by it alone (the client's stall bound does not apply); 0: the client's
  // default (`HttpClientOptions::defaultTimeoutSeconds`) and its stall bound; `kNoTimeout`: the
  // caller counts the time itself and aborts the request when it has waited long enough.
  static constexpr int kNoTimeout = -1;
  void SetTimeout(int seconds);
  int timeout() const { return mTimeoutSeconds; }
  // Follow redirects (on by default), at most `maxRedirects` of them.
  void SetFollowRedirects(bool follow, int maxRedirects = 10);
  bool followRedirects() const { return mFollowRedirects; }
  // Run on the polling thread, inside `HttpClient::Poll`, when the request is over (not after an
  // abort). An exception thrown by it is logged and goes no further.
  void SetCompletionCallback(CompletionCallback callback);

  // --- State ---
  bool isSent() const { return mSent; }
  // isDone(), progress() (the download progress): from AsyncOperation.
  HttpResult result() const { return mResult; }
  bool isNetworkError() const { return mResult == HttpResult::ConnectionError; }
  bool isHttpError() const { return mResult == HttpResult::ProtocolError; }
  // 0..1 each; 1 once an answer has arrived in full. Without a known size a direction counts 0
  // until then.
  float uploadProgress() const { return mUploadProgress; }
  float downloadProgress() const { return mDownloadProgress; }
  std::uint64_t uploadedBytes() const { return mUploadedBytes; }
  std::uint64_t downloadedBytes() const { return mDownloadedBytes; }
  // Ends a running request now: it becomes done as a connection error "Request aborted", and its
  // completion callback is not called. One that is over but not yet reported keeps its outcome
  // and goes unreported. Nothing happens to a request not sent or already reported.
  void Abort();

  // --- What came back ---
  // The HTTP status of the last answer; 0 when none arrived.
  long responseCode() const { return mResponseCode; }
  // Why the request failed; none for a success. For a protocol error, the status line, as in
  // "HTTP/1.1 404 Not Found".
  const std::optional<std::string>& error() const { return mError; }
  // The transport's own account of a failure (empty otherwise), for diagnosis; not for users.
  const std::string& errorDetail() const { return mErrorDetail; }
  // Headers of the last answer (after redirects), in arrival order.
  const std::vector<Header>& responseHeaders() const { return mResponseHeaders; }
  // Case-insensitive; a header that came several times gives its values joined by ", ".
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const std::vector<std::uint8_t>& data() const { return mResponse; }
  // The body as text, without a copy: valid while the request lives and is not sent again. A caller
  // that keeps the text makes its own string.
  std::string_view text() const {
    return {reinterpret_cast<const char*>(mResponse.data()), mResponse.size()};
  }
  // The address the last answer came from (differs from url() after redirects).
  const std::string& effectiveUrl() const { return mEffectiveUrl; }

private:
  friend class HttpClient;
  friend struct HttpTransfer;

  HttpMethod mMethod;
  std::string mUrl;
  std::vector<Header> mRequestHeaders;
  std::vector<std::uint8_t> mBody;
  std::optional<HttpForm> mForm;
  int mTimeoutSeconds = 0;
  bool mFollowRedirects = true;
  int mMaxRedirects = 10;
  CompletionCallback mCallback;

  bool mSent = false;
  HttpClient* mClient = nullptr;  // while running
  HttpResult mResult = HttpResult::InProgress;
  float mUploadProgress = 0.0f;
  float mDownloadProgress = 0.0f;
  std::uint64_t mUploadedBytes = 0;
  std::uint64_t mDownloadedBytes = 0;
  long mResponseCode = 0;
  std::optional<std::string> mError;
  std::string mErrorDetail;
  std::string mStatusLine;
  std::vector<Header> mResponseHeaders;
  std::vector<std::uint8_t> mResponse;
  std::string mEffectiveUrl;
};

struct HttpClientOptions {
  // Where time-outs are counted. None: the current engine's clock, or steady time without one.
  std::shared_ptr<Clock> clock;
  // Certificate authorities to trust instead of the system's (tests use their own); empty: system.
  std::string caFile;
  // Keep cookies between requests of this client (cleared by ClearCookies).
  bool cookies = true;
  // Ask for compressed answers and decode them.
  bool acceptCompressed = true;
  // A larger answer (counted after decoding) ends the request as a data-processing error.
  std::size_t maxResponseBytes = 256u * 1024u * 1024u;
  // The whole-request time-out of a request that sets none, on the client's clock; 0: none.
  int defaultTimeoutSeconds = 300;
  // Time allowed to connect (TCP and TLS), counted by the transport in real time; 0: none.
  int connectTimeoutSeconds = 30;
  // A transfer on which no byte moves, up or down, for this long ends as a time-out; on the
  // client's clock; 0: never. Only for requests without a time-out of their own.
  int stallTimeoutSeconds = 60;
};

class HttpClient {
public:
  explicit HttpClient(HttpClientOptions options = {});
  // Aborts what is still running (without callbacks).
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The process-wide client the frame loop polls. Made on first use, lives until the process ends.
  static HttpClient& Default();
  // Polls the default client when it exists; the frame loop calls this once per frame.
  static void PollDefault();

  // Starts the request. A request can be sent once; a second send, or a bad address, is logged.
  // A request refused for a bad address is still completed (as a connection error) in the next Poll.
  void Send(const std::shared_ptr<HttpRequest>& request);
  // Advances every transfer without blocking, finishes those that are over or past their time-out
  // and runs their completion callbacks here, in the order they finished.
  void Poll();
  // Requests sent and not yet reported by Poll.
  std::size_t ActiveCount() const;
  // Forgets every cookie this client has stored.
  void ClearCookies();

  const HttpClientOptions& options() const { return mOptions; }

private:
  friend class HttpRequest;
  struct Impl;
  void AbortRequest(HttpRequest& request);
  double Now() const;

  HttpClientOptions mOptions;
  std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
