#include "platform/canvas_rows.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The eight-pixel kernels are built for AVX2 function by function and used only where the
// processor has it, so the game still runs on any x86-64.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define TARVOSS_WIDE_ROWS 1
#include <immintrin.h>
#define WIDE_ROWS __attribute__((target("avx2")))
#endif

namespace platform_internal {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// x / 255 rounded down, for x up to 255 * 255.
constexpr unsigned byFull(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

void blendUntintedPixel(const std::uint8_t* source, std::uint8_t* screen) {
    const unsigned alpha = source[kAlpha];
    if (alpha == 0) return;
    if (alpha == 255) {
        std::copy_n(source, kChannels, screen);
        return;
    }
    const unsigned rest = 255 - alpha;
    for (int c = 0; c < kAlpha; ++c)
        screen[c] =
            static_cast<std::uint8_t>(((source[c] * alpha) >> 8) + ((screen[c] * rest) >> 8));
    screen[kAlpha] =
        static_cast<std::uint8_t>(((alpha * 255) >> 8) + ((screen[kAlpha] * rest) >> 8));
}

void blendAcrossLayoutsPixel(const std::uint8_t* source, std::uint8_t* screen) {
    const unsigned alpha = source[kAlpha];
    if (alpha == 0) return;
    if (alpha == 255) {
        std::copy_n(source, kChannels, screen);
        return;
    }
    for (int c = 0; c < kAlpha; ++c)
        screen[c] = static_cast<std::uint8_t>((source[c] * alpha + screen[c] * (256 - alpha)) >> 8);
    screen[kAlpha] = static_cast<std::uint8_t>(alpha + ((screen[kAlpha] * (255 - alpha)) >> 8));
}

void blendTintedPixel(const std::uint8_t* source, std::uint8_t* screen,
                      const std::array<unsigned, kAlpha>& tint) {
    const unsigned alpha = source[kAlpha];
    const unsigned rest = 255 - alpha;
    for (int c = 0; c < kAlpha; ++c) {
        const unsigned tinted = byFull(source[c] * tint[static_cast<std::size_t>(c)]);
        screen[c] = static_cast<std::uint8_t>(byFull(tinted * alpha) + byFull(rest * screen[c]));
    }
    screen[kAlpha] = static_cast<std::uint8_t>(alpha + byFull(rest * screen[kAlpha]));
}

// The source pixel as SDL's generic path weighs it for a faded or lit draw: the channels tinted,
// the alpha weighted by the draw's strength, and the channels weighted by that alpha (which leaves
// them as they are at full alpha, where SDL skips the step).
struct Weighed {
    std::array<unsigned, kAlpha> channels;
    unsigned alpha;
};

Weighed weighed(const std::uint8_t* source, const std::array<unsigned, kAlpha>& tint,
                unsigned strength) {
    Weighed pixel{};
    pixel.alpha = byFull(source[kAlpha] * strength);
    for (std::size_t c = 0; c < kAlpha; ++c)
        pixel.channels[c] = byFull(byFull(source[c] * tint[c]) * pixel.alpha);
    return pixel;
}

void blendFadedPixel(const std::uint8_t* source, std::uint8_t* screen,
                     const std::array<unsigned, kAlpha>& tint, unsigned strength) {
    const Weighed pixel = weighed(source, tint, strength);
    const unsigned rest = 255 - pixel.alpha;
    for (std::size_t c = 0; c < kAlpha; ++c)
        screen[c] = static_cast<std::uint8_t>(pixel.channels[c] + byFull(rest * screen[c]));
    screen[kAlpha] = static_cast<std::uint8_t>(pixel.alpha + byFull(rest * screen[kAlpha]));
}

void addLightPixel(const std::uint8_t* source, std::uint8_t* screen,
                   const std::array<unsigned, kAlpha>& tint, unsigned strength) {
    const Weighed pixel = weighed(source, tint, strength);
    for (std::size_t c = 0; c < kAlpha; ++c)
        screen[c] = static_cast<std::uint8_t>(std::min(pixel.channels[c] + screen[c], 255u));
}

void swapPixel(const std::uint8_t* source, std::uint8_t* screen) {
    screen[0] = source[2];
    screen[1] = source[1];
    screen[2] = source[0];
    screen[3] = source[3];
}

// A row of no pixels may start at no address at all, which memcpy must not be handed.
void copyPixels(const std::uint8_t* source, std::uint8_t* screen, int pixels) {
    if (pixels <= 0) return;
    std::memcpy(screen, source, static_cast<std::size_t>(pixels) * kChannels);
}

void fillPixels(std::uint8_t* screen, int pixels, std::uint32_t value) {
    auto* to = reinterpret_cast<std::uint32_t*>(screen);
    std::fill(to, to + pixels, value);
}

// Where the source pixels of a row are: side by side, or picked by column steps.
struct SideBySide {
    const std::uint8_t* row;
    const std::uint8_t* at(int x) const { return row + static_cast<std::ptrdiff_t>(x) * kChannels; }
};

struct Stepped {
    const std::uint8_t* row;
    const int* columns;
    // One past the higher of the first and the last column: the columns between the two can be
    // read whichever way the steps go, so the pixels from any column up to here can be loaded
    // together.
    int limit;
    const std::uint8_t* at(int x) const {
        return row + static_cast<std::ptrdiff_t>(columns[x]) * kChannels;
    }
};

Stepped steppedSource(const std::uint8_t* row, const int* columns, int pixels) {
    return {row, columns, pixels > 0 ? std::max(columns[0], columns[pixels - 1]) + 1 : 0};
}

// The tint's channels in the order of the rows' bytes: blue, green, red.
std::array<unsigned, kAlpha> inRowOrder(RowTint tint) {
    return {tint.b, tint.g, tint.r};
}

bool white(RowTint tint) {
    return tint.r == 255 && tint.g == 255 && tint.b == 255;
}

#ifdef __SSE2__

constexpr int kVectorPixels = 4;
constexpr int kAllLanes = 0xFFFF;

__m128i loadPixels(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

int pixelBits(const std::uint8_t* at) {
    int bits = 0;
    std::memcpy(&bits, at, sizeof bits);
    return bits;
}

__m128i fourPixels(SideBySide source, int x) {
    return loadPixels(source.at(x));
}

__m128i fourPixels(Stepped source, int x) {
    return _mm_set_epi32(pixelBits(source.at(x + 3)), pixelBits(source.at(x + 2)),
                         pixelBits(source.at(x + 1)), pixelBits(source.at(x)));
}

void storePixels(std::uint8_t* at, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
}

// Red and blue changed over in each of the four pixels.
__m128i redBlueSwapped(__m128i pixels) {
    const __m128i redBlue = _mm_and_si128(pixels, _mm_set1_epi32(0x00FF00FF));
    const __m128i greenAlpha = _mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(0xFF00FF00u)));
    return _mm_or_si128(greenAlpha,
                        _mm_or_si128(_mm_slli_epi32(redBlue, 16), _mm_srli_epi32(redBlue, 16)));
}

// Each pixel's alpha in the low byte of its 32-bit lane.
__m128i alphas(__m128i pixels) {
    return _mm_srli_epi32(pixels, 24);
}

// The alpha of each of two pixels in all four 16-bit lanes of the pixel; `high` takes the
// upper two of the four.
__m128i spreadAlpha(__m128i alpha32, bool high) {
    const __m128i pair = _mm_or_si128(alpha32, _mm_slli_epi32(alpha32, 16));
    return high ? _mm_unpackhi_epi32(pair, pair) : _mm_unpacklo_epi32(pair, pair);
}

// The spread alphas with the alpha lanes weighted 255 instead.
__m128i colourWeights(__m128i spread) {
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    return _mm_or_si128(_mm_and_si128(spread, colourLanes), alphaLane);
}

__m128i widen(__m128i pixels, bool high) {
    const __m128i zero = _mm_setzero_si128();
    return high ? _mm_unpackhi_epi8(pixels, zero) : _mm_unpacklo_epi8(pixels, zero);
}

// x / 255 rounded down in every 16-bit lane, for x up to 255 * 255.
__m128i byFull16(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

__m128i blendUntintedHalf(__m128i source, __m128i screen, __m128i alpha32, bool high) {
    const __m128i spread = spreadAlpha(alpha32, high);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), spread);
    const __m128i weighted =
        _mm_srli_epi16(_mm_mullo_epi16(widen(source, high), colourWeights(spread)), 8);
    const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(widen(screen, high), rest), 8);
    return _mm_add_epi16(weighted, kept);
}

