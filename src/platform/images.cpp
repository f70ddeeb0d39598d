/*
 * Keeps pictures behind integer handles, draws them, and does pixel work on loose pixmaps. A draw
 * by handle looks up its record, turns the image's handle point into a local rectangle and goes to
 * one common routine, which picks between SDL's texture, a tinted copy, a draw tile by tile and
 * scaling in software. What is derived from the pixels (texture, alpha kind, tiles, runs, and the
 * tinted and scaled copies kept elsewhere under the same handle) is made when first needed, so
 * code that replaces the pixels must discard all of it. Functions given an unknown handle do
 * nothing or give an empty answer.
 */
#include "platform/images.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/alpha_runs.h"
#include "platform/backdrop_images.h"
#include "platform/decoded_pictures.h"
#include "platform/files.h"
#include "platform/handle_table.h"
#include "platform/held_clear.h"
#include "platform/pixel_order.h"
#include "platform/platform_internal.h"
#include "platform/runtime.h"
#include "platform/scaled_copies.h"
#include "platform/screen_blend.h"
#include "platform/tinted_textures.h"

namespace {

// An image's pixels are shared with the decoded-picture cache, which keeps the picture for the
// next level that loads the file, and with every image loaded from the same file; they are never
// changed in place, only replaced.
struct ImageRecord {
    // Starts as an empty pixmap and not as null, so pixels() can be followed on a fresh record.
    std::shared_ptr<const Pixmap> picture = std::make_shared<const Pixmap>();
    const Pixmap& pixels() const { return *picture; }
    // Bits of kImageMasked and kImageFiltered. Masking is acted on once, while loading; filtering
    // is looked up whenever a texture is made or a way of drawing is chosen.
    int options = 0;
    // The anchor, in picture pixels from the top left corner: drawing shifts the picture back by
    // it, so this point lands on the position given.
    float handleX = 0.0f;
    float handleY = 0.0f;
    SDL_Texture* texture = nullptr;
    // Set when the pixels change under an existing texture, which is then refilled in place. It
    // has no meaning while the texture is null, as making one clears it.
    bool textureStale = true;
    int alphaKind = 0;  // kAlphaUnknown, kAlphaAllOrNothing or kAlphaPartial
    // Valid once alphaKind is no longer kAlphaUnknown: allOrNothingAlpha fills both together, and
    // drawByTiles reads the tiles without checking.
    platform_internal::AlphaTiles alphaTiles;
    // Made on the first scaled or mirrored draw the game steps through itself.
    platform_internal::AlphaRuns alphaRuns;
};

constexpr int kAlphaUnknown = 0;
constexpr int kAlphaAllOrNothing = 1;
constexpr int kAlphaPartial = 2;

// The same handles key the tinted and scaled copies, so a record's end or a change of its pixels
// has to release those too.
HandleTable<ImageRecord> images;

// Callers test the answer for null, which is how handle 0 and freed images fall through without
// special cases.
ImageRecord* find(int image) {
    return images.find(image);
}

SDL_ScaleMode scaleModeOf(const ImageRecord& record) {
    return (record.options & kImageFiltered) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

// Textures are made when SDL first draws the image, so images load before the window opens and
// survive a mode switch, which keeps the renderer; an image the game draws on its canvas itself
// never needs one.
SDL_Texture* textureOf(ImageRecord& record) {
    // A new texture is made from the current pixels, so clearing the stale flag here spares it the
    // upload below.
    if (record.texture == nullptr) {
        record.texture =
            platform_internal::createPictureTexture(record.pixels(), SDL_TEXTUREACCESS_STATIC);
        // The record keeps its null texture, so the next draw tries again.
        if (record.texture == nullptr) return nullptr;
        SDL_SetTextureScaleMode(record.texture, scaleModeOf(record));
        record.textureStale = false;
    }
    if (record.textureStale) {
        // The whole texture is refilled, with rows of width * 4 bytes: a picture 100 pixels wide
        // has a pitch of 400. The old texture still fits because WriteImagePixels refuses another
        // size.
        SDL_UpdateTexture(record.texture, nullptr, record.pixels().rgba.data(),
                          record.pixels().width * 4);
        record.textureStale = false;
    }
    return record.texture;
}

void drawByRenderer(ImageRecord& record, const SDL_Rect* source, float lx, float ly, float lw,
                    float lh, float x, float y) {
    // Uses the image's own texture, not a tinted copy. This is both the way for modulated draws
    // and the fallback when the game's own scaling or fading declines or a copy has no texture.
    platform_internal::drawTexture(textureOf(record), source, lx, ly, lw, lh, x, y);
}

bool allOrNothingAlpha(ImageRecord& record) {
    // The scan of the pixels is done once and kept until WriteImagePixels resets the kind. The
    // tiles are a needed side effect: this must have run on a record before drawByTiles is given
    // it.
    if (record.alphaKind == kAlphaUnknown) {
        const bool allOrNothing = platform_internal::alphaAllOrNothing(record.pixels());
        record.alphaKind = allOrNothing ? kAlphaAllOrNothing : kAlphaPartial;
        record.alphaTiles = platform_internal::alphaTilesOf(record.pixels());
    }
    return record.alphaKind == kAlphaAllOrNothing;
}

const platform_internal::AlphaRuns& alphaRunsOf(ImageRecord& record) {
    // Worked out once and kept in the record. The reference given back points into the record, so
    // it must not be held across a change of the pixels.
    if (!record.alphaRuns.known())
        record.alphaRuns = platform_internal::alphaRunsOf(record.pixels());
    return record.alphaRuns;
}

Uint8 tintChannel(int value) {
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 here, where a bare cast
    // would give 44.
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

bool untinted(const platform_internal::DrawState& state) {
    // Compared after clamping, so a colour of 300, 255, 255 counts as white too. White leaves a
    // picture's colours as they are, which lets callers use the picture itself and skip making a
    // copy.
    return tintChannel(state.r) == 255 && tintChannel(state.g) == 255 &&
           tintChannel(state.b) == 255;
}

// Whether SDL scales the part of the picture straight onto the screen; a part reaching past the
// picture's edges, which SDL cuts down first, is taken as not.
bool scaledOntoScreen(const ImageRecord& record, const SDL_Rect* source, float lx, float ly,
                      float lw, float lh, float x, float y) {
    const SDL_Rect picture{0, 0, record.pixels().width, record.pixels().height};
    const SDL_Rect part = source == nullptr ? picture : *source;
    SDL_Rect inside{};
    // The part lies inside the picture exactly when cutting it to the picture changes nothing. In
    // a 64 by 64 picture a part at x = 60 that is 8 wide is cut to 4, differs from itself, and
    // gives false.
    if (!SDL_IntersectRect(&part, &picture, &inside) || !SDL_RectEquals(&inside, &part)) {
        return false;
    }
    return platform_internal::scaledOntoScreen(part.w, part.h, lx, ly, lw, lh, x, y);
}

// Whether the part lies wholly inside its picture.
bool insidePicture(const ImageRecord& record, const SDL_Rect* source) {
    if (source == nullptr) return true;
    const SDL_Rect picture{0, 0, record.pixels().width, record.pixels().height};
    SDL_Rect inside{};
    // An empty part also gives false, as SDL finds no intersection with a rectangle of no width or
    // height. Such a part can come from DrawSubImageRect, where a width of 0.5 is cut to 0.
    return SDL_IntersectRect(source, &picture, &inside) && SDL_RectEquals(&inside, source);
}

// Whether SDL cuts the part's target to whole pixels of the part's own size, whatever the scale.
bool atPartSize(const ImageRecord& record, const SDL_Rect* source, float lx, float ly, float lw,
                float lh, float x, float y) {
    const SDL_Rect part =
        source == nullptr ? SDL_Rect{0, 0, record.pixels().width, record.pixels().height} : *source;
    // Unlike the tests around it, this one does not ask whether the part reaches past the picture;
    // insidePicture is passed separately to the choice of drawing.
    return !platform_internal::scaledCopy(part.w, part.h, lx, ly, lw, lh, x, y);
}

// Whether SDL scales the part, inside its picture, of nearest pixels, on the screen or past it.
bool scaledNearestPixels(const ImageRecord& record, const SDL_Rect* source, float lx, float ly,
                         float lw, float lh, float x, float y) {
    const SDL_Rect picture{0, 0, record.pixels().width, record.pixels().height};
    const SDL_Rect part = source == nullptr ? picture : *source;
    SDL_Rect inside{};
    // A filtered image is ruled out first, since its scaled pixels are mixtures and not picks of
    // single source pixels.
    if (scaleModeOf(record) != SDL_ScaleModeNearest ||
        !SDL_IntersectRect(&part, &picture, &inside) || !SDL_RectEquals(&inside, &part)) {
        return false;
    }
    return platform_internal::scaledCopy(part.w, part.h, lx, ly, lw, lh, x, y);
}

// The tiles within the part, cut to it.
std::vector<SDL_Rect> tilesWithin(const std::vector<SDL_Rect>& tiles, const SDL_Rect& part) {
    std::vector<SDL_Rect> within;
    for (const SDL_Rect& tile : tiles) {
        SDL_Rect cut{};
        // The cut tiles stay in picture coordinates. A tile at (0, 0) of 32 by 32 within a part at
        // (16, 16) of the same size leaves 16 by 16 at (16, 16); tiles that miss the part are
        // dropped.
        if (SDL_IntersectRect(&tile, &part, &cut)) within.push_back(cut);
    }
    return within;
}

// The picture, or the part of it given, by its tiles in the drawing state's tint: an opaque tile
// is the same copied as blended, and a tile of opaque and clear pixels blended without modulation
// is the tinted copy's where opaque and the screen where clear. A part is drawn unmirrored.
void drawByTiles(int image, const ImageRecord& record, const SDL_Rect* part, float lx, float ly,
                 float lw, float lh, float x, float y, platform_internal::Mirroring mirroring) {
    const auto& state = platform_internal::drawState();
    // Null stands for a white tint, where the record's own pixels serve and no copy is made.
    const platform_internal::TintedCopy* tinted = nullptr;
    if (!untinted(state)) {
        tinted = &platform_internal::tintedCopy(image, record.pixels(), tintChannel(state.r),
                                                tintChannel(state.g), tintChannel(state.b));
    }
    const Pixmap& copyPixels = tinted != nullptr ? tinted->pixels : record.pixels();
    // The tiles are worked out from the untinted pixels and used for the tinted copy as well, so a
    // tint must leave each pixel's alpha class as it was.
    const platform_internal::AlphaTiles& tiles = record.alphaTiles;
    const auto draw = [&](const std::vector<SDL_Rect>& opaque, const std::vector<SDL_Rect>& mixed,
                          const std::vector<SDL_Rect>& partlyClear, SDL_Point corner) {
        platform_internal::copyPixelParts(copyPixels, opaque, lx, ly, lw, lh, x, y, mirroring,
                                          corner);
        using platform_internal::BlendRule;
        // Mixed tiles keep the unmodulated rule even in a tint, because the colour is already in
        // the copy and their pixels are either opaque or clear.
        platform_internal::blendPixelParts(copyPixels, mixed, lx, ly, lw, lh, x, y,
                                           BlendRule::Unmodulated, mirroring, corner);
        // Here pixels may be partly transparent, so the rule matters to the result: a tinted copy
        // is blended by the modulated rule, the plain picture without it.
        platform_internal::blendPixelParts(
            copyPixels, partlyClear, lx, ly, lw, lh, x, y,
            tinted != nullptr ? BlendRule::Modulated : BlendRule::Unmodulated, mirroring, corner);
    };
    if (part == nullptr) {
        draw(tiles.opaque, tiles.mixed, tiles.partlyClear, {0, 0});
    } else {
        // The tiles are in picture coordinates while the target rectangle belongs to the part, so
        // the part's corner goes along: a tile at (40, 8) of a part starting at (32, 0) lies 8
        // across and 8 down in it.
        draw(tilesWithin(tiles.opaque, *part), tilesWithin(tiles.mixed, *part),
             tilesWithin(tiles.partlyClear, *part), {part->x, part->y});
    }
}

// Draws the image's texture, or its tinted copy or its tiles where those show the same pixels.
// ownSize: the part drawn lands at the size it has in the picture.
void drawImageTexture(int image, ImageRecord& record, const SDL_Rect* source, float lx, float ly,
                      float lw, float lh, float x, float y, bool ownSize) {
    // The callers have already written their log record by now, so a draw is logged even when
    // painting is off.
    if (platform_internal::window().renderer == nullptr || platform_internal::paintingOff() ||
        record.pixels().width <= 0 || record.pixels().height <= 0) {
        return;
    }
    // Most of a level's scenery lies off the screen; working out how to draw it would be wasted.
    if (platform_internal::fastDrawingOn() &&
        !platform_internal::placedReachesClip(lx, ly, lw, lh, x, y)) {
        return;
    }
    const auto& state = platform_internal::drawState();
    using platform_internal::TintedDraw;
    // The arguments are worked out before the choice is made, so an image's first draw pays for
    // the alpha scan whichever way wins. That scan also fills the tiles the tile ways need, and it
    // is why the test against the clip comes before this call.
    const TintedDraw how = platform_internal::tintedDrawFor(
        state, platform_internal::textureBlendMode(), platform_internal::textureAlpha(), ownSize,
        atPartSize(record, source, lx, ly, lw, lh, x, y), source == nullptr,
        allOrNothingAlpha(record), scaledOntoScreen(record, source, lx, ly, lw, lh, x, y),
        scaledNearestPixels(record, source, lx, ly, lw, lh, x, y), insidePicture(record, source),
        scaleModeOf(record) == SDL_ScaleModeNearest);
    // Stands in for a null source in the calls below that need an actual rectangle.
    const SDL_Rect picture{0, 0, record.pixels().width, record.pixels().height};
    // An untinted picture is its own tinted copy.
    const auto inTint = [&]() -> const Pixmap& {
        // Called just by the two ways of scaling in the game, so the others do not make a tinted
        // copy here. The return type is spelled out as a reference; without it the lambda would
        // copy the whole pixmap.
        if (untinted(state)) return record.pixels();
        return platform_internal::tintedCopy(image, record.pixels(), tintChannel(state.r),
                                             tintChannel(state.g), tintChannel(state.b))
            .pixels;
    };
    if (how == TintedDraw::FadedByGame) {
        // False means the part was not drawn this way, and SDL draws it instead.
        if (!platform_internal::drawFadedPart(
                record.pixels(), source == nullptr ? picture : *source, lx, ly, lw, lh, x, y)) {
            drawByRenderer(record, source, lx, ly, lw, lh, x, y);
        }
        return;
    }
    if (how == TintedDraw::ScaledByGame) {
        if (!platform_internal::blendScaledPart(
                {record.pixels(), alphaRunsOf(record), inTint(), image},
                source == nullptr ? picture : *source, lx, ly, lw, lh, x, y)) {
            drawByRenderer(record, source, lx, ly, lw, lh, x, y);
        }
        return;
    }
    if (how == TintedDraw::Modulated) {
        drawByRenderer(record, source, lx, ly, lw, lh, x, y);
        return;
    }
    if (how == TintedDraw::MirroredScaledByGame) {
        // Takes no source and has no fallback: it draws the whole picture, so this way may be
        // chosen only when source is null. The choice is told so through its source == nullptr
        // argument.
        platform_internal::blendMirroredScaledPicture(
            {record.pixels(), alphaRunsOf(record), inTint()}, lx, ly, lw, lh, x, y);
        return;
    }
    if (how == TintedDraw::ByTiles || how == TintedDraw::MirroredByTiles) {
        drawByTiles(image, record, source, lx, ly, lw, lh, x, y,
                    how == TintedDraw::MirroredByTiles ? platform_internal::Mirroring::LeftToRight
                                                       : platform_internal::Mirroring::None);
        return;
    }
    // What is left is a copy of the picture in the tint, drawn by SDL.
    SDL_Texture* copy =
        untinted(state)
            ? textureOf(record)
            : platform_internal::tintedCopyTexture(
                  platform_internal::tintedCopy(image, record.pixels(), tintChannel(state.r),
                                                tintChannel(state.g), tintChannel(state.b)),
                  scaleModeOf(record));
    // Without a texture for the tinted copy the draw goes back to the image's own texture.
    if (copy == nullptr) {
        drawByRenderer(record, source, lx, ly, lw, lh, x, y);
    } else {
        // The closing true is passed just on this path, where the colour is already in the pixels
        // or is white; drawByRenderer leaves it out.
        platform_internal::drawTexture(copy, source, lx, ly, lw, lh, x, y, true);
    }
}

void makeBlackTransparent(Pixmap& pixmap) {
    // Needs exact black: (0, 0, 0) turns clear, (1, 0, 0) stays as it was. It edits in place, so
    // it must be given a private copy and not a pixmap shared with the cache. The bound i + 3
    // keeps a cut-off last pixel from being read.
    for (std::size_t i = 0; i + 3 < pixmap.rgba.size(); i += 4) {
        if (pixmap.rgba[i] == 0 && pixmap.rgba[i + 1] == 0 && pixmap.rgba[i + 2] == 0) {
            pixmap.rgba[i + 3] = 0;
        }
    }
}

void logImageDraw(const char* call, int image, float x, float y, float w, float h, float sx = 0,
                  float sy = 0) {
    // Tested first, so with the log off a draw builds no record. sx and sy are the corner of the
    // source part and stay 0 for calls that draw a whole picture.
    if (!platform_internal::drawLogOn()) return;
    DrawRecord record = platform_internal::stateRecord(call);
    record.image = image;
    record.x = x;
    record.y = y;
    record.width = w;
    record.height = h;
    record.x2 = sx;
    record.y2 = sy;
    platform_internal::recordDraw(std::move(record));
}

}  // namespace

std::uint32_t Pixmap::pixel(int x, int y) const {
    // Outside reads as clear black, so callers may probe past the edges without checking.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Widened before multiplying, so a large picture does not overflow int. In a picture 10 wide,
    // (3, 2) is pixel 23 and starts at byte 92.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    // Each byte is widened before its shift, since shifting a promoted int by 24 could reach the
    // sign bit. The bytes 255, 128, 0, 255 give 0xFF8000FF on a machine of either byte order.
    return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) |
           (std::uint32_t{rgba[i + 2]} << 8) | std::uint32_t{rgba[i + 3]};
}

void Pixmap::setPixel(int x, int y, std::uint32_t rgbaValue) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    // Each cast keeps the low eight bits of what was shifted down, the reverse of pixel().
    rgba[i] = static_cast<std::uint8_t>(rgbaValue >> 24);
    rgba[i + 1] = static_cast<std::uint8_t>(rgbaValue >> 16);
    rgba[i + 2] = static_cast<std::uint8_t>(rgbaValue >> 8);
    rgba[i + 3] = static_cast<std::uint8_t>(rgbaValue);
}

