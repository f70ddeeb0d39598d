/*
 * Holds the wide row kernels to the narrow ones: for many row lengths, starts, alpha patterns and
 * tints, both sets draw the same random source on copies of the same random screen, and the
 * results must match byte for byte. Pixels supplies the rows, each test wraps one kernel call in a
 * lambda, and expectSameBytes() runs that lambda once per set. Agreement alone would not show that
 * the shared result is right, so a last test compares one blend in both sets with fixed values.
 */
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

// Bytes per pixel. Alpha is the last of them, at offset 3.
constexpr int kChannels = 4;
// Pixels after each row that no kernel may touch.
constexpr int kGuardPixels = 9;

// Every length up to five times eight, and long ones with every remainder of eight.
std::vector<int> rowLengths() {
    std::vector<int> lengths;
    // Length 0 is included, and with start 0 it also makes the source row empty, so a kernel must
    // not read even one pixel before looking at the length.
    for (int length = 0; length <= 40; ++length)
        lengths.push_back(length);
    for (const int length : {63, 64, 65, 258, 1021, 1027})
        lengths.push_back(length);
    return lengths;
}

// Rows starting on and off the vectors' widths.
constexpr int kStarts[] = {0, 1, 3, 6};

enum class Alphas { kClear, kOpaque, kPartial, kMixed, kRuns };
// Clear, opaque and partial must stay the first three: row() picks among them with
// kAlphas[below(3)]. If kMixed or kRuns moved in there, alpha() would treat it as partial.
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

// The channels include both ends of the range and the values one step inside them, 1 and 254,
// where two ways of multiplying and rounding are likely to part.
constexpr RowTint kTints[] = {
    {255, 255, 255}, {200, 120, 40}, {0, 0, 0}, {255, 0, 128}, {1, 254, 255}};

// The strengths of faded and lit draws: none, the least, half, the most below full, and full.
constexpr std::uint8_t kStrengths[] = {0, 1, 128, 254, 255};

std::string tintName(RowTint tint) {
    return std::to_string(tint.r) + "," + std::to_string(tint.g) + "," + std::to_string(tint.b);
}

// All rows come from one generator, so the order of calls decides the data: an extra call shifts
// every row made after it. The fixed seed makes a failure repeatable, though only with the same
// standard library, since the standard leaves the distribution's method open.
class Pixels {
  public:
    explicit Pixels(unsigned seed) : random_(seed) {}

    // Gives 0 to limit - 1, so limit must be at least 1.
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    // Random colours; alphas of the kind asked for, mixed pixel by pixel or in runs of a few, so
    // that eight-pixel groups are wholly clear, wholly opaque or neither.
    Bytes row(int pixels, Alphas alphas) {
        Bytes bytes(static_cast<std::size_t>(pixels) * kChannels);
        // This fills the alpha bytes too; the loop below overwrites them with the kind asked for.
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(below(256));
        Alphas kind = alphas;
        int runLeft = 0;
        for (int x = 0; x < pixels; ++x) {
            if (alphas == Alphas::kMixed) kind = kAlphas[below(3)];
            // The count is tested before it drops, so a run lasts one pixel more than the number
            // drawn. If below(12) gives 3, the next three pixels see 3, 2 and 1 and keep the kind,
            // and the fourth sees 0 and picks again: a run of four. Runs therefore last 1 to 12
            // pixels.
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
        // A quarter of the partial alphas come from these edge values, which an even draw would
        // seldom hit. The rest are 1 to 254, so a partial pixel is never fully clear or fully
        // opaque.
        const std::uint8_t edges[] = {1, 2, 128, 253, 254};
        return below(4) == 0 ? edges[below(5)] : static_cast<std::uint8_t>(1 + below(254));
    }

    std::mt19937 random_;
};

// Where two screens first differ, as "none" or the pixel and channel.
std::string firstDifference(const Bytes& narrow, const Bytes& wide) {
    // Both buffers are copies of one screen, so one size serves for both. The pixel reported
    // counts from the start of the buffer, not of the drawn row: byte 14 is pixel 3, channel 2,
    // and with a start of 3 that is the first pixel drawn.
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
    // The screen is taken by value, so each set draws on its own copy. The kernel sees only the
    // address of its first pixel, and the pixels before it stay in the buffer to be compared.
    draw(kernels, screen.data() + static_cast<std::ptrdiff_t>(start) * kChannels);
    return screen;
}

class WideRowKernelsTest : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp() keeps the test body from running, and that is what allows
        // expectSameBytes() to dereference wideRowKernels() without a check.
        if (wideRowKernels() == nullptr) GTEST_SKIP() << "the processor has no AVX2";
    }

    // Draws with both sets on copies of one screen and requires the same bytes everywhere.
    template <typename Draw>
    void expectSameBytes(const Bytes& screen, int start, const std::string& what, Draw draw) {
        // The comparison covers the pixels before the start and the guard after the row, so a wide
        // kernel that spills over where the narrow one does not is caught.
        const Bytes narrow = drawnBy(narrowRowKernels(), screen, start, draw);
        const Bytes wide = drawnBy(*wideRowKernels(), screen, start, draw);
        EXPECT_EQ(firstDifference(narrow, wide), "none") << what;
    }

    // Each test gets a new fixture, so each begins at the same point of the random sequence
    // whichever tests ran before it.
    Pixels pixels_{34};
};

