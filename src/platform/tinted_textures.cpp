#include "platform/tinted_textures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/test_seams.h"

namespace platform_internal {
namespace {

bool copiesOn = true;
std::unordered_map<std::uint64_t, TintedCopy> copies;

std::uint64_t keyOf(int image, Uint8 r, Uint8 g, Uint8 b) {
    return (static_cast<std::uint64_t>(static_cast<unsigned>(image)) << 24) |
           (std::uint64_t{r} << 16) | (std::uint64_t{g} << 8) | std::uint64_t{b};
}

int imageOf(std::uint64_t key) {
    return static_cast<int>(key >> 24);
}

constexpr int kTileSide = 8;

bool partlyClear(std::uint8_t alpha) {
    return alpha != 0 && alpha != 255;
}

enum class TileAlpha { Clear, Opaque, Mixed, PartlyClear };

// The alpha bits every pixel of a row has, those any has, and whether any is partly clear (its
// alpha + 1 then has a bit of 0xFE), gathered from whole pixels, alpha their top byte, without a
// branch per pixel: a kept scaled copy is sorted into tiles once it is drawn again at its size,
// and a camera whose zoom slides makes such copies all the time.
struct AlphaBits {
    std::uint32_t all = ~std::uint32_t{0};
    std::uint32_t some = 0;
    std::uint32_t partly = 0;
};

template <int kWidth>
void gatherAlpha(const std::uint8_t* row, int width, AlphaBits& bits) {
    const int pixels = kWidth > 0 ? kWidth : width;
    for (int x = 0; x < pixels; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
        bits.all &= pixel;
        bits.some |= pixel;
        bits.partly |= ((pixel >> 24) + 1) & 0xFEu;
    }
}

TileAlpha tileAlpha(const Pixmap& pixels, int left, int top) {
    const int width = std::min(left + kTileSide, pixels.width) - left;
    const int bottom = std::min(top + kTileSide, pixels.height);
    AlphaBits bits;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row =
            pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + left) * 4;
        if (width == kTileSide) {
            gatherAlpha<kTileSide>(row, width, bits);
        } else {
            gatherAlpha<0>(row, width, bits);
        }
    }
    if (bits.partly != 0) return TileAlpha::PartlyClear;
    if (bits.all >> 24 == 255) return TileAlpha::Opaque;
    return bits.some >> 24 == 0 ? TileAlpha::Clear : TileAlpha::Mixed;
}

// The tile joins the last one of its list when that ends just before it on the same row.
void addTile(std::vector<SDL_Rect>& tiles, int left, int top, int w, int h) {
    SDL_Rect* last = tiles.empty() ? nullptr : &tiles.back();
    if (last != nullptr && last->y == top && last->x + last->w == left) {
        last->w += w;
    } else {
        tiles.push_back({left, top, w, h});
    }
}

// Runs of tiles stacked one under another with the same columns become one rectangle, so that
// a picture opaque (or partly clear) over a wide area is drawn in a few large parts instead of
// many rows of them: the same pixels in far fewer calls.
std::vector<SDL_Rect> stackedRuns(const std::vector<SDL_Rect>& runs) {
    std::vector<SDL_Rect> stacked;
    // The rectangle, by its columns, that ends where the next row of tiles begins.
    std::map<std::pair<int, int>, std::size_t> open;
    for (const SDL_Rect& run : runs) {
        const auto found = open.find({run.x, run.w});
        if (found != open.end()) {
            SDL_Rect& above = stacked[found->second];
            if (above.y + above.h == run.y) {
                above.h += run.h;
                continue;
            }
        }
        open[{run.x, run.w}] = stacked.size();
        stacked.push_back(run);
    }
    return stacked;
}

std::vector<std::uint8_t> tintedPixels(const Pixmap& pixels, Uint8 r, Uint8 g, Uint8 b) {
    std::vector<std::uint8_t> out = pixels.rgba;
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        out[i] = static_cast<std::uint8_t>(out[i] * b / 255);
        out[i + 1] = static_cast<std::uint8_t>(out[i + 1] * g / 255);
        out[i + 2] = static_cast<std::uint8_t>(out[i + 2] * r / 255);
    }
    return out;
}

}  // namespace

bool fastDrawingOn() {
    return copiesOn;
}

bool alphaAllOrNothing(const Pixmap& pixels) {
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4) {
        if (partlyClear(pixels.rgba[i])) return false;
    }
    return true;
}