// Two pixels of four blended in 16-bit lanes, by a rule that takes a clear pixel and an opaque one
// as they come.
using HalfRule = __m128i (*)(__m128i source, __m128i screen, __m128i alpha32, bool high);

// Two pixels blended across layouts in 16-bit lanes: the source's colours weighted by alpha and
// its alpha by 256, the screen's colours by 256 - alpha and its alpha by 255 - alpha. Each sum is
// at most 255 * 256, and a byte less of it is the rule's channel.
__m128i acrossLayoutsHalf(__m128i source, __m128i screen, __m128i alpha32, bool high) {
    const __m128i spread = spreadAlpha(alpha32, high);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i sourceWeights = _mm_or_si128(_mm_andnot_si128(alphaLanes, spread),
                                               _mm_and_si128(alphaLanes, _mm_set1_epi16(256)));
    const __m128i screenWeights = _mm_sub_epi16(_mm_sub_epi16(_mm_set1_epi16(256), spread),
                                                _mm_and_si128(alphaLanes, _mm_set1_epi16(1)));
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(widen(source, high), sourceWeights),
                                        _mm_mullo_epi16(widen(screen, high), screenWeights)),
                          8);
}

// The rule's own results for a clear pixel (the screen as it was) and an opaque one (the
// source), which its arithmetic in eighths of a byte does not give. Four clear pixels leave the
// screen untouched, four opaque ones are copied.
template <HalfRule half>
void blendOver4(__m128i source, std::uint8_t* to) {
    const __m128i alpha32 = alphas(source);
    const __m128i opaque = _mm_cmpeq_epi32(alpha32, _mm_set1_epi32(255));
    const __m128i clear = _mm_cmpeq_epi32(alpha32, _mm_setzero_si128());
    if (_mm_movemask_epi8(clear) == kAllLanes) return;
    if (_mm_movemask_epi8(opaque) == kAllLanes) {
        storePixels(to, source);
        return;
    }
    const __m128i screen = loadPixels(to);
    const __m128i mixed =
        _mm_packus_epi16(half(source, screen, alpha32, false), half(source, screen, alpha32, true));
    const __m128i drawn =
        _mm_or_si128(_mm_and_si128(opaque, source), _mm_andnot_si128(opaque, mixed));
    storePixels(to, _mm_or_si128(_mm_and_si128(clear, screen), _mm_andnot_si128(clear, drawn)));
}

__m128i blendTintedHalf(__m128i source, __m128i screen, __m128i alpha32, __m128i tint, bool high) {
    const __m128i spread = spreadAlpha(alpha32, high);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), spread);
    const __m128i tinted = byFull16(_mm_mullo_epi16(widen(source, high), tint));
    const __m128i weighted = byFull16(_mm_mullo_epi16(tinted, colourWeights(spread)));
    const __m128i kept = byFull16(_mm_mullo_epi16(widen(screen, high), rest));
    return _mm_add_epi16(weighted, kept);
}

__m128i tinted4(__m128i source, __m128i tint) {
    return _mm_packus_epi16(byFull16(_mm_mullo_epi16(widen(source, false), tint)),
                            byFull16(_mm_mullo_epi16(widen(source, true), tint)));
}