namespace platform_internal {
ImageLook imageLookOf(int image) {
    const ImageRecord* record = find(image);
    // An unknown handle gives a default-made look; otherwise the picture goes out by its pointer,
    // without its pixels being copied.
    if (record == nullptr) return {};
    return {record->picture, record->options, record->handleX, record->handleY};
}

void releasePictureTextures() {
    // SDL destroys a renderer's textures along with it, so pointers kept past that would dangle.
    // The records and their pixels stay.
    releaseTintedCopyTextures();
    images.forEach([](ImageRecord& record) {
        if (record.texture != nullptr) SDL_DestroyTexture(record.texture);
        // Null is what makes textureOf build the texture again at the next draw.
        record.texture = nullptr;
    });
}

void releaseImages() {
    forgetBackdrop();
    releaseAllTintedCopies();
    releaseAllScaledCopies();
    forgetDecodedPictures();
    // The records hold raw texture pointers and do not destroy them, so this has to happen before
    // the table is cleared. The pointers need no reset because the records go next.
    images.forEach([](ImageRecord& record) {
        if (record.texture != nullptr) SDL_DestroyTexture(record.texture);
    });
    images.clear();
}
}  // namespace platform_internal

int LoadImage(const std::string& path, int options) {
    std::shared_ptr<const Pixmap> pixels;
    bool hadAlpha = false;
    // A picture that is not there is the content's way of saying none; one that is there and
    // does not load is a fault of the file, which its author must hear of.
    std::string failure;
    const FileFault fault = platform_internal::decodedPicture(path, pixels, hadAlpha, failure);
    if (fault == FileFault::Missing) return 0;
    if (fault != FileFault::None) {
        Print("image " + ResolvePath(path) + " not loaded: " + failure);
        return 0;
    }
    // A picture that brings its own alpha keeps it, and masking applies to the others.
    if ((options & kImageMasked) && !hadAlpha) {
        // The decoded pixmap is shared with the cache and with other images of the file, perhaps
        // loaded without masking, so black is cleared in a copy. That copy belongs to this image
        // alone.
        auto masked = std::make_shared<Pixmap>(*pixels);
        makeBlackTransparent(*masked);
        pixels = std::move(masked);
    }
    ImageRecord record;
    record.picture = std::move(pixels);
    record.options = options;
    return images.add(std::move(record));
}

