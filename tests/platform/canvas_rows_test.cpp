#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas_rows.h"

namespace {

using platform_internal::narrowRowKernels;
using platform_internal::RowKernels;
using platform_internal::RowTint;
using platform_internal::wideRowKernels;

using Bytes = std::vector<std::uint8_t>;

constexpr int kChannels = 4;
// Pixels after each row that no kernel may touch.
constexpr int kGuardPixels = 9;

// Every length up to five times eight, and long ones with every remainder of eight.
std::vector<int> rowLengths() {
    std::vector<int> lengths;
    for (int length = 0; length <= 40; ++length)
        lengths.push_back(length);
    for (const int length : {63, 64, 65, 258, 1021, 1027})
        lengths.push_back(length);
    return lengths;
}

// Rows starting on and off the vectors' widths.
constexpr int kStarts[] = {0, 1, 3, 6};

enum class Alphas { kClear, kOpaque, kPartial, kMixed, kRuns };
constexpr Alphas kAlphas[] = {Alphas::kClear, Alphas::kOpaque, Alphas::kPartial, Alphas::kMixed,
                              Alphas::kRuns};

std::string alphasName(Alphas alphas) {
    switch (alphas) {
        case Alphas::kClear:
            return "clear";
        case Alphas::kOpaque:
            return "opaque";
        case Alphas::kPartial:
            return "partial";
        case Alphas::kMixed:
            return "mixed";
        case Alphas::kRuns:
            return "runs";
    }
    return "";
}

constexpr RowTint kTints[] = {
    {255, 255, 255}, {200, 120, 40}, {0, 0, 0}, {255, 0, 128}, {1, 254, 255}};

// The strengths of faded and lit draws: none, the least, half, the most below full, and full.
constexpr std::uint8_t kStrengths[] = {0, 1, 128, 254, 255};

std::string tintName(RowTint tint) {
    return std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b);
}

class Pixels {
  public:
    explicit Pixels(unsigned seed) : random_(seed) {}

    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    // Random colours; alphas of the kind asked for, mixed pixel by pixel or in runs of a few, so
    // that eight-pixel groups are wholly clear, wholly opaque or neither.
    Bytes row(int pixels, Alphas alphas) {
        Bytes bytes(static_cast<std::size_t>(pixels) * kChannels);
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(below(256));
        Alphas kind = alphas;
        int runLeft = 0;
        for (int x = 0; x < pixels; ++x) {
            if (alphas == Alphas::kMixed) kind = kAlphas[below(3)];
            if (alphas == Alphas::kRuns && runLeft-- == 0) {
                kind = kAlphas[below(3)];
                runLeft = below(12);
            }
            bytes[static_cast<std::size_t>(x) * kChannels + 3] = alpha(kind);
        }
        return bytes;
    }

  private:
    std::uint8_t alpha(Alphas kind) {
        if (kind == Alphas::kClear) return 0;
        if (kind == Alphas::kOpaque) return 255;
        const std::uint8_t edges[] = {1, 2, 128, 253, 254};
        return below(4) == 0 ? edges[below(5)] : static_cast<std::uint8_t>(1 + below(254));
    }

    std::mt19937 random_;
};

// Where two screens first differ, as "none" or the pixel and channel.
std::string firstDifference(const Bytes& narrow, const Bytes& wide) {
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        if (narrow[i] != wide[i]) {
            return "pixel " + std::to_string(i / kChannels) + " channel " +
                   std::to_string(i % kChannels) + ": " + std::to_string(narrow[i]) + " vs " +
                   std::to_string(wide[i]);
        }
    }
    return "none";
}

// The screen row (with its start and guard) after one set of kernels drew on it.
template <typename Draw>
Bytes drawnBy(const RowKernels& kernels, Bytes screen, int start, Draw draw) {
    draw(kernels, screen.data() + static_cast<std::ptrdiff_t>(start) * kChannels);
    return screen;
}

class WideRowKernelsTest : public testing::Test {
  protected:
    void SetUp() override {
        if (wideRowKernels() == nullptr) GTEST_SKIP() << "the processor has no AVX2";
    }

    // Draws with both sets on copies of one screen and requires the same bytes everywhere.
    template <typename Draw>
    void expectSameBytes(const Bytes& screen, int start, const std::string& what, Draw draw) {
        const Bytes narrow = drawnBy(narrowRowKernels(), screen, start, draw);
        const Bytes wide = drawnBy(*wideRowKernels(), screen, start, draw);
        EXPECT_EQ(firstDifference(narrow, wide), "none") << what;
    }

    Pixels pixels_{34};
};

