// The client's memory with tables open: the program's client in this process (shipped content, the
// host's messages on its input) joins tables on fake game servers on 127.0.0.1 over wss, each table
// receiving a turn message a frame.
//
//   BM_SixTables        resident size with one table open, then with six: what each table beyond the
//                       first adds (goal: at most 2 MB a table).
//   BM_CardViews        one table's 108 card views made from the shipped card template, with the card
//                       set-up the table does: the resident size they add, and what a view is made of.
//   BM_OpenCloseTable   a table opened and closed again, 1,000 times by default: the resident size
//                       after the first 20 rounds against that after the last (goal: flat within 5 %).
//
// Resident sizes are read from /proc/self/status after glibc has given its free pages back
// (malloc_trim), once a few frames have let the network and content threads settle. Beside them,
// where a table's memory goes: the heap in use, the scene objects (those of its card views apart:
// each table has two decks of card views) and the live components.
// The fake game servers run in this process too: their TLS sessions are part of the figures.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchEngine.h"
#include "app/Client.h"
#include "app/StdioHost.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/net/WebSocket.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiAnim.h"
#include "framework/ui/UiEngineComponents.h"
#include "framework/ui/UiToolkitContent.h"
#include "framework/ioc/BindingManager.h"
#include "game/cards/CmdLoadCards.h"
#include "game/cards/UiCard.h"
#include "game/session/SocketDataModel.h"
#include "support/FakeGameServer.h"
#include "support/FakePointsGame.h"
#include "support/TestCertificate.h"

namespace {

using PelorinGames::Networking::SocketDataModel;
using testsupport::FakeGameServer;
using testsupport::FakePointsGame;

constexpr int64_t kLocalPlayer = 42;
constexpr int64_t kFirstTable = 9400000000001;

// Resident size in MB, after glibc has returned what it can.
double ResidentMb() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Heap in use and what the scene holds.
struct Census {
  double heapMb = 0;
  size_t objects = 0, cardObjects = 0, components = 0;
};
Census Take(const engine::Engine& engine) {
  Census c;
  const struct mallinfo2 heap = mallinfo2();
  c.heapMb = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
  c.components = engine.LiveComponentCount();
  for (size_t r = 0; r < engine.RootCount(); ++r) {
    const engine::GameObject* root = engine.GetRoot(r);
    // (object, whether it lies in a card view)
    std::vector<std::pair<const engine::GameObject*, bool>> open{{root, false}};
    while (!open.empty()) {
      const auto [o, inCard] = open.back();
      open.pop_back();
      const bool card = inCard || o->GetComponent<PelorinGames::Rummy::UiCard>() != nullptr;
      ++c.objects;
      if (card) ++c.cardObjects;
      for (size_t i = 0; i < o->ChildCount(); ++i) open.emplace_back(o->GetChild(i), card);
    }
  }
  return c;
}

// Messages for the host go nowhere; the one that says the client is ready is noted.
class SilentTransport final : public engine::HostTransport {
public:
  void OnMessage(const std::string& json) override {
    if (json.find("\"type\":\"UnityReady\"") != std::string::npos) ready = true;
  }
  void OnSceneLoaded(const std::string&, int, bool, bool) override {}
  std::atomic<bool> ready{false};
};

// A wss game server of its own for each table.
struct TableServer {
  explicit TableServer(const testsupport::TestCertificateAuthority& ca)
      : server(testsupport::WebSocketTestServer::Options{.tls = true, .certificate = ca.Issue("IP:127.0.0.1")}) {}
  FakeGameServer server;
  FakePointsGame game;
  size_t connection = 0;
  bool joined = false;  // turn messages go only to a table that has joined
};

struct Tables {
  testsupport::TestCertificateAuthority ca;
  benchsupport::BenchEngine bench{"rummy-bench-table-memory", RUMMY_CONTENT_DIR};
  int hostPipe[2] = {-1, -1};
  std::unique_ptr<app::HostLineReader> input;
  std::unique_ptr<app::Client> client;
  std::vector<std::unique_ptr<TableServer>> servers;

  bool Start() {
    engine::WebSocketSettings settings;
    settings.caFile = ca.CaFile();
    engine::WebSocket::Configure(settings);
    if (pipe(hostPipe) != 0) return false;
    input = std::make_unique<app::HostLineReader>(hostPipe[0]);
    auto transport = std::make_shared<SilentTransport>();
    client = std::make_unique<app::Client>(bench.config, transport, *input);
    if (!Frames(0, [&] { return transport->ready.load(); })) return false;
    Host("Init", R"({\"playerId\":42,\"userName\":\"Asha\",\"isMultiTableEnabled\":true,\"maxTableLimit\":6})");
    return Frames(30, [] { return true; });
  }
  ~Tables() {
    client.reset();
    if (hostPipe[1] >= 0) close(hostPipe[1]);  // the reader's thread sees the end of its input
    input.reset();
    engine::WebSocket::Configure({});
  }

