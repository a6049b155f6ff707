// One warning line through remote logging (redaction, digest, queue) beside the redaction alone and
// beside the device log's cost for the same line; and the heap held after 100,000 and 1,000,000
// unique lines, which must stay flat once the queue and the digests are at their bounds. The back
// end here never finishes a post, so the queue fills to its cap as it would with a collector that
// does not answer; no frame waits on a post (posts are frame-stepped).
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/diagnostics/LogConsole.h"
#include "framework/diagnostics/RemoteLoggingBase.h"
#include "framework/web/WebLogRedaction.h"

namespace {

using VantrelGames::RemoteLogging::LogData;
using VantrelGames::RemoteLogging::RemoteLoggingBase;

// A collector that never answers: the head stays in flight.
class SilentCollector : public RemoteLoggingBase {
protected:
  void PostLog(const LogData&) override {}
};

const std::string kStack = "at Table.OnDiscard (Table.cs:120)\nat Dispatch (Signal.cs:44)\n";

std::string Line(int64_t i) { return "Warning: seat 3 timer expired for table 9000000000001, turn " + std::to_string(i); }

void BM_RedactionOnly(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(VantrelGames::WebServices::WebLogRedaction::Redact(Line(i++)));
    benchmark::DoNotOptimize(VantrelGames::WebServices::WebLogRedaction::Redact(kStack));
  }
}
BENCHMARK(BM_RedactionOnly);

void BM_RemoteLoggingLine(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-remote-logging");
  b.Start();
  auto* logger = engine::GameObject::Create("RemoteLogging")->AddComponent<SilentCollector>();
  int64_t i = 0;
  for (auto _ : state) engine::Log::Write(engine::LogKind::Warning, Line(i++), kStack);
  state.counters["queued"] = double(logger->QueueLength());
}
BENCHMARK(BM_RemoteLoggingLine);

void BM_DeviceLogLine(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-device-log");
  b.Start();
  engine::GameObject::Create("DeviceLog")->AddComponent<VantrelGames::LogConsole>();
  int64_t i = 0;
  for (auto _ : state) engine::Log::Write(engine::LogKind::Warning, Line(i++), kStack);
}
BENCHMARK(BM_DeviceLogLine);

// The heap held by the logger after `range(0)` unique lines.
void BM_HeapAfterUniqueLines(benchmark::State& state) {
  for (auto _ : state) {
    benchsupport::BenchEngine b("rummy-bench-remote-logging-heap");
    b.Start();
    auto* logger = engine::GameObject::Create("RemoteLogging")->AddComponent<SilentCollector>();
    const int64_t before = benchsupport::HeapBytesInUse();
    for (int64_t i = 0; i < state.range(0); ++i) logger->OnLogMessage(Line(i), kStack, engine::LogKind::Warning);
    state.counters["heap_kib"] = double(benchsupport::HeapBytesInUse() - before) / 1024.0;
    state.counters["queued"] = double(logger->QueueLength());
    state.counters["digests"] = double(logger->KeptDigests());
  }
}
BENCHMARK(BM_HeapAfterUniqueLines)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"remote logging line / redaction alone", "BM_RemoteLoggingLine", "BM_RedactionOnly",
        "the difference at most 2 us a line"},
       {"remote logging line / device log line", "BM_RemoteLoggingLine", "BM_DeviceLogLine", "shown for reference"}});
}
