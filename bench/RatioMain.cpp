/*
 * Runs the registered benchmarks once, then prints one ratio line per row. MedianReporter gathers
 * medians by run name as results pass through to the console table, and RunWithRatios looks them
 * up afterwards, so a row's names must match the run names exactly.
 */
#include "RatioMain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string_view>

namespace benchratio {
namespace {

// The console table as usual, keeping the median CPU time of each run in seconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports) {
      if (run.error_occurred) continue;
      // The adjusted time is in the run's own unit: 5000 ns divided by 1e9 gives 0.000005 s, so
      // runs with different units compare.
      const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.str()] = seconds;
      else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
        medians.emplace(run.run_name.str(), seconds);  // a single repetition is its own median
    }
    ConsoleReporter::ReportRuns(reports);
  }
  std::map<std::string, double> medians;
};

bool Given(int argc, char** argv, std::string_view flag) {
  // Matches by prefix, so "--benchmark_repetitions=3" counts as given and the default is left out.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).substr(0, flag.size()) == flag) return true;
  return false;
}

}  // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  std::vector<char*> args(argv, argv + argc);
  // Named locals because `args` keeps pointers into them, which must stay valid while the library
  // parses.
  std::string repetitions = "--benchmark_repetitions=10";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!Given(argc, argv, "--benchmark_repetitions")) args.push_back(repetitions.data());
  if (!Given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
  if (!Given(argc, argv, "--benchmark_report_aggregates_only")) args.push_back(aggregates.data());
  int count = static_cast<int>(args.size());
  // Added after `count` is taken: argv ends in a null that argc leaves out.
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n%-64s %10s  %s\n", "ratio of medians (CPU time)", "ratio", "goal");
  for (const Ratio& r : ratios) {
    const auto a = reporter.medians.find(r.numerator);
    const auto b = reporter.medians.find(r.denominator);
    const auto s = r.subtracted.empty() ? reporter.medians.end() : reporter.medians.find(r.subtracted);
    // `s` is also end() when nothing is to be subtracted, so only a named run that is absent
    // counts as not run.
    if (a == reporter.medians.end() || b == reporter.medians.end() || b->second <= 0.0 ||
        (!r.subtracted.empty() && s == reporter.medians.end())) {
      std::printf("%-64s %10s  (%s, %s or %s not run)\n", r.row.c_str(), "-", r.numerator.c_str(),
                  r.denominator.c_str(), r.subtracted.empty() ? "-" : r.subtracted.c_str());
      continue;
    }
    // Medians of 5 and 2 over a denominator of 4 give (5 - 2) / 4 = 0.750.
    const double numerator = a->second - (s == reporter.medians.end() ? 0.0 : s->second);
    std::printf("%-64s %10.3f  %s\n", r.row.c_str(), numerator / b->second, r.goal.c_str());
  }
  return 0;
}

}  // namespace benchratio