AlphaTiles alphaTilesOf(const Pixmap& pixels) {
    AlphaTiles tiles;
    for (int top = 0; top < pixels.height; top += kTileSide) {
        const int h = std::min(kTileSide, pixels.height - top);
        for (int left = 0; left < pixels.width; left += kTileSide) {
            const int w = std::min(kTileSide, pixels.width - left);
            switch (tileAlpha(pixels, left, top)) {
                case TileAlpha::Opaque:
                    addTile(tiles.opaque, left, top, w, h);
                    break;
                case TileAlpha::Mixed:
                    addTile(tiles.mixed, left, top, w, h);
                    break;
                case TileAlpha::PartlyClear:
                    addTile(tiles.partlyClear, left, top, w, h);
                    break;
                case TileAlpha::Clear:
                    break;
            }
        }
    }
    for (std::vector<SDL_Rect>* list : {&tiles.opaque, &tiles.mixed, &tiles.partlyClear})
        *list = stackedRuns(*list);
    return tiles;
}

TintedDraw tintedDrawFor(const DrawState& state, int sdlBlendMode, Uint8 alpha, bool ownSize,
                         bool atPartSize, bool wholePicture, bool allOrNothingAlpha,
                         bool scaledOntoScreen, bool scaledNearestPixels, bool partInsidePicture,
                         bool nearestPixels) {
    if (!copiesOn || state.rotation != 0.0f || !canvasOn()) return TintedDraw::Modulated;
    const bool faded = sdlBlendMode == SDL_BLENDMODE_BLEND && alpha != 255;
    if (faded || sdlBlendMode == SDL_BLENDMODE_ADD) {
        const bool atOwnSize = state.scaleX == 1.0f && state.scaleY == 1.0f && ownSize;
        return partInsidePicture && (nearestPixels || atOwnSize) ? TintedDraw::FadedByGame
                                                                 : TintedDraw::Modulated;
    }
    if (alpha != 255) return TintedDraw::Modulated;
    // SDL mirrors a whole picture into a picture of the same layout, scaled to the target first
    // where that is of another size, and blends that as it blends any other.
    const bool mirroredAcross = state.scaleX < 0.0f && state.scaleY > 0.0f;
    if (mirroredAcross && sdlBlendMode == SDL_BLENDMODE_BLEND && wholePicture) {
        if (atPartSize) return TintedDraw::MirroredByTiles;
        if (nearestPixels) return TintedDraw::MirroredScaledByGame;
    }
    if (state.scaleX <= 0.0f || state.scaleY <= 0.0f) return TintedDraw::Modulated;
    // SDL copies a part whose target it cuts to the part's own size unscaled, whatever the scale.
    const bool unscaled = atPartSize;
    if (unscaled && sdlBlendMode == SDL_BLENDMODE_BLEND && partInsidePicture) {
        return TintedDraw::ByTiles;
    }
    if (scaledNearestPixels && sdlBlendMode == SDL_BLENDMODE_BLEND) return TintedDraw::ScaledByGame;
    if (state.r >= 255 && state.g >= 255 && state.b >= 255) return TintedDraw::Modulated;
    if (allOrNothingAlpha) return TintedDraw::Copy;
    if (unscaled) return TintedDraw::Modulated;
    return scaledOntoScreen && sdlBlendMode == SDL_BLENDMODE_BLEND ? TintedDraw::Copy
                                                                   : TintedDraw::Modulated;
}

TintedCopy& tintedCopy(int image, const Pixmap& pixels, Uint8 r, Uint8 g, Uint8 b) {
    const std::uint64_t key = keyOf(image, r, g, b);
    const auto found = copies.find(key);
    if (found != copies.end()) return found->second;
    TintedCopy copy{nullptr, {pixels.width, pixels.height, tintedPixels(pixels, r, g, b)}};
    return copies.emplace(key, std::move(copy)).first->second;
}

SDL_Texture* tintedCopyTexture(TintedCopy& copy, SDL_ScaleMode scaleMode) {
    if (copy.texture != nullptr) return copy.texture;
    copy.texture = createPictureTexture(copy.pixels, SDL_TEXTUREACCESS_STATIC);
    if (copy.texture != nullptr) SDL_SetTextureScaleMode(copy.texture, scaleMode);
    return copy.texture;
}

void releaseTintedCopies(int image) {
    for (auto it = copies.begin(); it != copies.end();) {
        if (imageOf(it->first) != image) {
            ++it;
            continue;
        }
        if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
        it = copies.erase(it);
    }
}

void releaseTintedCopyTextures() {
    for (auto& [key, copy] : copies) {
        if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
        copy.texture = nullptr;
    }
}

void releaseAllTintedCopies() {
    releaseTintedCopyTextures();
    copies.clear();
}

}  // namespace platform_internal

void useFastDrawing(bool on) {
    platform_internal::copiesOn = on;
}
