// Cost of turning numbers into display texts: every row of the history table and every poll of
// the on-line windows goes through these.

#include "app/decimalformat.h"
#include "app/interfacelanguage.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace kr3950;

namespace {

// Starts at 0.01 and multiplies by 1.7 each step, dropping back to 0.01 when the next value would
// pass 1e9. That gives 48 values per cycle (0.01 × 1.7^47 ≈ 6.8e8), so the 1,024 values sweep the
// whole range about 21 times.
std::vector<double> doseRates(std::size_t count) {
    std::vector<double> values(count);
    double value = 0.01;
    for (double &v : values) {
        v = value;
        value = value * 1.7 > 1e9 ? 0.01 : value * 1.7;
    }
    return values;
}

void BM_FormatDoseRate(benchmark::State &state) {
    // The language is chosen from the argument before timing starts, so each registered argument
    // measures one language.
    InterfaceLanguage::Select(static_cast<int>(state.range(0)));
    const std::vector<double> values = doseRates(1024);
    for (auto _ : state) {
        for (const double v : values)
            benchmark::DoNotOptimize(CDecimalFormat::FormatDoseRate(v, true));
    }
    // There are 1,024 items per iteration, so the rate is given per formatted value.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatDoseRate)->Arg(InterfaceLanguage::English)->Arg(InterfaceLanguage::German);

void BM_NormalizeAndConvert(benchmark::State &state) {
    InterfaceLanguage::Select(InterfaceLanguage::German);
    const QString text = QStringLiteral("123.456");
    for (auto _ : state)
        benchmark::DoNotOptimize(CDecimalFormat::StringToDouble(CDecimalFormat::NormalizeDecimal(text)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NormalizeAndConvert);

void BM_FormatCoordinates(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CDecimalFormat::FormatLatitude(55.7512345));
        benchmark::DoNotOptimize(CDecimalFormat::FormatLongitude(37.6178901));
    }
    // Two items per iteration, one for each coordinate formatted.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FormatCoordinates);

} // namespace
