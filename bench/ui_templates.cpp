// Cost of the toolkit's screens made from their shipped templates, with the heap allocations it
// makes: reading the message box template (records, references and keyframe animations included),
// making a message box from it, and copying a made one (as list rows are copied), beside each other.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "framework/ui/UiBase.h"
#include "framework/ui/UiToolkitContent.h"
#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "RatioMain.h"

namespace {

constexpr double kFrame = 1.0 / 30;

std::string ShippedTemplate(const std::string& name) {
  std::ifstream in(std::string(RUMMY_CONTENT_DIR) + "/builtin/templates/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Count(benchmark::State& state, int64_t before) {
  state.counters["allocs_per_op"] =
      benchmark::Counter(double(benchsupport::AllocationCount() - before) / double(state.iterations()));
}

void BM_ParseDialogTemplate(benchmark::State& state) {
  VantrelGames::RegisterUiToolkitContent();
  const std::string json = ShippedTemplate("PfUiDialogBox");
  std::string error;
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(engine::Template::Parse("PfUiDialogBox", json, error));
  Count(state, before);
}
BENCHMARK(BM_ParseDialogTemplate)->Unit(benchmark::kMicrosecond);

// Made, run for its first frame and destroyed at the end of the next.
void BM_DialogFromTemplate(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-templates");
  b.Start();
  VantrelGames::RegisterUiToolkitContent();
  VantrelGames::UiBase::ResetShared();
  std::string error;
  auto shape = engine::Template::Parse("PfUiDialogBox", ShippedTemplate("PfUiDialogBox"), error);
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) {
    engine::GameObject* dialog = shape->Instantiate();
    b.engine->Step(kFrame);
    b.engine->Destroy(dialog);
    b.engine->Step(kFrame);
    VantrelGames::UiBase::ResetShared();
  }
  Count(state, before);
}
BENCHMARK(BM_DialogFromTemplate)->Unit(benchmark::kMicrosecond);

void BM_DialogCopied(benchmark::State& state) {
  benchsupport::BenchEngine b("rummy-bench-ui-templates");
  b.Start();
  VantrelGames::RegisterUiToolkitContent();
  VantrelGames::UiBase::ResetShared();
  std::string error;
  auto shape = engine::Template::Parse("PfUiDialogBox", ShippedTemplate("PfUiDialogBox"), error);
  engine::GameObject* original = shape->Instantiate();
  original->SetActive(false);
  const int64_t before = benchsupport::AllocationCount();
  for (auto _ : state) {
    engine::GameObject* dialog = engine::CopyObject(*original);
    dialog->SetActive(true);
    b.engine->Step(kFrame);
    b.engine->Destroy(dialog);
    b.engine->Step(kFrame);
    VantrelGames::UiBase::ResetShared();
  }
  Count(state, before);
}
BENCHMARK(BM_DialogCopied)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchratio::RunWithRatios(
      argc, argv,
      {{"made from the template / copied from a made one", "BM_DialogFromTemplate", "BM_DialogCopied",
        "about 1: the template path costs what a copy costs"}});
}
