#pragma once
// Rows of pixels put on the game's own virtual screen by the game itself, by the rules SDL's
// software renderer puts them there with, eight or four pixels at a time where the processor has
// vector instructions. Rows are blue, green, red and alpha bytes, four per pixel, as the canvas
// holds them (see pixel_order.h); a tint names its channels by their colours.
#include <cstdint>

namespace platform_internal {

struct RowTint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

// The source's pixels as they are, or with red and blue changed over for a window whose pixels
// are laid out so.
void copyRow(const std::uint8_t* source, std::uint8_t* screen, int pixels, bool swapRedBlue);

// Rows one under another, `pixels` wide: each row of the source and of the screen lies its pitch
// in bytes below the one before.
struct RowBlock {
    const std::uint8_t* source = nullptr;
    int sourcePitch = 0;
    std::uint8_t* screen = nullptr;
    int screenPitch = 0;
    int pixels = 0;
    int rows = 0;
};

// The source's rows as they are.
void copyRows(const RowBlock& block);

// SDL's blend of unmodulated pixels between pictures of one layout: a clear pixel leaves the
// screen, an opaque one replaces it, and the others mix every channel, alpha too, by alpha in
// eighths of a byte ((channel * weight) >> 8), the source's alpha channel weighted 255.
void blendUntintedRows(const RowBlock& block);

// SDL's blend of colour-modulated pixels: each channel tinted (channel * tint / 255), then
// weighted by alpha, then laid over the screen's channel weighted by what alpha leaves, every
// step rounded down; the screen's alpha becomes alpha + (255 - alpha) * its alpha / 255.
void blendTintedRows(const RowBlock& block, RowTint tint);

// The same blends of a row of a picture scaled by nearest pixels: the screen's pixel n takes the
// source pixel at columns[n] of `source`.
void blendUntintedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                             int pixels);
void blendTintedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                           int pixels, RowTint tint);

// SDL's blend of unmodulated pixels from a picture of another layout than the screen's (which it
// makes where it scales a picture before mirroring it), of a row stepped as above: a clear pixel
// leaves the screen, an opaque one replaces it, and the others move each colour channel toward
// the source's by alpha in eighths of a byte (screen + ((source - screen) * alpha >> 8), rounded
// down); the screen's alpha becomes alpha + ((its alpha * (255 - alpha)) >> 8).
void blendAcrossLayoutsSteppedRow(const std::uint8_t* source, const int* columns,
                                  std::uint8_t* screen, int pixels);

// The source pixels at the column steps put on the screen as they are.
void copySteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                    int pixels);

// A row of a picture laid on the screen at a strength below full or added to it as light, by the
// rules of SDL's generic per-pixel path, which works every pixel out channel by channel, every
// step rounded down. Blended: each pixel's alpha weighted by the strength (the draw's alpha, 0 to
// 255: alpha * strength / 255), its channels tinted (channel * tint / 255) and weighted by that
// alpha, then laid over the screen's channel weighted by what the alpha leaves; the screen's
// alpha becomes alpha + (255 - alpha) * its alpha / 255. Added as light: the channels tinted and
// weighted as above, then added to the screen's, at most 255; the screen's alpha stays as it is.
void blendFadedSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                          int pixels, RowTint tint, std::uint8_t strength);
void addLightSteppedRow(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                        int pixels, RowTint tint, std::uint8_t strength);

// The row filled with one pixel.
void fillRow(std::uint8_t* screen, int pixels, std::uint32_t value);

// The rows above done with one set of the processor's instructions. The functions above use the
// widest set the processor has, chosen once; every set puts the same bytes.
struct RowKernels {
    void (*copy)(const std::uint8_t* source, std::uint8_t* screen, int pixels);
    void (*copySwapped)(const std::uint8_t* source, std::uint8_t* screen, int pixels);
    void (*blendUntinted)(const std::uint8_t* source, std::uint8_t* screen, int pixels);
    void (*blendTinted)(const std::uint8_t* source, std::uint8_t* screen, int pixels, RowTint tint);
    void (*blendUntintedStepped)(const std::uint8_t* source, const int* columns,
                                 std::uint8_t* screen, int pixels);
    void (*blendTintedStepped)(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                               int pixels, RowTint tint);
    void (*blendAcrossLayoutsStepped)(const std::uint8_t* source, const int* columns,
                                      std::uint8_t* screen, int pixels);
    void (*copyStepped)(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                        int pixels);
    void (*blendFadedStepped)(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                              int pixels, RowTint tint, std::uint8_t strength);
    void (*addLightStepped)(const std::uint8_t* source, const int* columns, std::uint8_t* screen,
                            int pixels, RowTint tint, std::uint8_t strength);
    void (*fill)(std::uint8_t* screen, int pixels, std::uint32_t value);
};

// Four pixels at a time (SSE2) where the build has them, else one by one: every processor the
// game is built for runs these.
const RowKernels& narrowRowKernels();

// Eight pixels at a time (AVX2), or null where the processor or the build has no such
// instructions.
const RowKernels* wideRowKernels();

}  // namespace platform_internal