// The rule gives the screen for a clear pixel and the tinted pixel for an opaque one as it is;
// four clear pixels leave the screen untouched, four opaque ones are only tinted.
void blendTinted4(__m128i source, std::uint8_t* to, __m128i tint, bool whiteTint) {
    const __m128i alpha32 = alphas(source);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha32, _mm_setzero_si128())) == kAllLanes) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha32, _mm_set1_epi32(255))) == kAllLanes) {
        storePixels(to, whiteTint ? source : tinted4(source, tint));
        return;
    }
    const __m128i screen = loadPixels(to);
    storePixels(to, _mm_packus_epi16(blendTintedHalf(source, screen, alpha32, tint, false),
                                     blendTintedHalf(source, screen, alpha32, tint, true)));
}

// The tint in the 16-bit lanes of two pixels, alpha untouched.
__m128i tintLanes(RowTint tint) {
    return _mm_set_epi16(255, tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b);
}

__m128i alphaBytes() {
    return _mm_set1_epi32(static_cast<int>(0xFF000000u));
}

// A clear pixel leaves the screen as it is under the faded and the lit rule alike, so four clear
// ones need no work.
bool allClear(__m128i source) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alphas(source), _mm_setzero_si128())) == kAllLanes;
}

// The four pixels with each alpha weighted by the draw's strength.
__m128i faded4(__m128i source, __m128i strength32) {
    const __m128i weighted = byFull16(_mm_mullo_epi16(alphas(source), strength32));
    return _mm_or_si128(_mm_andnot_si128(alphaBytes(), source), _mm_slli_epi32(weighted, 24));
}

// Two faded pixels weighed as SDL weighs them, in 16-bit lanes: the channels tinted and weighted
// by alpha, the alpha lane (tinted and weighted by 255) the weighted alpha itself.
__m128i weighed2(__m128i faded, __m128i spread, __m128i tint, bool high) {
    const __m128i tinted = byFull16(_mm_mullo_epi16(widen(faded, high), tint));
    return byFull16(_mm_mullo_epi16(tinted, colourWeights(spread)));
}

__m128i blendFadedHalf(__m128i faded, __m128i screen, __m128i tint, bool high) {
    const __m128i spread = spreadAlpha(alphas(faded), high);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), spread);
    const __m128i kept = byFull16(_mm_mullo_epi16(widen(screen, high), rest));
    return _mm_add_epi16(weighed2(faded, spread, tint, high), kept);
}

void blendFaded4(__m128i source, std::uint8_t* to, __m128i tint, __m128i strength32) {
    if (allClear(source)) return;
    const __m128i faded = faded4(source, strength32);
    const __m128i screen = loadPixels(to);
    storePixels(to, _mm_packus_epi16(blendFadedHalf(faded, screen, tint, false),
                                     blendFadedHalf(faded, screen, tint, true)));
}

// The sums are at most 255 + 255; packing them cuts them at 255, as SDL does.
__m128i lit2(__m128i faded, __m128i screen, __m128i tint, bool high) {
    return _mm_add_epi16(weighed2(faded, spreadAlpha(alphas(faded), high), tint, high),
                         widen(screen, high));
}

void addLight4(__m128i source, std::uint8_t* to, __m128i tint, __m128i strength32) {
    if (allClear(source)) return;
    const __m128i faded = faded4(source, strength32);
    const __m128i screen = loadPixels(to);
    const __m128i added =
        _mm_packus_epi16(lit2(faded, screen, tint, false), lit2(faded, screen, tint, true));
    storePixels(to, _mm_or_si128(_mm_andnot_si128(alphaBytes(), added),
                                 _mm_and_si128(alphaBytes(), screen)));
}

#endif

// The kernels four pixels at a time, with the last few one by one.

void copySwappedPixels(const std::uint8_t* source, std::uint8_t* screen, int pixels) {
    int x = 0;
#ifdef __SSE2__
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        storePixels(screen + x * kChannels, redBlueSwapped(loadPixels(source + x * kChannels)));
#endif
    for (; x < pixels; ++x)
        swapPixel(source + x * kChannels, screen + x * kChannels);
}

template <typename Source>
void blendUntintedPixels(Source source, std::uint8_t* screen, int pixels) {
    int x = 0;
#ifdef __SSE2__
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        blendOver4<blendUntintedHalf>(fourPixels(source, x), screen + x * kChannels);
#endif
    for (; x < pixels; ++x)
        blendUntintedPixel(source.at(x), screen + x * kChannels);
}

template <typename Source>
void blendTintedPixels(Source source, std::uint8_t* screen, int pixels, RowTint tint) {
    int x = 0;
#ifdef __SSE2__
    const __m128i lanes = tintLanes(tint);
    const bool whiteTint = white(tint);
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        blendTinted4(fourPixels(source, x), screen + x * kChannels, lanes, whiteTint);
#endif
    const std::array<unsigned, kAlpha> channels = inRowOrder(tint);
    for (; x < pixels; ++x)
        blendTintedPixel(source.at(x), screen + x * kChannels, channels);
}

void blendAcrossLayoutsPixels(Stepped source, std::uint8_t* screen, int pixels) {
    int x = 0;
#ifdef __SSE2__
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        blendOver4<acrossLayoutsHalf>(fourPixels(source, x), screen + x * kChannels);
#endif
    for (; x < pixels; ++x)
        blendAcrossLayoutsPixel(source.at(x), screen + x * kChannels);
}

void copySteppedPixels(Stepped source, std::uint8_t* screen, int pixels) {
    int x = 0;
#ifdef __SSE2__
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        storePixels(screen + x * kChannels, fourPixels(source, x));
#endif
    for (; x < pixels; ++x)
        std::memcpy(screen + x * kChannels, source.at(x), kChannels);
}

