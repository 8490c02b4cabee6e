// The forecasting benchmarks time their calculations on the demo folder (bench/stats/StatsDemo.h).
#include "StatsDemo.h"

#include <benchmark/benchmark.h>

namespace {

void AperturaArchivioPrevisioni(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(statsbench::CartellaDemo());
}
BENCHMARK(AperturaArchivioPrevisioni);

} // namespace