int imagesInUse() {
    return images.inUse();
}

int CreateImage(int width, int height, int options) {
    if (width <= 0 || height <= 0) return 0;
    auto pixels = std::make_shared<Pixmap>();
    pixels->width = width;
    pixels->height = height;
    // Zeros make every pixel clear black. The cast comes first because 30000 by 30000 by 4 is 3.6
    // billion, more than an int holds.
    pixels->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    ImageRecord record;
    record.picture = std::move(pixels);
    record.options = options;
    return images.add(std::move(record));
}

void FreeImage(int image) {
    ImageRecord* record = find(image);
    if (record == nullptr) return;
    // Copies and texture go while the record still exists, since releasing the record frees
    // neither. The pixels themselves live on if the cache or another image shares them.
    platform_internal::releaseTintedCopies(image);
    platform_internal::releaseScaledCopies(image);
    if (record->texture != nullptr) SDL_DestroyTexture(record->texture);
    images.release(image);
}

int ImageWidth(int image) {
    const ImageRecord* record = find(image);
    return record ? record->pixels().width : 0;
}

int ImageHeight(int image) {
    const ImageRecord* record = find(image);
    return record ? record->pixels().height : 0;
}

void SetImageHandle(int image, float x, float y) {
    if (ImageRecord* record = find(image)) {
        // Later draws and ImageRectCollide both use the new anchor.
        record->handleX = x;
        record->handleY = y;
    }
}