TEST_F(WideRowKernelsTest, BlendRowsAsTheNarrowKernelsDo) {
    for (const int length : rowLengths()) {
        for (const int start : kStarts) {
            for (const Alphas alphas : kAlphas) {
                // The source has no guard: its last pixel is the last one to draw, so a kernel
                // that loads a whole vector there would read past the end of the buffer.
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

// columns[n] is the source pixel shown at screen pixel n, and each entry must be below
// sourcePixels.
struct ColumnTable {
    int sourcePixels = 1;
    std::vector<int> columns;
};

ColumnTable columnTable(Columns kind, int pixels, Pixels& random) {
    ColumnTable table;
    // For 10 screen pixels this gives 4 source pixels stretched, 15 zoomed out, 21 shrunk, 7
    // random and 11 mirrored. The added 1 keeps the source from being empty when there are no
    // pixels to draw.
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
                // As n is below pixels, the result stays below sourcePixels. Ten pixels stretched
                // from 4 read 0,0,0,1,1,2,2,2,3,3; shrunk from 21 they read 0,2,4 and so on up to
                // 18. A length of 0 never gets here, so there is no division by zero.
                table.columns.push_back(n * table.sourcePixels / pixels);
                break;
            case Columns::kMirrored:
                // Runs from pixels - 1 down to 0, so the extra source pixel at the end is not
                // used.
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
                // Wholly opaque rows are left out to save time in this deep nest of loops; opaque
                // pixels still occur in the mixed rows and the runs.
                for (const Alphas alphas :
                     {Alphas::kMixed, Alphas::kRuns, Alphas::kPartial, Alphas::kClear}) {
                    const ColumnTable table = columnTable(kind, length, pixels_);
                    const Bytes source = pixels_.row(table.sourcePixels, alphas);
                    const Bytes screen =
                        pixels_.row(start + length + kGuardPixels, Alphas::kPartial);
                    // The columns appear in the message as their place in the enum: 0 stretched, 1
                    // zoomed out, 2 shrunk, 3 mirrored, 4 random.
                    const std::string what = std::to_string(length) + " pixels from " +
                                             std::to_string(start) + ", columns " +
                                             std::to_string(static_cast<int>(kind)) + ", " +
                                             alphasName(alphas);
                    // All the kernels below share this source, table and screen. None sees
                    // another's output, because drawnBy() works on a copy.
                    expectSameBytes(screen, start, what + " copied",
                                    [&](const RowKernels& kernels, std::uint8_t* to) {
                                        kernels.copyStepped(source.data(), table.columns.data(), to,
                                                            length);
                                    });
                    expectSameBytes(screen, start, what + " untinted",
                                    [&](const RowKernels& kernels, std::uint8_t* to) {
                                        // The stepped kernels take the start of the source row,
                                        // without the offset added in the unstepped test: the
                                        // table alone says which pixels are read, and only the
                                        // screen side is shifted.
                                        kernels.blendUntintedStepped(
                                            source.data(), table.columns.data(), to, length);
                                    });
                    expectSameBytes(screen, start, what + " across layouts",
                                    [&](const RowKernels& kernels, std::uint8_t* to) {
                                        kernels.blendAcrossLayoutsStepped(
                                            source.data(), table.columns.data(), to, length);
                                    });
                    for (const RowTint tint : kTints) {
                        expectSameBytes(screen, start, what + " tinted " + tintName(tint),
                                        [&](const RowKernels& kernels, std::uint8_t* to) {
                                            kernels.blendTintedStepped(source.data(),
                                                                       table.columns.data(), to,
                                                                       length, tint);
                                        });
                        // Strength is crossed with every tint, which makes 25 faded and 25 lit
                        // draws for each source row.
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

TEST_F(WideRowKernelsTest, CopySwapAndFillRowsAsTheNarrowKernelsDo) {
    for (const int length : rowLengths()) {
        for (const int start : kStarts) {
            const Bytes source = pixels_.row(start + length, Alphas::kMixed);
            // The screen has mixed alphas here, so leftover bytes can be clear, opaque or partial
            // where a kernel ought to have overwritten them.
            const Bytes screen = pixels_.row(start + length + kGuardPixels, Alphas::kMixed);
            const std::string what =
                std::to_string(length) + " pixels from " + std::to_string(start);
            expectSameBytes(screen, start, what + " copied",
                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                kernels.copy(source.data() + start * kChannels, to, length);
                            });
            expectSameBytes(screen, start, what + " swapped",
                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                kernels.copySwapped(source.data() + start * kChannels, to, length);
                            });
            expectSameBytes(screen, start, what + " filled",
                            [&](const RowKernels& kernels, std::uint8_t* to) {
                                // The four bytes all differ, so a set that laid them out in
                                // another order would not match.
                                kernels.fill(to, length, 0x80FF0102u);
                            });
        }
    }
}

// Pixels blended across layouts as SDL blends them, worked out by hand from its rule: a clear
// pixel, an opaque one, and partly clear ones over opaque and over partly clear screens. Five of
// each go through a row, so that every set's vector and one-by-one steps meet each of them.
TEST(AcrossLayoutsTest, BlendsEachPixelAsSdlsRuleGives) {
    struct Case {
        std::uint32_t source;
        std::uint32_t screen;
        // The expected values carry the rule's own rounding, not the exact quotient. For 192 over
        // 64, green is 255 * 63 / 255 = 63 (3F) and alpha is 192 + 64 * 63 / 255, cut to 207 (CF),
        // but red is BF, one below the exact 192. Likewise an opaque screen ends at alpha FE in
        // the first case.
        std::uint32_t blended;
    };
    // Bytes red, green, blue, alpha from the top.
    const Case cases[] = {
        {0x6ADF2618u, 0xE6FD86FFu, 0xDAFA7DFEu},  // alpha 24 over an opaque screen
        {0x10203000u, 0x40506070u, 0x40506070u},  // clear: the screen as it was
        {0x102030FFu, 0x40506070u, 0x102030FFu},  // opaque: the source
        {0xFF0080C0u, 0x00FF8040u, 0xBF3F80CFu},  // 192 over a screen of alpha 64
        {0x00000001u, 0xFFFFFF00u, 0xFEFEFE01u},  // the least alpha over a clear screen
    };
    const std::vector<const RowKernels*> sets = {&narrowRowKernels(), wideRowKernels()};
    for (const RowKernels* kernels : sets) {
        // Without AVX2 the second entry is null, and the narrow set is still checked.
        if (kernels == nullptr) continue;
        for (const Case& one : cases) {
            constexpr int kPixels = 5;
            Bytes source(kPixels * kChannels);
            Bytes screen(kPixels * kChannels);
            for (int n = 0; n < kPixels; ++n) {
                for (int c = 0; c < kChannels; ++c) {
                    // Channel 0 takes the top byte (shift 24) and channel 3 the lowest (shift 0),
                    // so the bytes lie as red, green, blue, alpha whatever the machine's byte
                    // order.
                    const int shift = 24 - 8 * c;
                    source[n * kChannels + c] = static_cast<std::uint8_t>(one.source >> shift);
                    screen[n * kChannels + c] = static_cast<std::uint8_t>(one.screen >> shift);
                }
            }
            // Each screen pixel reads the source pixel of the same number, so the stepping has no
            // part in the result.
            const std::vector<int> columns = {0, 1, 2, 3, 4};
            kernels->blendAcrossLayoutsStepped(source.data(), columns.data(), screen.data(),
                                               kPixels);
            for (int n = 0; n < kPixels; ++n) {
                std::uint32_t got = 0;
                // Packs the bytes again with red on top, the reverse of the unpacking above, so
                // that the value compares directly with the table.
                for (int c = 0; c < kChannels; ++c)
                    got = (got << 8) | screen[n * kChannels + c];
                EXPECT_EQ(got, one.blended) << std::hex << "source " << one.source << " over "
                                            << one.screen << ", pixel " << n;
            }
        }
    }
}

}  // namespace
