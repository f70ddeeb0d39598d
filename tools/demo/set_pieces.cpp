#include "demo/set_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/random.h"

namespace demo {

namespace {

using namespace palette;
using namespace tiles;

constexpr float kPi = std::numbers::pi_v<float>;

// Which end of a strip a segment shows, if any.
enum class End { None, Left, Right };

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// --- Water -------------------------------------------------------------------------------------

constexpr Rgba kWaterLight{96, 170, 236};
constexpr Rgba kWaterDeep{22, 54, 130};
constexpr float kWaterAlphaTop = 0.5f;
constexpr float kWaterAlphaDeep = 0.8f;
constexpr float kWaterShadeDepth = 80;  // below this the water keeps its deepest shade
constexpr float kWaterFade = 20;        // the last body rows fade into what lies under them

// The waterline a little above and below its rest height, in a wave that repeats on the tile.
float waterline(float x) {
    const float u = 2 * kPi * x / kWaterTileWidth;
    return kWaterlineDrop + 1.5f * std::sin(2 * u) + 0.8f * std::sin(5 * u + 1.2f);
}

// The water's colour by its depth under the waterline, the same on both kinds of tile, with
// faint ripples of light that repeat with the tile.
Rgba waterAt(float x, float depth) {
    const float t = std::clamp(depth / kWaterShadeDepth, 0.0f, 1.0f);
    Rgba colour = mix(kWaterLight, kWaterDeep, t);
    const float u = 2 * kPi * x / kWaterTileWidth;
    const float ripple = std::sin(3 * u + depth * 0.35f) * std::sin(u - depth * 0.2f);
    if (ripple > 0.7f) colour = lighter(colour, (ripple - 0.7f) * 0.8f * (1 - t));
    return withAlpha(colour, kWaterAlphaTop + (kWaterAlphaDeep - kWaterAlphaTop) * t);
}

RgbaImage waterSurface() {
    RgbaImage image(kWaterTileWidth, kWaterSurfaceHeight);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float depth = static_cast<float>(y) - waterline(static_cast<float>(x));
            if (depth < -0.5f) continue;
            blendPixel(image, x, y,
                       waterAt(static_cast<float>(x), static_cast<float>(y - kWaterlineDrop)),
                       std::clamp(depth + 0.5f, 0.0f, 1.0f));
        }
    }
    // The light on the waterline, broken where the wave dips.
    const Sdf line = [](float x, float y) { return std::abs(y - waterline(x) - 0.5f) - 1.0f; };
    const Shader glint = [](int x, int) {
        const float u = 2 * kPi * static_cast<float>(x) / kWaterTileWidth;
        return withAlpha(kIce, 0.55f + 0.4f * std::sin(4 * u + 0.5f));
    };
    fillShape(image, wholeOf(image), line, glint);
    Random random{0x3a7e5u};
    for (int i = 0; i < 5; ++i) {
        const float x = random.between(8, kWaterTileWidth - 24);
        const float y = random.between(kWaterlineDrop + 6, kWaterSurfaceHeight - 4);
        const float length = random.between(6, 16);
        const Sdf dash = roundedBox(x, y, length, 1.5f, 0.75f);
        fillShape(image, boxAround(x, y, length, 2), dash, solid(kIce), 0.35f);
    }
    return image;
}

RgbaImage waterBody() {
    RgbaImage image(kWaterTileWidth, kWaterTileHeight);
    const float above = kWaterSurfaceHeight - kWaterlineDrop;  // depth of the tile's top row
    for (int y = 0; y < image.height; ++y) {
        const float fade =
            std::clamp((kWaterTileHeight - static_cast<float>(y)) / kWaterFade, 0.0f, 1.0f);
        for (int x = 0; x < image.width; ++x)
            blendPixel(image, x, y, waterAt(static_cast<float>(x), above + static_cast<float>(y)),
                       fade);
    }
    return image;
}

// --- Strips: coals and belt --------------------------------------------------------------------

// The outline of a strip segment: closed by a rounded end at a strip's end, open at the sides
// of a middle segment so that segments meet without a seam.
Sdf segmentBody(End end, float top, float height, float corner) {
    switch (end) {
        case End::Left:
            return roundedBox(2, top, kStripSegmentWidth + 10, height, corner);
        case End::Right:
            return roundedBox(-12, top, kStripSegmentWidth + 10, height, corner);
        case End::None:
            break;
    }
    return roundedBox(-10, top, kStripSegmentWidth + 20, height, 0);
}

