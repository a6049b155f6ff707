// Memory of a large chunked answer (no length header): the most heap held at once from sending the
// request until the caller has read the body as text, for an answer just under the client's cap,
// beside the cap itself. The counters are in MB; `peak/cap` is the figure to watch (goal: near 1,
// the cap and the small buffer it replaced; 1.5 means the body grew by doubling to the end, 2 or
// more that it was copied again). `resident/cap` is the same for the memory the system made
// resident (the room reserved but never written costs none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/asio.hpp>
#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "AllocationCounter.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

constexpr std::size_t kMB = 1024 * 1024;
constexpr std::size_t kCap = 64 * kMB;

// A figure of /proc/self/status ("VmRSS", "VmHWM") in bytes; 0 when unreadable.
int64_t StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(key + ":")) return std::stoll(line.substr(key.size() + 1)) * 1024;
  return 0;
}

// Starts the resident high-water mark again from what is resident now.
void ResetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Answers each connection with `bytes` of body in 64 KB chunks, then closes it.
class ChunkedServer {
public:
  explicit ChunkedServer(std::size_t bytes)
      : mBytes(bytes), mAcceptor(mIo, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    mThread = std::thread([this] { Serve(); });
  }
  ~ChunkedServer() {
    mStop = true;
    boost::system::error_code ec;
    tcp::socket poke(mIo);
    poke.connect(mAcceptor.local_endpoint(), ec);
    mThread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(mAcceptor.local_endpoint().port()) + "/big"; }

private:
  void Serve() {
    const std::string chunk(64 * 1024, 'b');
    char hex[16];
    while (!mStop) {
      tcp::socket socket(mIo);
      boost::system::error_code ec;
      mAcceptor.accept(socket, ec);
      if (ec || mStop) return;
      asio::streambuf request;
      asio::read_until(socket, request, "\r\n\r\n", ec);
      if (ec) continue;
      asio::write(socket, asio::buffer(std::string_view("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n")), ec);
      for (std::size_t sent = 0; sent < mBytes && !ec;) {
        const std::size_t n = std::min(chunk.size(), mBytes - sent);
        const int len = std::snprintf(hex, sizeof hex, "%zx\r\n", n);
        asio::write(socket, asio::buffer(hex, static_cast<std::size_t>(len)), ec);
        asio::write(socket, asio::buffer(chunk.data(), n), ec);
        asio::write(socket, asio::buffer(std::string_view("\r\n")), ec);
        sent += n;
      }
      asio::write(socket, asio::buffer(std::string_view("0\r\n\r\n")), ec);
    }
  }

  std::size_t mBytes;
  std::atomic<bool> mStop{false};
  asio::io_context mIo;
  tcp::acceptor mAcceptor;
  std::thread mThread;
};

void BM_ChunkedAnswerNearTheCap(benchmark::State& state) {
  const std::size_t bytes = kCap - kMB;
  ChunkedServer server(bytes);
  engine::HttpClientOptions options{std::make_shared<engine::ManualClock>()};
  options.maxResponseBytes = kCap;
  engine::HttpClient client(options);
  int64_t peak = 0;
  int64_t residentPeak = 0;
  for (auto _ : state) {
    benchsupport::ResetHeapPeak();
    ResetResidentPeak();
    const int64_t before = benchsupport::HeapBytesInUse();
    const int64_t residentBefore = StatusBytes("VmRSS");
    auto request = engine::HttpRequest::Create(engine::HttpMethod::Get, server.Url());
    client.Send(request);
    while (!request->isDone()) {
      client.Poll();
      std::this_thread::yield();
    }
    // The caller's reading of the body, as the web layers do.
    const auto text = request->text();
    if (text.size() != bytes) state.SkipWithError("the answer was not read whole");
    benchmark::DoNotOptimize(text.data());
    peak = std::max(peak, benchsupport::HeapPeakBytes() - before);
    residentPeak = std::max(residentPeak, StatusBytes("VmHWM") - residentBefore);
  }
  state.counters["peak_MB"] = double(peak) / kMB;
  state.counters["cap_MB"] = double(kCap) / kMB;
  state.counters["peak/cap"] = double(peak) / double(kCap);
  state.counters["resident/cap"] = double(residentPeak) / double(kCap);
}
BENCHMARK(BM_ChunkedAnswerNearTheCap)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