void MidHandleImage(int image) {
    if (ImageRecord* record = find(image)) {
        // Divided as floats, so a picture 5 wide gets its anchor at 2.5 and not at 2.
        record->handleX = record->pixels().width / 2.0f;
        record->handleY = record->pixels().height / 2.0f;
    }
}

float ImageHandleX(int image) {
    const ImageRecord* record = find(image);
    return record ? record->handleX : 0.0f;
}

float ImageHandleY(int image) {
    const ImageRecord* record = find(image);
    return record ? record->handleY : 0.0f;
}

void DrawImage(int image, float x, float y, int frame) {
    (void)frame;
    ImageRecord* record = find(image);
    if (record == nullptr) return;
    const float w = static_cast<float>(record->pixels().width);
    const float h = static_cast<float>(record->pixels().height);
    logImageDraw("DrawImage", image, x, y, w, h);
    // The rectangle starts at minus the handle, so the handle point falls on (x, y): a 64 by 32
    // picture with its handle in the middle starts at (-32, -16).
    drawImageTexture(image, *record, nullptr, -record->handleX, -record->handleY, w, h, x, y, true);
}

void DrawImageRect(int image, float x, float y, float width, float height, int frame) {
    (void)frame;
    ImageRecord* record = find(image);
    // Empty pictures are refused before their size is divided by.
    if (record == nullptr || record->pixels().width <= 0 || record->pixels().height <= 0) return;
    logImageDraw("DrawImageRect", image, x, y, width, height);
    // The handle scales with the picture, so a stretched image keeps its anchor.
    const float kx = width / record->pixels().width;
    const float ky = height / record->pixels().height;
    // A picture 64 wide drawn 128 wide has kx = 2, so a handle at 32 shifts it by 64. It counts as
    // drawn at its own size when both factors are exactly 1.
    drawImageTexture(image, *record, nullptr, -record->handleX * kx, -record->handleY * ky, width,
                     height, x, y, kx == 1.0f && ky == 1.0f);
}

