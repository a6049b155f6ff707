// Six tables connected to the fake game server on 127.0.0.1, each with turn messages waiting: the
// cost of one frame in which every table hands on one message (the pump, the read of its id and
// record, the dispatch to a listener) and its heap allocations, beside nlohmann's bare parse of the
// same six texts. And the round trip of a request and its answer through a table's whole path
// (send path, server, socket component, dispatch) beside a bare client against the same server.
#include <benchmark/benchmark.h>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebSocket.h"
#include "framework/ioc/BindingManager.h"
#include "framework/startup/FrameworkBindings.h"
#include "game/protocol/records/ClientRequests.h"
#include "game/session/ConnectionCommands.h"
#include "game/session/MessageProcessor.h"
#include "game/session/SocketManager.h"
#include "game/session/TableLifecycleCommands.h"
#include "support/FakeGameServer.h"

namespace {

using namespace PelorinGames::Networking;
namespace R = PelorinGames::Rummy;
using testsupport::FakeGameServer;

constexpr int kTables = 6;
constexpr int kQueued = 400;  // turn messages waiting per table; refilled when they run low

// What a table's connection needs bound: the models, the dispatch's signals, the connection's
// commands.
class BenchBindings : public VantrelGames::IOC::BindingManager {
  void SetBindings() override {
    BindingManager::SetBindings();
    AddRoot();
    BindModel<SocketDataModel>();
    BindModel<R::GameDataModel>();
    BindModel<R::PlayerModel>();
    BindSignal<SigSocketCommunication>();
    BindSignal<SigOnRecievePong>();
    BindAll(MessageSignals{});
    BindAll(SignalList<SigReConnect, SigClientRequest, SigSocketConnection, SigSocketReady, SigSocketError,
                       SigSocketDisconnection, SigSocketCloseAbnormal, R::SigTableLoaded, R::SigRemoveUnusedKey,
                       R::SigOnGameQuit, R::SigLoadDialogBox, R::SigSendAnalyticsEvent>{});
  }
  // A request, the connection's events, the login and the table loading each start one command.
  // SigReConnect, SigSocketReady and SigSocketCloseAbnormal are bound as well but get no command
  // here, so raising them starts nothing from this flow.
  void SetFlow() override {
    On<SigClientRequest>().Do<CmdClientRequestToServer>();
    On<SigSocketConnection>().Do<CmdConnectionHandler>();
    On<SigSocketError>().Do<CmdErrorHandler>();
    On<SigSocketDisconnection>().Do<CmdDisconnectionHandler>();
    On<SigLoginSuccess>().Do<CmdLoginSuccess>();
    On<R::SigTableLoaded>().Do<CmdTableLoaded>();
    On<R::SigRemoveUnusedKey>().Do<CmdRemoveUnusedKey>();
  }
  // The argument is an empty tag whose only use is to let the compiler deduce S; the fold then
  // calls BindSignal once per listed type, in list order.
  template <class... S>
  void BindAll(SignalList<S...>) {
    (BindSignal<S>(), ...);
  }
};

// For table 3 the text begins {"_id":"p143","socketid":3,"userId":5012345. The frame benchmark and
// the bare parse both take their texts from here, so a change of fields alters both sides of the
// ratio alike.
std::string TurnText(int table) {
  return R"({"_id":"p143","socketid":)" + std::to_string(table) +
         R"(,"userId":5012345,"timeLeft":30000,"canDrawFromOpen":true})";
}

// Members are destroyed in reverse order, so the sockets pointer and the server go before the
// engine. The turn listener holds this object's address, so a Tables must stay where it was built.
struct Tables {
  benchsupport::BenchEngine bench{"bench_table_frames"};
  FakeGameServer server;
  std::shared_ptr<SocketDataModel> sockets;
  int64_t turns = 0;