// The faded and the lit rule, four pixels and then one at a time.
template <typename Pixel, typename Four>
void fadedPixels(Stepped source, std::uint8_t* screen, int pixels, RowTint tint,
                 std::uint8_t strength, Pixel pixel, Four four) {
    int x = 0;
#ifdef __SSE2__
    const __m128i lanes = tintLanes(tint);
    const __m128i strength32 = _mm_set1_epi32(strength);
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        four(fourPixels(source, x), screen + x * kChannels, lanes, strength32);
#else
    (void)four;
#endif
    const std::array<unsigned, kAlpha> channels = inRowOrder(tint);
    for (; x < pixels; ++x)
        pixel(source.at(x), screen + x * kChannels, channels, strength);
}

// Without vector instructions every pixel goes one by one.
#ifdef __SSE2__
constexpr auto kBlendFaded4 = blendFaded4;
constexpr auto kAddLight4 = addLight4;
#else
constexpr std::nullptr_t kBlendFaded4 = nullptr;
constexpr std::nullptr_t kAddLight4 = nullptr;
#endif

#ifdef TARVOSS_WIDE_ROWS

// The four-pixel kernels above eight pixels at a time, to the same bytes by fewer instructions
// where a multiply's high half does a shift's or a division's work. AVX2 works on two halves of
// 128 bits side by side: widening and packing pair within each half, so pixels come back where
// they were without crossing between halves. The eight-pixel blends are built into their rows'
// loops: a call for every eight pixels costs about as much as their arithmetic.

constexpr int kWidePixels = 8;
constexpr int kAllWideLanes = -1;

WIDE_ROWS __m256i loadEightPixels(const std::uint8_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

WIDE_ROWS __m256i eightPixels(SideBySide source, int x) {
    return loadEightPixels(source.at(x));
}

// Eight stepped pixels lie within the eight or sixteen pixels from the lower of their first and
// last columns whenever a draw is mirrored, scaled up, or scaled down to no less than half (a
// zoomed-out camera): those are loaded together and the eight picked out across the register.
// Other steps take eight loads of one pixel each, which on the AMD processor measured beat
// AVX2's gather.
[[gnu::always_inline]] inline WIDE_ROWS __m256i eightPixels(Stepped source, int x) {
    const int base = std::min(source.columns[x], source.columns[x + kWidePixels - 1]);
    const __m256i picks =
        _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source.columns + x)),
                         _mm256_set1_epi32(base));
    const std::uint8_t* from = source.row + static_cast<std::ptrdiff_t>(base) * kChannels;
    if (base + kWidePixels <= source.limit &&
        _mm256_testz_si256(picks, _mm256_set1_epi32(~(kWidePixels - 1)))) {
        return _mm256_permutevar8x32_epi32(loadEightPixels(from), picks);
    }
    if (base + 2 * kWidePixels <= source.limit &&
        _mm256_testz_si256(picks, _mm256_set1_epi32(~(2 * kWidePixels - 1)))) {
        const __m256i low = _mm256_permutevar8x32_epi32(loadEightPixels(from), picks);
        const __m256i high =
            _mm256_permutevar8x32_epi32(loadEightPixels(from + kWidePixels * kChannels), picks);
        return _mm256_blendv_epi8(low, high,
                                  _mm256_cmpgt_epi32(picks, _mm256_set1_epi32(kWidePixels - 1)));
    }
    return _mm256_setr_epi32(pixelBits(source.at(x)), pixelBits(source.at(x + 1)),
                             pixelBits(source.at(x + 2)), pixelBits(source.at(x + 3)),
                             pixelBits(source.at(x + 4)), pixelBits(source.at(x + 5)),
                             pixelBits(source.at(x + 6)), pixelBits(source.at(x + 7)));
}

WIDE_ROWS void storePixels(std::uint8_t* at, __m256i pixels) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
}

WIDE_ROWS __m256i redBlueSwapped(__m256i pixels) {
    const __m256i order = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
    return _mm256_shuffle_epi8(pixels, order);
}

WIDE_ROWS __m256i alphas(__m256i pixels) {
    return _mm256_srli_epi32(pixels, 24);
}

WIDE_ROWS __m256i spreadAlpha(__m256i alpha32, bool high) {
    const __m256i pair = _mm256_or_si256(alpha32, _mm256_slli_epi32(alpha32, 16));
    return high ? _mm256_unpackhi_epi32(pair, pair) : _mm256_unpacklo_epi32(pair, pair);
}

WIDE_ROWS __m256i colourWeights(__m256i spread) {
    const __m256i colourLanes =
        _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i alphaLane =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    return _mm256_or_si256(_mm256_and_si256(spread, colourLanes), alphaLane);
}

WIDE_ROWS __m256i widen(__m256i pixels, bool high) {
    const __m256i zero = _mm256_setzero_si256();
    return high ? _mm256_unpackhi_epi8(pixels, zero) : _mm256_unpacklo_epi8(pixels, zero);
}

// Each byte in the high byte of a 16-bit lane: multiplied by a weight, the high half of the
// product is (byte * weight) >> 8 without a shift of its own.
WIDE_ROWS __m256i widenHigh(__m256i pixels, bool high) {
    const __m256i zero = _mm256_setzero_si256();
    return high ? _mm256_unpackhi_epi8(zero, pixels) : _mm256_unpacklo_epi8(zero, pixels);
}

// x / 255 rounded down as (x * 0x8081) >> 23, which is exact for every x up to 255 * 255.
WIDE_ROWS __m256i byFull16(__m256i x) {
    constexpr short kByFullFactor = static_cast<short>(0x8081);
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(kByFullFactor)), 7);
}

