#include "platform/scaled_copies.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas_rows.h"
#include "platform/scaled_sides.h"

namespace platform_internal {
namespace {

constexpr int kChannels = 4;

// The kept copies' pixels stay below this many bytes, and the parts noted below this many; those
// drawn longest ago are let go when either is passed, until a quarter is free. A camera zoomed
// out over a stage draws a few megabytes of scaled scenery a frame.
constexpr std::size_t kMostBytes = std::size_t{32} << 20;
constexpr std::size_t kMostParts = 4096;

struct ImagePart {
    int image = 0;
    SDL_Rect part{};
    RowTint tint;
    bool operator==(const ImagePart& other) const {
        return image == other.image && SDL_RectEquals(&part, &other.part) &&
               tint.r == other.tint.r && tint.g == other.tint.g && tint.b == other.tint.b;
    }
};

struct ImagePartHash {
    std::size_t operator()(const ImagePart& key) const {
        std::size_t hash = std::hash<int>{}(key.image);
        const int tint = key.tint.r << 16 | key.tint.g << 8 | key.tint.b;
        for (const int value : {key.part.x, key.part.y, key.part.w, key.part.h, tint})
            hash = hash * 1000003u ^ std::hash<int>{}(value);
        return hash;
    }
};

struct KeptPart {
    ScaledCopy copy;      // empty until it is made
    bool sorted = false;  // whether its tiles are sorted by their alpha yet
    // The size it was last drawn at: drawn at it again next, it is made at that size.
    int lastWidth = 0;
    int lastHeight = 0;
    std::uint64_t lastDrawn = 0;  // when, counted in scaled draws
};

std::unordered_map<ImagePart, KeptPart, ImagePartHash> keptParts;
std::size_t keptBytes = 0;
std::uint64_t draws = 0;

bool insidePixels(const SDL_Rect& part, const Pixmap& pixels) {
    return part.x >= 0 && part.y >= 0 && part.w > 0 && part.h > 0 &&
           part.x + part.w <= pixels.width && part.y + part.h <= pixels.height;
}

// The part of the pixels scaled by SDL's nearest-pixel steps into `out`, whose memory is used
// again where it is large enough.
void scaleInto(const Pixmap& pixels, const SDL_Rect& part, int width, int height, Pixmap& out) {
    const std::vector<int> columns = sourceSteps(part.w, width);
    const std::vector<int> rows = sourceSteps(part.h, height);
    out.width = width;
    out.height = height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    out.rgba.resize(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t from =
            (static_cast<std::size_t>(part.y + rows[static_cast<std::size_t>(y)]) * pixels.width +
             static_cast<std::size_t>(part.x)) *
            kChannels;
        copySteppedRow(pixels.rgba.data() + from, columns.data(),
                       out.rgba.data() + static_cast<std::size_t>(y) * rowBytes, width);
    }
}

// A copy just made is blended whole, which puts the same pixels as its tiles do, and sorted into
// tiles only when it is drawn again: a camera whose zoom slides draws most copies once.
AlphaTiles blendedWhole(const Pixmap& pixels) {
    AlphaTiles tiles;
    tiles.partlyClear.push_back({0, 0, pixels.width, pixels.height});
    return tiles;
}

// The parts drawn longest ago let go, the one drawn last kept whatever it takes.
void letOldestGo() {
    std::vector<std::pair<std::uint64_t, ImagePart>> byAge;
    byAge.reserve(keptParts.size());
    for (const auto& [key, kept] : keptParts)
        byAge.emplace_back(kept.lastDrawn, key);
    std::sort(byAge.begin(), byAge.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    byAge.pop_back();
    for (const auto& [age, key] : byAge) {
        if (keptBytes <= kMostBytes / 4 * 3 && keptParts.size() <= kMostParts / 4 * 3) return;
        const auto found = keptParts.find(key);
        keptBytes -= found->second.copy.pixels.rgba.capacity();
        keptParts.erase(found);
    }
}

}  // namespace

const ScaledCopy* scaledCopyOf(const SteppedPicture& picture, const SDL_Rect& part, int width,
                               int height, RowTint tint) {
    if (picture.image == 0 || width <= 0 || height <= 0 || !insidePixels(part, picture.inTint)) {
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(width) * height * kChannels;
    if (bytes > kMostBytes / 8) return nullptr;
    KeptPart& kept = keptParts[{picture.image, part, tint}];
    kept.lastDrawn = ++draws;
    Pixmap& pixels = kept.copy.pixels;
    if (pixels.width == width && pixels.height == height) {
        if (!kept.sorted) kept.copy.tiles = alphaTilesOf(pixels);
        kept.sorted = true;
        return &kept.copy;
    }
    if (kept.lastWidth != width || kept.lastHeight != height) {
        kept.lastWidth = width;
        kept.lastHeight = height;
        if (keptParts.size() > kMostParts) letOldestGo();
        return nullptr;
    }
    keptBytes -= pixels.rgba.capacity();
    scaleInto(picture.inTint, part, width, height, pixels);
    kept.copy.tiles = blendedWhole(pixels);
    kept.sorted = false;
    keptBytes += pixels.rgba.capacity();
    const ScaledCopy* copy = &kept.copy;
    if (keptBytes > kMostBytes) letOldestGo();
    return copy;
}

void releaseScaledCopies(int image) {
    for (auto it = keptParts.begin(); it != keptParts.end();) {
        if (it->first.image != image) {
            ++it;
            continue;
        }
        keptBytes -= it->second.copy.pixels.rgba.capacity();
        it = keptParts.erase(it);
    }
}

void releaseAllScaledCopies() {
    keptParts.clear();
    keptBytes = 0;
}

}  // namespace platform_internal
