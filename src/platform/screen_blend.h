#pragma once
// Pictures put on the game's own canvas by the game itself, with the pixels SDL's software
// renderer would put there, at a fraction of the cost: SDL blends a colour-modulated picture
// between two pictures of one layout on its generic per-pixel path, which converts every pixel
// through the formats' masks, and scales every pixel the same way. The game writes the canvas
// directly, row by row (see canvas_rows.h); SDL's own draws land on the same pixels. A scaled or
// mirrored picture is stepped through by its alpha runs (see alpha_runs.h), which must be those of
// its pixels, and its opaque runs are copied from its pixels in the tint.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/alpha_runs.h"
#include "platform/canvas_rows.h"
#include "platform/images.h"

namespace platform_internal {

// How the parts of a picture lie on the canvas: as in the picture, or with the whole picture
// mirrored left to right, each part then as far from its right edge as it lies from its left.
enum class Mirroring : std::uint8_t { None, LeftToRight };

// Which of SDL's rules a part is blended by: the one for unmodulated pixels, or the one for
// colour-modulated pixels, the picture then already in the tint (channel * tint / 255).
enum class BlendRule : std::uint8_t { Unmodulated, Modulated };

// The parts of the picture blended by alpha onto the canvas with the picture's corner at
// (left, top), inside the clip rectangle, by the rule given. A part's pixels land where SDL's
// software renderer puts them when the part is copied on its own, or the picture mirrored whole
// into one of the same layout, which SDL blends as it blends any other.
void blendPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                        const SDL_Rect& clip, BlendRule rule, Mirroring mirroring);

// The part of the picture scaled onto the target rectangle of the canvas (which it must lie
// inside), blended by alpha in the tint, inside the clip rectangle: the pixels SDL's software
// renderer puts there, cut to the clip with SDL's own rounding and stepped through the picture
// as SDL's nearest-pixel scaling steps, or, where nothing cuts the target, blended from the
// part's copy kept at the target's size (see scaled_copies.h). False, with the canvas untouched,
// where SDL is left to draw it.
bool blendScaledOnScreen(const SteppedPicture& picture, const SDL_Rect& part,
                         const SDL_Rect& target, const SDL_Rect& clip, RowTint tint);

// The same for a target reaching past the canvas's edges, which SDL scales whole into a picture
// of its own first and then blends unscaled: by its rule for unmodulated pixels where untinted.
// That picture is the part's kept copy where there is one.
bool blendStretchedPastEdges(const SteppedPicture& picture, const SDL_Rect& part,
                             const SDL_Rect& target, const SDL_Rect& clip, RowTint tint);

// The whole picture mirrored left to right onto a target rectangle of the canvas of another size
// than the picture's, blended by alpha inside the clip rectangle: stepped through by nearest
// pixels over the whole target, as SDL scales the picture into one of the target's size (and of
// another layout) first and mirrors that, which it blends by its rule for modulated pixels in the
// tint, or by its rule across layouts when the tint is white.
void blendMirroredScaledOnScreen(const SteppedPicture& picture, const SDL_Rect& target,
                                 const SDL_Rect& clip, RowTint tint);

// The rectangle of the canvas filled with one pixel (in the canvas's order), inside the clip
// rectangle.
void fillOnScreen(const SDL_Rect& filled, const SDL_Rect& clip, std::uint32_t pixel);

// The parts of the picture put on the canvas as they are, where SDL's software renderer copies
// them, mirrored or not.
void copyPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                       const SDL_Rect& clip, Mirroring mirroring);

}  // namespace platform_internal