WIDE_ROWS __m256i blendUntintedHalf(__m256i source, __m256i screen, __m256i alpha32, bool high) {
    const __m256i spread = spreadAlpha(alpha32, high);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), spread);
    const __m256i weighted = _mm256_mulhi_epu16(widenHigh(source, high), colourWeights(spread));
    const __m256i kept = _mm256_mulhi_epu16(widenHigh(screen, high), rest);
    return _mm256_add_epi16(weighted, kept);
}

using WideHalfRule = __m256i (*)(__m256i source, __m256i screen, __m256i alpha32, bool high);

template <WideHalfRule half>
[[gnu::always_inline]] inline WIDE_ROWS __m256i blendOver(__m256i source, __m256i screen,
                                                          __m256i alpha32, __m256i opaque,
                                                          __m256i clear) {
    const __m256i mixed = _mm256_packus_epi16(half(source, screen, alpha32, false),
                                              half(source, screen, alpha32, true));
    const __m256i drawn = _mm256_blendv_epi8(mixed, source, opaque);
    return _mm256_blendv_epi8(drawn, screen, clear);
}

[[gnu::always_inline]] inline WIDE_ROWS __m256i untintedOver(__m256i source, __m256i screen,
                                                             __m256i alpha32, __m256i opaque,
                                                             __m256i clear) {
    return blendOver<blendUntintedHalf>(source, screen, alpha32, opaque, clear);
}

[[gnu::always_inline]] inline WIDE_ROWS void blendUntinted8(__m256i source, std::uint8_t* to) {
    const __m256i alpha32 = alphas(source);
    const __m256i opaque = _mm256_cmpeq_epi32(alpha32, _mm256_set1_epi32(255));
    const __m256i clear = _mm256_cmpeq_epi32(alpha32, _mm256_setzero_si256());
    if (_mm256_movemask_epi8(clear) == kAllWideLanes) return;
    if (_mm256_movemask_epi8(opaque) == kAllWideLanes) {
        storePixels(to, source);
        return;
    }
    storePixels(to, untintedOver(source, loadEightPixels(to), alpha32, opaque, clear));
}

WIDE_ROWS __m256i acrossLayoutsHalf(__m256i source, __m256i screen, __m256i alpha32, bool high) {
    const __m256i spread = spreadAlpha(alpha32, high);
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i sourceWeights =
        _mm256_or_si256(_mm256_andnot_si256(alphaLanes, spread),
                        _mm256_and_si256(alphaLanes, _mm256_set1_epi16(256)));
    const __m256i screenWeights =
        _mm256_sub_epi16(_mm256_sub_epi16(_mm256_set1_epi16(256), spread),
                         _mm256_and_si256(alphaLanes, _mm256_set1_epi16(1)));
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(widen(source, high), sourceWeights),
                         _mm256_mullo_epi16(widen(screen, high), screenWeights)),
        8);
}

[[gnu::always_inline]] inline WIDE_ROWS __m256i acrossLayoutsOver(__m256i source, __m256i screen,
                                                                  __m256i alpha32) {
    return blendOver<acrossLayoutsHalf>(source, screen, alpha32,
                                        _mm256_cmpeq_epi32(alpha32, _mm256_set1_epi32(255)),
                                        _mm256_cmpeq_epi32(alpha32, _mm256_setzero_si256()));
}

// A white tint leaves every channel as it is (channel * 255 / 255), so it is not worked out.
template <bool kWhite>
[[gnu::always_inline]] inline WIDE_ROWS __m256i blendTintedHalf(__m256i source, __m256i screen,
                                                                __m256i alpha32, __m256i tint,
                                                                bool high) {
    const __m256i spread = spreadAlpha(alpha32, high);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), spread);
    const __m256i tinted =
        kWhite ? widen(source, high) : byFull16(_mm256_mullo_epi16(widen(source, high), tint));
    const __m256i weighted = byFull16(_mm256_mullo_epi16(tinted, colourWeights(spread)));
    const __m256i kept = byFull16(_mm256_mullo_epi16(widen(screen, high), rest));
    return _mm256_add_epi16(weighted, kept);
}

WIDE_ROWS __m256i tinted8(__m256i source, __m256i tint) {
    return _mm256_packus_epi16(byFull16(_mm256_mullo_epi16(widen(source, false), tint)),
                               byFull16(_mm256_mullo_epi16(widen(source, true), tint)));
}

template <bool kWhite>
[[gnu::always_inline]] inline WIDE_ROWS __m256i tintedOver(__m256i source, __m256i screen,
                                                           __m256i alpha32, __m256i tint) {
    return _mm256_packus_epi16(blendTintedHalf<kWhite>(source, screen, alpha32, tint, false),
                               blendTintedHalf<kWhite>(source, screen, alpha32, tint, true));
}

template <bool kWhite>
[[gnu::always_inline]] inline WIDE_ROWS void blendTinted8(__m256i source, std::uint8_t* to,
                                                          __m256i tint) {
    const __m256i alpha32 = alphas(source);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha32, _mm256_setzero_si256())) ==
        kAllWideLanes) {
        return;
    }
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha32, _mm256_set1_epi32(255))) ==
        kAllWideLanes) {
        storePixels(to, kWhite ? source : tinted8(source, tint));
        return;
    }
    storePixels(to, tintedOver<kWhite>(source, loadEightPixels(to), alpha32, tint));
}

// A row's last one to seven pixels go through the eight-pixel arithmetic too, with the lanes past
// the row's end masked off: their loads read nothing and give clear pixels, their stores write
// nothing.
WIDE_ROWS __m256i lanesBelow(int count) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

WIDE_ROWS __m256i someEightPixels(const std::uint8_t* at, __m256i lanes) {
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(at), lanes);
}

WIDE_ROWS void storeSomePixels(std::uint8_t* at, __m256i lanes, __m256i pixels) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at), lanes, pixels);
}

WIDE_ROWS __m256i somePixels(SideBySide source, int x, __m256i lanes) {
    return someEightPixels(source.at(x), lanes);
}