void DrawSubImageRect(int image, float x, float y, float width, float height, float sx, float sy,
                      float sw, float sh, int frame) {
    (void)frame;
    ImageRecord* record = find(image);
    if (record == nullptr || sw <= 0 || sh <= 0) return;
    logImageDraw("DrawSubImageRect", image, x, y, width, height, sx, sy);
    // Cut towards zero to whole pixels, so a corner at 10.7 reads from column 10.
    const SDL_Rect source{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sw),
                          static_cast<int>(sh)};
    // The handle is scaled by the part's size, not the picture's: with a part 16 wide drawn 32
    // wide, a handle at 8 shifts the target by 16.
    const float kx = width / sw;
    const float ky = height / sh;
    // Own size is judged against the cut source, which is what is really drawn: a part asked as
    // 16.5 wide and drawn 16.5 wide has a 16 pixel source and is not at its own size.
    drawImageTexture(
        image, *record, &source, -record->handleX * kx, -record->handleY * ky, width, height, x, y,
        width == static_cast<float>(source.w) && height == static_cast<float>(source.h));
}

void WriteImagePixels(int image, const Pixmap& pixels) {
    ImageRecord* record = find(image);
    if (record == nullptr || pixels.width != record->pixels().width ||
        pixels.height != record->pixels().height) {
        return;
    }
    // Records hold red and blue the other way round from the pixmaps callers see; ImagePixels
    // swaps back, so a write followed by a read gives the same bytes. A new pixmap is installed
    // because the old one may be shared.
    record->picture =
        std::make_shared<const Pixmap>(platform_internal::withRedAndBlueSwapped(pixels));
    // From here on everything derived from the old pixels is dropped. Anything added to the record
    // later that depends on them needs a reset here too, or draws would mix old and new.
    record->textureStale = true;
    record->alphaKind = kAlphaUnknown;
    record->alphaTiles = {};
    record->alphaRuns = {};
    platform_internal::releaseTintedCopies(image);
    platform_internal::releaseScaledCopies(image);
}

