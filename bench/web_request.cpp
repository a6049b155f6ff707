// One signed request and its reply through the web-request layer (envelope, metadata, digest,
// headers, the HTTP client polled by frames, reply parsing and the COMPLETE event) against a server
// on 127.0.0.1, beside a bare libcurl easy request that posts the same body to the same server: the
// difference is the layer's own cost.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/time/ServerTime.h"
#include "framework/web/WebRequestV2.h"
#include "BenchEngine.h"

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

constexpr const char* kReply = R"({"meta":{"ts":1700000000},"data":{"versions":[1,2,3],"hash":"abc"}})";

// Keep-alive HTTP/1.1 on 127.0.0.1 answering every request with kReply; remembers the last body.
class LoopbackServer {
public:
  // Port 0 lets the system pick a free port, which is then read back for Url. The acceptor already
  // listens when its constructor returns, so a client may connect before Serve reaches its first
  // accept. The thread starts in the body because Serve uses members declared after mThread, which
  // must exist by then.
  LoopbackServer() : mAcceptor(mIo, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    mPort = mAcceptor.local_endpoint().port();
    mThread = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // Set before the connection below is made, so that Serve, woken by it, finds the flag and
    // returns instead of starting a session.
    mStop = true;
    boost::system::error_code ec;
    // Wake the accept and read calls with a connection of our own, then close everything.
    tcp::socket poke(mIo);
    poke.connect(mAcceptor.local_endpoint(), ec);
    mAcceptor.close(ec);
    mThread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/api"; }
  std::string LastBody() {
    std::lock_guard lock(mMutex);
    return mLastBody;
  }

private:
  void Serve() {
    while (!mStop) {
      tcp::socket socket(mIo);
      boost::system::error_code ec;
      mAcceptor.accept(socket, ec);
      if (ec || mStop) return;
      // A thread for each connection: a client that keeps its connection open would otherwise hold
      // up the accept of the next one.
      std::thread([this, s = std::move(socket)]() mutable { Session(std::move(s)); }).detach();
    }
  }
  void Session(tcp::socket socket) {
    // Lives as long as the connection, because a read may take in bytes beyond the current
    // request; they stay here for the next.
    boost::beast::flat_buffer buffer;
    boost::system::error_code ec;
    while (!mStop) {
      http::request<http::string_body> req;
      http::read(socket, buffer, req, ec);
      // Also the normal end of a session: a client closing its connection is reported as an error.
      if (ec) return;
      {
        std::lock_guard lock(mMutex);
        mLastBody = req.body();
      }
      http::response<http::string_body> res(http::status::ok, req.version());
      res.set(http::field::content_type, "application/json");
      res.body() = kReply;
      res.keep_alive(true);
      // Sets Content-Length from the body, so it must follow the line that fills it. On a
      // connection that stays open, the length tells the client where the reply ends.
      res.prepare_payload();
      http::write(socket, res, ec);
      if (ec) return;
    }
  }

  asio::io_context mIo;
  tcp::acceptor mAcceptor;
  std::uint16_t mPort = 0;
  std::thread mThread;
  std::atomic<bool> mStop{false};
  std::mutex mMutex;
  std::string mLastBody;
};

// Made on the first call and shared by both benchmarks, which lets the bare request read the body
// that the layer sent. Both call it before their timed loops, so its start is not measured.
LoopbackServer& Server() {
  static LoopbackServer server;
  return server;
}

struct Params : VantrelGames::WebServices::WSParams {
  std::string platformType = "Android";
  std::string appType = "rummy";
  std::string buildNumber = "b-17";
  static constexpr auto Fields() {
    using S = Params;
    namespace J = VantrelGames::Json;
    return J::Extend<VantrelGames::WebServices::WSParams>(J::Field("platformType", "platformType", &S::platformType),
                                                          J::Field("appType", "appType", &S::appType),
                                                          J::Field("buildNumber", "buildNumber", &S::buildNumber));
  }
};

void BM_LayerSignedRequest(benchmark::State& state) {
  using namespace VantrelGames::WebServices;
  engine::Log::SetConsoleOutput(false);
  const auto dir = benchsupport::ScratchFolder("rummy-bench-web");
  engine::EngineConfig config;
  config.persistentDataPath = dir;
  config.contentPath = RUMMY_CONTENT_DIR;
  auto eng = std::make_unique<engine::Engine>(config);
  // The same time as "ts" in kReply.
  VantrelGames::Timer::ServerTime::Init(1700000000.0);
  WebRequestV2::Init();
  const std::string url = Server().Url();
  bool done = false;
  VantrelGames::WebServiceEventHandler handler(
      [&](WebServiceEvent e, const std::optional<std::string>&, const std::any&) {
        // Progress is not an end. Any other event ends the wait, even a failure, so the loop below
        // cannot spin on after a failed request.
        if (e == WebServiceEvent::PROGRESS) return;
        if (e != WebServiceEvent::COMPLETE) state.SkipWithError("the request failed");
        done = true;
      });
  for (auto _ : state) {
    done = false;
    // The request moves on only as the engine is stepped. The steps are of zero length and follow
    // each other without a pause, so no frame interval is added to the measured time.
    WebRequestV2::Create(url, Params{}, handler)->Start(WebRequestType::POST);
    while (!done) eng->Step(0.0);
  }
  // Shut down while the engine still exists; the folder goes last, once the engine that was given
  // it is gone.
  WebRequestV2::DeInit();
  eng.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LayerSignedRequest)->Unit(benchmark::kMicrosecond);

// Keeps the length of the reply but not its bytes. It must return the full size, as libcurl treats
// any other number as a failed write and aborts the transfer.
size_t Discard(char*, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(size * count, ' ');
  return size * count;
}

void BM_BareCurlEasyRequest(benchmark::State& state) {
  // The layer's benchmark is registered first and so has normally run by now. If a filter left it
  // out, 700 bytes stand in, and body_bytes shows which case it was.
  std::string body = Server().LastBody();
  if (body.empty()) body = std::string(700, 'x');  // the layer's run did not happen first
  CURL* easy = curl_easy_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  std::string reply;
  curl_easy_setopt(easy, CURLOPT_URL, Server().Url().c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // libcurl keeps this pointer without copying the data, so `body` must stay unchanged until the
  // last request is done. The header list is likewise freed only after the loop.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(body.size()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &reply);
  for (auto _ : state) {
    reply.clear();
    // The same handle serves every iteration, so libcurl can reuse its open connection and the
    // loop does not pay for a new one each time.
    if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("curl failed");
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
  state.counters["body_bytes"] = double(body.size());
}
BENCHMARK(BM_BareCurlEasyRequest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