WIDE_ROWS __m256i somePixels(Stepped source, int x, __m256i lanes) {
    const __m256i columns = _mm256_maskload_epi32(source.columns + x, lanes);
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(),
                                       reinterpret_cast<const int*>(source.row), columns, lanes,
                                       kChannels);
}

template <typename Source>
WIDE_ROWS void blendUntintedEnd(Source source, std::uint8_t* screen, int x, int pixels) {
    if (x == pixels) return;
    const __m256i lanes = lanesBelow(pixels - x);
    const __m256i pixels8 = somePixels(source, x, lanes);
    std::uint8_t* to = screen + x * kChannels;
    const __m256i alpha32 = alphas(pixels8);
    storeSomePixels(to, lanes,
                    untintedOver(pixels8, someEightPixels(to, lanes), alpha32,
                                 _mm256_cmpeq_epi32(alpha32, _mm256_set1_epi32(255)),
                                 _mm256_cmpeq_epi32(alpha32, _mm256_setzero_si256())));
}

template <bool kWhite, typename Source>
WIDE_ROWS void blendTintedEnd(Source source, std::uint8_t* screen, int x, int pixels,
                              __m256i tint) {
    if (x == pixels) return;
    const __m256i lanes = lanesBelow(pixels - x);
    const __m256i pixels8 = somePixels(source, x, lanes);
    std::uint8_t* to = screen + x * kChannels;
    storeSomePixels(to, lanes,
                    tintedOver<kWhite>(pixels8, someEightPixels(to, lanes), alphas(pixels8), tint));
}

WIDE_ROWS __m256i wideTintLanes(RowTint tint) {
    return _mm256_broadcastsi128_si256(tintLanes(tint));
}

// Copied by wide loads and stores rather than by memcpy, which hands rows of this length to the
// processor's string copy: on the AMD processor the frames are measured on, that made them a third
// slower once the canvas was the window's surface, on small pages, where wide stores keep their
// speed. A row that does not end on a whole group ends with its last eight pixels copied again.
WIDE_ROWS void copyWide(const std::uint8_t* source, std::uint8_t* screen, int pixels) {
    if (pixels < kWidePixels) {
        copyPixels(source, screen, pixels);
        return;
    }
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels)
        storePixels(screen + x * kChannels, loadEightPixels(source + x * kChannels));
    if (x == pixels) return;
    const int last = pixels - kWidePixels;
    storePixels(screen + last * kChannels, loadEightPixels(source + last * kChannels));
}

WIDE_ROWS void copySwappedWide(const std::uint8_t* source, std::uint8_t* screen, int pixels) {
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels)
        storePixels(screen + x * kChannels,
                    redBlueSwapped(loadEightPixels(source + x * kChannels)));
    if (x == pixels) return;
    const __m256i lanes = lanesBelow(pixels - x);
    storeSomePixels(screen + x * kChannels, lanes,
                    redBlueSwapped(someEightPixels(source + x * kChannels, lanes)));
}

WIDE_ROWS void copySteppedWide(Stepped source, std::uint8_t* screen, int pixels) {
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels)
        storePixels(screen + x * kChannels, eightPixels(source, x));
    if (x == pixels) return;
    const __m256i lanes = lanesBelow(pixels - x);
    storeSomePixels(screen + x * kChannels, lanes, somePixels(source, x, lanes));
}

WIDE_ROWS void fillWide(std::uint8_t* screen, int pixels, std::uint32_t value) {
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(value));
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels)
        storePixels(screen + x * kChannels, eight);
    if (x < pixels) storeSomePixels(screen + x * kChannels, lanesBelow(pixels - x), eight);
}

// A row of eight pixels or more that does not end on a whole group ends with the group of its
// last eight, worked out from the screen as it was before the row and stored after the others:
// where it overlaps the group before, both put the same bytes, and masked loads and stores, slow
// on some processors, are left to rows shorter than a group.
template <typename Source>
WIDE_ROWS __m256i lastUntinted8(Source source, const std::uint8_t* screen, int pixels) {
    const int last = pixels - kWidePixels;
    const __m256i pixels8 = eightPixels(source, last);
    const __m256i alpha32 = alphas(pixels8);
    return untintedOver(pixels8, loadEightPixels(screen + last * kChannels), alpha32,
                        _mm256_cmpeq_epi32(alpha32, _mm256_set1_epi32(255)),
                        _mm256_cmpeq_epi32(alpha32, _mm256_setzero_si256()));
}

bool endsOffAGroup(int pixels) {
    return pixels > kWidePixels && pixels % kWidePixels != 0;
}

template <typename Source>
WIDE_ROWS void blendUntintedWide(Source source, std::uint8_t* screen, int pixels) {
    const bool lastOverlaps = endsOffAGroup(pixels);
    const __m256i last = lastOverlaps ? lastUntinted8(source, screen, pixels) : __m256i{};
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels)
        blendUntinted8(eightPixels(source, x), screen + x * kChannels);
    if (lastOverlaps) {
        storePixels(screen + (pixels - kWidePixels) * kChannels, last);
        return;
    }
    blendUntintedEnd(source, screen, x, pixels);
}

template <bool kWhite, typename Source>
WIDE_ROWS void blendTintedRowWide(Source source, std::uint8_t* screen, int pixels, __m256i lanes) {
    int x = 0;
    const bool lastOverlaps = endsOffAGroup(pixels);
    const int lastAt = pixels - kWidePixels;
    const __m256i last = lastOverlaps
                             ? tintedOver<kWhite>(eightPixels(source, lastAt),
                                                  loadEightPixels(screen + lastAt * kChannels),
                                                  alphas(eightPixels(source, lastAt)), lanes)
                             : __m256i{};
    for (; x + kWidePixels <= pixels; x += kWidePixels)
        blendTinted8<kWhite>(eightPixels(source, x), screen + x * kChannels, lanes);
    if (lastOverlaps) {
        storePixels(screen + lastAt * kChannels, last);
        return;
    }
    blendTintedEnd<kWhite>(source, screen, x, pixels, lanes);
}

