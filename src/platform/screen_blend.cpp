#include "platform/screen_blend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/platform_internal.h"

namespace platform_internal {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// SDL's blend of an unmodulated pixel between pictures of one layout: a clear pixel leaves the
// screen, an opaque one replaces it, and the others mix every channel, alpha too, by alpha in
// eighths of a byte ((channel * weight) >> 8), the source's alpha channel weighted 255.
void blendUntinted(const std::uint8_t* source, std::uint8_t* screen) {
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

using TintTable = std::array<std::array<std::uint8_t, 256>, 3>;

// SDL's blend of a colour-modulated pixel: each channel tinted (channel * tint / 255), then
// weighted by alpha unless opaque, then laid over the screen's channel weighted by what alpha
// leaves, every step rounded down.
void blendTinted(const std::uint8_t* source, std::uint8_t* screen, const TintTable& tint) {
    const unsigned alpha = source[kAlpha];
    // The rule's own results for a clear pixel (the screen as it was) and an opaque one (the
    // tinted pixel), without its arithmetic.
    if (alpha == 0) return;
    if (alpha == 255) {
        for (int c = 0; c < kAlpha; ++c)
            screen[c] = tint[c][source[c]];
        screen[kAlpha] = 255;
        return;
    }
    const unsigned rest = 255 - alpha;
    for (int c = 0; c < kAlpha; ++c) {
        const unsigned value = tint[c][source[c]] * alpha / 255;
        screen[c] = static_cast<std::uint8_t>(value + rest * screen[c] / 255);
    }
    screen[kAlpha] = static_cast<std::uint8_t>(alpha + rest * screen[kAlpha] / 255);
}

void blendUntintedRow(const std::uint8_t* source, std::uint8_t* screen, int pixels) {
    for (int x = 0; x < pixels; ++x, source += kChannels, screen += kChannels)
        blendUntinted(source, screen);
}

void blendTintedRow(const std::uint8_t* source, std::uint8_t* screen, int pixels,
                    const TintTable& tint) {
    for (int x = 0; x < pixels; ++x, source += kChannels, screen += kChannels)
        blendTinted(source, screen, tint);
}

TintTable tintTable(Uint8 r, Uint8 g, Uint8 b) {
    TintTable table{};
    const std::array<unsigned, 3> tint{r, g, b};
    for (int c = 0; c < 3; ++c) {
        for (unsigned value = 0; value < 256; ++value)
            table[c][value] = static_cast<std::uint8_t>(value * tint[c] / 255);
    }
    return table;
}

// The part's pixels on the screen, clipped; empty when none are visible.
SDL_Rect onScreen(const SDL_Rect& part, int left, int top, const SDL_Rect& clip) {
    const SDL_Rect placed{left + part.x, top + part.y, part.w, part.h};
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&placed, &clip, &visible)) return {};
    return visible;
}

// The clip rectangle within the screen; false when nothing of the screen is inside it.
bool insideScreen(const Window& shown, const SDL_Rect& clip, SDL_Rect& inside) {
    const SDL_Rect screenBox{0, 0, shown.virtualWidth, shown.virtualHeight};
    return shown.renderer != nullptr && SDL_IntersectRect(&clip, &screenBox, &inside);
}

const std::uint8_t* pixelAt(const Pixmap& pixels, int x, int y) {
    return pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + x) * kChannels;
}

// One side of a scaled copy, source and target, cut to the clip's span [0, span) as SDL cuts it:
// in fractions of pixels, each cut carried over to the other side by the scale, then rounded.
struct ScaledSpan {
    int sourceStart = 0;
    int sourceLength = 0;
    int targetStart = 0;
    int targetLength = 0;
};

ScaledSpan cutSpan(int sourceStart, int sourceLength, int targetStart, int targetLength,
                   int clipStart, int clipLength) {
    const double scale = static_cast<double>(targetLength) / sourceLength;
    double source0 = sourceStart;
    double source1 = source0 + sourceLength;
    double target0 = targetStart - clipStart;
    double target1 = target0 + targetLength;
    if (target0 < 0) {
        source0 -= target0 / scale;
        target0 = 0;
    }
    if (target1 > clipLength) {
        source1 -= (target1 - clipLength) / scale;
        target1 = clipLength;
    }
    target0 += clipStart;
    target1 += clipStart;
    return {static_cast<int>(std::round(source0)), static_cast<int>(std::round(source1 - source0)),
            static_cast<int>(std::round(target0)), static_cast<int>(std::round(target1 - target0))};
}

