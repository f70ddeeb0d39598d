/*
 * Draws a faded or light-adding picture by writing straight into the canvas memory instead of
 * handing it to SDL. Each axis is first worked out on its own as a Side: the first canvas pixel, a
 * length, and the source column or row for each pixel of that length. The draw then walks the rows
 * of the down side and passes the columns of the across side to the row functions, which do the
 * mixing. Pending work on the canvas has to be finished before the first row, because mixing reads
 * what is already there.
 */
#include "platform/faded_draws.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas_rows.h"
#include "platform/held_clear.h"
#include "platform/platform_internal.h"
#include "platform/scaled_sides.h"

namespace platform_internal {
namespace {

constexpr int kChannels = 4;

// The source pixels of a side's target pixels, from sourceStart on.
std::vector<int> steps(int sourceStart, int sourceLength, int targetLength) {
    // These count from the start of the part, so an offset of 2 in a part starting at 32 becomes
    // 34 in the picture.
    std::vector<int> sources = sourceSteps(sourceLength, targetLength);
    for (int& source : sources)
        source += sourceStart;
    return sources;
}

// A side of a picture SDL scales straight onto the canvas: cut to the clip's span in fractions of
// pixels, each cut carried over to the source by the scale, then rounded, and both kept within
// their pictures.
Side cutSide(int sourceStart, int sourceLength, int sourceLimit, int targetStart, int targetLength,
             int clipStart, int clipLength) {
    const ScaledSpan cut =
        cutSpan(sourceStart, sourceLength, targetStart, targetLength, clipStart, clipLength);
    const int cutSource = std::max(cut.sourceStart, 0);
    const int cutSourceEnd = std::min(cut.sourceStart + cut.sourceLength, sourceLimit);
    // A cut target of 8 to 25 under a clip of 10 to 30 keeps 10 to 25, a length of 15.
    const int cutTarget = std::max(cut.targetStart, clipStart);
    const int cutTargetEnd = std::min(cut.targetStart + cut.targetLength, clipStart + clipLength);
    Side side{cutTarget, cutTargetEnd - cutTarget, {}};
    // With no target or source pixels left there is nothing to step through, and the zero length
    // tells the caller so.
    if (side.length <= 0 || cutSourceEnd <= cutSource) {
        side.length = 0;
        return side;
    }
    side.sources = steps(cutSource, cutSourceEnd - cutSource, side.length);
    return side;
}

bool onCanvas(const SDL_Rect& target, const Window& shown) {
    return target.x >= 0 && target.y >= 0 && target.x + target.w <= shown.virtualWidth &&
           target.y + target.h <= shown.virtualHeight;
}

}  // namespace

bool drawFadedOnScreen(const Pixmap& pixels, const SDL_Rect& part, const SDL_Rect& target,
                       const SDL_Rect& clip, bool mirrorX, bool mirrorY, FadedLook look) {
    const Window& shown = window();
    if (shown.canvas == nullptr || part.w <= 0 || part.h <= 0 || target.w <= 0 || target.h <= 0)
        return false;
    const SDL_Rect screenBox{0, 0, shown.virtualWidth, shown.virtualHeight};
    SDL_Rect inside{};
    // Nothing can show, which counts as drawn: false would send the draw on to SDL.
    if (!SDL_IntersectRect(&clip, &screenBox, &inside)) return true;
    const bool scaled = target.w != part.w || target.h != part.h;
    Side across;
    Side down;
    if (scaled && !mirrorX && !mirrorY && onCanvas(target, shown)) {
        across = cutSide(part.x, part.w, pixels.width, target.x, target.w, inside.x, inside.w);
        down = cutSide(part.y, part.h, pixels.height, target.y, target.h, inside.y, inside.h);
    } else {
        across = wholeSide(part.x, part.w, target.x, target.w, inside.x, inside.w, mirrorX);
        down = wholeSide(part.y, part.h, target.y, target.h, inside.y, inside.h, mirrorY);
    }
    if (across.length <= 0 || down.length <= 0) return true;
    settleClearWithin(sidesBox(across, down));
    // SDL queues its draws, so earlier ones still waiting would otherwise land on top of these
    // pixels.
    SDL_RenderFlush(shown.renderer);
    auto* canvas = static_cast<std::uint8_t*>(shown.canvas->pixels);
    const int pitch = shown.canvas->pitch;
    for (int y = 0; y < down.length; ++y) {
        // Picture rows are packed without padding, unlike the canvas rows with their pitch. The
        // row starts at the picture's left edge, since the columns already include the part's
        // offset.
        const std::uint8_t* row =
            pixels.rgba.data() +
            static_cast<std::size_t>(down.sources[static_cast<std::size_t>(y)]) * pixels.width *
                kChannels;
        std::uint8_t* to =
            canvas + static_cast<std::ptrdiff_t>(down.first + y) * pitch + across.first * kChannels;
        if (look.light) {
            addLightSteppedRow(row, across.sources.data(), to, across.length, look.tint,
                               look.alpha);
        } else {
            blendFadedSteppedRow(row, across.sources.data(), to, across.length, look.tint,
                                 look.alpha);
        }
    }
    return true;
}

}  // namespace platform_internal
