// Content loading: a template of 200 objects unpacked from its bundle and copied 100 times, and a
// 5 MB bundle read from the shipped folder and over HTTP on 127.0.0.1, beside a plain read of the
// same bytes from disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/content/BundleArchive.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/HttpTestServer.h"
#include "BenchEngine.h"

namespace {

namespace fs = std::filesystem;

// The fields cover a string, an integer, a float and a reference to another object, so unpacking
// and copying have each of these kinds to handle.
struct Row : engine::Component {
  std::string text;
  int32_t index = 0;
  float alpha = 1.0f;
  engine::Handle<engine::GameObject> next;
};

// Each benchmark makes its own engine in a scratch folder. The manual clock is shared with the
// engine's configuration.
struct BenchEngine {
  fs::path dir = benchsupport::ScratchFolder("rummy-bench-content");
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Engine> engine;
  BenchEngine() {
    engine::Log::SetConsoleOutput(false);
    fs::create_directories(dir);
    engine::EngineConfig config;
    config.persistentDataPath = dir / "data";
    config.contentPath = dir / "content";
    config.clock = clock;
    engine = std::make_unique<engine::Engine>(config);
    // The component registry is one instance for the whole process and outlives this object, while
    // a BenchEngine is built for every benchmark run, so the type is registered only the first
    // time.
    if (!engine::ComponentRegistry::Instance().Find("BenchRow"))
      engine::ComponentRegistry::Instance().Register<Row>(
          "BenchRow", {engine::Field("text", &Row::text), engine::Field("index", &Row::index),
                       engine::Field("alpha", &Row::alpha), engine::Field("next", &Row::next)});
  }
  ~BenchEngine() {
    // The engine has to go first, because its data and content paths lie inside the folder removed
    // next.
    engine.reset();
    fs::remove_all(dir);
  }
  // Frames until the request is done. The clock stands still meanwhile: the download's time-outs
  // count on it, and frames come far faster than the bytes.
  void Finish(const std::shared_ptr<engine::ContentRequest>& request) {
    // A failed request ends this loop too, which is why callers check succeeded() afterwards.
    while (!request->isDone()) {
      engine::ContentLoader::WaitIdle();
      engine->Step(0);
    }
  }
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A template of `count` objects: a root with rows under it, each row pointing at the next.
std::string TemplateOf(int count) {
  std::string rows;
  // The root is one of the `count` objects, so counting starts at 1: a count of 200 gives 199
  // rows.
  for (int i = 1; i < count; ++i) {
    if (!rows.empty()) rows += ",";
    // The references form a ring. With a count of 200, row 1 points at row 2, row 198 at 198 % 199
    // + 1 = 199, and row 199 at 199 % 199 + 1 = 1. With a count of 1 the loop never runs, so there
    // is no division by zero.
    rows += R"({"name": "Row)" + std::to_string(i) + R"(", "id": "r)" + std::to_string(i) +
            R"(", "components": [{"type": "BenchRow", "fields": {"text": "row", "index": )" + std::to_string(i) +
            R"(, "alpha": 0.5, "next": {"ref": "r)" + std::to_string(i % (count - 1) + 1) + R"("}}}]})";
  }
  return R"({"name": "PfUiBench", "id": "root", "children": [)" + rows + "]}";
}

// A packing error is thrown as an exception that no benchmark here catches, so it ends the program
// instead of timing a broken bundle.
std::vector<uint8_t> PackOrDie(const std::map<std::string, std::vector<uint8_t>>& entries) {
  std::vector<uint8_t> zip;
  std::string error;
  if (!engine::PackBundle(entries, zip, error)) throw std::runtime_error(error);
  return zip;
}

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  // Binary mode keeps the bytes unchanged, and the temporary stream closes with the statement, so
  // the file is complete when the function returns.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void BM_TemplateBundleUnpack200Objects(benchmark::State& state) {
  BenchEngine b;
  const auto zip = PackOrDie({{"templates/PfUiBench.json", Bytes(TemplateOf(200))}});
  // Packing was done above, so a round times the unpacking and also the release of the bundle,
  // which goes out of scope inside the loop.
  for (auto _ : state) {
    std::string error;
    auto bundle = engine::UnpackBundle("bench", zip, error);
    benchmark::DoNotOptimize(bundle);
  }
}

void BM_TemplateCopy100Times(benchmark::State& state) {
  BenchEngine b;
  const auto zip = PackOrDie({{"templates/PfUiBench.json", Bytes(TemplateOf(200))}});
  std::string error;
  auto shape = engine::UnpackBundle("bench", zip, error)->LoadAsset<engine::Template>("PfUiBench");
  engine::GameObject* original = shape->Instantiate();
  for (auto _ : state) {
    std::vector<engine::GameObject*> copies;
    // One round makes 100 copies of 200 objects, 20,000 objects in all.
    for (int i = 0; i < 100; ++i) copies.push_back(engine::CopyObject(*original));
    // Destroying the copies is left out of the time, but it must happen every round, or the engine
    // would hold 20,000 more objects after each.
    state.PauseTiming();
    for (engine::GameObject* copy : copies) b.engine->DestroyImmediate(copy);
    state.ResumeTiming();
  }
  // An item is one copy of the whole template, not one object.
  state.SetItemsProcessed(state.iterations() * 100);
}

std::vector<uint8_t> FiveMegabyteBundle() {
  std::vector<uint8_t> noise(5u * 1024u * 1024u);
  // The fixed seed gives the same bytes in every run, and random bytes hardly compress, so the
  // packed bundle stays near 5 MB.
  std::mt19937 random(7);
  for (auto& byte : noise) byte = uint8_t(random());
  return PackOrDie({{"art/noise.bin", std::move(noise)}});
}

void BM_PlainReadOfTheSameBytes(benchmark::State& state) {
  BenchEngine b;
  const auto zip = FiveMegabyteBundle();
  const fs::path file = b.dir / "content" / "Data" / "big";
  WriteFile(file, zip);
  for (auto _ : state) {
    auto bytes = engine::ReadFileBytes(file);
    benchmark::DoNotOptimize(bytes);
  }
  // All three read benchmarks count the packed size, so their byte rates can be compared directly.
  state.SetBytesProcessed(state.iterations() * int64_t(zip.size()));
}

void BM_BundleFromShippedFolder5MB(benchmark::State& state) {
  BenchEngine b;
  const auto zip = FiveMegabyteBundle();
  const fs::path file = b.dir / "content" / "Data" / "big";
  WriteFile(file, zip);
  // The hash and size describe the packed bytes, and are worked out once, outside the timed loop.
  const engine::BundleVersion version{engine::Sha256Hex(zip), zip.size()};
  for (auto _ : state) {
    auto request = engine::ContentLoader::GetBundle("file://" + file.string(), "big", version);
    // The engine steps that Finish runs while waiting are part of the measured time.
    b.Finish(request);
    if (!request->succeeded()) {
      state.SkipWithError("the bundle did not load");
      // SkipWithError only marks the run as failed; the break is what leaves the loop.
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * int64_t(zip.size()));
}

void BM_BundleOverHttp5MB(benchmark::State& state) {
  BenchEngine b;
  const auto zip = FiveMegabyteBundle();
  testsupport::HttpTestServer server;
  // The response body is built once, before the timing starts.
  server.Route("GET", "/big", testsupport::HttpTestResponse{200, {}, std::string(zip.begin(), zip.end())});
  const engine::BundleVersion version{engine::Sha256Hex(zip), zip.size()};
  for (auto _ : state) {
    auto request = engine::ContentLoader::GetBundle(server.Url("/big"), "big", version);
    b.Finish(request);
    if (!request->succeeded()) {
      state.SkipWithError("the bundle did not load");
      break;
    }
    state.PauseTiming();
    engine::ContentLoader::Cache().Clear();  // each round downloads again
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(zip.size()));
}

}  // namespace

BENCHMARK(BM_TemplateBundleUnpack200Objects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TemplateCopy100Times)->Unit(benchmark::kMillisecond);
// The loads run on other threads: wall-clock time is what a player waits.
BENCHMARK(BM_PlainReadOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BundleFromShippedFolder5MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BundleOverHttp5MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