  void Host(const std::string& type, const std::string& escapedData) {
    const std::string line =
        "HostMessageManager\tonMessage\t{\"type\":\"" + type + "\",\"data\":\"" + escapedData + "\"}\n";
    if (write(hostPipe[1], line.data(), line.size()) != ssize_t(line.size())) std::perror("host pipe");
  }

  SocketDataModel* Sockets() const {
    const auto* manager = VantrelGames::IOC::BindingManager::Instance();
    const auto* bindings = manager ? manager->_Bindings() : nullptr;
    if (bindings == nullptr) return nullptr;
    const auto it = bindings->find(typeid(SocketDataModel));
    return it == bindings->end() ? nullptr : std::static_pointer_cast<SocketDataModel>(it->second).get();
  }
  bool LoggedIn(int64_t table) const {
    SocketDataModel* sockets = Sockets();
    const auto* session = sockets ? sockets->_socketValue.Find(table) : nullptr;
    return session && session->_isLoggedIn;
  }
  // Quit: its connection's object is gone (the session itself goes when the host next opens a table).
  bool Closed(int64_t table) const {
    SocketDataModel* sockets = Sockets();
    const auto* session = sockets ? sockets->_socketValue.Find(table) : nullptr;
    return sockets && (!session || session->_isTableRemoved || !session->_socketInstance);
  }

