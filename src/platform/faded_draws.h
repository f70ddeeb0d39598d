#pragma once
// Pictures laid on the game's own canvas at a strength below full, or added to it as light, by
// the game itself, with the pixels SDL's software renderer puts there: SDL draws both on its
// generic per-pixel path (see canvas_rows.h), and first scales and mirrors the picture into one of
// its own where the draw asks for that.
#include <SDL.h>

#include <cstdint>

#include "platform/canvas_rows.h"
#include "platform/images.h"

namespace platform_internal {

struct FadedLook {
    RowTint tint;
    std::uint8_t alpha = 255;
    bool light = false;  // added as light, not blended by alpha
};

// The part of the picture (which must lie inside it) put on the target rectangle of the canvas,
// SDL's cut of the draw to whole pixels, mirrored as asked, inside the clip rectangle. A target of
// another size than the part is stepped through by nearest pixels as SDL steps: over the part of
// it SDL cuts to the clip where it lies wholly on the canvas and is not mirrored, else over the
// whole of it, as SDL scales it aside first. False, with the canvas untouched, where SDL is left
// to draw it.
bool drawFadedOnScreen(const Pixmap& pixels, const SDL_Rect& part, const SDL_Rect& target,
                       const SDL_Rect& clip, bool mirrorX, bool mirrorY, FadedLook look);

}  // namespace platform_internal
