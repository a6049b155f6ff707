// The WebSocket client's own cost beside a bare Beast client, against the same loopback server:
// the round trip of a 200-byte text, 10,000 received messages raised, and memory per open TLS
// connection (client and server sides together; the bare client's figure is the reference).
#include <malloc.h>
#include <openssl/ssl.h>

#include <benchmark/benchmark.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebSocket.h"
#include "support/TestCertificate.h"
#include "support/WebSocketTestServer.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using testsupport::WebSocketTestServer;
using testsupport::WsAction;

// The server script sends this many replies and both receive benchmarks wait for the same number,
// so the two sides must share the constant: a smaller reply count would leave the bare client
// blocked in its next read.
constexpr int kBurst = 10000;

// Echoes every text; "burst" is answered with kBurst short texts.
void Script(WebSocketTestServer& server) {
  server.OnText([](size_t, const std::string& text) {
    // The round-trip payload is 200 letters x, so it can't match the command word and comes back
    // as one message.
    if (text != "burst") return std::vector{WsAction::Send(text)};
    std::vector<WsAction> out;
    out.reserve(kBurst);
    for (int i = 0; i < kBurst; ++i) out.push_back(WsAction::Send("message " + std::to_string(i)));
    return out;
  });
}

// Counts what one engine connection raises.
struct Counter {
  int opened = 0;
  int messages = 0;
  bool ended = false;
  void Open(engine::WebSocket&) { ++opened; }
  void Message(engine::WebSocket&, const std::string&) { ++messages; }
  void Close(engine::WebSocket&, uint16_t, const std::string&) { ended = true; }
  // The delegates are bound to this object's address, so a Counter has to stay in place while its
  // socket can raise events. The benchmarks declare each Counter before its socket, which destroys
  // it after the socket handle.
  void Attach(engine::WebSocket& s) {
    s.onOpen.Add(engine::Delegate<void(engine::WebSocket&)>(this, &Counter::Open));
    s.onMessage.Add(engine::Delegate<void(engine::WebSocket&, const std::string&)>(this, &Counter::Message));
    s.onClose.Add(engine::Delegate<void(engine::WebSocket&, uint16_t, const std::string&)>(this, &Counter::Close));
  }
};

// Runs the engine's event queue on the calling thread until `done` holds, and returns false after
// about 30 seconds without it. The wait is given a 50 ms bound so that a silent connection still
// gets back to the deadline check. `done` is tested first, so a condition met by the last drain
// counts as success even if the deadline has just passed.
template <class Pred>
bool Pump(Pred done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    engine::WebSocket::WaitForEvents(std::chrono::milliseconds(50));
    engine::WebSocket::DrainEvents();
  }
  return true;
}

// Attaches the counter before connecting, so that the open event has a receiver. Pump also stops
// on a close, which keeps a refused connection from using up the whole timeout. The socket is
// returned in either case; `counter.opened` tells which happened.
std::shared_ptr<engine::WebSocket> OpenEngineSocket(const std::string& url, Counter& counter) {
  auto socket = engine::WebSocket::Create(url);
  counter.Attach(*socket);
  socket->ConnectAsync();
  Pump([&] { return counter.opened > 0 || counter.ended; });
  return socket;
}

// The bare client: a blocking Beast stream, opened for text messages.
void OpenBare(websocket::stream<tcp::socket>& ws, uint16_t port) {
  ws.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
  ws.handshake("127.0.0.1", "/");
  // The server's script answers text messages, so outgoing frames are marked as text.
  ws.text(true);
}

void BM_RoundTrip200_Client(benchmark::State& state) {
  WebSocketTestServer server;
  Script(server);
  Counter counter;
  auto socket = OpenEngineSocket(server.Url(), counter);
  const std::string text(200, 'x');
  for (auto _ : state) {
    // The counter runs on across iterations, so the echo is recognized by growth over this
    // snapshot, taken before the send.
    const int before = counter.messages;
    socket->SendAsync(text);
    if (!Pump([&] { return counter.messages > before; })) state.SkipWithError("no echo");
  }
}
// Wall time is what counts here: the thread spends much of a round trip blocked, which its CPU
// time would leave out.
BENCHMARK(BM_RoundTrip200_Client)->UseRealTime();

void BM_RoundTrip200_BareBeast(benchmark::State& state) {
  WebSocketTestServer server;
  Script(server);
  asio::io_context io;
  websocket::stream<tcp::socket> ws(io);
  OpenBare(ws, server.Port());
  const std::string text(200, 'x');
  beast::flat_buffer buffer;
  for (auto _ : state) {
    ws.write(asio::buffer(text));
    ws.read(buffer);
    // A Beast read appends to the buffer; without this the earlier echoes would pile up in it.
    buffer.consume(buffer.size());
  }
}
BENCHMARK(BM_RoundTrip200_BareBeast)->UseRealTime();