  Tables() {
    bench.Start();
    engine::GameObject::Create("FrameworkBindings")->AddComponent<VantrelGames::IOC::FrameworkBindings>();
    engine::GameObject::Create("BenchBindings")->AddComponent<BenchBindings>();
    engine::GameObject::Create("Processor")->AddComponent<MessageProcessor>();
    // Models and signals are looked up by their type. The pointer casts are unchecked, so the type
    // in typeid and the type in the cast must be the same.
    auto& bindings = *VantrelGames::IOC::BindingManager::Instance()->_Bindings();
    sockets = std::static_pointer_cast<SocketDataModel>(bindings.at(typeid(SocketDataModel)));
    auto games = std::static_pointer_cast<R::GameDataModel>(bindings.at(typeid(R::GameDataModel)));
    std::static_pointer_cast<R::PlayerModel>(bindings.at(typeid(R::PlayerModel)))->initData = R::InitData{};
    // Each turn message that reaches a listener adds one, which later gives the messages per
    // frame.
    std::static_pointer_cast<SigPlayerTurnBegin>(bindings.at(typeid(SigPlayerTurnBegin)))
        ->AddListener(SigPlayerTurnBegin::Listener::Bind(this, [this](const R::SM_PLAYER_TURN_BEGIN&) { ++turns; }));
    for (int t = 1; t <= kTables; ++t) {
      R::GameStartData start;
      start.tableInstanceId = t;
      start.serverURL = "ws://";
      start.gameIP = server.Url().substr(5);
      games->gameStartData[t] = start;
      sockets->_socketValue.Set(t, SocketModelBase{});
      // The start data and the socket entry are stored before this dispatch, which starts the
      // table's connection flow; the login wait below also dereferences that entry.
      std::static_pointer_cast<R::SigTableLoaded>(bindings.at(typeid(R::SigTableLoaded)))->Dispatch(t);
    }
    // Frames run until all six tables are logged in, so connecting and logging in stay outside
    // every measured loop.
    Until([&] {
      for (int t = 1; t <= kTables; ++t)
        if (!sockets->_socketValue.Find(t)->_isLoggedIn) return false;
      return true;
    });
  }

