#include "platform/screen_blend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/held_clear.h"
#include "platform/platform_internal.h"
#include "platform/scaled_sides.h"

namespace platform_internal {
namespace {

constexpr int kChannels = 4;

bool untinted(RowTint tint) {
    return tint.r == 255 && tint.g == 255 && tint.b == 255;
}

// The canvas's rows, for the game to write, with every draw SDL has queued on it done first.
struct CanvasRows {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;

    std::uint8_t* at(int x, int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y) * pitch + x * kChannels;
    }
};

// The rows for copying over: a held-back clear stays held back, and the copy notes what it
// covers.
CanvasRows rowsToCopyOver() {
    const Window& shown = window();
    SDL_RenderFlush(shown.renderer);
    return {static_cast<std::uint8_t*>(shown.canvas->pixels), shown.canvas->pitch};
}

// The rows for blending onto: the canvas as every draw before left it.
CanvasRows canvasRows() {
    settleClear();
    return rowsToCopyOver();
}

// The part's pixels on the screen, clipped; empty when none are visible.
SDL_Rect onScreen(const SDL_Rect& part, int left, int top, const SDL_Rect& clip) {
    const SDL_Rect placed{left + part.x, top + part.y, part.w, part.h};
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&placed, &clip, &visible)) return {};
    return visible;
}

// The clip rectangle within the canvas; false when nothing of the canvas is inside it.
bool insideScreen(const Window& shown, const SDL_Rect& clip, SDL_Rect& inside) {
    const SDL_Rect screenBox{0, 0, shown.virtualWidth, shown.virtualHeight};
    return shown.canvas != nullptr && SDL_IntersectRect(&clip, &screenBox, &inside);
}

const std::uint8_t* pixelAt(const Pixmap& pixels, int x, int y) {
    return pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + x) * kChannels;
}

// The span within [start, start + length), as SDL intersects rectangles.
void keepWithin(int& spanStart, int& spanLength, int start, int length) {
    const int end = std::min(spanStart + spanLength, start + length);
    spanStart = std::max(spanStart, start);
    spanLength = end - spanStart;
}

void blendRow(const std::uint8_t* source, std::uint8_t* screen, int pixels, RowTint tint) {
    if (untinted(tint)) {
        blendUntintedRow(source, screen, pixels);
    } else {
        blendTintedRow(source, screen, pixels, tint);
    }
}

}  // namespace

bool blendScaledOnScreen(const SteppedPicture& picture, const SDL_Rect& part,
                         const SDL_Rect& target, const SDL_Rect& clip, RowTint tint) {
    const Pixmap& pixels = picture.pixels;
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
    const CanvasRows canvas = canvasRows();
    const std::vector<int> columns = sourceSteps(across.sourceLength, drawn.w);
    const std::vector<int> rows = sourceSteps(down.sourceLength, drawn.h);
    const float slope = pixelsPerColumn(columns.data(), drawn.w);
    for (int y = 0; y < drawn.h; ++y) {
        const int row = down.sourceStart + rows[static_cast<std::size_t>(y)];
        const SteppedRow stepped{.source = pixelAt(pixels, across.sourceStart, row),
                                 .inTint = pixelAt(picture.inTint, across.sourceStart, row),
                                 .row = row,
                                 .firstColumn = across.sourceStart,
                                 .columns = columns.data(),
                                 .screen = canvas.at(drawn.x, drawn.y + y),
                                 .pixels = drawn.w,
                                 .pixelsPerColumn = slope};
        // SDL blends every scaled pixel by its rule for modulated ones, white or not.
        blendSteppedRowByRuns(picture.runs, stepped, tint, SteppedRule::Modulated);
    }
    return true;
}

