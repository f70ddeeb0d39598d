#pragma once
// Partly clear pixels blended onto the virtual screen by the game itself, with the rules SDL's
// software renderer applies to them, so that the screen shows the same pixels at a fraction of
// the cost: SDL blends a colour-modulated picture between two pictures of the same pixel format
// on its generic per-pixel path, which converts every pixel through the formats' masks.
#include <SDL.h>

#include <vector>

#include "platform/images.h"

namespace platform_internal {

// The parts of the picture blended by alpha, tinted by (r, g, b), onto the virtual screen with
// the picture's corner at (left, top), inside the clip rectangle; a part's pixels land where
// SDL's software renderer puts them when the part is copied on its own.
void blendPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                        const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b);

// The part of the picture scaled onto the target rectangle of the virtual screen (which it must
// lie inside), blended by alpha in the tint, inside the clip rectangle: the pixels SDL's
// software renderer puts there, cut to the clip with SDL's own rounding and stepped through the
// picture as SDL's nearest-pixel scaling steps. False, with the screen untouched, where SDL is
// left to draw it.
bool blendScaledOnScreen(const Pixmap& pixels, const SDL_Rect& part, const SDL_Rect& target,
                         const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b);

// The same for a target reaching past the screen's edges, which SDL scales whole into a picture
// of its own first and then blends unscaled: in its own fast rule where untinted.
bool blendStretchedPastEdges(const Pixmap& pixels, const SDL_Rect& part, const SDL_Rect& target,
                             const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b);

// The parts of the picture put on the virtual screen as they are, where SDL's software renderer
// copies them: the same pixels, written by the C library's copy, which is faster than SDL's own.
void copyPartsOnScreen(const Pixmap& pixels, const std::vector<SDL_Rect>& parts, int left, int top,
                       const SDL_Rect& clip);

// The whole virtual screen filled with the opaque colour by copying rows of it: the same pixels
// as SDL's software clear, whose streaming stores push the screen out of the processor's caches
// just before the frame is drawn on it.
void clearScreenByCopy(Uint8 r, Uint8 g, Uint8 b);

}  // namespace platform_internal
