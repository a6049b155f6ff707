#pragma once
// A benchmark program's main that runs every benchmark in ten interleaved repetitions (unless the
// command line says otherwise), shows the usual table and then, for each row given, the ratio of
// two medians of the same run: only ratios are compared on a shared machine.
#include <string>
#include <vector>

namespace benchratio {

// `numerator` and `denominator` are run names as the table shows them ("BM_Read/1000").
struct Ratio {
  std::string row;
  std::string numerator;
  std::string denominator;
  std::string goal;  // free text shown beside the figure, such as "at most 0.33"
  // A run whose median comes off the numerator first, for the share one part adds to a frame
  // ("with watchers" less "without"); none when empty.
  std::string subtracted = {};
};

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace benchratio
