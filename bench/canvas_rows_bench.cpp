// The canvas's row kernels on their own, four pixels at a time (set 0) and eight (set 1, where the
// processor has AVX2), over rows as the frames draw them: a screen-wide backdrop row and a
// fighter's row of 96 pixels, with clear, opaque and partly clear pixels in runs as a sprite's
// edges make them. The stepped rows take every source column twice over, as a picture drawn at
// twice its size does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/canvas_rows.h"

namespace {

using platform_internal::RowKernels;
using platform_internal::RowTint;

constexpr int kChannels = 4;
constexpr int kRows = 64;
constexpr RowTint kTint{200, 120, 40};
constexpr std::uint8_t kHalfStrength = 128;

// Rows of sprite-like pixels: runs of a few to a few dozen of one kind of alpha.
std::vector<std::uint8_t> spriteRows(int pixels) {
    std::mt19937 random(34);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> run(1, 40);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(pixels) * kRows * kChannels);
    for (auto& value : rows)
        value = static_cast<std::uint8_t>(byte(random));
    int left = 0;
    int kind = 0;
    for (std::size_t alpha = 3; alpha < rows.size(); alpha += kChannels) {
        if (left-- == 0) {
            kind = byte(random) % 3;
            left = run(random);
        }
        if (kind < 2) rows[alpha] = kind == 0 ? 0 : 255;
    }
    return rows;
}

const RowKernels* kernelsOf(benchmark::State& state) {
    const RowKernels* kernels = state.range(0) == 0 ? &platform_internal::narrowRowKernels()
                                                    : platform_internal::wideRowKernels();
    if (kernels == nullptr) state.SkipWithError("the processor has no AVX2");
    return kernels;
}

// Each kernel over kRows rows of the length given, row after row.
template <typename Draw>
void drawRows(benchmark::State& state, Draw draw) {
    const RowKernels* kernels = kernelsOf(state);
    if (kernels == nullptr) return;
    const int pixels = static_cast<int>(state.range(1));
    const std::vector<std::uint8_t> source = spriteRows(pixels);
    std::vector<std::uint8_t> screen = spriteRows(pixels);
    std::vector<int> columns(static_cast<std::size_t>(pixels));
    for (int n = 0; n < pixels; ++n)
        columns[static_cast<std::size_t>(n)] = n / 2;
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(row) * pixels * kChannels;
            draw(*kernels, source.data() + at, columns.data(), screen.data() + at, pixels);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kRows * pixels);
}

void BM_RowsBlendTinted(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int*,
                       std::uint8_t* screen,
                       int pixels) { kernels.blendTinted(source, screen, pixels, kTint); });
}

void BM_RowsBlendUntinted(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int*,
                       std::uint8_t* screen,
                       int pixels) { kernels.blendUntinted(source, screen, pixels); });
}

void BM_RowsBlendTintedStepped(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int* columns,
                       std::uint8_t* screen, int pixels) {
        kernels.blendTintedStepped(source, columns, screen, pixels, kTint);
    });
}

void BM_RowsBlendUntintedStepped(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int* columns,
                       std::uint8_t* screen, int pixels) {
        kernels.blendUntintedStepped(source, columns, screen, pixels);
    });
}

// White and scaled before it is mirrored, as a growing puff of dust facing left is drawn.
void BM_RowsBlendAcrossLayoutsStepped(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int* columns,
                       std::uint8_t* screen, int pixels) {
        kernels.blendAcrossLayoutsStepped(source, columns, screen, pixels);
    });
}

void BM_RowsCopyStepped(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int* columns,
                       std::uint8_t* screen,
                       int pixels) { kernels.copyStepped(source, columns, screen, pixels); });
}

// Faded to half strength and added as light at half strength, as sparks and glows are drawn.
void BM_RowsBlendFadedStepped(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int* columns,
                       std::uint8_t* screen, int pixels) {
        kernels.blendFadedStepped(source, columns, screen, pixels, kTint, kHalfStrength);
    });
}

void BM_RowsAddLightStepped(benchmark::State& state) {
    drawRows(state, [](const RowKernels& kernels, const std::uint8_t* source, const int* columns,
                       std::uint8_t* screen, int pixels) {
        kernels.addLightStepped(source, columns, screen, pixels, kTint, kHalfStrength);
    });
}

void BM_RowsCopySwapped(benchmark::State& state) {
    drawRows(state,
             [](const RowKernels& kernels, const std::uint8_t* source, const int*,
                std::uint8_t* screen, int pixels) { kernels.copySwapped(source, screen, pixels); });
}

void BM_RowsFill(benchmark::State& state) {
    drawRows(state,
             [](const RowKernels& kernels, const std::uint8_t*, const int*, std::uint8_t* screen,
                int pixels) { kernels.fill(screen, pixels, 0xFF402010u); });
}

void rowShapes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"set", "pixels"});
    for (const int pixels : {96, 1024})
        for (const int set : {0, 1})
            benchmark->Args({set, pixels});
}

BENCHMARK(BM_RowsBlendTinted)->Apply(rowShapes);
BENCHMARK(BM_RowsBlendUntinted)->Apply(rowShapes);
BENCHMARK(BM_RowsBlendTintedStepped)->Apply(rowShapes);
BENCHMARK(BM_RowsBlendUntintedStepped)->Apply(rowShapes);
BENCHMARK(BM_RowsBlendAcrossLayoutsStepped)->Apply(rowShapes);
BENCHMARK(BM_RowsCopyStepped)->Apply(rowShapes);
BENCHMARK(BM_RowsBlendFadedStepped)->Apply(rowShapes);
BENCHMARK(BM_RowsAddLightStepped)->Apply(rowShapes);
BENCHMARK(BM_RowsCopySwapped)->Apply(rowShapes);
BENCHMARK(BM_RowsFill)->Apply(rowShapes);

}  // namespace
