#include "platform/backdrop_images.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/held_clear.h"
#include "platform/platform_internal.h"
#include "platform/test_seams.h"
#include "platform/tinted_textures.h"

namespace platform_internal {
namespace {

// One picture of a backdrop as drawn: the call and what of the image decided its pixels.
struct DrawnImage {
    BackdropImage call;
    ImageLook look;
    bool operator==(const DrawnImage&) const = default;
};

// Everything the pixels of a backdrop drawn on a fresh clear follow from.
struct Backdrop {
    std::vector<DrawnImage> images;
    DrawState state;  // its colours left out: every picture has its own, the clear is its pixel
    std::uint32_t clearPixel = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Backdrop&) const = default;
};

Backdrop lastDrawn;
Backdrop kept;
std::vector<std::uint32_t> keptPixels;
int putBackCount = 0;

// Only the game's own canvas, drawn by its own forms, can be kept and put back, and only on a
// clear nothing has touched yet; a draw log wants every call made.
bool mayRepeat() {
    const Window& shown = window();
    return shown.renderer != nullptr && canvasOn() && fastDrawingOn() && !paintingOff() &&
           !drawLogOn() && clearUntouched();
}

Backdrop backdropOf(const std::vector<BackdropImage>& images) {
    Backdrop backdrop;
    backdrop.images.reserve(images.size());
    for (const BackdropImage& image : images)
        backdrop.images.push_back({image, imageLookOf(image.image)});
    backdrop.state = drawState();
    backdrop.state.r = backdrop.state.g = backdrop.state.b = 0;
    backdrop.state.clsR = backdrop.state.clsG = backdrop.state.clsB = 0;
    backdrop.clearPixel = heldClearPixel();
    backdrop.width = window().canvas->w;
    backdrop.height = window().canvas->h;
    return backdrop;
}

void drawEach(const std::vector<BackdropImage>& images) {
    for (const BackdropImage& image : images) {
        SetColor(image.r, image.g, image.b);
        DrawImage(image.image, image.x, image.y, 0);
    }
}

// The canvas's rows, as many bytes as its pixels take without the padding between rows.
std::size_t rowBytes(const SDL_Surface& canvas) {
    return static_cast<std::size_t>(canvas.w) * 4;
}

void keep(Backdrop backdrop) {
    settleClear();
    SDL_Surface& canvas = *window().canvas;
    SDL_RenderFlush(window().renderer);
    keptPixels.resize(static_cast<std::size_t>(canvas.w) * canvas.h);
    const auto* from = static_cast<const std::uint8_t*>(canvas.pixels);
    for (int y = 0; y < canvas.h; ++y) {
        std::memcpy(keptPixels.data() + static_cast<std::size_t>(y) * canvas.w,
                    from + static_cast<std::ptrdiff_t>(y) * canvas.pitch, rowBytes(canvas));
    }
    kept = std::move(backdrop);
}

// The kept pixels, drawn on the same clear, take its place, held back as it was: they are put
// only where nothing opaque is copied over them this frame.
void putBack(const std::vector<BackdropImage>& images) {
    holdBackPicture(window().canvas, keptPixels.data());
    if (!images.empty()) SetColor(images.back().r, images.back().g, images.back().b);
    ++putBackCount;
}

}  // namespace

void forgetBackdrop() {
    if (!keptPixels.empty() && pictureHeldBack(keptPixels.data())) settleClear();
    lastDrawn = {};
    kept = {};
    keptPixels = {};
}

}  // namespace platform_internal

// A backdrop is kept the second frame in a row it comes the same, so that one that changes every
// frame costs nothing more than its draws.
void DrawBackdropImages(const std::vector<BackdropImage>& images) {
    using namespace platform_internal;
    if (images.empty() || !mayRepeat()) {
        forgetBackdrop();
        drawEach(images);
        return;
    }
    Backdrop backdrop = backdropOf(images);
    if (!keptPixels.empty() && backdrop == kept) {
        putBack(images);
        return;
    }
    drawEach(images);
    if (backdrop == lastDrawn) keep(backdrop);
    lastDrawn = std::move(backdrop);
}

int backdropsPutBack() {
    return platform_internal::putBackCount;
}

std::int64_t backdropPixelsPutBack() {
    return platform_internal::pixelsFilledFromPictures();
}
