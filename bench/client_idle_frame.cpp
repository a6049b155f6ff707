// Heap allocations and time of one idle frame of the client as rummy-client runs it (first scene,
// host bridge, the host's frame hook), with no host input and nothing due. "allocs" is the number
// of heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "app/Client.h"
#include "app/StdioHost.h"

namespace {

// Messages for the host go nowhere: an idle frame sends none.
class SilentTransport final : public engine::HostTransport {
public:
  void OnMessage(const std::string&) override {}
  void OnSceneLoaded(const std::string&, int, bool, bool) override {}
};

void BM_ClientIdleFrame(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-idle", RUMMY_CONTENT_DIR);
  app::StdinReader input;
  app::Client client(b.config, std::make_shared<SilentTransport>(), input);
  for (int i = 0; i < 300; ++i) client.Engine().Step(1.0 / 30);  // start-up done, caches warm
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) client.Engine().Step(1.0 / 30);
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(benchsupport::AllocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClientIdleFrame);

}  // namespace

BENCHMARK_MAIN();
