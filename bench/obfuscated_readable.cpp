// The readable form of a long game-server text full of repeated ids, as the send and dispatch logs
// make it, beside a plain copy of the same text (the least any rewrite of it costs).
#include <benchmark/benchmark.h>

#include <string>

#include "game/protocol/NetworkCommands.h"
#include "game/protocol/ObfuscationModel.h"

using PelorinGames::Networking::NetworkCommands;
using PelorinGames::Networking::ObfuscationModel;

namespace {

// About `bytes` of one record whose values repeat ids, keys and tokens that are no ids.
std::string TextOfRepeatedIds(size_t bytes) {
  std::string text = R"({"_id":"p111","socketid":3,"f1":[)";
  while (text.size() < bytes) text += R"("p112","p143",p111,"f2","p9999",)";
  return text + R"("p240"],"f2":12})";
}

// Filled in place: a model is not copied.
void Fill(ObfuscationModel& model) {
  for (const auto& e : NetworkCommands::kAll) model.obfuscatedPair.emplace(e.id, e.name);
}

void CopyOfTheText(benchmark::State& state) {
  const std::string text = TextOfRepeatedIds(size_t(state.range(0)));
  for (auto _ : state) {
    std::string copy(text);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void ReadableForm(benchmark::State& state) {
  ObfuscationModel model;
  Fill(model);
  const std::string text = TextOfRepeatedIds(size_t(state.range(0)));
  for (auto _ : state) {
    std::string readable = model.ParseObfuscatedToReadable(text, "p111");
    benchmark::DoNotOptimize(readable.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

}  // namespace

BENCHMARK(CopyOfTheText)->Arg(2 << 10)->Arg(200 << 10);
BENCHMARK(ReadableForm)->Arg(2 << 10)->Arg(200 << 10);

BENCHMARK_MAIN();