Pixmap ImagePixels(int image) {
    const ImageRecord* record = find(image);
    return record != nullptr ? platform_internal::withRedAndBlueSwapped(record->pixels())
                             : Pixmap{};
}

int ImageRectCollide(int image, float x, float y, float rx, float ry, float rw, float rh) {
    const ImageRecord* record = find(image);
    if (record == nullptr) return 0;
    // The rectangle is moved into picture coordinates, at the picture's own size. floor and not a
    // cast, since a cast takes -0.5 to 0 where the pixel is -1.
    const int left = static_cast<int>(std::floor(x - record->handleX));
    const int top = static_cast<int>(std::floor(y - record->handleY));
    const int x0 = std::max(0, static_cast<int>(std::floor(rx)) - left);
    const int y0 = std::max(0, static_cast<int>(std::floor(ry)) - top);
    // With the image's left edge at 10, a rectangle from 20.5 that is 4 wide gives x0 = 20 - 10 =
    // 10 and x1 = 25 - 10 = 15, so columns 10 to 14 are looked at. Without overlap the range is
    // empty and the answer 0.
    const int x1 = std::min(record->pixels().width, static_cast<int>(std::ceil(rx + rw)) - left);
    const int y1 = std::min(record->pixels().height, static_cast<int>(std::ceil(ry + rh)) - top);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // The low byte is alpha; from 128 up a pixel counts as solid.
            if ((record->pixels().pixel(px, py) & 0xFFu) >= 128) return 1;
        }
    }
    return 0;
}

