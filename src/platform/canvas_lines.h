#pragma once
// Lines on the canvas as the window's own software renderer draws them. A renderer made for a
// surface draws a line with its own line routine, the window's renderer as a row or column of
// one-pixel rectangles, or as the points a Bresenham walk between the rounded ends visits; the
// two light different pixels, so the canvas draws lines the window's way.
#include <SDL.h>

namespace platform_internal {

// The line from a to b, both ends drawn, in the renderer's draw colour and blend.
void drawLineAsWindowDoes(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b);

}  // namespace platform_internal
