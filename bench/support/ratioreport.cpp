/*
 * Runs the selected Google Benchmark runs through a console reporter that also keeps each run's
 * adjusted real time under its name. It then divides the kept times pair by pair and prints one
 * line per ratio. Initialize, the run and Shutdown all finish before any ratio is read.
 */
#include "ratioreport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace kr3950::bench {

namespace {

// The console output as usual, and each run's real time per iteration kept by name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark: one slow repetition on a busy
        // machine does not decide a ratio.
        for (const Run &run : runs) {
            // The median's key is built from the function name and args, which is the same form as
            // a plain run's name. An iteration run is stored only while its name has no time yet,
            // so it never replaces a median already stored.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name +
                      (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && run.iterations > 0 &&
                     !times.count(run.benchmark_name()))
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int RunBenchmarksWithRatios(int argc, char **argv, const std::vector<TimeRatio> &ratios) {
    benchmark::Initialize(&argc, argv);
    // Unknown command-line arguments end the program with 1 before anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    int result = 0;
    for (const TimeRatio &ratio : ratios) {
        const auto numerator = reporter.times.find(ratio.numerator);
        const auto denominator = reporter.times.find(ratio.denominator);
        // A ratio whose benchmark was filtered out, or whose denominator time is not positive,
        // prints nothing and leaves the result unchanged.
        if (numerator == reporter.times.end() || denominator == reporter.times.end() ||
            denominator->second <= 0)
            continue;
        const double value = numerator->second / denominator->second;
        // A target of 0 or less always counts as met. For example, 1.30 against 1.25 is missed and
        // the result becomes 1.
        const bool met = ratio.target <= 0 || value <= ratio.target;
        if (!met)
            result = 1;
        // The target is cut to four characters of std::to_string, so 1.25 prints as "1.25" and 8.5
        // as "8.50".
        std::printf("ratio\t%s\t%.2f\t%s\t%s\n", ratio.label.c_str(), value,
                    ratio.target > 0 ? std::to_string(ratio.target).substr(0, 4).c_str() : "-",
                    ratio.target > 0 ? (met ? "met" : "MISSED") : "-");
    }
    return result;
}

} // namespace kr3950::bench