Pixmap GrabPixmap(int x, int y, int width, int height) {
    Pixmap pixmap;
    SDL_Renderer* renderer = platform_internal::window().renderer;
    if (renderer == nullptr || width <= 0 || height <= 0) return pixmap;
    pixmap.width = width;
    pixmap.height = height;
    // Zeroed first, so pixels of an area reaching past the screen, which SDL does not fill, come
    // out clear black.
    pixmap.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    const SDL_Rect area{x, y, width, height};
    // A clear still held back has to be carried out before the renderer is read, or the grab would
    // show what was there before it.
    platform_internal::settleClear();
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, pixmap.rgba.data(), width * 4);
    // The canvas, told it is RGBA, gives its own order back.
    if (platform_internal::canvasOn()) return platform_internal::withRedAndBlueSwapped(pixmap);
    return pixmap;
}

Pixmap ResizePixmap(const Pixmap& pixmap, int width, int height) {
    Pixmap out;
    if (width <= 0 || height <= 0 || pixmap.width <= 0 || pixmap.height <= 0) return out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const double kx = static_cast<double>(pixmap.width) / width;
    const double ky = static_cast<double>(pixmap.height) / height;
    for (int y = 0; y < height; ++y) {
        // Pixel centres are matched, hence the halves. Shrinking 4 rows to 2 gives ky = 2 and
        // positions 0.5 and 2.5, each an even mix of two rows; enlarging 2 to 4 starts at -0.25,
        // which is raised to 0.
        const double fy = std::max(0.0, (y + 0.5) * ky - 0.5);
        const int y0 = std::min(static_cast<int>(fy), pixmap.height - 1);
        // At the last row the neighbour is the row itself, so the edge is repeated and nothing
        // past it is read.
        const int y1 = std::min(y0 + 1, pixmap.height - 1);
        const double wy = fy - y0;
        for (int x = 0; x < width; ++x) {
            const double fx = std::max(0.0, (x + 0.5) * kx - 0.5);
            const int x0 = std::min(static_cast<int>(fx), pixmap.width - 1);
            const int x1 = std::min(x0 + 1, pixmap.width - 1);
            const double wx = fx - x0;
            // The four channels, alpha included, are mixed independently, each from the same four
            // source pixels.
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return pixmap.rgba[(static_cast<std::size_t>(py) * pixmap.width + px) * 4 + c];
                };
                const double top = at(x0, y0) * (1 - wx) + at(x1, y0) * wx;
                const double bottom = at(x0, y1) * (1 - wx) + at(x1, y1) * wx;
                // Adding 0.5 rounds to the nearest value. The mix cannot exceed 255, so the cast
                // does not wrap.
                out.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
                    static_cast<std::uint8_t>(top * (1 - wy) + bottom * wy + 0.5);
            }
        }
    }
    return out;
}

