// Start-up of the client from its shipped content up to the loaded "game" scene.
//
//   BM_ProcessStartToGameScene   rummy-client as the host runs it: wall time from starting the
//                                process to the host's "unity_load_scene_completed game" line, with a
//                                fresh data folder each time; "peak_rss_kb" is the largest resident
//                                size any started client reached.
//   BM_ProcessStartToUnityReady  the same, up to the host's "UnityReady" message, which follows the
//                                start-up bundle loads after the game scene (goal: at most 0.3 s).
//   BM_ClientStartToGameScene    the same chain in this process on a stepped clock (frames of 1/30 s,
//                                each after the content worker is idle): the work start-up does,
//                                without the time it spends waiting for the loading screen's frames;
//                                "heap_peak_kb" is the most heap held at once, "allocs" the allocations.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "app/Client.h"
#include "app/StdioHost.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/HostTransport.h"
#include "framework/content/ResourceManager.h"
#include "support/ChildProcess.h"

namespace {

using VantrelGames::AssetLoading::ResourceManager;

// Wall time from starting the client to `marker` on its output, with a fresh data folder each time.
void ProcessStartTo(benchmark::State& state, const char* marker) {
  const auto data = benchsupport::ScratchFolder("rummy-bench-startup");
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    const auto start = std::chrono::steady_clock::now();
    testsupport::ChildProcess client(RUMMY_CLIENT_PATH, {"--data", data.string()});
    if (!client.WaitForOutput(marker, 30.0)) {
      state.SkipWithError((std::string("no ") + marker).c_str());
      break;
    }
    const auto reached = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(reached - start).count());
    client.Finish();
  }
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_rss_kb"] = double(usage.ru_maxrss);
  std::filesystem::remove_all(data);
}

void BM_ProcessStartToGameScene(benchmark::State& state) { ProcessStartTo(state, "unity_load_scene_completed game"); }
BENCHMARK(BM_ProcessStartToGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ProcessStartToUnityReady(benchmark::State& state) { ProcessStartTo(state, "\"type\":\"UnityReady\""); }
BENCHMARK(BM_ProcessStartToUnityReady)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Messages for the host go nowhere.
class SilentTransport final : public engine::HostTransport {
public:
  void OnMessage(const std::string&) override {}
  void OnSceneLoaded(const std::string&, int, bool, bool) override {}
};

void BM_ClientStartToGameScene(benchmark::State& state) {
  int64_t heapPeak = 0;
  int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    int hostPipe[2];
    if (pipe(hostPipe) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    auto b = std::make_unique<benchsupport::BenchEngine>("rummy-bench-client-startup", RUMMY_SHIPPED_DIR);
    auto input = std::make_unique<app::HostLineReader>(hostPipe[0]);
    benchsupport::ResetHeapPeak();
    const int64_t heapBefore = benchsupport::HeapBytesInUse();
    const int64_t allocsBefore = benchsupport::AllocationCount();
    state.ResumeTiming();

    ResourceManager::ResetState();
    auto client = std::make_unique<app::Client>(b->config, std::make_shared<SilentTransport>(), *input);
    int frames = 0;
    while (!(ResourceManager::pCurrentScene() == "game" && !ResourceManager::pIsSceneLoading()) && frames < 600) {
      engine::ContentLoader::WaitIdle();
      client->Engine().Step(1.0 / 30);
      ++frames;
    }

    state.PauseTiming();
    if (frames >= 600) state.SkipWithError("the game scene did not load");
    heapPeak = std::max(heapPeak, benchsupport::HeapPeakBytes() - heapBefore);
    allocations = benchsupport::AllocationCount() - allocsBefore;
    close(hostPipe[1]);
    client.reset();
    input.reset();
    b.reset();
    state.ResumeTiming();
  }
  state.counters["heap_peak_kb"] = double(heapPeak) / 1024.0;
  state.counters["allocs"] = double(allocations);
}
BENCHMARK(BM_ClientStartToGameScene)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
