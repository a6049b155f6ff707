// Heap allocations and time of one idle frame of the client as rummy-client runs it (started from the
// shipped content through to the game scene, host bridge, the host's frame hook), with no host input
// and nothing due. "allocs" is the number
// of heap allocations per frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "app/Client.h"
#include "app/StdioHost.h"
#include "engine/content/ContentLoader.h"

namespace {

// Messages for the host go nowhere: an idle frame sends none.
class SilentTransport final : public engine::HostTransport {
public:
  void OnMessage(const std::string&) override {}
  void OnSceneLoaded(const std::string&, int, bool, bool) override {}
};

void BM_ClientIdleFrame(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-idle", RUMMY_CONTENT_DIR);
  // A host that stays silent: the reader waits on an open pipe, as in the program between lines.
  int hostPipe[2];
  if (pipe(hostPipe) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  app::HostLineReader input(hostPipe[0]);
  app::Client client(b.config, std::make_shared<SilentTransport>(), input);
  for (int i = 0; i < 300; ++i) {  // start-up done, caches warm
    engine::ContentLoader::WaitIdle();
    client.Engine().Step(1.0 / 30);
  }
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) client.Engine().Step(1.0 / 30);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(benchsupport::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
  close(hostPipe[1]);  // the reader sees the input end and stops
}
BENCHMARK(BM_ClientIdleFrame);

}  // namespace

BENCHMARK_MAIN();