// The span within [start, start + length), as SDL intersects rectangles.
void keepWithin(int& spanStart, int& spanLength, int start, int length) {
    const int end = std::min(spanStart + spanLength, start + length);
    spanStart = std::max(spanStart, start);
    spanLength = end - spanStart;
}

// The source pixel of every target pixel along one side: SDL's scaled blitters step through the
// source in 16.16 fixed point, from the middle of the first step.
std::vector<int> sourceSteps(int sourceLength, int targetLength) {
    std::vector<int> steps(static_cast<std::size_t>(targetLength));
    const std::uint32_t step =
        (static_cast<std::uint32_t>(sourceLength) << 16) / static_cast<std::uint32_t>(targetLength);
    std::uint32_t position = step / 2;
    for (int& source : steps) {
        source = static_cast<int>(position >> 16);
        position += step;
    }
    return steps;
}

// The screen's pixels under `area`, read back into `screen` to be blended onto; false when SDL
// cannot read them.
bool readScreenUnder(const Window& shown, const SDL_Rect& area, std::vector<std::uint8_t>& screen) {
    const int pitch = area.w * kChannels;
    screen.resize(static_cast<std::size_t>(pitch) * area.h);
    return SDL_RenderReadPixels(shown.renderer, &area, SDL_PIXELFORMAT_RGBA32, screen.data(),
                                pitch) == 0;
}

}  // namespace

bool blendScaledOnScreen(const Pixmap& pixels, const SDL_Rect& part, const SDL_Rect& target,
                         const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return false;
    if (part.w <= 0 || part.h <= 0 || !SDL_HasIntersection(&target, &inside)) return false;
    ScaledSpan across = cutSpan(part.x, part.w, target.x, target.w, inside.x, inside.w);
    ScaledSpan down = cutSpan(part.y, part.h, target.y, target.h, inside.y, inside.h);
    keepWithin(across.sourceStart, across.sourceLength, 0, pixels.width);
    keepWithin(down.sourceStart, down.sourceLength, 0, pixels.height);
    keepWithin(across.targetStart, across.targetLength, inside.x, inside.w);
    keepWithin(down.targetStart, down.targetLength, inside.y, inside.h);
    if (across.sourceLength <= 0 || down.sourceLength <= 0 || across.targetLength <= 0 ||
        down.targetLength <= 0) {
        return false;
    }
    const SDL_Rect drawn{across.targetStart, down.targetStart, across.targetLength,
                         down.targetLength};
    static std::vector<std::uint8_t> screen;
    if (!readScreenUnder(shown, drawn, screen)) return false;
    const int pitch = drawn.w * kChannels;
    const TintTable tint = tintTable(r, g, b);
    const std::vector<int> columns = sourceSteps(across.sourceLength, drawn.w);
    const std::vector<int> rows = sourceSteps(down.sourceLength, drawn.h);
    for (int row = 0; row < drawn.h; ++row) {
        const std::uint8_t* from = pixelAt(pixels, across.sourceStart,
                                           down.sourceStart + rows[static_cast<std::size_t>(row)]);
        std::uint8_t* to = screen.data() + static_cast<std::size_t>(row) * pitch;
        for (int column = 0; column < drawn.w; ++column, to += kChannels)
            blendTinted(from + columns[static_cast<std::size_t>(column)] * kChannels, to, tint);
    }
    SDL_UpdateTexture(shown.screen, &drawn, screen.data(), pitch);
    return true;
}

