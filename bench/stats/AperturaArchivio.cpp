// Opening the demo archive, the common start of every statistics benchmark.
#include "StatsDemo.h"

#include <benchmark/benchmark.h>

namespace {

void AperturaArchivio(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(statsbench::CartellaDemo());
}
BENCHMARK(AperturaArchivio);

} // namespace