bool blendStretchedPastEdges(const SteppedPicture& picture, const SDL_Rect& part,
                             const SDL_Rect& target, const SDL_Rect& clip, RowTint tint) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return false;
    SDL_Rect drawn{};
    if (part.w <= 0 || part.h <= 0 || target.w <= 0 || target.h <= 0 ||
        !SDL_IntersectRect(&target, &inside, &drawn)) {
        return false;
    }
    const CanvasRows canvas = canvasRows();
    // The steps span the whole target, of which the canvas shows a part.
    const Side across = wholeSide(0, part.w, target.x, target.w, inside.x, inside.w, false);
    const Side down = wholeSide(0, part.h, target.y, target.h, inside.y, inside.h, false);
    const float slope = pixelsPerColumn(across.sources.data(), across.length);
    for (int y = 0; y < down.length; ++y) {
        const int row = part.y + down.sources[static_cast<std::size_t>(y)];
        const SteppedRow stepped{.source = pixelAt(picture.pixels, part.x, row),
                                 .inTint = pixelAt(picture.inTint, part.x, row),
                                 .row = row,
                                 .firstColumn = part.x,
                                 .columns = across.sources.data(),
                                 .screen = canvas.at(across.first, down.first + y),
                                 .pixels = across.length,
                                 .pixelsPerColumn = slope};
        blendSteppedRowByRuns(picture.runs, stepped, tint,
                              untinted(tint) ? SteppedRule::Unmodulated : SteppedRule::Modulated);
    }
    return true;
}

void blendMirroredOnScreen(const SteppedPicture& picture, const SDL_Rect& target,
                           const SDL_Rect& clip, RowTint tint) {
    const Pixmap& pixels = picture.pixels;
    const Window& shown = window();
    SDL_Rect inside{};
    SDL_Rect drawn{};
    if (!insideScreen(shown, clip, inside) || !SDL_IntersectRect(&target, &inside, &drawn)) return;
    const CanvasRows canvas = canvasRows();
    const Side across = wholeSide(0, pixels.width, target.x, target.w, inside.x, inside.w, true);
    const Side down = wholeSide(0, pixels.height, target.y, target.h, inside.y, inside.h, false);
    const float slope = pixelsPerColumn(across.sources.data(), across.length);
    // SDL scales a picture into one of another layout than the canvas's before mirroring it;
    // unscaled, the mirrored picture keeps the canvas's layout.
    const bool scaled = target.w != pixels.width || target.h != pixels.height;
    SteppedRule rule = SteppedRule::Modulated;
    if (untinted(tint)) rule = scaled ? SteppedRule::AcrossLayouts : SteppedRule::Unmodulated;
    for (int y = 0; y < down.length; ++y) {
        const int row = down.sources[static_cast<std::size_t>(y)];
        const SteppedRow stepped{.source = pixelAt(pixels, 0, row),
                                 .inTint = pixelAt(picture.inTint, 0, row),
                                 .row = row,
                                 .firstColumn = 0,
                                 .columns = across.sources.data(),
                                 .screen = canvas.at(across.first, down.first + y),
                                 .pixels = across.length,
                                 .pixelsPerColumn = slope};
        blendSteppedRowByRuns(picture.runs, stepped, tint, rule);
    }
}

void copyPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                       const SDL_Rect& clip) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return;
    const CanvasRows canvas = rowsToCopyOver();
    const bool noting = clearHeldBack();
    for (const SDL_Rect& part : parts) {
        const SDL_Rect visible = onScreen(part, left, top, inside);
        for (int y = 0; y < visible.h; ++y) {
            copyRow(pixelAt(pixels, visible.x - left, visible.y + y - top),
                    canvas.at(visible.x, visible.y + y), visible.w, false);
            if (noting) noteCopied(visible.x, visible.y + y, visible.w);
        }
    }
}

void fillOnScreen(const SDL_Rect& filled, const SDL_Rect& clip, std::uint32_t pixel) {
    const Window& shown = window();
    SDL_Rect inside{};
    SDL_Rect drawn{};
    if (!insideScreen(shown, clip, inside) || !SDL_IntersectRect(&filled, &inside, &drawn)) return;
    const CanvasRows canvas = rowsToCopyOver();
    const bool noting = clearHeldBack();
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        fillRow(canvas.at(drawn.x, y), drawn.w, pixel);
        if (noting) noteCopied(drawn.x, y, drawn.w);
    }
}

void blendPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                        const SDL_Rect& clip, RowTint tint) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return;
    const CanvasRows canvas = canvasRows();
    for (const SDL_Rect& part : parts) {
        const SDL_Rect visible = onScreen(part, left, top, inside);
        for (int y = 0; y < visible.h; ++y) {
            blendRow(pixelAt(pixels, visible.x - left, visible.y + y - top),
                     canvas.at(visible.x, visible.y + y), visible.w, tint);
        }
    }
}

}  // namespace platform_internal
