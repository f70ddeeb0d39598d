/*
 * Moves colours and pixels between RGBA and the canvas's blue-first order; sdlColour and
 * pictureTextureFormat both ask canvasOn() on each call, so their answers match while it stays the
 * same.
 */
#include "platform/pixel_order.h"

#include <array>
#include <cstring>
#include <utility>

#include "platform/platform_internal.h"

namespace platform_internal {

void swapRedAndBlue(std::uint8_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, pixels += 4)
        std::swap(pixels[0], pixels[2]);
}

Pixmap withRedAndBlueSwapped(Pixmap pixmap) {
    swapRedAndBlue(pixmap.rgba.data(), pixmap.rgba.size() / 4);
    return pixmap;
}

std::uint32_t canvasPixel(Uint8 r, Uint8 g, Uint8 b) {
    const std::array<Uint8, 4> pixel{b, g, r, 255};
    std::uint32_t value = 0;
    // Copying the bytes keeps blue first in memory on either endianness: red (255, 0, 0) lies
    // there as 0, 0, 255, 255.
    std::memcpy(&value, pixel.data(), sizeof value);
    return value;
}

SDL_Color sdlColour(Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (canvasOn()) return {b, g, r, a};
    return {r, g, b, a};
}

Uint32 pictureTextureFormat() {
    if (canvasOn()) return SDL_PIXELFORMAT_RGBA32;
    return kCanvasLayout;
}

}  // namespace platform_internal