  // One frame, each open table's server sending it a turn message first.
  void Frame() {
    for (const auto& s : servers)
      if (s->joined) s->server.Send(s->connection, {s->game.LocalTurn()});
    engine::ContentLoader::WaitIdle();
    client->Engine().Step(1.0 / 30);
  }
  // At least `count` frames, and then more until `done` holds (a minute of real time at most).
  template <class Pred>
  bool Frames(int count, Pred done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (int i = 0; (i < count || !done()) && std::chrono::steady_clock::now() < until; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }

  // Opens a table on a server of its own and waits until it has joined.
  bool Open(int64_t table) {
    auto s = std::make_unique<TableServer>(ca);
    s->game.tableId = table;
    s->game.localId = kLocalPlayer;
    s->game.Install(s->server);
    const std::string address = s->server.Url().substr(6);  // host:port/table after "wss://"
    Host("GameStart", R"({\"tableInstanceId\":)" + std::to_string(table) +
                          R"(,\"tableConfigId\":7,\"serverURL\":\"wss://\",\"gameIP\":\")" + address +
                          R"(\",\"numPlayers\":6,\"gameVariant\":0,\"isCashGame\":false,\"isTournament\":false})");
    TableServer& server = *s;
    servers.push_back(std::move(s));
    server.joined = Frames(0, [&] { return LoggedIn(table); });
    return server.joined;
  }
  // Quits every open table and waits until their sessions are gone.
  bool CloseAll(const std::vector<int64_t>& tables) {
    Host("QuitTable", "{}");
    const bool closed = Frames(0, [&] {
      for (int64_t t : tables)
        if (!Closed(t)) return false;
      return true;
    });
    servers.clear();
    return closed;
  }
};

double gOneTableMb = 0, gSixTablesMb = 0, gRoundsBaseMb = 0, gRoundsLastMb = 0;
Census gOneTable, gSixTables;
int64_t gRounds = 0;

void BM_SixTables(benchmark::State& state) {
  for (auto _ : state) {
    Tables t;
    if (!t.Start() || !t.Open(kFirstTable) || !t.Frames(90, [] { return true; })) {
      state.SkipWithError("the first table did not open");
      return;
    }
    gOneTableMb = ResidentMb();
    gOneTable = Take(t.client->Engine());
    for (int64_t i = 1; i < 6; ++i)
      if (!t.Open(kFirstTable + i)) {
        state.SkipWithError("a table did not open");
        return;
      }
    t.Frames(90, [] { return true; });
    gSixTablesMb = ResidentMb();
    gSixTables = Take(t.client->Engine());
  }
  state.counters["one_MB"] = gOneTableMb;
  state.counters["six_MB"] = gSixTablesMb;
  state.counters["per_table_MB"] = (gSixTablesMb - gOneTableMb) / 5;
}
BENCHMARK(BM_SixTables)->Iterations(1)->Unit(benchmark::kMillisecond);

// Resident size a table's card views hold: cards as the table makes them (without faces: the atlas's
// sprites are shared by every table).
struct CardViews {
  double bytesPerCard = 0, heapBytesPerCard = 0;
  size_t objects = 0, components = 0;
};
CardViews gCardViews;

void BM_CardViews(benchmark::State& state) {
  using PelorinGames::Rummy::CardSequence;
  using PelorinGames::Rummy::CardShape;
  using PelorinGames::Rummy::CmdLoadCards;
  constexpr int kCards = 5 * 108;  // five tables' worth, for a steadier figure
  for (auto _ : state) {
    benchsupport::BenchEngine b("rummy-bench-card-views");
    engine::Engine& engine = b.Start();
    VantrelGames::RegisterEngineUiComponents();
    VantrelGames::RegisterUiToolkitContent();
    PelorinGames::Rummy::RegisterCardComponents();
    std::ifstream in(RUMMY_CARD_TEMPLATE);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto shape = engine::Template::Parse("PfCard", text.str(), error);
    if (!shape) {
      state.SkipWithError("the card template did not read");
      return;
    }
    engine::GameObject* root = engine::GameObject::Create("CardsRoot");
    engine.Step(1.0 / 30);
    const Census before = Take(engine);
    const double residentBefore = ResidentMb();
    const double heapBefore = Take(engine).heapMb;
    for (int i = 0; i < kCards; ++i) {
      engine::GameObject* node = shape->Instantiate(root);
      auto* card = node->GetComponent<PelorinGames::Rummy::UiCard>();
      node->SetActive(false);
      card->Init(CardShape::Hearts, CardSequence(i % 13), nullptr);
      card->SetCardId(CmdLoadCards::GetCardId(CardShape::Hearts, CardSequence(i % 13), i / 54 % 2));
      card->SetState(PelorinGames::Rummy::CardState::CloseDeck);
      card->SetData();
      card->LeaveOutHiddenMarks(shape);
    }
    engine.Step(1.0 / 30);
    const Census after = Take(engine);
    gCardViews.bytesPerCard = (ResidentMb() - residentBefore) * 1024 * 1024 / kCards;
    gCardViews.heapBytesPerCard = (after.heapMb - heapBefore) * 1024 * 1024 / kCards;
    gCardViews.objects = (after.objects - before.objects) / kCards;
    gCardViews.components = (after.components - before.components) / kCards;
  }
  state.counters["bytes_per_card"] = gCardViews.bytesPerCard;
  state.counters["heap_bytes_per_card"] = gCardViews.heapBytesPerCard;
}
BENCHMARK(BM_CardViews)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenCloseTable(benchmark::State& state) {
  for (auto _ : state) {
    Tables t;
    if (!t.Start()) {
      state.SkipWithError("the client did not start");
      return;
    }
    constexpr int64_t kWarmUp = 20;
    for (int64_t round = 0; round < state.range(0); ++round) {
      const int64_t table = kFirstTable + round;
      if (!t.Open(table) || !t.Frames(3, [] { return true; }) || !t.CloseAll({table})) {
        state.SkipWithError("a table did not open or close");
        return;
      }
      t.Frames(3, [] { return true; });
      if (round + 1 == kWarmUp) gRoundsBaseMb = ResidentMb();
      gRounds = round + 1;
    }
    gRoundsLastMb = ResidentMb();
  }
  state.counters["base_MB"] = gRoundsBaseMb;
  state.counters["last_MB"] = gRoundsLastMb;
}
BENCHMARK(BM_OpenCloseTable)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%-58s %10s  %s\n", "memory", "figure", "goal");
  if (gSixTablesMb > 0)
    std::printf("%-58s %7.2f MB  at most 2 MB (one table %.1f MB, six %.1f MB)\n",
                "resident growth per table, six tables over one", (gSixTablesMb - gOneTableMb) / 5, gOneTableMb,
                gSixTablesMb);
  if (gSixTablesMb > 0) {
    const auto per = [](size_t six, size_t one) { return double(six - one) / 5; };
    std::printf("%-58s %7.2f MB\n", "  of it heap in use", (gSixTables.heapMb - gOneTable.heapMb) / 5);
    std::printf("%-58s %10.0f  (%.0f of them in its card views)\n", "  scene objects a table adds",
                per(gSixTables.objects, gOneTable.objects), per(gSixTables.cardObjects, gOneTable.cardObjects));
    std::printf("%-58s %10.0f\n", "  live components a table adds", per(gSixTables.components, gOneTable.components));
  }
  if (gCardViews.bytesPerCard > 0) {
    std::printf("%-58s %7.2f MB  (heap %.0f B a card, resident %.0f B: %zu scene objects, %zu components)\n",
                "  a table's 108 card views (made alone), heap", gCardViews.heapBytesPerCard * 108 / (1024.0 * 1024.0),
                gCardViews.heapBytesPerCard, gCardViews.bytesPerCard, gCardViews.objects, gCardViews.components);
    std::printf("%-58s %zu / %zu / %zu / %zu / %zu / %zu / %zu B\n",
                "  sizes: object, component, scene object, rect, image, item, card", sizeof(engine::Object),
                sizeof(engine::Component), sizeof(engine::GameObject), sizeof(engine::RectTransform),
                sizeof(engine::Image), sizeof(VantrelGames::UiItem), sizeof(PelorinGames::Rummy::UiCard));
  }
  if (gRoundsBaseMb > 0)
    std::printf("%-58s %8.2f %%  within 5 %% (after 20 rounds %.1f MB, after %lld %.1f MB)\n",
                "resident change over open/close rounds", 100.0 * (gRoundsLastMb - gRoundsBaseMb) / gRoundsBaseMb,
                gRoundsBaseMb, static_cast<long long>(gRounds), gRoundsLastMb);
  return 0;
}
