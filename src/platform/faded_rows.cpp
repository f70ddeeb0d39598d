#include "platform/faded_rows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform_internal {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// x / 255 rounded down, for x up to 255 * 255.
constexpr unsigned byFull(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// The source pixel as SDL's generic path weighs it: the channels tinted, the alpha weighted by
// the draw's, and the channels weighted by that alpha (which leaves them as they are at full
// alpha, where SDL skips the step).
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

const std::uint8_t* sourceAt(const std::uint8_t* row, const int* columns, int x) {
    return row + static_cast<std::ptrdiff_t>(columns[x]) * kChannels;
}

#ifdef __SSE2__

constexpr int kVectorPixels = 4;

int pixelBits(const std::uint8_t* at) {
    int bits = 0;
    std::memcpy(&bits, at, sizeof bits);
    return bits;
}

__m128i fourPixels(const std::uint8_t* row, const int* columns, int x) {
    return _mm_set_epi32(
        pixelBits(sourceAt(row, columns, x + 3)), pixelBits(sourceAt(row, columns, x + 2)),
        pixelBits(sourceAt(row, columns, x + 1)), pixelBits(sourceAt(row, columns, x)));
}

__m128i loadPixels(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

void storePixels(std::uint8_t* at, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
}

// x / 255 rounded down in every 16-bit lane, for x up to 255 * 255.
__m128i byFull16(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

__m128i widen(__m128i pixels, bool high) {
    const __m128i zero = _mm_setzero_si128();
    return high ? _mm_unpackhi_epi8(pixels, zero) : _mm_unpacklo_epi8(pixels, zero);
}

const __m128i& alphaBytes() {
    static const __m128i mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return mask;
}

// The four pixels with each alpha weighted by the draw's strength.
__m128i faded4(__m128i source, __m128i strength32) {
    const __m128i alpha32 = _mm_srli_epi32(source, 24);
    const __m128i weighted = byFull16(_mm_mullo_epi16(alpha32, strength32));
    return _mm_or_si128(_mm_andnot_si128(alphaBytes(), source), _mm_slli_epi32(weighted, 24));
}

// The weighted alpha of each of two pixels in all four 16-bit lanes of the pixel; `high` takes
// the upper two of the four.
__m128i spreadAlpha(__m128i faded, bool high) {
    const __m128i alpha32 = _mm_srli_epi32(faded, 24);
    const __m128i pair = _mm_or_si128(alpha32, _mm_slli_epi32(alpha32, 16));
    return high ? _mm_unpackhi_epi32(pair, pair) : _mm_unpacklo_epi32(pair, pair);
}

// Two faded pixels weighed as SDL weighs them, in 16-bit lanes: the channels tinted and weighted
// by alpha, the alpha lane (tinted and weighted by 255) the weighted alpha itself.
__m128i weighed2(__m128i faded, __m128i spread, __m128i tint, bool high) {
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i weights = _mm_or_si128(_mm_and_si128(spread, colourLanes), alphaLane);
    const __m128i tinted = byFull16(_mm_mullo_epi16(widen(faded, high), tint));
    return byFull16(_mm_mullo_epi16(tinted, weights));
}

__m128i blendFadedHalf(__m128i faded, __m128i screen, __m128i tint, bool high) {
    const __m128i spread = spreadAlpha(faded, high);
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), spread);
    const __m128i kept = byFull16(_mm_mullo_epi16(widen(screen, high), rest));
    return _mm_add_epi16(weighed2(faded, spread, tint, high), kept);
}

// A clear pixel leaves the screen as it is under both rules, so four clear ones need no work.
bool allClear(__m128i source) {
    constexpr int kAllLanes = 0xFFFF;
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(source, 24), _mm_setzero_si128())) ==
           kAllLanes;
}

void blendFaded4(__m128i source, std::uint8_t* to, __m128i tint, __m128i strength32) {
    if (allClear(source)) return;
    const __m128i faded = faded4(source, strength32);
    const __m128i screen = loadPixels(to);
    storePixels(to, _mm_packus_epi16(blendFadedHalf(faded, screen, tint, false),
                                     blendFadedHalf(faded, screen, tint, true)));
}

// The sums are at most 255 + 255; packing them cuts them at 255, as SDL does.
void addLight4(__m128i source, std::uint8_t* to, __m128i tint, __m128i strength32) {
    if (allClear(source)) return;
    const __m128i faded = faded4(source, strength32);
    const __m128i screen = loadPixels(to);
    const __m128i low = _mm_add_epi16(weighed2(faded, spreadAlpha(faded, false), tint, false),
                                      widen(screen, false));
    const __m128i high =
        _mm_add_epi16(weighed2(faded, spreadAlpha(faded, true), tint, true), widen(screen, true));
    const __m128i added = _mm_packus_epi16(low, high);
    storePixels(to, _mm_or_si128(_mm_andnot_si128(alphaBytes(), added),
                                 _mm_and_si128(alphaBytes(), screen)));
}

// The tint in the 16-bit lanes of two pixels, alpha untouched.
__m128i tintLanes(RowTint tint) {
    return _mm_set_epi16(255, tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r);
}

#endif

template <typename Pixel, typename Four>
void steppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen, int pixels,
                RowTint tint, std::uint8_t alpha, Pixel pixel, Four four) {
    int x = 0;
#ifdef __SSE2__
    const __m128i lanes = tintLanes(tint);
    const __m128i strength32 = _mm_set1_epi32(alpha);
    for (; x + kVectorPixels <= pixels; x += kVectorPixels)
        four(fourPixels(source, columns, x), screen + x * kChannels, lanes, strength32);
#else
    (void)four;
#endif
    const std::array<unsigned, kAlpha> channels = {tint.r, tint.g, tint.b};
    for (; x < pixels; ++x)
        pixel(sourceAt(source, columns, x), screen + x * kChannels, channels, alpha);
}

// Without vector instructions every pixel goes one by one.
#ifdef __SSE2__
constexpr auto kBlendFaded4 = blendFaded4;
constexpr auto kAddLight4 = addLight4;
#else
constexpr std::nullptr_t kBlendFaded4 = nullptr;
constexpr std::nullptr_t kAddLight4 = nullptr;
#endif

}  // namespace

void blendFadedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                          int pixels, RowTint tint, std::uint8_t alpha) {
    steppedRow(source, columns, screen, pixels, tint, alpha, blendFadedPixel, kBlendFaded4);
}

void addLightSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                        int pixels, RowTint tint, std::uint8_t alpha) {
    steppedRow(source, columns, screen, pixels, tint, alpha, addLightPixel, kAddLight4);
}

}  // namespace platform_internal