void DrawPixmap(const Pixmap& pixmap, float x, float y) {
    SDL_Renderer* renderer = platform_internal::window().renderer;
    if (renderer == nullptr || pixmap.width <= 0 || pixmap.height <= 0) return;
    // Logged with image 0, as a loose pixmap has no handle, and before painting is checked, as in
    // the image draws.
    logImageDraw("DrawPixmap", 0, x, y, static_cast<float>(pixmap.width),
                 static_cast<float>(pixmap.height));
    if (platform_internal::paintingOff()) return;
    // The texture lives for this one call. Red and blue are swapped to the order in which image
    // records keep their pixels.
    SDL_Texture* texture = platform_internal::createPictureTexture(
        platform_internal::withRedAndBlueSwapped(pixmap), SDL_TEXTUREACCESS_STATIC);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    platform_internal::settleClear();
    const auto& state = platform_internal::drawState();
    // Just the origin is taken from the drawing state here; its r, g and b are not applied.
    const SDL_FRect target{x + state.originX, y + state.originY, static_cast<float>(pixmap.width),
                           static_cast<float>(pixmap.height)};
    SDL_RenderCopyF(renderer, texture, nullptr, &target);
    // SDL carries out queued drawing that uses a texture before destroying it, so the copy above
    // is not lost.
    SDL_DestroyTexture(texture);
}