bool blendStretchedPastEdges(const Pixmap& pixels, const SDL_Rect& part, const SDL_Rect& target,
                             const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return false;
    SDL_Rect drawn{};
    if (part.w <= 0 || part.h <= 0 || target.w <= 0 || target.h <= 0 ||
        !SDL_IntersectRect(&target, &inside, &drawn)) {
        return false;
    }
    static std::vector<std::uint8_t> screen;
    if (!readScreenUnder(shown, drawn, screen)) return false;
    const int pitch = drawn.w * kChannels;
    // The steps span the whole target, of which the screen shows a part.
    const std::vector<int> columns = sourceSteps(part.w, target.w);
    const std::vector<int> rows = sourceSteps(part.h, target.h);
    const int firstColumn = drawn.x - target.x;
    const int firstRow = drawn.y - target.y;
    const bool untinted = r == 255 && g == 255 && b == 255;
    const TintTable tint = tintTable(r, g, b);
    for (int row = 0; row < drawn.h; ++row) {
        const std::uint8_t* from =
            pixelAt(pixels, part.x, part.y + rows[static_cast<std::size_t>(firstRow + row)]);
        std::uint8_t* to = screen.data() + static_cast<std::size_t>(row) * pitch;
        for (int column = 0; column < drawn.w; ++column, to += kChannels) {
            const std::uint8_t* source =
                from + columns[static_cast<std::size_t>(firstColumn + column)] * kChannels;
            if (untinted) {
                blendUntinted(source, to);
            } else {
                blendTinted(source, to, tint);
            }
        }
    }
    SDL_UpdateTexture(shown.screen, &drawn, screen.data(), pitch);
    return true;
}

void copyPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                       const SDL_Rect& clip) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return;
    // The screen is written directly, so every draw before this one must have landed.
    SDL_RenderFlush(shown.renderer);
    for (const SDL_Rect& part : parts) {
        const SDL_Rect visible = onScreen(part, left, top, inside);
        if (SDL_RectEmpty(&visible)) continue;
        SDL_UpdateTexture(shown.screen, &visible,
                          pixelAt(pixels, visible.x - left, visible.y - top),
                          pixels.width * kChannels);
    }
}

void blendPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                        const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return;
    const bool untinted = r == 255 && g == 255 && b == 255;
    const TintTable tint = tintTable(r, g, b);
    static std::vector<std::uint8_t> screen;
    for (const SDL_Rect& part : parts) {
        const SDL_Rect visible = onScreen(part, left, top, inside);
        if (SDL_RectEmpty(&visible)) continue;
        if (!readScreenUnder(shown, visible, screen)) return;
        const int pitch = visible.w * kChannels;
        for (int row = 0; row < visible.h; ++row) {
            const std::uint8_t* from = pixelAt(pixels, visible.x - left, visible.y + row - top);
            std::uint8_t* to = screen.data() + static_cast<std::size_t>(row) * pitch;
            if (untinted) {
                blendUntintedRow(from, to, visible.w);
            } else {
                blendTintedRow(from, to, visible.w, tint);
            }
        }
        SDL_UpdateTexture(shown.screen, &visible, screen.data(), pitch);
    }
}

void clearScreenByCopy(Uint8 r, Uint8 g, Uint8 b) {
    const Window& shown = window();
    if (shown.renderer == nullptr || shown.virtualWidth <= 0 || shown.virtualHeight <= 0) return;
    // One band of rows, small enough to stay in the processor's caches while it is copied down
    // the screen.
    constexpr int kBandRows = 8;
    static std::vector<std::uint8_t> filled;
    static std::array<std::uint8_t, kChannels> filledWith{};
    const std::array<std::uint8_t, kChannels> colour{r, g, b, 255};
    const std::size_t size = static_cast<std::size_t>(shown.virtualWidth) * kBandRows;
    if (filled.size() != size * kChannels || filledWith != colour) {
        filled.resize(size * kChannels);
        for (std::size_t i = 0; i < size; ++i)
            std::copy(colour.begin(), colour.end(), filled.begin() + i * kChannels);
        filledWith = colour;
    }
    // What was drawn before the clear must land first, or it would land on the cleared screen.
    SDL_RenderFlush(shown.renderer);
    for (int top = 0; top < shown.virtualHeight; top += kBandRows) {
        const SDL_Rect band{0, top, shown.virtualWidth,
                            std::min(kBandRows, shown.virtualHeight - top)};
        SDL_UpdateTexture(shown.screen, &band, filled.data(), shown.virtualWidth * kChannels);
    }
}

}  // namespace platform_internal
