/*
 * Times single Rand(1, 100) calls, seeded alike before each run.
 */
#include <benchmark/benchmark.h>

#include "platform/numbers.h"

static void BM_Rand(benchmark::State& state) {
    SeedRnd(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Rand(1, 100));
}
BENCHMARK(BM_Rand);
