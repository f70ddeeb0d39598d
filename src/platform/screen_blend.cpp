#include "platform/screen_blend.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/held_clear.h"
#include "platform/platform_internal.h"
#include "platform/scaled_copies.h"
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

// The rows for blending onto within the area: the canvas there as every draw before left it.
CanvasRows canvasRowsWithin(const SDL_Rect& area) {
    settleClearWithin(area);
    return rowsToCopyOver();
}

// The box's pixels on the screen, clipped; empty when none are visible.
// Worked out here rather than by SDL: a frame asks it for each of thousands of parts.
SDL_Rect onScreen(const SDL_Rect& placed, const SDL_Rect& clip) {
    if (placed.w <= 0 || placed.h <= 0 || clip.w <= 0 || clip.h <= 0) return {};
    const auto end = [](int start, int length) { return std::int64_t{start} + length; };
    const int left = std::max(placed.x, clip.x);
    const int top = std::max(placed.y, clip.y);
    const std::int64_t right = std::min(end(placed.x, placed.w), end(clip.x, clip.w));
    const std::int64_t bottom = std::min(end(placed.y, placed.h), end(clip.y, clip.h));
    if (right <= left || bottom <= top) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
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

// The picture's rows from (x, y) on under the visible box of the canvas.
RowBlock rowsUnder(const Pixmap& pixels, int x, int y, const SDL_Rect& visible,
                   const CanvasRows& canvas) {
    return {.source = pixelAt(pixels, x, y),
            .sourcePitch = pixels.width * kChannels,
            .screen = canvas.at(visible.x, visible.y),
            .screenPitch = canvas.pitch,
            .pixels = visible.w,
            .rows = visible.h};
}

// Where the parts of a picture with its corner at (left, top) take their pixels from: a canvas
// row shows the picture's row as it is, or, mirrored, its columns from right to left, stepped
// through a table of the picture's column under each of the canvas's columns the picture covers
// (from `firstColumn` on).
class PartSource {
  public:
    PartSource(const Pixmap& pixels, int left, int top, const SDL_Rect& inside, Mirroring mirroring)
        : pixels_(pixels), left_(left), top_(top), mirrored_(mirroring == Mirroring::LeftToRight) {
        if (!mirrored_) return;
        const SDL_Rect covered = onScreen({left, top, pixels.width, pixels.height}, inside);
        firstColumn_ = covered.x;
        columns_.resize(static_cast<std::size_t>(covered.w));
        for (int n = 0; n < covered.w; ++n)
            columns_[static_cast<std::size_t>(n)] = pixels.width - 1 - (covered.x + n - left);
    }

    SDL_Rect placed(const SDL_Rect& part) const {
        const int x = mirrored_ ? pixels_.width - part.x - part.w : part.x;
        return {left_ + x, top_ + part.y, part.w, part.h};
    }

    // The visible box (not empty) put as it is, or blended, row after row.
    void copy(const SDL_Rect& visible, const CanvasRows& canvas) const {
        if (mirrored_) {
            for (int y = visible.y; y < visible.y + visible.h; ++y)
                copySteppedRow(rowStart(y), columnsFrom(visible.x), canvas.at(visible.x, y),
                               visible.w);
            return;
        }
        copyRows(block(visible, canvas));
    }
    void blend(const SDL_Rect& visible, const CanvasRows& canvas, BlendRule rule) const {
        if (mirrored_) {
            for (int y = visible.y; y < visible.y + visible.h; ++y) {
                blendSteppedRow(rowStart(y), columnsFrom(visible.x), canvas.at(visible.x, y),
                                visible.w, rule);
            }
            return;
        }
        if (rule == BlendRule::Unmodulated) {
            blendUntintedRows(block(visible, canvas));
        } else {
            blendTintedRows(block(visible, canvas), {});
        }
    }

  private:
    RowBlock block(const SDL_Rect& visible, const CanvasRows& canvas) const {
        return rowsUnder(pixels_, visible.x - left_, visible.y - top_, visible, canvas);
    }
    const std::uint8_t* rowStart(int y) const { return pixelAt(pixels_, 0, y - top_); }
    const int* columnsFrom(int x) const {
        return columns_.data() + static_cast<std::ptrdiff_t>(x - firstColumn_);
    }
    static void blendSteppedRow(const std::uint8_t* source, const int* columns,
                                std::uint8_t* screen, int pixels, BlendRule rule) {
        if (rule == BlendRule::Unmodulated) {
            blendUntintedSteppedRow(source, columns, screen, pixels);
        } else {
            blendTintedSteppedRow(source, columns, screen, pixels, {});
        }
    }

    const Pixmap& pixels_;
    int left_ = 0;
    int top_ = 0;
    bool mirrored_ = false;
    int firstColumn_ = 0;
    std::vector<int> columns_;
};

// A part's scaled copy laid with its corner on the target's and drawn by its tiles, as a picture
// at its own size is: opaque tiles copied, tiles of opaque and clear pixels blended as they are,
// and partly clear ones by SDL's rule for modulated pixels where SDL scales the part straight
// onto the screen or tints it (`modulated`), the copy then already in the tint, and else as it
// blends a picture at its own size.
void drawScaledCopy(const ScaledCopy& copy, const SDL_Rect& target, const SDL_Rect& clip,
                    bool modulated) {
    const Pixmap& pixels = copy.pixels;
    copyPartsOnScreen(pixels, copy.tiles.opaque, target.x, target.y, clip, Mirroring::None);
    blendPartsOnScreen(pixels, copy.tiles.mixed, target.x, target.y, clip, BlendRule::Unmodulated,
                       Mirroring::None);
    blendPartsOnScreen(pixels, copy.tiles.partlyClear, target.x, target.y, clip,
                       modulated ? BlendRule::Modulated : BlendRule::Unmodulated, Mirroring::None);
}

}  // namespace