void BM_Receive10k_Client(benchmark::State& state) {
  WebSocketTestServer server;
  Script(server);
  Counter counter;
  auto socket = OpenEngineSocket(server.Url(), counter);
  for (auto _ : state) {
    // Targets are cumulative: the first iteration waits for 10,000 messages, the second for
    // 20,000.
    const int target = counter.messages + kBurst;
    socket->SendAsync("burst");
    if (!Pump([&] { return counter.messages >= target; })) state.SkipWithError("burst incomplete");
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_Receive10k_Client)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Receive10k_BareBeast(benchmark::State& state) {
  WebSocketTestServer server;
  Script(server);
  asio::io_context io;
  websocket::stream<tcp::socket> ws(io);
  OpenBare(ws, server.Port());
  beast::flat_buffer buffer;
  for (auto _ : state) {
    // The temporary string lives to the end of the statement, which is long enough because the
    // write blocks until it is done.
    ws.write(asio::buffer(std::string("burst")));
    for (int i = 0; i < kBurst; ++i) {
      ws.read(buffer);
      // Builds a string per message, as the engine's message callback receives one, and keeps the
      // optimizer from dropping that work.
      benchmark::DoNotOptimize(beast::buffers_to_string(buffer.data()));
      buffer.consume(buffer.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_Receive10k_BareBeast)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr int kConnections = 50;

// Bytes in malloc blocks currently in use in this process, which is why the server's side of each
// connection is counted too.
size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_MemoryPerTlsConnection_Client(benchmark::State& state) {
  testsupport::TestCertificateAuthority authority;
  engine::WebSocketSettings settings;
  settings.caFile = authority.CaFile();
  engine::WebSocket::Configure(settings);
  WebSocketTestServer server(WebSocketTestServer::Options{.tls = true, .certificate = authority.Issue("IP:127.0.0.1")});
  // A first connection builds the shared TLS context (with the system's authorities): not counted.
  Counter warmCounter;
  auto warm = OpenEngineSocket(server.Url(), warmCounter);
  double perConnection = 0;
  for (auto _ : state) {
    // Sized in full before the first reading: the counters stay out of the measured growth, and
    // their addresses never change under the delegates.
    std::vector<Counter> counters(kConnections);
    std::vector<std::shared_ptr<engine::WebSocket>> sockets;
    const size_t before = HeapInUse();
    for (auto& c : counters) sockets.push_back(OpenEngineSocket(server.Url(), c));
    // Read while all the sockets are still held. A growth of 5,000,000 bytes over 50 connections
    // gives 100,000 each.
    perConnection = double(HeapInUse() - before) / kConnections;
    sockets.clear();
    // Drained while the counters still exist, so an event delivered here for a dropped socket
    // finds its receiver.
    engine::WebSocket::DrainEvents();
  }
  state.counters["bytes_per_connection"] = perConnection;
}
// One pass is enough, since the result is a heap difference and a further pass would merely
// overwrite it.
BENCHMARK(BM_MemoryPerTlsConnection_Client)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_MemoryPerTlsConnection_BareBeast(benchmark::State& state) {
  testsupport::TestCertificateAuthority authority;
  WebSocketTestServer server(WebSocketTestServer::Options{.tls = true, .certificate = authority.Issue("IP:127.0.0.1")});
  double perConnection = 0;
  for (auto _ : state) {
    asio::io_context io;
    // The same authorities as the client's context, loaded before counting.
    asio::ssl::context ctx(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(ctx.native_handle(), TLS1_2_VERSION);
    ctx.set_default_verify_paths();
    ctx.load_verify_file(authority.CaFile());
    // With peer verification on, the handshake fails unless the server's certificate chains to an
    // authority loaded above.
    ctx.set_verify_mode(asio::ssl::verify_peer);
    using Stream = websocket::stream<beast::ssl_stream<tcp::socket>>;
    std::vector<std::unique_ptr<Stream>> streams;
    size_t before = 0;
    // Runs 51 times: connection 0 is the warm-up, the reading is taken at i == 1, and connections
    // 1 to 50 are measured.
    for (int i = 0; i <= kConnections; ++i) {
      if (i == 1) before = HeapInUse();  // the first connection warms the context: not counted
      auto ws = std::make_unique<Stream>(io, ctx);
      // The layers open from the bottom up: TCP, then TLS, then the WebSocket upgrade, each
      // needing the one below it.
      beast::get_lowest_layer(*ws).connect({asio::ip::make_address("127.0.0.1"), server.Port()});
      ws->next_layer().handshake(asio::ssl::stream_base::client);
      ws->handshake("127.0.0.1", "/");
      // Keeps the stream open until the final reading. The vector is declared after `io` and
      // `ctx`, so the streams are destroyed before both.
      streams.push_back(std::move(ws));
    }
    perConnection = double(HeapInUse() - before) / kConnections;
  }
  state.counters["bytes_per_connection"] = perConnection;
}
BENCHMARK(BM_MemoryPerTlsConnection_BareBeast)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