template <typename Source>
WIDE_ROWS void blendTintedWide(Source source, std::uint8_t* screen, int pixels, RowTint tint) {
    if (white(tint)) {
        blendTintedRowWide<true>(source, screen, pixels, wideTintLanes(tint));
    } else {
        blendTintedRowWide<false>(source, screen, pixels, wideTintLanes(tint));
    }
}

// Eight clear pixels are skipped and eight opaque ones copied; a row's end as above.
WIDE_ROWS void acrossLayoutsWide(Stepped source, std::uint8_t* screen, int pixels) {
    const bool lastOverlaps = endsOffAGroup(pixels);
    const int lastAt = pixels - kWidePixels;
    const __m256i last = lastOverlaps
                             ? acrossLayoutsOver(eightPixels(source, lastAt),
                                                 loadEightPixels(screen + lastAt * kChannels),
                                                 alphas(eightPixels(source, lastAt)))
                             : __m256i{};
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels) {
        const __m256i pixels8 = eightPixels(source, x);
        const __m256i alpha32 = alphas(pixels8);
        std::uint8_t* to = screen + x * kChannels;
        if (_mm256_testz_si256(alpha32, alpha32)) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha32, _mm256_set1_epi32(255))) ==
            kAllWideLanes) {
            storePixels(to, pixels8);
            continue;
        }
        storePixels(to, acrossLayoutsOver(pixels8, loadEightPixels(to), alpha32));
    }
    if (lastOverlaps) {
        storePixels(screen + lastAt * kChannels, last);
        return;
    }
    if (x == pixels) return;
    const __m256i lanes = lanesBelow(pixels - x);
    const __m256i pixels8 = somePixels(source, x, lanes);
    std::uint8_t* to = screen + x * kChannels;
    storeSomePixels(to, lanes,
                    acrossLayoutsOver(pixels8, someEightPixels(to, lanes), alphas(pixels8)));
}

WIDE_ROWS __m256i alphaBytes8() {
    return _mm256_set1_epi32(static_cast<int>(0xFF000000u));
}

WIDE_ROWS __m256i faded8(__m256i source, __m256i strength32) {
    const __m256i weighted = byFull16(_mm256_mullo_epi16(alphas(source), strength32));
    return _mm256_or_si256(_mm256_andnot_si256(alphaBytes8(), source),
                           _mm256_slli_epi32(weighted, 24));
}

WIDE_ROWS __m256i weighed4(__m256i faded, __m256i spread, __m256i tint, bool high) {
    const __m256i tinted = byFull16(_mm256_mullo_epi16(widen(faded, high), tint));
    return byFull16(_mm256_mullo_epi16(tinted, colourWeights(spread)));
}

// Inlined where it is used: as a call of its own it took its wide arguments through memory, and
// faded rows ran at two thirds of the speed.
[[gnu::always_inline]] inline WIDE_ROWS __m256i fadedHalf(__m256i faded, __m256i screen,
                                                          __m256i tint, bool high) {
    const __m256i spread = spreadAlpha(alphas(faded), high);
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), spread);
    const __m256i kept = byFull16(_mm256_mullo_epi16(widen(screen, high), rest));
    return _mm256_add_epi16(weighed4(faded, spread, tint, high), kept);
}

WIDE_ROWS __m256i litHalf(__m256i faded, __m256i screen, __m256i tint, bool high) {
    return _mm256_add_epi16(weighed4(faded, spreadAlpha(alphas(faded), high), tint, high),
                            widen(screen, high));
}

enum class Faded { Blended, Lit };

template <Faded rule>
[[gnu::always_inline]] inline WIDE_ROWS __m256i fadedOver(__m256i faded, __m256i screen,
                                                          __m256i tint) {
    if constexpr (rule == Faded::Blended) {
        return _mm256_packus_epi16(fadedHalf(faded, screen, tint, false),
                                   fadedHalf(faded, screen, tint, true));
    }
    const __m256i added = _mm256_packus_epi16(litHalf(faded, screen, tint, false),
                                              litHalf(faded, screen, tint, true));
    return _mm256_blendv_epi8(added, screen, alphaBytes8());
}

// The faded or the lit rule eight pixels at a time, eight clear ones skipped, and the row's last
// few masked.
template <Faded rule>
WIDE_ROWS void fadedWide(Stepped source, std::uint8_t* screen, int pixels, RowTint tint,
                         std::uint8_t strength) {
    const __m256i lanes = wideTintLanes(tint);
    const __m256i strength32 = _mm256_set1_epi32(strength);
    const bool lastOverlaps = endsOffAGroup(pixels);
    const int lastAt = pixels - kWidePixels;
    const __m256i last = lastOverlaps
                             ? fadedOver<rule>(faded8(eightPixels(source, lastAt), strength32),
                                               loadEightPixels(screen + lastAt * kChannels), lanes)
                             : __m256i{};
    int x = 0;
    for (; x + kWidePixels <= pixels; x += kWidePixels) {
        const __m256i pixels8 = eightPixels(source, x);
        if (_mm256_testz_si256(pixels8, alphaBytes8())) continue;
        std::uint8_t* to = screen + x * kChannels;
        storePixels(to, fadedOver<rule>(faded8(pixels8, strength32), loadEightPixels(to), lanes));
    }
    if (lastOverlaps) {
        storePixels(screen + lastAt * kChannels, last);
        return;
    }
    if (x == pixels) return;
    const __m256i some = lanesBelow(pixels - x);
    std::uint8_t* to = screen + x * kChannels;
    storeSomePixels(to, some,
                    fadedOver<rule>(faded8(somePixels(source, x, some), strength32),
                                    someEightPixels(to, some), lanes));
}