bool blendScaledOnScreen(const SteppedPicture& picture, const SDL_Rect& part,
                         const SDL_Rect& target, const SDL_Rect& clip, RowTint tint) {
    const Pixmap& pixels = picture.pixels;
    const Window& shown = window();
    SDL_Rect inside{};
    if (!insideScreen(shown, clip, inside)) return false;
    if (part.w <= 0 || part.h <= 0 || !SDL_HasIntersection(&target, &inside)) return false;
    // Where nothing cuts the target, SDL steps through the whole part over the whole target.
    SDL_Rect uncut{};
    if (SDL_IntersectRect(&target, &inside, &uncut) && SDL_RectEquals(&uncut, &target)) {
        if (const ScaledCopy* copy = scaledCopyOf(picture, part, target.w, target.h, tint)) {
            drawScaledCopy(*copy, target, inside, true);
            return true;
        }
    }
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
    const CanvasRows canvas = canvasRowsWithin(drawn);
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
    if (const ScaledCopy* copy = scaledCopyOf(picture, part, target.w, target.h, tint)) {
        drawScaledCopy(*copy, target, inside, !untinted(tint));
        return true;
    }
    // The steps span the whole target, of which the canvas shows a part.
    const Side across = wholeSide(0, part.w, target.x, target.w, inside.x, inside.w, false);
    const Side down = wholeSide(0, part.h, target.y, target.h, inside.y, inside.h, false);
    const CanvasRows canvas = canvasRowsWithin(sidesBox(across, down));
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

void blendMirroredScaledOnScreen(const SteppedPicture& picture, const SDL_Rect& target,
                                 const SDL_Rect& clip, RowTint tint) {
    const Pixmap& pixels = picture.pixels;
    const Window& shown = window();
    SDL_Rect inside{};
    SDL_Rect drawn{};
    if (!insideScreen(shown, clip, inside) || !SDL_IntersectRect(&target, &inside, &drawn)) return;
    const Side across = wholeSide(0, pixels.width, target.x, target.w, inside.x, inside.w, true);
    const Side down = wholeSide(0, pixels.height, target.y, target.h, inside.y, inside.h, false);
    const CanvasRows canvas = canvasRowsWithin(sidesBox(across, down));
    const float slope = pixelsPerColumn(across.sources.data(), across.length);
    const SteppedRule rule = untinted(tint) ? SteppedRule::AcrossLayouts : SteppedRule::Modulated;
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
                       const SDL_Rect& clip, Mirroring mirroring) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (parts.empty() || !insideScreen(shown, clip, inside)) return;
    const CanvasRows canvas = rowsToCopyOver();
    const bool noting = clearHeldBack();
    const PartSource source(pixels, left, top, inside, mirroring);
    for (const SDL_Rect& part : parts) {
        const SDL_Rect visible = onScreen(source.placed(part), inside);
        if (visible.w <= 0 || visible.h <= 0) continue;
        source.copy(visible, canvas);
        if (noting) noteCopied(visible);
    }
}

void fillOnScreen(const SDL_Rect& filled, const SDL_Rect& clip, std::uint32_t pixel) {
    const Window& shown = window();
    SDL_Rect inside{};
    SDL_Rect drawn{};
    if (!insideScreen(shown, clip, inside) || !SDL_IntersectRect(&filled, &inside, &drawn)) return;
    const CanvasRows canvas = rowsToCopyOver();
    const bool noting = clearHeldBack();
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
        fillRow(canvas.at(drawn.x, y), drawn.w, pixel);
    if (noting) noteCopied(drawn);
}

void blendPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                        const SDL_Rect& clip, BlendRule rule, Mirroring mirroring) {
    const Window& shown = window();
    SDL_Rect inside{};
    if (parts.empty() || !insideScreen(shown, clip, inside)) return;
    const CanvasRows canvas = rowsToCopyOver();
    const PartSource source(pixels, left, top, inside, mirroring);
    for (const SDL_Rect& part : parts) {
        const SDL_Rect visible = onScreen(source.placed(part), inside);
        if (visible.w <= 0 || visible.h <= 0) continue;
        settleClearWithin(visible);
        source.blend(visible, canvas, rule);
    }
}

}  // namespace platform_internal