  // Each pass runs one frame and then sleeps a real millisecond, which gives the server time to
  // answer. The wait ends after 30 seconds even if the condition still does not hold.
  template <class Pred>
  void Until(Pred done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      bench.engine->Step(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The entry is used without a check, so t must be one of the ids 1 to kTables set up by the
  // constructor.
  SocketManager* Socket(int t) { return sockets->_socketValue.Find(t)->_socketInstance.Get(); }

  // Every table gets kQueued turn messages waiting in its socket component.
  void Fill() {
    // Table ids start at 1 and the server's connection index at 0, so table 6 is flooded through
    // index 5.
    for (int t = 1; t <= kTables; ++t) server.Flood(static_cast<size_t>(t - 1), TurnText(t), kQueued);
    // Only the network's events are raised here (no frame runs), so the texts stay queued.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto full = [&] {
      for (int t = 1; t <= kTables; ++t)
        if (Socket(t)->QueuedEntries() < kQueued) return false;
      return true;
    };
    while (!full() && std::chrono::steady_clock::now() < giveUp) {
      engine::WebSocket::WaitForEvents(std::chrono::milliseconds(5));
      engine::WebSocket::DrainEvents();
    }
  }
};

void BM_SixTablesOneMessageEach_Frame(benchmark::State& state) {
  Tables tables;
  tables.Fill();
  int64_t allocations = 0;
  // Stops ten short of the queue: after 390 frames taking one message each, ten of 400 are left,
  // so no measured frame finds a table without a message.
  int framesLeft = kQueued - 10;
  for (auto _ : state) {
    if (framesLeft == 0) {
      state.PauseTiming();
      tables.Fill();
      framesLeft = kQueued - 10;
      state.ResumeTiming();
    }
    // Counted around the step alone, so the allocations of a refill are left out, as its time is
    // by the pause.
    const int64_t before = benchsupport::AllocationCount();
    tables.bench.engine->Step(1.0 / 30);
    allocations += benchsupport::AllocationCount() - before;
    --framesLeft;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  // Comes to 6 when every table hands on one message in each frame; a lower figure means some
  // frames did less work than the ratio assumes. Filling runs no frame and so adds no turns.
  state.counters["messages/frame"] = benchmark::Counter(static_cast<double>(tables.turns) / state.iterations());
}
BENCHMARK(BM_SixTablesOneMessageEach_Frame);

// One iteration parses all six texts and so stands for one frame, which makes its time and its
// allocs/frame comparable with the table benchmark's.
void BM_SixTexts_BareParse(benchmark::State& state) {
  std::vector<std::string> texts;
  for (int t = 1; t <= kTables; ++t) texts.push_back(TurnText(t));
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = benchsupport::AllocationCount();
    for (const std::string& text : texts) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    allocations += benchsupport::AllocationCount() - before;
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_SixTexts_BareParse);

// A draw request answered by the server, through the table's whole path; each frame waits a real
// millisecond at most for the network.
void BM_RoundTrip_Table(benchmark::State& state) {
  Tables tables;
  // The rule must be in place before the loop, which waits for the answer's signal and would not
  // end without it.
  tables.server.Answer("p021", {FakeGameServer::Frame("p112", R"("f1":5012345,"f2":17)")});
  int64_t answers = 0;
  auto& bindings = *VantrelGames::IOC::BindingManager::Instance()->_Bindings();
  auto drew = std::static_pointer_cast<SigDrewFromClosed>(bindings.at(typeid(SigDrewFromClosed)));
  drew->AddListener(SigDrewFromClosed::Listener::Bind(&tables, [&answers](const R::SM_DREW_FROM_CLOSED&) { ++answers; }));
  auto request = std::static_pointer_cast<SigClientRequest>(bindings.at(typeid(SigClientRequest)));
  for (auto _ : state) {
    const int64_t before = answers;
    request->Dispatch("p112", std::make_shared<R::CM_DRAW_FROM_CLOSED_DECK>(), 1);
    // Only one request is under way at a time, so an iteration is one full round trip. The wait
    // returns after 5 ms at the latest, and the step then lets the table handle what has arrived.
    while (answers == before) {
      engine::WebSocket::WaitForEvents(std::chrono::milliseconds(5));
      tables.bench.engine->Step(1.0 / 30);
    }
  }
}
// Most of a round trip is spent waiting for the network and the server, which this thread's CPU
// time would not show.
BENCHMARK(BM_RoundTrip_Table)->UseRealTime();

// The same server rule and answer as the table's round trip, but with blocking calls on one socket
// and no engine, signals or commands.
void BM_RoundTrip_BareClient(benchmark::State& state) {
  namespace asio = boost::asio;
  namespace websocket = boost::beast::websocket;
  FakeGameServer server;
  server.Answer("p021", {FakeGameServer::Frame("p112", R"("f1":5012345,"f2":17)")});
  asio::io_context io;
  websocket::stream<asio::ip::tcp::socket> ws(io);
  ws.next_layer().connect({asio::ip::make_address("127.0.0.1"), server.Raw().Port()});
  ws.handshake("127.0.0.1", "/table");
  ws.text(true);
  boost::beast::flat_buffer buffer;
  ws.read(buffer);  // the greeting
  // Reads append to the buffer, so the greeting has to be dropped or the first parse would see it
  // in front of the answer.
  buffer.consume(buffer.size());
  const std::string text = R"({"_id":"p021","socketid":1})";
  for (auto _ : state) {
    ws.write(asio::buffer(text));
    ws.read(buffer);
    // The answer is parsed here too, since the table's path also has to read its record.
    benchmark::DoNotOptimize(nlohmann::json::parse(boost::beast::buffers_to_string(buffer.data())));
    // Without this the next answer would be appended to this one, and two JSON texts in a row do
    // not parse as one.
    buffer.consume(buffer.size());
  }
}
BENCHMARK(BM_RoundTrip_BareClient)->UseRealTime();

}  // namespace

// Only the frame and the bare parse are paired as a ratio; the two round trips are left as
// separate results. The names must match the registered benchmarks.
int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"frame of six tables / bare parse of their six texts", "BM_SixTablesOneMessageEach_Frame", "BM_SixTexts_BareParse",
        "the runtime's own share; a few times the bare parse"}});
}
