/*
 * Exercises the HTTP client end to end against servers started by the tests themselves, from plain
 * round trips to redirects, time-outs, aborts, body limits, cookies and TLS. A test registers
 * routes on a server, creates a request, hands it to Send and then calls Poll until the request is
 * done, since completion and callbacks are delivered from Poll. Results are checked on both sides:
 * on the request object and in the list of requests the server recorded. Most clients here run on
 * a ManualClock that stands still until a test advances it, so request time-outs can be tested
 * without waiting for them, while the servers' delays and the polling deadline run in real time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "support/HttpTestServer.h"
#include "support/RawTcpServer.h"

#include <zlib.h>

namespace {

using engine::HttpClient;
using engine::HttpClientOptions;
using engine::HttpForm;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResult;
using testsupport::HttpTestRequest;
using testsupport::HttpTestResponse;
using testsupport::HttpTestServer;
using testsupport::RawTcpServer;
using namespace std::chrono_literals;

// Polls until `done` holds, for at most ten seconds of real time.
template <class Pred>
bool PollUntil(HttpClient& client, Pred done) {
  // The deadline uses the steady clock and not the client's, because a ManualClock doesn't move by
  // itself and the loop would never give up. The condition is tested before the deadline, so at
  // least one Poll and one check take place.
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (true) {
    client.Poll();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
}

bool PollUntilDone(HttpClient& client, const std::shared_ptr<HttpRequest>& request) {
  return PollUntil(client, [&] { return request->isDone(); });
}

// Log lines written while the object lives.
class LogCapture {
public:
  // The listener holds a pointer to this object, so the object must stay where it is until the
  // destructor unregisters it. The mutex member already rules out copying and moving.
  LogCapture() {
    mId = engine::Log::AddThreadedListener([this](const std::string& text, const std::string&, engine::LogKind) {
      // Lines may be added from another thread while the test reads them, so both sides take the
      // lock.
      std::lock_guard lock(mMutex);
      mLines.push_back(text);
    });
  }
  ~LogCapture() { engine::Log::RemoveListener(mId); }
  // Returns a copy made under the lock, which lets callers go through the lines without holding up
  // whoever is logging.
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mMutex);
    return mLines;
  }
  bool Contains(const std::string& part) const {
    for (const std::string& line : Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

private:
  uint64_t mId = 0;
  mutable std::mutex mMutex;
  std::vector<std::string> mLines;
};

HttpTestResponse Text(int status, std::string body) {
  return {status, {{"Content-Type", "text/plain"}}, std::move(body)};
}

// `text` in gzip form, as a server would send it with "Content-Encoding: gzip".
std::string Gzip(const std::string& text) {
  // Zeroing the stream leaves its allocator fields null, which makes zlib use its own allocation
  // functions.
  z_stream z{};
  // The 15 selects the largest window, 32 KiB, and adding 16 asks zlib for a gzip header and
  // trailer in place of its own format.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the worst-case output size for this input, so the single deflate call with
  // Z_FINISH has room to write the whole stream.
  std::string out(deflateBound(&z, text.size()) + 32, '\0');
  // zlib declares the input pointer as non-const but doesn't write through it, so the const_cast
  // leaves the text untouched.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  // The buffer was sized for the worst case. Without this cut the wire body would carry zero bytes
  // after the gzip trailer.
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// Sends the request back as the answer, with the body unchanged and the method in a header, so a
// test can see from the client side what arrived.
HttpTestResponse Echo(const HttpTestRequest& r) {
  return {200, {{"Content-Type", "text/plain"}, {"X-Method", r.method}}, r.body};
}

// The member order matters: mClient is built from mClock, so the clock has to be declared first.
// Because nothing advances the clock unless a test does, a slow machine can't trip a time-out that
// is counted on it.
class HttpClientTest : public ::testing::Test {
protected:
  std::shared_ptr<engine::ManualClock> mClock = std::make_shared<engine::ManualClock>();
  HttpClient mClient{HttpClientOptions{mClock}};
  HttpTestServer mServer;

  std::shared_ptr<HttpRequest> Run(std::shared_ptr<HttpRequest> request) {
    mClient.Send(request);
    // EXPECT is used because the ASSERT macros need a function returning void. After a failure the
    // unfinished request is still returned, and the caller's own checks go on to report its state.
    EXPECT_TRUE(PollUntilDone(mClient, request)) << "no answer within 10 s for " << request->url();
    return request;
  }
  std::shared_ptr<HttpRequest> Get(const std::string& path) {
    return Run(HttpRequest::Create(HttpMethod::Get, mServer.Url(path)));
  }
};

// --- Round trips ---------------------------------------------------------------------------------

TEST_F(HttpClientTest, GetDeliversStatusBodyAndHeaders) {
  mServer.Route("GET", "/hello", HttpTestResponse{200, {{"Content-Type", "text/plain"}, {"X-Answer", "42"}}, "hello"});
  auto r = Get("/hello?x=1");

  EXPECT_EQ(r->result(), HttpResult::Success);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->text(), "hello");
  EXPECT_EQ(r->data().size(), 5u);
  EXPECT_FALSE(r->error().has_value());
  EXPECT_FALSE(r->isNetworkError());
  EXPECT_FALSE(r->isHttpError());
  EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
  EXPECT_FLOAT_EQ(r->progress(), 1.0f);
  EXPECT_EQ(r->downloadedBytes(), 5u);
  // Header names are matched without regard to case. A name that wasn't sent gives an empty
  // optional, which differs from a header with an empty value.
  for (const char* name : {"x-answer", "X-ANSWER", "X-Answer"}) EXPECT_EQ(r->GetResponseHeader(name), "42") << name;
  EXPECT_FALSE(r->GetResponseHeader("X-Missing").has_value());
  EXPECT_EQ(mClient.ActiveCount(), 0u);

  const auto seen = mServer.Requests();
  // Stops the test here if the count is wrong, as the lines below index the first element.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/hello");
  // The server splits the target at the question mark, so the query is recorded without it.
  EXPECT_EQ(seen[0].query, "x=1");
  EXPECT_TRUE(seen[0].body.empty());
}

TEST_F(HttpClientTest, PostSendsBodyAndHeadersAsGiven) {
  mServer.Route("POST", "/api", Echo);
  auto request = HttpRequest::Create(HttpMethod::Post, mServer.Url("/api"));
  // The nested quotes and backslashes must arrive byte for byte. The test compares the echoed text
  // as well as the body the server recorded, so a change in either direction shows up.
  const std::string json = R"({"data":"{\"a\":1}","meta":"{}"})";
  request->SetBody(json);
  request->SetRequestHeader("Content-Type", "application/json");
  request->SetRequestHeader("secure", "0123456789abcdef0123456789abcdef");
  request->SetRequestHeader("ticks", "1700000000.12345");
  request->SetRequestHeader("TICKS", "1700000000.5");  // same header, any case: replaced
  Run(request);

  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->text(), json);
  EXPECT_EQ(request->GetResponseHeader("x-method"), "POST");
  EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
  // The count covers the body alone, without request line or headers.
  EXPECT_EQ(request->uploadedBytes(), json.size());

  const auto seen = mServer.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, json);
  EXPECT_EQ(seen.Header("content-type"), "application/json");
  EXPECT_EQ(seen.Header("secure"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(seen.Header("ticks"), "1700000000.5");
  EXPECT_FALSE(seen.Header("Expect").has_value()) << "a body must not wait for 100 Continue";
  EXPECT_FALSE(seen.Header("Content-Encoding").has_value());
}

TEST_F(HttpClientTest, EveryMethodArrivesWithItsBody) {
  struct Case {
    HttpMethod method;
    std::string body;
    std::string wireMethod;
  };
  const std::vector<Case> cases = {
      {HttpMethod::Get, "", "GET"},       {HttpMethod::Get, R"({"q":1})", "GET"},  // a GET may carry a body
      {HttpMethod::Post, "", "POST"},     {HttpMethod::Put, "replacement", "PUT"},
      {HttpMethod::Delete, "", "DELETE"}, {HttpMethod::Delete, "why", "DELETE"},
  };
  // The star stands for any method, so one route serves all the cases.
  mServer.Route("*", "/any", Echo);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wireMethod + " with body '" + c.body + "'");
    // The server's list grows over the whole test, so the count taken before sending is the index
    // of the request about to arrive: 0 for the first case, 1 for the second.
    const std::size_t before = mServer.RequestCount();
    auto request = HttpRequest::Create(c.method, mServer.Url("/any"));
    // The empty cases leave SetBody uncalled, so they cover a request that was never given a body,
    // not one given an empty body.
    if (!c.body.empty()) request->SetBody(c.body);
    Run(request);
    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->text(), c.body);
    const auto seen = mServer.Requests().at(before);
    EXPECT_EQ(seen.method, c.wireMethod);
    EXPECT_EQ(seen.body, c.body);
    if (!c.body.empty()) {
      // No content type was set by the test, so this is the type the client adds on its own when
      // there is a body.
      EXPECT_EQ(seen.Header("Content-Type"), "application/octet-stream");
    }
  }
}

TEST_F(HttpClientTest, HeadGetsHeadersWithoutBody) {
  // The route is registered for GET, and the server answers HEAD from it. The declared length is
  // still 1000 although no body follows, and the client must not wait for those bytes.
  mServer.Route("GET", "/file", Text(200, std::string(1000, 'x')));
  auto r = Run(HttpRequest::Create(HttpMethod::Head, mServer.Url("/file")));
  EXPECT_EQ(r->result(), HttpResult::Success);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_TRUE(r->data().empty());
  EXPECT_EQ(r->GetResponseHeader("content-length"), "1000");
  EXPECT_EQ(mServer.Requests().at(0).method, "HEAD");
}

TEST_F(HttpClientTest, RepeatedResponseHeadersAreJoined) {
  mServer.Route("GET", "/multi", HttpTestResponse{200, {{"X-Tag", "a"}, {"x-tag", "b"}, {"X-One", "only"}}, ""});
  auto r = Get("/multi");
  // A lookup joins the values in the order they arrived, whatever the case of their names, while
  // the raw list checked below keeps the two entries apart.
  EXPECT_EQ(r->GetResponseHeader("X-Tag"), "a, b");
  EXPECT_EQ(r->GetResponseHeader("x-one"), "only");
  int tags = 0;
  // Both spellings are counted, as the list may hold the names as they were sent.
  for (const auto& [name, value] : r->responseHeaders()) tags += (name == "X-Tag" || name == "x-tag") ? 1 : 0;
  EXPECT_EQ(tags, 2);
}

TEST_F(HttpClientTest, HeadersThatWouldBreakTheHeaderBlockAreDropped) {
  struct Case {
    std::string name;
    std::string value;
  };
  // Covers a line break in the value as CRLF and as a bare LF, a space and a colon in the name, an
  // empty name, and a NUL inside the value. The last one needs an explicit length, since a string
  // built from the literal alone would end at the NUL.
  const std::vector<Case> bad = {
      {"X-Evil", "v\r\nInjected: 1"},    {"X-Evil", "v\nInjected: 1"}, {"Bad Name", "v"}, {"X:Colon", "v"}, {"", "v"},
      {"X-Nul", std::string("a\0b", 3)},
  };
  mServer.Route("GET", "/h", Text(200, "ok"));
  // Created before the headers are set, because the drop is reported by SetRequestHeader or later
  // and the capture sees only lines written during its life.
  LogCapture log;
  auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/h"));
  for (const Case& c : bad) request->SetRequestHeader(c.name, c.value);
  request->SetRequestHeader("X-Good", "kept");
  request->SetRequestHeader("X-Empty", "");
  Run(request);

  EXPECT_EQ(request->result(), HttpResult::Success);
  const auto seen = mServer.Requests().at(0);
  EXPECT_FALSE(seen.Header("Injected").has_value());
  EXPECT_FALSE(seen.Header("X-Evil").has_value());
  EXPECT_FALSE(seen.Header("X-Nul").has_value());
  EXPECT_EQ(seen.Header("X-Good"), "kept");
  // An empty value is legal and must still reach the server. Had the header been left out, the
  // optional would be empty and not equal to an empty string.
  EXPECT_EQ(seen.Header("X-Empty"), "");
  // X-Good and X-Empty remain; the six bad ones never enter the request's own list.
  EXPECT_EQ(request->requestHeaders().size(), 2u);
  EXPECT_TRUE(log.Contains("dropped the request header \"X-Evil\""));
  EXPECT_FALSE(log.Contains("Injected")) << "a dropped value is never logged";
}

// --- Response codes ------------------------------------------------------------------------------

TEST_F(HttpClientTest, StatusCodesAreClassified) {
  struct Case {
    int status;
    HttpResult result;
    std::optional<std::string> error;
  };
  // The values sit on both sides of the border: 399 is the last status that counts as success and
  // 400 the first that is a protocol error. The error text is the status line, and below 400 there
  // is none.
  const std::vector<Case> cases = {
      {200, HttpResult::Success, std::nullopt},
      {201, HttpResult::Success, std::nullopt},
      {204, HttpResult::Success, std::nullopt},
      {399, HttpResult::Success, std::nullopt},
      {400, HttpResult::ProtocolError, "HTTP/1.1 400 Bad Request"},
      {404, HttpResult::ProtocolError, "HTTP/1.1 404 Not Found"},
      {500, HttpResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
      {503, HttpResult::ProtocolError, "HTTP/1.1 503 Service Unavailable"},
  };
  for (const Case& c : cases) {
    const std::string path = "/status/" + std::to_string(c.status);
    // A 204 answer has no content by definition, so its route gets an empty body and the text
    // check further down leaves it out.
    mServer.Route("GET", path, Text(c.status, c.status == 204 ? "" : "body of " + std::to_string(c.status)));
    SCOPED_TRACE(path);
    auto r = Get(path);
    EXPECT_EQ(r->result(), c.result) << engine::ToString(r->result());
    EXPECT_EQ(r->responseCode(), c.status);
    // Compares two optionals, so a success must have no error at all, not merely an empty one.
    EXPECT_EQ(r->error(), c.error);
    EXPECT_EQ(r->isHttpError(), c.result == HttpResult::ProtocolError);
    EXPECT_FALSE(r->isNetworkError());
    // The server's own text comes with an error status too.
    if (c.status != 204) {
      EXPECT_EQ(r->text(), "body of " + std::to_string(c.status));
    }
  }
}

TEST_F(HttpClientTest, UnknownPathIsAProtocolError) {
  // Nothing is routed, so the 404 comes from the server itself. The host did answer, which makes
  // this a protocol error and not a connection error.
  auto r = Get("/nowhere");
  EXPECT_EQ(r->result(), HttpResult::ProtocolError);
  EXPECT_EQ(r->responseCode(), 404);
  EXPECT_EQ(r->error(), "HTTP/1.1 404 Not Found");
}

// --- Redirects -----------------------------------------------------------------------------------

TEST_F(HttpClientTest, RedirectsAreFollowedOrReturned) {
  mServer.Redirect("/old", "/new");
  mServer.Route("GET", "/new", HttpTestResponse{200, {{"X-Final", "yes"}}, "arrived"});

  auto followed = Get("/old");
  EXPECT_EQ(followed->result(), HttpResult::Success);
  EXPECT_EQ(followed->responseCode(), 200);
  EXPECT_EQ(followed->text(), "arrived");
  // The effective URL is the one that finally answered, not the one the request was created with.
  EXPECT_EQ(followed->effectiveUrl(), mServer.Url("/new"));
  EXPECT_EQ(followed->GetResponseHeader("X-Final"), "yes");
  EXPECT_FALSE(followed->GetResponseHeader("Location").has_value()) << "only the last answer's headers count";

  auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/old"));
  request->SetFollowRedirects(false);
  auto returned = Run(request);
  // With following turned off the 302 is simply the answer, and being below 400 it counts as a
  // success. The caller reads the target from the Location header.
  EXPECT_EQ(returned->result(), HttpResult::Success);
  EXPECT_EQ(returned->responseCode(), 302);
  EXPECT_EQ(returned->GetResponseHeader("location"), "/new");

  std::vector<std::string> paths;
  for (const auto& seen : mServer.Requests()) paths.push_back(seen.path);
  // The first run asks for both paths, the second only for the old one, so following really was
  // off.
  EXPECT_EQ(paths, (std::vector<std::string>{"/old", "/new", "/old"}));
}

TEST_F(HttpClientTest, RedirectLimitIsAProtocolError) {
  mServer.Redirect("/r1", "/r2");
  mServer.Redirect("/r2", "/r3");
  mServer.Redirect("/r3", "/end");
  mServer.Route("GET", "/end", Text(200, "end"));

  auto within = HttpRequest::Create(HttpMethod::Get, mServer.Url("/r1"));
  // The chain from /r1 over /r2 and /r3 to /end has three redirects, so a limit of 3 is just
  // enough and a limit of 2 fails at the third.
  within->SetFollowRedirects(true, 3);
  Run(within);
  EXPECT_EQ(within->result(), HttpResult::Success);
  EXPECT_EQ(within->text(), "end");

  auto beyond = HttpRequest::Create(HttpMethod::Get, mServer.Url("/r1"));
  beyond->SetFollowRedirects(true, 2);
  Run(beyond);
  EXPECT_EQ(beyond->result(), HttpResult::ProtocolError);
  EXPECT_EQ(beyond->error(), "Redirect limit exceeded");
  // The answer that went over the limit keeps its status code, which tells the caller that a
  // redirect was the last thing received.
  EXPECT_EQ(beyond->responseCode(), 302);
}

TEST_F(HttpClientTest, RedirectOutsideTheWebIsRefused) {
  mServer.Redirect("/to-file", "file:///etc/passwd");
  // The target names the test server's own port, an address where something does listen, so the
  // failure has to come from the scheme.
  mServer.Redirect("/to-ftp", "ftp://127.0.0.1:" + std::to_string(mServer.Port()) + "/file");
  for (const char* path : {"/to-file", "/to-ftp"}) {
    SCOPED_TRACE(path);
    auto r = Get(path);
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    EXPECT_EQ(r->error(), "Unsupported protocol") << r->errorDetail();
    EXPECT_TRUE(r->data().empty());
  }
  // One request for each of the two starting paths, and none caused by following them.
  EXPECT_EQ(mServer.RequestCount(), 2u);
}

// --- Failures without an answer ------------------------------------------------------------------

TEST_F(HttpClientTest, RequestWithoutATimeOutIsStillBounded) {
  // A server that took the request and then says nothing: before any answer byte, the stall
  // time-out ends it; with that off, the client's default whole-request time-out does.
  mServer.Route("GET", "/silent", Text(200, "late"), 60s);
  struct Case {
    const char* name;
    int stallSeconds;
    double quietFor;  // still running after this long
    double endsBy;
    const char* detail;
  };
  // Built just to read the default limits, so the cases keep in step if those values change.
  const HttpClientOptions defaults;
  // Each case checks half a second before its bound and half a second after it, so the time-out
  // must fall inside that one second. The expected detail text tells which of the two limits ended
  // the request.
  const std::vector<Case> cases = {
      {"stall time-out", defaults.stallTimeoutSeconds, defaults.stallTimeoutSeconds - 0.5,
       defaults.stallTimeoutSeconds + 0.5, "no data moved for"},
      {"default whole-request time-out", 0, defaults.defaultTimeoutSeconds - 0.5, defaults.defaultTimeoutSeconds + 0.5,
       "no complete answer within"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clock = std::make_shared<engine::ManualClock>();
    HttpClientOptions options{clock};
    // Zero turns the stall bound off, which leaves the whole-request default as the one that can
    // end the second case.
    options.stallTimeoutSeconds = c.stallSeconds;
    HttpClient client(options);
    const std::size_t before = mServer.RequestCount();
    auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/silent"));
    client.Send(request);
    // The clock is moved only once the server has the request. Otherwise bytes sent after the jump
    // could restart the stall count and shift the moment being tested.
    ASSERT_TRUE(PollUntil(client, [&] { return mServer.RequestCount() == before + 1; }));
    clock->Advance(c.quietFor);
    client.Poll();
    EXPECT_FALSE(request->isDone());
    // Advances by the difference, one second here, since the clock already stands at quietFor. A
    // single Poll is then enough to notice that the time is up.
    clock->Advance(c.endsBy - c.quietFor);
    client.Poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_THAT(request->errorDetail(), ::testing::HasSubstr(c.detail));
  }
}

// A request with a time-out of its own is ended by it, not by the stall bound; one whose caller
// counts the time itself is ended by neither.
TEST_F(HttpClientTest, ARequestsOwnTimeOutWinsOverTheStallBound) {
  mServer.Route("GET", "/silent", Text(200, "late"), 60s);
  struct Case {
    const char* name;
    int timeout;
    double quietFor;  // still running after this long, well past the stall bound
    std::optional<double> endsBy;
  };
  const HttpClientOptions defaults;
  // In the first case the request is allowed twice the stall bound, so it is still running long
  // after a stall would have been declared. In the second, ten times the default whole-request
  // limit passes without ending it.
  const std::vector<Case> cases = {
      {"its own time-out", 2 * defaults.stallTimeoutSeconds, 2 * defaults.stallTimeoutSeconds - 0.5,
       2 * defaults.stallTimeoutSeconds + 0.5},
      {"counted by the caller", HttpRequest::kNoTimeout, 10.0 * defaults.defaultTimeoutSeconds, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clock = std::make_shared<engine::ManualClock>();
    HttpClient client(HttpClientOptions{clock});
    const std::size_t before = mServer.RequestCount();
    auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/silent"));
    request->SetTimeout(c.timeout);
    client.Send(request);
    ASSERT_TRUE(PollUntil(client, [&] { return mServer.RequestCount() == before + 1; }));
    clock->Advance(c.quietFor);
    client.Poll();
    EXPECT_FALSE(request->isDone()) << request->errorDetail();
    // Without an end to wait for, the iteration stops here with the request still running, and the
    // client's destructor aborts it.
    if (!c.endsBy) continue;
    clock->Advance(*c.endsBy - c.quietFor);
    client.Poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_THAT(request->errorDetail(), ::testing::HasSubstr("no complete answer within"));
  }
}

TEST_F(HttpClientTest, BytesArrivingKeepAStalledLookingRequestAlive) {
  // The stall time-out counts from the last byte moved, not from the start.
  mServer.Route("POST", "/upload", Text(200, "ok"), 1s);
  auto clock = std::make_shared<engine::ManualClock>();
  HttpClientOptions options{clock};
  // With the whole-request default set to zero, the ten-second stall bound is the one limit under
  // test.
  options.stallTimeoutSeconds = 10;
  options.defaultTimeoutSeconds = 0;
  HttpClient client(options);
  auto request = HttpRequest::Create(HttpMethod::Post, mServer.Url("/upload"));
  request->SetBody(std::string(64 * 1024, 'u'));
  clock->Advance(0);
  client.Send(request);
  // Nothing has been polled since Send, so the nine seconds pass before a body byte is seen to
  // move.
  clock->Advance(9);  // nearly stalled before the upload moved...
  ASSERT_TRUE(PollUntil(client, [&] { return request->uploadedBytes() > 0; }));
  // The clock now reads 18 s, well past the bound if counted from the start, but only 9 s after
  // the upload was seen to move.
  clock->Advance(9);  // ...and the upload restarted the count
  client.Poll();
  EXPECT_FALSE(request->isDone());
  // The server holds its answer for a second of real time. The manual clock stays at 18 s
  // meanwhile, so the wait adds nothing to the stall count.
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_EQ(request->result(), HttpResult::Success) << request->errorDetail();
}

TEST_F(HttpClientTest, ConnectionThatNeverCompletesItsHandshakeTimesOut) {
  RawTcpServer silent;  // accepts the connection, never answers the TLS hello
  HttpClientOptions options{mClock};
  // The manual clock isn't advanced anywhere in this test and the request still times out, so the
  // connect limit runs on real time, unlike the request time-outs above.
  options.connectTimeoutSeconds = 1;
  HttpClient client(options);
  auto request = HttpRequest::Create(HttpMethod::Get, silent.Url("/x", "https"));
  client.Send(request);
  ASSERT_TRUE(PollUntilDone(client, request));
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request timeout") << request->errorDetail();
  // The TCP connection was accepted, so it is the handshake that ran out of time, and the client
  // didn't try a second connection.
  EXPECT_EQ(silent.Connections(), 1u);
}

TEST_F(HttpClientTest, TimeOutIsCountedOnTheClientsClock) {
  mServer.Route("GET", "/slow", Text(200, "late"), 30s);
  int calls = 0;
  auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/slow"));
  request->SetTimeout(5);
  request->SetCompletionCallback([&](HttpRequest&) { ++calls; });
  mClient.Send(request);
  // Waits until the request has reached the server, so the time-out hits a request that is truly
  // waiting for its answer. The 30 s delay outlasts the polling deadline, so no answer gets in
  // between.
  ASSERT_TRUE(PollUntil(mClient, [&] { return mServer.RequestCount() == 1; }));

  // At 4.9 s the five-second limit hasn't been reached; the next advance takes the clock to 5.1 s,
  // and the one Poll after it both ends the request and runs the callback.
  mClock->Advance(4.9);
  mClient.Poll();
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(calls, 0);

  mClock->Advance(0.2);
  mClient.Poll();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_EQ(request->error(), "Request timeout");
  // Zero means that no status line was ever received.
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_EQ(mClient.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, AnswerBeforeTheTimeOutSucceeds) {
  mServer.Route("GET", "/quick", Text(200, "true"));
  auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/quick"));
  // The clock stands still during Run, so this limit can't be reached; the test shows that setting
  // one doesn't disturb a normal answer.
  request->SetTimeout(30);
  Run(request);
  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->text(), "true");
}

TEST_F(HttpClientTest, ClosedPortIsAConnectionError) {
  std::string url;
  {
    // Starting a server and stopping it again yields a port that was free a moment ago and on
    // which nothing listens any more. The inner block also destroys the server before the request
    // goes out.
    HttpTestServer closed;
    url = closed.Url("/ping");
    closed.Stop();
  }
  auto r = Run(HttpRequest::Create(HttpMethod::Get, url));
  EXPECT_EQ(r->result(), HttpResult::ConnectionError);
  EXPECT_TRUE(r->isNetworkError());
  EXPECT_FALSE(r->isHttpError());
  EXPECT_EQ(r->error(), "Cannot connect to destination host");
  EXPECT_FALSE(r->errorDetail().empty());
  EXPECT_EQ(r->responseCode(), 0);
}

TEST_F(HttpClientTest, BadAddressesAreRefusedAndReportedInPoll) {
  struct Case {
    std::string url;
    std::string error;
  };
  // An address that can't be parsed and a well-formed one with a scheme other than http or https
  // get different errors. An empty string and a missing host belong to the first kind.
  const std::vector<Case> cases = {
      {"", "Malformed URL"},
      {"not a url", "Malformed URL"},
      {"http://exa mple.com/", "Malformed URL"},
      {"http://", "Malformed URL"},
      {"ftp://127.0.0.1/file", "Unsupported protocol"},
      {"file:///etc/passwd", "Unsupported protocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.url + "'");
    LogCapture log;
    bool called = false;
    auto request = HttpRequest::Create(HttpMethod::Get, c.url);
    request->SetCompletionCallback([&](HttpRequest&) { called = true; });
    // The refusal is logged during Send, but the outcome waits for the next Poll. Callers can thus
    // rely on the callback not running before Send has returned.
    mClient.Send(request);
    EXPECT_FALSE(called) << "completion is reported in Poll, not in Send";
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(log.Contains("HttpClient: refused a request"));
    mClient.Poll();
    EXPECT_TRUE(called);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), c.error);
  }
  // None of the addresses leads to the fixture's server, so a request counted here would mean one
  // was sent in spite of the refusal.
  EXPECT_EQ(mServer.RequestCount(), 0u);
}

// --- Abort and shutdown --------------------------------------------------------------------------

TEST_F(HttpClientTest, AbortEndsARunningRequestWithoutCallback) {
  mServer.Route("GET", "/slow", Text(200, "late"), 30s);
  bool called = false;
  auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/slow"));
  request->SetCompletionCallback([&](HttpRequest&) { called = true; });

  request->Abort();  // not sent yet: nothing happens
  EXPECT_FALSE(request->isDone());

  mClient.Send(request);
  ASSERT_TRUE(PollUntil(mClient, [&] { return mServer.RequestCount() == 1; }));
  request->Abort();
  // Abort finishes the request on the spot, with no Poll needed, and removes it from the client's
  // active ones.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), HttpResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(mClient.ActiveCount(), 0u);

  // Repeated polls give a callback that was wrongly left in a queue the chance to show itself.
  for (int i = 0; i < 20; ++i) mClient.Poll();
  EXPECT_FALSE(called);
  request->Abort();  // a second time: still the same outcome
  EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(HttpClientTest, AbortAfterCompletionKeepsTheOutcome) {
  mServer.Route("GET", "/ok", Text(200, "fine"));
  auto r = Get("/ok");
  // The request is already done, so the result and the received text stay as they were.
  r->Abort();
  EXPECT_EQ(r->result(), HttpResult::Success);
  EXPECT_EQ(r->text(), "fine");
}

TEST_F(HttpClientTest, CallbackMayAbortARequestReportedInTheSamePoll) {
  // Both are refused at once, so both are reported by the same Poll.
  auto first = HttpRequest::Create(HttpMethod::Get, "bad first");
  // Refused requests finish in the order they were sent, so the first callback runs while the
  // second request is still waiting to be reported, and its abort must take effect inside that
  // running Poll.
  auto second = HttpRequest::Create(HttpMethod::Get, "bad second");
  std::vector<std::string> called;
  first->SetCompletionCallback([&](HttpRequest&) {
    called.push_back("first");
    second->Abort();
  });
  second->SetCompletionCallback([&](HttpRequest&) { called.push_back("second"); });
  mClient.Send(first);
  mClient.Send(second);
  mClient.Poll();
  // A second round would catch the aborted request's callback if it were merely put off.
  mClient.Poll();
  EXPECT_EQ(called, std::vector<std::string>{"first"});
  EXPECT_TRUE(second->isDone());
}

TEST_F(HttpClientTest, CallbackMaySendAndPoll) {
  mServer.Route("GET", "/a", Text(200, "a"));
  mServer.Route("GET", "/b", Text(200, "b"));
  // Declared outside because the callback fills it and the wait below reads it. It stays null
  // until the first request completes, hence the null test in that condition.
  std::shared_ptr<HttpRequest> followUp;
  auto first = HttpRequest::Create(HttpMethod::Get, mServer.Url("/a"));
  first->SetCompletionCallback([&](HttpRequest& r) {
    mClient.Poll();  // polling again from a callback is harmless
    // The first answer is "a", so the path becomes "/" plus "a" plus "b", which is "/ab". Using
    // the answer proves that the body is already readable inside the callback.
    followUp = HttpRequest::Create(HttpMethod::Get, mServer.Url("/") + std::string(r.text()) + "b");
    followUp->SetRequestHeader("X-After", r.text());
    mClient.Send(followUp);
  });
  mClient.Send(first);
  ASSERT_TRUE(PollUntil(mClient, [&] { return followUp && followUp->isDone(); }));
  EXPECT_EQ(followUp->result(), HttpResult::ProtocolError);  // "/ab" has no route
  // Index 1 is the follow-up, as the request for /a was recorded first.
  EXPECT_EQ(mServer.Requests().at(1).Header("X-After"), "a");
}

TEST_F(HttpClientTest, ClosingTheClientAbortsWhatIsRunning) {
  mServer.Route("GET", "/slow", Text(200, "late"), 30s);
  bool called = false;
  auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/slow"));
  request->SetCompletionCallback([&](HttpRequest&) { called = true; });
  {
    // The inner block ends the client's life while the request is in flight. Its destructor must
    // finish the request without running the callback, while the test's own pointer keeps the
    // request object alive.
    HttpClient shortLived(HttpClientOptions{mClock});
    shortLived.Send(request);
    ASSERT_TRUE(PollUntil(shortLived, [&] { return mServer.RequestCount() == 1; }));
  }
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_FALSE(called);
  request->Abort();  // the client is gone: nothing happens
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
  mServer.Route("GET", "/ok", Text(200, "fine"));
  LogCapture log;
  auto thrower = HttpRequest::Create(HttpMethod::Get, mServer.Url("/ok"));
  // The exception must not escape from Poll. It would end the polling loop and could keep the
  // other request's callback from running.
  thrower->SetCompletionCallback([](HttpRequest&) { throw std::runtime_error("handler broke"); });
  bool otherCalled = false;
  auto other = HttpRequest::Create(HttpMethod::Get, mServer.Url("/ok"));
  other->SetCompletionCallback([&](HttpRequest&) { otherCalled = true; });
  mClient.Send(thrower);
  mClient.Send(other);
  ASSERT_TRUE(PollUntil(mClient, [&] { return thrower->isDone() && other->isDone(); }));
  EXPECT_TRUE(otherCalled);
  EXPECT_TRUE(log.Contains("handler broke"));
}

TEST_F(HttpClientTest, SentRequestIgnoresChangesAndASecondSend) {
  mServer.Route("POST", "/once", Echo);
  LogCapture log;
  auto request = HttpRequest::Create(HttpMethod::Post, mServer.Url("/once?token=SECRET"));
  request->SetBody("first");
  // Everything the request holds is fixed from here on. The new body, the late header and the
  // second Send are ignored with a log line and don't raise an error.
  mClient.Send(request);
  request->SetBody("changed");
  request->SetRequestHeader("X-Late", "1");
  mClient.Send(request);
  ASSERT_TRUE(PollUntilDone(mClient, request));
  EXPECT_EQ(request->text(), "first");
  // The second Send neither repeats the request nor starts it anew.
  EXPECT_EQ(mServer.RequestCount(), 1u);
  EXPECT_FALSE(mServer.Requests().at(0).Header("X-Late").has_value());
  EXPECT_TRUE(log.Contains("sent only once"));
  EXPECT_TRUE(log.Contains("already sent"));
  EXPECT_FALSE(log.Contains("SECRET")) << "queries are kept out of log lines";
}

// --- Bodies --------------------------------------------------------------------------------------

// The sections of a multipart body: headers (lower-case names) and content.
struct Part {
  std::map<std::string, std::string> headers;
  std::string content;
};

std::vector<Part> ParseMultipart(const std::string& body, const std::string& boundary) {
  std::vector<Part> parts;
  // In the body each boundary is written with two leading dashes, which aren't part of the value
  // given in the Content-Type header.
  const std::string delimiter = "--" + boundary;
  std::size_t pos = body.find(delimiter);
  while (pos != std::string::npos) {
    pos += delimiter.size();
    // After the last section the delimiter is followed by two more dashes in place of a line
    // break.
    if (body.compare(pos, 2, "--") == 0) break;  // closing delimiter
    pos += 2;                                    // CRLF
    const std::size_t headersEnd = body.find("\r\n\r\n", pos);
    // The CRLF before a delimiter belongs to the delimiter and not to the content, so it is part
    // of what is searched for. If headersEnd is npos, this search finds nothing either, and the
    // check below ends the loop.
    const std::size_t next = body.find("\r\n" + delimiter, headersEnd);
    if (headersEnd == std::string::npos || next == std::string::npos) break;
    Part part;
    std::size_t line = pos;
    while (line < headersEnd) {
      // For the last header line the break found is the first half of the blank-line sequence, so
      // end equals headersEnd. Line then moves two past it and the loop finishes.
      std::size_t end = body.find("\r\n", line);
      if (end > headersEnd) end = headersEnd;
      const std::string header = body.substr(line, end - line);
      const auto colon = header.find(':');
      std::string name = header.substr(0, colon);
      // The cast to unsigned char is needed because tolower has undefined behaviour for negative
      // values, which a plain char can hold.
      for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      // Searching from behind the colon skips the blanks in front of the value, so "Name: v"
      // yields "v".
      part.headers[name] = header.substr(header.find_first_not_of(' ', colon + 1));
      line = end + 2;
    }
    // Four is the length of the blank-line sequence. With headersEnd at 10 and next at 30, the
    // content starts at 14 and is 16 bytes long, ending just before the CRLF at 30.
    part.content = body.substr(headersEnd + 4, next - headersEnd - 4);
    parts.push_back(std::move(part));
    // Steps over the CRLF, so pos is at the dashes of the next delimiter, where the top of the
    // loop expects it.
    pos = next + 2;
  }
  return parts;
}

TEST_F(HttpClientTest, MultipartFormArrivesSectionBySection) {
  mServer.Route("POST", "/upload", Text(200, "stored"));
  // The content is chosen to upset a careless writer or parser: a line break followed by two
  // dashes looks like the start of a delimiter, and a NUL and a 0xff byte rule out treating it as
  // a C string.
  const char raw[] = "line one\r\n--not a boundary\r\nbinary \0\xff end";
  // The size of the array minus one drops the terminating NUL but keeps the one in the middle.
  const std::string logText(raw, sizeof raw - 1);
  HttpForm form;
  form.AddField("user", "1234").AddField("note", "device log");
  form.AddFile("file", std::vector<std::uint8_t>(logText.begin(), logText.end()), "device.log", "text/plain");
  auto request = HttpRequest::Create(HttpMethod::Post, mServer.Url("/upload"));
  request->SetRequestHeader("Content-Type", "application/json");  // the form's own type wins
  request->SetRequestHeader("X-Upload", "log");
  request->SetForm(form);
  Run(request);
  EXPECT_EQ(request->result(), HttpResult::Success);

  const HttpTestRequest seen = mServer.Requests().at(0);
  EXPECT_EQ(seen.Header("X-Upload"), "log");
  const std::string type = seen.Header("Content-Type").value_or("");
  // Asserted because the boundary is cut out of this header next, and parsing means nothing
  // without it.
  ASSERT_THAT(type, ::testing::StartsWith("multipart/form-data; boundary="));
  const auto parts = ParseMultipart(seen.body, type.substr(type.find('=') + 1));
  // Two fields and one file, in the order they were added. The indexing below depends on this
  // count.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].headers.at("content-disposition"), "form-data; name=\"user\"");
  EXPECT_EQ(parts[0].content, "1234");
  EXPECT_EQ(parts[1].headers.at("content-disposition"), "form-data; name=\"note\"");
  EXPECT_EQ(parts[1].content, "device log");
  EXPECT_EQ(parts[2].headers.at("content-disposition"), "form-data; name=\"file\"; filename=\"device.log\"");
  EXPECT_EQ(parts[2].headers.at("content-type"), "text/plain");
  EXPECT_EQ(parts[2].content, logText);
}

TEST_F(HttpClientTest, LargeBodiesBothWaysReportProgress) {
  // The odd extra bytes keep the sizes from being a multiple of a usual buffer size, so a lost or
  // repeated last chunk would change the totals.
  const std::string upload(3 * 1024 * 1024 + 7, 'u');
  const std::string download(2 * 1024 * 1024 + 3, 'd');
  mServer.Route("PUT", "/big", [&](const HttpTestRequest& r) {
    // The server compares the whole upload and answers 400 if it differs, so the Success expected
    // below also proves that the body arrived intact.
    return HttpTestResponse{r.body == upload ? 200 : 400, {}, download};
  });
  auto request = HttpRequest::Create(HttpMethod::Put, mServer.Url("/big"));
  request->SetBody(upload);
  Run(request);
  EXPECT_EQ(request->result(), HttpResult::Success);
  EXPECT_EQ(request->uploadedBytes(), upload.size());
  EXPECT_EQ(request->downloadedBytes(), download.size());
  EXPECT_EQ(request->text(), download);
  EXPECT_FALSE(mServer.Requests().at(0).Header("Expect").has_value());
  EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
  EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(HttpClientTest, AnswerLargerThanTheLimitIsADataProcessingError) {
  HttpClientOptions options{mClock};
  options.maxResponseBytes = 1000;
  HttpClient small(options);
  // Exactly 1000 bytes with a limit of 1000 must pass: the cap is the largest size allowed.
  mServer.Route("GET", "/fits", Text(200, std::string(1000, 'a')));
  mServer.Route("GET", "/huge", Text(200, std::string(100000, 'a')));

  auto fits = HttpRequest::Create(HttpMethod::Get, mServer.Url("/fits"));
  auto huge = HttpRequest::Create(HttpMethod::Get, mServer.Url("/huge"));
  // Both run on the same client, so the failure of one must leave the other's answer alone.
  small.Send(fits);
  small.Send(huge);
  ASSERT_TRUE(PollUntil(small, [&] { return fits->isDone() && huge->isDone(); }));
  EXPECT_EQ(fits->result(), HttpResult::Success);
  EXPECT_EQ(huge->result(), HttpResult::DataProcessingError);
  EXPECT_EQ(huge->error(), "Response too large");
  EXPECT_TRUE(huge->data().empty()) << "a failed answer keeps no partial body";
}

TEST_F(HttpClientTest, DeclaredLengthOverTheLimitIsRefusedBeforeTheBody) {
  // The server declares more than the cap, sends three bytes and then holds the line open: the
  // client must give up at the headers, not wait for (or take in) the body.
  RawTcpServer liar("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 5000\r\n\r\nabc");
  HttpClientOptions options{mClock};
  options.maxResponseBytes = 1000;
  HttpClient small(options);
  auto request = HttpRequest::Create(HttpMethod::Get, liar.Url("/big"));
  small.Send(request);
  ASSERT_TRUE(PollUntilDone(small, request));
  EXPECT_EQ(request->result(), HttpResult::DataProcessingError) << request->errorDetail();
  EXPECT_EQ(request->error(), "Response too large");
  // The headers were read, so the status is known even though the request failed. No body byte is
  // counted, not even the three that were sent.
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_TRUE(request->data().empty());
  EXPECT_EQ(request->downloadedBytes(), 0u);
}

TEST_F(HttpClientTest, DecodedSizeIsBoundByTheLimit) {
  constexpr std::size_t kLimit = 100000;
  HttpClientOptions options{mClock};
  options.maxResponseBytes = kLimit;
  HttpClient small(options);
  struct Case {
    const char* name;
    std::size_t decoded;
    HttpResult result;
  };
  // The limit applies to the decoded bytes. 100000 of them are accepted, while 5000000 are refused
  // although they travel as a small gzip stream.
  const std::vector<Case> cases = {
      {"exactly the limit once decoded", kLimit, HttpResult::Success},
      {"a small gzip that decodes far past the limit", 50 * kLimit, HttpResult::DataProcessingError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "/gz-" + std::to_string(c.decoded);
    const std::string wire = Gzip(std::string(c.decoded, 'z'));
    // Makes sure the compressed form stays under a tenth of the limit. A refusal can then come
    // only from the decoded size, not from the size on the wire.
    ASSERT_LT(wire.size(), kLimit / 10);
    mServer.Route("GET", path, HttpTestResponse{200, {{"Content-Encoding", "gzip"}}, wire});
    auto r = HttpRequest::Create(HttpMethod::Get, mServer.Url(path));
    small.Send(r);
    ASSERT_TRUE(PollUntilDone(small, r));
    EXPECT_EQ(r->result(), c.result) << r->errorDetail();
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(r->data().size(), c.decoded);
      // Growing the body never reserves past the cap.
      EXPECT_LE(r->data().capacity(), kLimit);
    } else {
      EXPECT_EQ(r->error(), "Response too large");
      EXPECT_TRUE(r->data().empty());
      EXPECT_EQ(r->data().capacity(), 0u) << "the partial body's memory is given back";
    }
  }
}

TEST_F(HttpClientTest, CompressedAnswersAreDecoded) {
  // gzip of "compressed hello, compressed hello, compressed hello"
  const unsigned char gz[] = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x4b, 0xce, 0xcf, 0x2d,
                              0x28, 0x4a, 0x2d, 0x2e, 0x4e, 0x4d, 0x51, 0xc8, 0x48, 0xcd, 0xc9, 0xc9, 0xd7, 0x51,
                              0x48, 0x26, 0x28, 0x02, 0x00, 0x3b, 0x2b, 0xb5, 0x6a, 0x34, 0x00, 0x00, 0x00};
  // The length is passed explicitly because the data contains zero bytes.
  const std::string valid(reinterpret_cast<const char*>(gz), sizeof gz);
  struct Case {
    std::string path;
    std::string wire;
    HttpResult result;
    std::string text;
  };
  // The second body claims to be gzip but is plain text. The client must report that as a decoding
  // error and not hand over the raw bytes.
  const std::vector<Case> cases = {
      {"/gz", valid, HttpResult::Success, "compressed hello, compressed hello, compressed hello"},
      {"/not-gz", "plainly not gzip", HttpResult::DataProcessingError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    mServer.Route("GET", c.path, HttpTestResponse{200, {{"Content-Encoding", "gzip"}}, c.wire});
    auto r = Get(c.path);
    EXPECT_EQ(r->result(), c.result) << r->errorDetail();
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(r->text(), c.text);
    } else {
      EXPECT_EQ(r->error(), "Failed to decode the response");
    }
    // The client has to announce gzip by itself, as the test sets no such header. The last entry
    // in the list is the request just made.
    EXPECT_THAT(mServer.Requests().back().Header("Accept-Encoding").value_or(""), ::testing::HasSubstr("gzip"));
  }
}

// --- Several at once, threads ---------------------------------------------------------------------

TEST_F(HttpClientTest, RequestsRunConcurrently) {
  constexpr int kCount = 6;
  mServer.Route(
      "GET", "/slow-echo", [](const HttpTestRequest& r) { return Text(200, r.query); }, 1s);
  std::vector<std::shared_ptr<HttpRequest>> requests;
  std::vector<int> order;
  for (int i = 0; i < kCount; ++i) {
    auto request = HttpRequest::Create(HttpMethod::Get, mServer.Url("/slow-echo?" + std::to_string(i)));
    // The index is captured by value, as the loop variable has changed by the time the callback
    // runs.
    request->SetCompletionCallback([&order, i](HttpRequest&) { order.push_back(i); });
    requests.push_back(request);
    mClient.Send(request);
  }
  // A request counts as active as soon as Send returns, before the first Poll.
  EXPECT_EQ(mClient.ActiveCount(), static_cast<std::size_t>(kCount));
  // All of them reach the server while the first is still being held back.
  ASSERT_TRUE(PollUntil(mClient, [&] { return mServer.RequestCount() == kCount; }));
  // Holds because the server keeps each answer back for a second of real time. If the client sent
  // them one after another, the first would have to be done before the last arrived.
  for (const auto& request : requests) EXPECT_FALSE(request->isDone());

  ASSERT_TRUE(PollUntil(mClient, [&] { return mClient.ActiveCount() == 0; }));
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(requests[i]->result(), HttpResult::Success);
    EXPECT_EQ(requests[i]->text(), std::to_string(i));
  }
  // Only the number of callbacks is checked, since the order of completion isn't fixed. The peak
  // below confirms from the server's side that all six overlapped.
  EXPECT_EQ(order.size(), static_cast<std::size_t>(kCount));
  EXPECT_EQ(mServer.PeakConcurrency(), static_cast<std::size_t>(kCount));
}

TEST(HttpClientThreadTest, CallbackRunsInsidePollOnThePollingThread) {
  HttpTestServer server;
  server.Route("GET", "/ping", Text(200, "true"));
  std::thread::id callbackThread;
  std::thread::id pollingThread;
  bool insidePoll = false;
  bool calledInsidePoll = false;
  int calls = 0;

  // The client is created, used and destroyed on the worker thread, so a callback arriving on the
  // test's main thread or on one of the client's own would be noticed.
  std::thread worker([&] {
    pollingThread = std::this_thread::get_id();
    HttpClient client;
    auto request = HttpRequest::Create(HttpMethod::Get, server.Url("/ping"));
    request->SetCompletionCallback([&](HttpRequest&) {
      ++calls;
      callbackThread = std::this_thread::get_id();
      // The flag is true only while Poll is on the stack, so copying it here records whether the
      // callback was called from within.
      calledInsidePoll = insidePoll;
    });
    client.Send(request);
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!request->isDone() && std::chrono::steady_clock::now() < until) {
      insidePoll = true;
      client.Poll();
      insidePoll = false;
      std::this_thread::sleep_for(1ms);
    }
  });
  // Joining comes before the checks because the variables are plain, not atomic; the join makes
  // the worker's writes visible to this thread.
  worker.join();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, pollingThread);
  EXPECT_TRUE(calledInsidePoll);
}

TEST(HttpClientDefaultTest, DefaultClientIsPolledByPollDefault) {
  HttpTestServer server;
  server.Route("GET", "/ping", Text(200, "true\n"));
  // Two calls must give the same object, as PollDefault could otherwise be polling a different
  // client than the one that got the request.
  EXPECT_EQ(&HttpClient::Default(), &HttpClient::Default());
  auto request = HttpRequest::Create(HttpMethod::Get, server.Url("/ping"));
  request->SetTimeout(30);
  HttpClient::Default().Send(request);
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (!request->isDone() && std::chrono::steady_clock::now() < until) {
    HttpClient::PollDefault();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(request->isDone());
  // The trailing line break is part of the body and must not be trimmed.
  EXPECT_EQ(request->text(), "true\n");
}

// --- Cookies -------------------------------------------------------------------------------------

TEST_F(HttpClientTest, CookiesAreKeptPerClientUntilCleared) {
  mServer.Route("GET", "/login", HttpTestResponse{200, {{"Set-Cookie", "session=abc; Path=/"}}, ""});
  mServer.Route("GET", "/echo-cookie",
                [](const HttpTestRequest& r) { return Text(200, r.Header("Cookie").value_or("(none)")); });

  Get("/login");
  // The client sends the cookie back by itself, without its attributes: the path is kept for
  // matching and isn't sent.
  EXPECT_EQ(Get("/echo-cookie")->text(), "session=abc");

  // A second client in the same process, asking the same server, must not see the first one's
  // cookies.
  HttpClient other(HttpClientOptions{mClock});
  auto fromOther = HttpRequest::Create(HttpMethod::Get, mServer.Url("/echo-cookie"));
  other.Send(fromOther);
  ASSERT_TRUE(PollUntilDone(other, fromOther));
  EXPECT_EQ(fromOther->text(), "(none)");

  mClient.ClearCookies();
  EXPECT_EQ(Get("/echo-cookie")->text(), "(none)");
}

// --- TLS -----------------------------------------------------------------------------------------

TEST(HttpClientTlsTest, CertificateAndHostNameAreVerified) {
  // The first option turns TLS on, and the server's Url then gives https addresses.
  HttpTestServer server(HttpTestServer::Options{true});
  server.Route("GET", "/secure", Text(200, "secret"));
  const std::string port = std::to_string(server.Port());
  struct Case {
    std::string name;
    bool trustServer;
    std::string url;
    HttpResult result;
  };
  // The last case reaches the same server with a trusted certificate but under a name the
  // certificate wasn't issued for, which shows that trust in the issuer alone isn't enough.
  const std::vector<Case> cases = {
      {"trusted certificate for the address", true, server.Url("/secure"), HttpResult::Success},
      {"certificate not trusted", false, server.Url("/secure"), HttpResult::ConnectionError},
      {"trusted certificate, other host name", true, "https://localhost:" + port + "/secure",
       HttpResult::ConnectionError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpClientOptions options;
    // Left unset in the untrusted case, so the client has no reason to accept the server's
    // certificate.
    if (c.trustServer) options.caFile = server.CaFile();
    HttpClient client(options);
    auto request = HttpRequest::Create(HttpMethod::Get, c.url);
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, request));
    EXPECT_EQ(request->result(), c.result) << request->errorDetail();
    if (c.result == HttpResult::Success) {
      EXPECT_EQ(request->text(), "secret");
    } else {
      EXPECT_EQ(request->error(), "Unable to complete SSL connection") << request->errorDetail();
      // The handshake fails before a request is sent, so nothing of the answer may show up.
      EXPECT_TRUE(request->data().empty());
    }
  }
}

TEST(HttpClientTlsTest, HttpsNeverRedirectsToPlainHttp) {
  HttpTestServer secure(HttpTestServer::Options{true});
  HttpTestServer plain;
  plain.Route("GET", "/landing", Text(200, "in the clear"));
  secure.Route("GET", "/landing", Text(200, "still secure"));
  secure.Redirect("/to-plain", plain.Url("/landing"));
  secure.Redirect("/to-secure", secure.Url("/landing"));
  // This one first goes to another https address and only then to http, so the rule must hold at
  // every hop and not just for the first redirect.
  secure.Redirect("/via-secure", secure.Url("/to-plain"));
  struct Case {
    const char* path;
    HttpResult result;
    const char* text;
  };
  // The case that stays on https shows that redirects as such still work; the refusal depends on
  // the change of scheme.
  const std::vector<Case> cases = {
      {"/to-plain", HttpResult::ConnectionError, ""},
      {"/via-secure", HttpResult::ConnectionError, ""},
      {"/to-secure", HttpResult::Success, "still secure"},
  };
  HttpClientOptions options;
  options.caFile = secure.CaFile();
  HttpClient client(options);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto request = HttpRequest::Create(HttpMethod::Get, secure.Url(c.path));
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, request));
    EXPECT_EQ(request->result(), c.result) << request->errorDetail();
    EXPECT_EQ(request->text(), c.text);
    if (c.result != HttpResult::Success) {
      EXPECT_EQ(request->error(), "Redirect from https to http refused");
    }
  }
  // The refusal must come before the plain server is contacted, not after its answer has arrived.
  EXPECT_EQ(plain.RequestCount(), 0u);
}

TEST(HttpClientTlsTest, OnlyForwardSecretAeadSuitesAreAgreedUnderTls12) {
  struct Case {
    const char* suites;
    // The key type has to fit the suite: an ECDSA suite can't be used with an RSA key or the other
    // way round, and a mismatch would fail the handshake for the wrong reason.
    bool rsaKey;
    HttpResult result;
  };
  // The refused suites lack an ephemeral key exchange, authenticated encryption, or both. The
  // accepted ones combine ECDHE with GCM or ChaCha20-Poly1305, for either key type.
  const std::vector<Case> cases = {
      {"AES128-GCM-SHA256", true, HttpResult::ConnectionError},       // static RSA key exchange
      {"AES256-SHA", true, HttpResult::ConnectionError},              // static RSA, CBC with SHA-1
      {"ECDHE-RSA-AES128-SHA", true, HttpResult::ConnectionError},    // CBC with SHA-1
      {"ECDHE-ECDSA-AES256-SHA", false, HttpResult::ConnectionError}, // CBC with SHA-1
      {"ECDHE-ECDSA-AES128-GCM-SHA256", false, HttpResult::Success},
      {"ECDHE-RSA-AES256-GCM-SHA384", true, HttpResult::Success},
      {"ECDHE-ECDSA-CHACHA20-POLY1305", false, HttpResult::Success},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suites);
    // Suites and key are set when the server is built, so each case needs a server of its own, and
    // with it the matching CA file.
    HttpTestServer server(HttpTestServer::Options{true, c.suites, c.rsaKey});
    server.Route("GET", "/secure", Text(200, "secret"));
    HttpClientOptions options;
    options.caFile = server.CaFile();
    HttpClient client(options);
    auto request = HttpRequest::Create(HttpMethod::Get, server.Url("/secure"));
    client.Send(request);
    ASSERT_TRUE(PollUntilDone(client, request));
    EXPECT_EQ(request->result(), c.result) << request->errorDetail();
    // Zero requests in the refused cases shows that the connection failed during the handshake,
    // before any HTTP data reached the server.
    EXPECT_EQ(server.RequestCount(), c.result == HttpResult::Success ? 1u : 0u);
  }
}

}  // namespace
