// Each statistics calculation over the full demo archive: all wheels, the whole period.
#include "StatsDemo.h"

#include <benchmark/benchmark.h>

namespace {

void AperturaArchivio(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(statsbench::CartellaDemo());
}
BENCHMARK(AperturaArchivio);

} // namespace