Sdf within(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

constexpr Rgba kCoal{30, 22, 30};
constexpr Rgba kCoalLight{96, 78, 92};
constexpr int kCoalHeight = 26;

// A bed of coal lumps glowing through the cracks between them, with a few flames licking over
// them. Every segment draws the same lumps, one segment wide and repeated, so the bed runs on
// unbroken; an end segment heaps them lower toward its end.
RgbaImage coals(End end) {
    RgbaImage image(kStripSegmentWidth, kCoalHeight);
    const Box all = wholeOf(image);
    const float top = kStripSurfaceDrop;
    const Sdf bed = segmentBody(end, top + 3, kCoalHeight - top - 5, 9);
    paintShadow(image, maskOf(all, bed), 0, 2, 2, 0.5f);
    fillShape(
        image, all, bed,
        verticalGradient(top, kCoalHeight,
                         {{0, kGoldLight}, {0.35f, kEmberLight}, {0.7f, kEmber}, {1, kEmberDark}}));
    Random random{0xc0a15u};
    for (int i = 0; i < 24; ++i) {
        const float x = random.between(0, kStripSegmentWidth);
        const float y = random.between(top + 6, kCoalHeight - 5);
        const float radius = random.between(3.5f, 6.0f);
        // Lit from below by the embers.
        const Shader stone =
            verticalGradient(y - radius, y + radius,
                             {{0, kCoalLight}, {0.55f, kCoal}, {1, mix(kCoal, kEmber, 0.45f)}});
        for (float copy : {x - kStripSegmentWidth, x, x + kStripSegmentWidth}) {
            const Sdf lump = within(roundedBox(copy - radius * 1.15f, y - radius, radius * 2.3f,
                                               radius * 2, radius * 0.85f),
                                    grow(bed, -1.5f));
            fillShape(image, boxAround(copy - radius * 1.2f, y - radius, radius * 2.4f, radius * 2),
                      lump, bevelled(lump, stone, 1.5f, 0.4f));
        }
    }
    for (int i = 0; i < 3; ++i) {
        const float x = random.between(10, kStripSegmentWidth - 10);
        const float height = random.between(6, 10);
        const float foot = top + 8;
        const Sdf flame =
            within(polygon({{x - 3.5f, foot}, {x + 3.5f, foot}, {x + 1, foot - height}}), bed);
        fillShape(
            image, boxAround(x - 5, foot - height, 10, height), flame,
            verticalGradient(foot - height, foot,
                             {{0, withAlpha(kGoldLight, 0.15f)}, {1, withAlpha(kGold, 0.9f)}}));
    }
    return image;
}

constexpr Rgba kRubber{34, 36, 54};
constexpr Rgba kRubberLight{96, 102, 134};
constexpr Rgba kFrame{70, 80, 116};
constexpr int kBeltHeight = 26;
constexpr float kBeltLoop = 12;       // the belt's height, top run to bottom run
constexpr float kBeltRun = 3;         // the rubber's thickness
constexpr float kRollerSpacing = 16;  // one segment holds four rollers

// A rubber belt looped over steel rollers, on a frame with gold chevrons that show which way it
// carries (to the right).
RgbaImage belt(End end) {
    RgbaImage image(kStripSegmentWidth, kBeltHeight);
    const Box all = wholeOf(image);
    const float top = kStripSurfaceDrop;
    const Sdf frame = segmentBody(end, top + kBeltLoop - 2, kBeltHeight - top - kBeltLoop, 3);
    const Sdf loop = segmentBody(end, top, kBeltLoop, kBeltLoop / 2);
    paintShadow(image, maskOf(all, unite(frame, loop)), 0, 3, 2, 0.5f);
    fillShape(image, all, grow(frame, 1), solid(kNight));
    fillShape(
        image, all, frame,
        bevelled(frame,
                 verticalGradient(top + kBeltLoop, kBeltHeight, {{0, kFrame}, {1, kDeepBlue}}), 2,
                 0.4f));
    for (float x = 12; x < kStripSegmentWidth; x += 2 * kRollerSpacing) {
        const float y = top + kBeltLoop + 6;
        const Sdf chevron = within(
            polygon(
                {{x, y - 3}, {x + 3, y - 3}, {x + 7, y}, {x + 3, y + 3}, {x, y + 3}, {x + 4, y}}),
            frame);
        fillShape(image, boxAround(x, y - 3, 8, 6), chevron, solid(kGold), 0.9f);
    }
    fillShape(image, all, grow(loop, 1), solid(kNight));
    fillShape(
        image, all, loop,
        bevelled(loop, verticalGradient(top, top + kBeltLoop, {{0, kRubberLight}, {1, kRubber}}),
                 1.5f, 0.45f));
    // Inside the loop the rollers turn in the dark.
    const Sdf inside = within(
        grow(loop, -kBeltRun),
        roundedBox(-20, top + kBeltRun, kStripSegmentWidth + 40, kBeltLoop - 2 * kBeltRun, 0));
    fillShape(image, all, inside, solid(kNight));
    for (float x = kRollerSpacing / 2; x < kStripSegmentWidth; x += kRollerSpacing) {
        const float y = top + kBeltLoop / 2;
        const Sdf roller = within(circle(x, y, kBeltLoop / 2 - kBeltRun - 0.3f), inside);
        fillShape(image, boxAround(x - 4, y - 4, 8, 8), roller,
                  bevelled(roller, solid(kSteel), 1.2f, 0.5f));
    }
    for (float x = 2; x < kStripSegmentWidth; x += 8) {
        const Sdf tread = within(roundedBox(x, top, 4, 1.5f, 0.5f), grow(loop, -0.5f));
        fillShape(image, boxAround(x, top, 4, 2), tread, solid(kSteel), 0.55f);
    }
    return image;
}

void writeTile(const std::filesystem::path& folder, int number, const RgbaImage& image) {
    contentkit::writePng(
        folder / (std::to_string(kSetPieceSet) + "_" + std::to_string(number) + ".png"), image);
}

}  // namespace

void writeSetPieceTiles(const std::filesystem::path& tilesFolder) {
    writeTile(tilesFolder, kWaterSurface, waterSurface());
    writeTile(tilesFolder, kWater, waterBody());
    constexpr End kEnds[] = {End::Left, End::None, End::Right};
    for (int i = 0; i < 3; ++i) {
        writeTile(tilesFolder, kCoalsLeftEnd + i, coals(kEnds[i]));
        writeTile(tilesFolder, kBeltLeftEnd + i, belt(kEnds[i]));
    }
}

}  // namespace demo
