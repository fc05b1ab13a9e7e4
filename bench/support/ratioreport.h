#pragma once

#include <string>
#include <vector>

namespace kr3950::bench {

// A speed target as the ratio of two benchmarks' real times, measured side by side in one run
// (machines here are noisy: a ratio holds where an absolute time does not).
struct TimeRatio {
    std::string label;
    std::string numerator; // full benchmark name, e.g. "BM_ReadN42Spectrum/16384"
    std::string denominator;
    double target; // the ratio must not exceed it; 0: shown, no target
};

// Runs the benchmarks selected on the command line with the console reporter, then prints one line
// per ratio whose two benchmarks ran (the median of a benchmark's repetitions when it has them),
// as "ratio<TAB>label<TAB>value<TAB>target<TAB>met|MISSED".
// Answers 0, or 1 when a target was missed.
int RunBenchmarksWithRatios(int argc, char **argv, const std::vector<TimeRatio> &ratios);

} // namespace kr3950::bench
