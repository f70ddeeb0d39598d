// The benchmarks, or one run of a fresh-process measurement when started for one.
#include <benchmark/benchmark.h>

#include "fresh_process.h"

int main(int argc, char** argv) {
    if (runAskedFreshProcess(argc, argv)) return 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