#endif

// The two sets side by side, as the rows' callers take them.

constexpr RowKernels kNarrowKernels = {
    copyPixels,
    [](const std::uint8_t* source, std::uint8_t* screen, int pixels) {
        copySwappedPixels(source, screen, pixels);
    },
    [](const std::uint8_t* source, std::uint8_t* screen, int pixels) {
        blendUntintedPixels(SideBySide{source}, screen, pixels);
    },
    [](const std::uint8_t* source, std::uint8_t* screen, int pixels, RowTint tint) {
        blendTintedPixels(SideBySide{source}, screen, pixels, tint);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels) {
        blendUntintedPixels(steppedSource(source, columns, pixels), screen, pixels);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
       RowTint tint) {
        blendTintedPixels(steppedSource(source, columns, pixels), screen, pixels, tint);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels) {
        blendAcrossLayoutsPixels(steppedSource(source, columns, pixels), screen, pixels);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels) {
        copySteppedPixels(steppedSource(source, columns, pixels), screen, pixels);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
       RowTint tint, std::uint8_t strength) {
        fadedPixels(steppedSource(source, columns, pixels), screen, pixels, tint, strength,
                    blendFadedPixel, kBlendFaded4);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
       RowTint tint, std::uint8_t strength) {
        fadedPixels(steppedSource(source, columns, pixels), screen, pixels, tint, strength,
                    addLightPixel, kAddLight4);
    },
    fillPixels,
};

#ifdef TARVOSS_WIDE_ROWS
constexpr RowKernels kWideKernels = {
    copyWide,
    copySwappedWide,
    [](const std::uint8_t* source, std::uint8_t* screen, int pixels) {
        blendUntintedWide(SideBySide{source}, screen, pixels);
    },
    [](const std::uint8_t* source, std::uint8_t* screen, int pixels, RowTint tint) {
        blendTintedWide(SideBySide{source}, screen, pixels, tint);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels) {
        blendUntintedWide(steppedSource(source, columns, pixels), screen, pixels);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
       RowTint tint) {
        blendTintedWide(steppedSource(source, columns, pixels), screen, pixels, tint);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels) {
        acrossLayoutsWide(steppedSource(source, columns, pixels), screen, pixels);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels) {
        copySteppedWide(steppedSource(source, columns, pixels), screen, pixels);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
       RowTint tint, std::uint8_t strength) {
        fadedWide<Faded::Blended>(steppedSource(source, columns, pixels), screen, pixels, tint,
                                  strength);
    },
    [](const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
       RowTint tint, std::uint8_t strength) {
        fadedWide<Faded::Lit>(steppedSource(source, columns, pixels), screen, pixels, tint,
                              strength);
    },
    fillWide,
};
#endif

const RowKernels& chosenKernels() {
    static const RowKernels& chosen =
        wideRowKernels() != nullptr ? *wideRowKernels() : narrowRowKernels();
    return chosen;
}

}  // namespace

const RowKernels& narrowRowKernels() {
    return kNarrowKernels;
}

const RowKernels* wideRowKernels() {
#ifdef TARVOSS_WIDE_ROWS
    static const bool processorHasThem = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return processorHasThem ? &kWideKernels : nullptr;
#else
    return nullptr;
#endif
}

void copyRow(const std::uint8_t* source, std::uint8_t* screen, int pixels, bool swapRedBlue) {
    if (!swapRedBlue) {
        chosenKernels().copy(source, screen, pixels);
        return;
    }
    chosenKernels().copySwapped(source, screen, pixels);
}

void copyRows(const RowBlock& block) {
    const auto copy = chosenKernels().copy;
    for (int row = 0; row < block.rows; ++row) {
        copy(block.source + static_cast<std::ptrdiff_t>(row) * block.sourcePitch,
             block.screen + static_cast<std::ptrdiff_t>(row) * block.screenPitch, block.pixels);
    }
}

void blendUntintedRows(const RowBlock& block) {
    const auto blend = chosenKernels().blendUntinted;
    for (int row = 0; row < block.rows; ++row) {
        blend(block.source + static_cast<std::ptrdiff_t>(row) * block.sourcePitch,
              block.screen + static_cast<std::ptrdiff_t>(row) * block.screenPitch, block.pixels);
    }
}

void blendTintedRows(const RowBlock& block, RowTint tint) {
    const auto blend = chosenKernels().blendTinted;
    for (int row = 0; row < block.rows; ++row) {
        blend(block.source + static_cast<std::ptrdiff_t>(row) * block.sourcePitch,
              block.screen + static_cast<std::ptrdiff_t>(row) * block.screenPitch, block.pixels,
              tint);
    }
}

void blendUntintedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                             int pixels) {
    chosenKernels().blendUntintedStepped(source, columns, screen, pixels);
}

void blendTintedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                           int pixels, RowTint tint) {
    chosenKernels().blendTintedStepped(source, columns, screen, pixels, tint);
}

void blendAcrossLayoutsSteppedRow(const std::uint8_t* source, const int* columns,
                                  std::uint8_t* screen, int pixels) {
    chosenKernels().blendAcrossLayoutsStepped(source, columns, screen, pixels);
}

void copySteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                    int pixels) {
    chosenKernels().copyStepped(source, columns, screen, pixels);
}

void blendFadedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                          int pixels, RowTint tint, std::uint8_t strength) {
    chosenKernels().blendFadedStepped(source, columns, screen, pixels, tint, strength);
}

void addLightSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                        int pixels, RowTint tint, std::uint8_t strength) {
    chosenKernels().addLightStepped(source, columns, screen, pixels, tint, strength);
}

void fillRow(std::uint8_t* screen, int pixels, std::uint32_t value) {
    chosenKernels().fill(screen, pixels, value);
}

}  // namespace platform_internal
