// The yardstick the frame benchmarks are read against: one 1024 x 768 frame of four-byte pixels
// copied whole from one picture into another, as handing a finished frame to the window at
// the least costs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kFrameBytes = std::size_t{1024} * 768 * 4;

void BM_FrameCopy(benchmark::State& state) {
    std::vector<std::uint8_t> canvas(kFrameBytes, 0x5A);
    std::vector<std::uint8_t> window(kFrameBytes, 0);
    for (auto _ : state) {
        std::memcpy(window.data(), canvas.data(), kFrameBytes);
        benchmark::DoNotOptimize(window.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFrameBytes));
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
