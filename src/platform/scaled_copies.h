#pragma once
// Parts of pictures kept scaled to the size a zoomed camera draws them at. SDL's nearest-pixel
// scaling of a whole part onto a target of a given size picks the same pixels wherever the target
// lies, as long as nothing cuts it (or SDL scales it whole aside first, as it does past the
// screen's edges): so a part drawn again and again at one size, as the scenery of a zoomed-out
// camera is, is scaled once and then drawn by its tiles as a picture at its own size is, with no
// steps to look up.
#include <SDL.h>

#include "platform/alpha_runs.h"
#include "platform/canvas_rows.h"
#include "platform/images.h"
#include "platform/tinted_textures.h"

namespace platform_internal {

// A part scaled, its pixels in the tint it is drawn in (taken from the picture's `inTint`), and
// its tiles by their alpha: the whole copy as one partly clear tile until it is drawn again.
struct ScaledCopy {
    Pixmap pixels;
    AlphaTiles tiles;
};

// The part of the picture (which lies inside it) scaled to width x height in the tint; null where
// it is not kept. A part is kept from the second time in a row it is drawn at the same size in
// the same tint, and made again when it is drawn twice in a row at another; the parts drawn
// longest ago are let go when the kept ones take too much memory. A picture without an image (0)
// is never kept.
const ScaledCopy* scaledCopyOf(const SteppedPicture& picture, const SDL_Rect& part, int width,
                               int height, RowTint tint);

// The copies go with the image's pixels: when they change or the image is freed.
void releaseScaledCopies(int image);
void releaseAllScaledCopies();

}  // namespace platform_internal