TEST_F(WideRowKernelsTest, BlendRowsAsTheNarrowKernelsDo) {
    for (const int length : rowLengths()) {
        for (const int start : kStarts) {
            for (const Alphas alphas : kAlphas) {
                const Bytes source = pixels_.row(start + length, alphas);
                const Bytes screen = pixels_.row(start + length + kGuardPixels, Alphas::kPartial);
                const std::uint8_t* from = source.data() + start * kChannels;
                const std::string what = std::to_string(length) + " pixels from " +
                                         std::to_string(start) + ", " + alphasName(alphas);
                expectSameBytes(screen, start, what + " untinted",
                                [&](const RowKernels& kernels, std::uint8_t* to) {
                                    kernels.blendUntinted(from, to, length);
                                });
                for (const RowTint tint : kTints) {
                    expectSameBytes(screen, start, what + " tinted " + tintName(tint),
                                    [&](const RowKernels& kernels, std::uint8_t* to) {
                                        kernels.blendTinted(from, to, length, tint);
                                    });
                }
            }
        }
    }
}

// Column tables as scaled and mirrored draws make them: repeats, skips (a camera zoomed out to
// 0.7 and a draw at half its size or less), backwards, and random picks from a short row.
enum class Columns { kStretched, kZoomedOut, kShrunk, kMirrored, kRandom };
constexpr Columns kColumns[] = {Columns::kStretched, Columns::kZoomedOut, Columns::kShrunk,
                                Columns::kMirrored, Columns::kRandom};

struct ColumnTable {
    int sourcePixels = 1;
    std::vector<int> columns;
};

ColumnTable columnTable(Columns kind, int pixels, Pixels& random) {
    ColumnTable table;
    table.sourcePixels = kind == Columns::kStretched   ? pixels / 3 + 1
                         : kind == Columns::kZoomedOut ? pixels * 10 / 7 + 1
                         : kind == Columns::kShrunk    ? pixels * 2 + 1
                         : kind == Columns::kRandom    ? 7
                                                       : pixels + 1;
    for (int n = 0; n < pixels; ++n) {
        switch (kind) {
            case Columns::kStretched:
            case Columns::kZoomedOut:
            case Columns::kShrunk:
                table.columns.push_back(n * table.sourcePixels / pixels);
                break;
            case Columns::kMirrored:
                table.columns.push_back(pixels - 1 - n);
                break;
            case Columns::kRandom:
                table.columns.push_back(random.below(table.sourcePixels));
                break;
        }
    }
    return table;
}

TEST_F(WideRowKernelsTest, BlendSteppedRowsAsTheNarrowKernelsDo) {
    for (const int length : rowLengths()) {
        for (const int start : kStarts) {
            for (const Columns kind : kColumns) {
                for (const Alphas alphas :
                     {Alphas::kMixed, Alphas::kRuns, Alphas::kPartial, Alphas::kClear}) {
                    const ColumnTable table = columnTable(kind, length, pixels_);
                    const Bytes source = pixels_.row(table.sourcePixels, alphas);
                    const Bytes screen =
                        pixels_.row(start + length + kGuardPixels, Alphas::kPartial);
                    const std::string what = std::to_string(length) + " pixels from " +
                                             std::to_string(start) + ", columns " +
                                             std::to_string(static_cast<int>(kind)) + ", " +
                                             alphasName(alphas);
                    expectSameBytes(screen, start, what + " copied",
                                    [&](const RowKernels& kernels, std::uint8_t* to) {
                                        kernels.copyStepped(source.data(), table.columns.data(), to,
                                                            length);
                                    });
                    expectSameBytes(screen, start, what + " untinted",
                                    [&](const RowKernels& kernels, std::uint8_t* to) {
                                        kernels.blendUntintedStepped(
                                            source.data(), table.columns.data(), to, length);
                                    });
                    for (const RowTint tint : kTints) {
                        expectSameBytes(screen, start, what + " tinted " + tintName(tint),
                                        [&](const RowKernels& kernels, std::uint8_t* to) {
                                            kernels.blendTintedStepped(source.data(),
                                                                       table.columns.data(), to,
                                                                       length, tint);
                                        });
                        for (const std::uint8_t strength : kStrengths) {
                            const std::string look =
                                tintName(tint) + " at " + std::to_string(strength);
                            expectSameBytes(screen, start, what + " faded " + look,
                                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                                kernels.blendFadedStepped(source.data(),
                                                                          table.columns.data(), to,
                                                                          length, tint, strength);
                                            });
                            expectSameBytes(screen, start, what + " lit " + look,
                                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                                kernels.addLightStepped(source.data(),
                                                                        table.columns.data(), to,
                                                                        length, tint, strength);
                                            });
                        }
                    }
                }
            }
        }
    }
}

TEST_F(WideRowKernelsTest, SwapAndFillRowsAsTheNarrowKernelsDo) {
    for (const int length : rowLengths()) {
        for (const int start : kStarts) {
            const Bytes source = pixels_.row(start + length, Alphas::kMixed);
            const Bytes screen = pixels_.row(start + length + kGuardPixels, Alphas::kMixed);
            const std::string what =
                std::to_string(length) + " pixels from " + std::to_string(start);
            expectSameBytes(screen, start, what + " swapped",
                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                kernels.copySwapped(source.data() + start * kChannels, to, length);
                            });
            expectSameBytes(screen, start, what + " filled",
                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                kernels.fill(to, length, 0x80FF0102u);
                            });
        }
    }
}

}  // namespace
