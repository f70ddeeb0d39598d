/*
 * Paints the demo's ground, wood, scenery and sky tiles in code and writes them as PNG files under
 * the game folder. writeTiles drives it all: it calls one painter per picture and hands the result
 * to writeTile. A painter describes its shapes as distance functions, negative inside, and lays
 * them down with shaders from back to front, so the order of the calls is the order of depth.
 * Pictures meant to repeat use noise that wraps, waves that fit the tile a whole number of times,
 * or copies one tile width apart.
 */
#include "demo/tiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/random.h"
#include "demo/set_pieces.h"

namespace demo {

namespace {

using namespace palette;
using namespace tiles;

constexpr float kPi = std::numbers::pi_v<float>;

Box wholeOf(const RgbaImage& image) {
    return {0, 0, image.width, image.height};
}

// The larger of two distances is negative only where both are, so the result covers just the area
// the shapes share. The shapes are moved into the lambda, which then owns them and can outlive the
// caller's copies.
Sdf intersect(Sdf a, Sdf b) {
    return [a = std::move(a), b = std::move(b)](float x, float y) {
        return std::max(a(x, y), b(x, y));
    };
}

// Which end of a ground block a tile shows, if any.
enum class End { None, Left, Right };

// --- Texture ---------------------------------------------------------------------------------

float latticeValue(int x, int y, uint32_t seed) {
    // Hashes a lattice point into a value from 0 to 1, both included. The casts to unsigned make
    // negative coordinates and overflowing products well defined, so the same point and seed give
    // the same value everywhere.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// The % operator keeps the sign of its left side, so a period is added before the second one: with
// a period of 8, -1 becomes 7 and 8 becomes 0.
int wrapped(int value, int period) {
    return ((value % period) + period) % period;
}

// Smooth value noise, 0 to 1, on a lattice of `cell` pixels that repeats every `period` cells
// both ways, so a tile `cell * period` pixels wide meets itself without a seam.
float tilingNoise(float x, float y, float cell, int period, uint32_t seed) {
    const float u = x / cell;
    const float v = y / cell;
    const int x0 = static_cast<int>(std::floor(u));
    const int y0 = static_cast<int>(std::floor(v));
    // The easing curve is flat at 0 and at 1, so the slope does not jump at the lattice lines. For
    // x = 20 and a cell of 16, u is 1.25 and the fraction 0.25 eases to about 0.156.
    auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float fx = ease(u - x0);
    const float fy = ease(v - y0);
    auto at = [&](int dx, int dy) {
        // Wrapping the lattice coordinates, not the pixels, is what makes the pattern repeat: the
        // last cell blends towards the values of the first.
        return latticeValue(wrapped(x0 + dx, period), wrapped(y0 + dy, period), seed);
    };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

// Two octaves of tiling noise over a 128-pixel tile; `rowOffset` places the picture's rows in
// the pattern, so a top tile and the fill under it share one texture.
float groundGrain(int x, int y, int rowOffset, uint32_t seed) {
    // Both octaves repeat after 128 pixels, 16 x 8 and 4 x 32, and the weights add up to 1, so the
    // sum stays within 0 to 1. A new cell size needs a period that keeps the product at 128. The
    // second octave takes another seed so that its values do not echo the first's.
    const float py = static_cast<float>(y + rowOffset);
    return 0.65f * tilingNoise(x, py, 16, 8, seed) + 0.35f * tilingNoise(x, py, 4, 32, seed + 1);
}

// --- Ground: grass on earth --------------------------------------------------------------------

constexpr Rgba kEarth{62, 36, 58};
constexpr Rgba kEarthLight{112, 66, 82};
constexpr Rgba kGrassTip{150, 226, 140};
constexpr Rgba kGrass{44, 140, 106};
constexpr Rgba kGrassDark{20, 78, 74};

// The body of a block: at an end its side wall stands on the tile's edge, rounded where it
// meets the top.
Sdf blockBody(End end, float top, float corner) {
    // The sides a tile must not show are pushed thousands of pixels outside the picture, where
    // neither their edge nor a bevel along it can be seen. A left end runs from 0 to 4000; a right
    // end starts 4000 pixels before the tile's right edge and stops on it.
    const float far = 4000;  // past every edge but the ones it shows
    switch (end) {
        case End::Left:
            return roundedBox(0, top, far, far, corner);
        case End::Right:
            return roundedBox(kGroundTileWidth - far, top, far, far, corner);
        case End::None:
            break;
    }
    return roundedBox(-far, top, 3 * far, far, 0);
}

// Earth that darkens from `top` at the surface to the plain earth colour at `plainFrom`, its
// grain placed by `rowOffset`.
Shader earthShader(int rowOffset, Rgba top, float surface, float plainFrom) {
    return [=](int x, int y) {
        // plainFrom must differ from surface, or this divides by zero. A caller that wants no
        // gradient passes kEarth as `top`, as grassFill does, and any range of rows will do.
        const float depth = std::clamp((y - surface) / (plainFrom - surface), 0.0f, 1.0f);
        const Rgba base = mix(top, kEarth, depth);
        const float grain = groundGrain(x, y, rowOffset, 0xea27u);
        // Grain is split around 0.5 and the dark side weighs double: a grain of 1 lightens by
        // 0.125, a grain of 0 darkens by 0.25.
        return grain > 0.5f ? lighter(base, (grain - 0.5f) * 0.25f)
                            : darker(base, (0.5f - grain) * 0.5f);
    };
}

// Scatters pill-shaped stones, each 2.8 radii wide and 2 high, between the rows `top` and
// `bottom`. Each stone takes three draws from the caller's generator, so a change to the count
// also shifts whatever the caller draws afterwards.
void paintPebbles(RgbaImage& image, Random& random, int count, float top, float bottom,
                  const Sdf& body) {
    const Rgba stone = mix(kEarth, kSteel, 0.35f);
    for (int i = 0; i < count; ++i) {
        const float x = random.between(0, kGroundTileWidth);
        const float y = random.between(top, bottom);
        const float radius = random.between(2.5f, 5.5f);
        // A stone that crosses one side of the tile comes back in through the other, because it is
        // painted three times, one tile width apart. Cutting it with the body keeps it from
        // sticking out past a block's end.
        for (float copy : {x - kGroundTileWidth, x, x + kGroundTileWidth}) {
            const Sdf pebble = intersect(
                roundedBox(copy - radius * 1.4f, y - radius, radius * 2.8f, radius * 2, radius),
                body);
            const Box around =
                boxAround(copy - radius * 1.4f, y - radius, radius * 2.8f, radius * 2);
            fillShape(image, around, pebble, bevelled(pebble, solid(stone), 2, 0.5f), 0.8f);
        }
    }
}

// The grass band along the surface, a wave that repeats across the tile.
Sdf grassBand(End end) {
    // The sines run 3 and 7 whole turns across the tile, so the lower edge meets itself at the
    // seam. It swings by at most 5 pixels around 11, which puts the band's foot 6 to 16 pixels
    // below the surface.
    const Sdf band = [](float x, float y) {
        const float u = 2 * kPi * x / kGroundTileWidth;
        const float lower = kSurfaceDrop + 11 + 3 * std::sin(3 * u + 0.7f) + 2 * std::sin(7 * u);
        return std::max(kSurfaceDrop - 2 - y, y - lower);
    };
    if (end == End::None) return band;
    // The corner is cut with the same body shape the earth uses, raised by the 2 pixels the grass
    // stands above the surface, so the band does not hang out over a block's side.
    return intersect(band, blockBody(end, kSurfaceDrop - 2, 10));
}

// Blades of grass rooted on `root` between left and right; with `period` above 0 each blade
// shows again one period to each side, so the picture repeats without a seam.
void paintBlades(RgbaImage& image, Random& random, int count, float root, float shortest,
                 float tallest, float left, float right, float period = 0) {
    for (int i = 0; i < count; ++i) {
        const float at = random.between(left, right);
        const float height = random.between(shortest, tallest);
        const float width = random.between(3, 5.5f);
        const float lean = random.between(-4, 4);
        // The gradient spans this blade's own height, so a short blade runs through the same
        // colours from root to tip as a tall one.
        const Shader colour = verticalGradient(
            root - height, root,
            {{0, mix(kGrassTip, kGoldLight, 0.4f)}, {0.5f, kGrassTip}, {1, kGrass}});
        for (float x : {at - period, at, at + period}) {
            if (period == 0 && x != at) continue;
            const Sdf blade =
                polygon({{x - width / 2, root}, {x + width / 2, root}, {x + lean, root - height}});
            // The box must hold both the root and the leaning tip, or the blade would be cut. With
            // a width of 4 and a lean of -3 it runs from x - 7 to x + 4, around a root from x - 2
            // to x + 2 and a tip at x - 3.
            fillShape(image,
                      boxAround(x - width + std::min(lean, 0.0f), root - height,
                                2 * width + std::abs(lean), height),
                      blade, colour);
        }
    }
}

// A block's end reads as an edge before anyone walks off it: pale lip stones set along the last
// stretch of the surface, their shadow over the side below.
constexpr float kLipLength = 34;
constexpr float kLipHeight = 12;

// Sets the edge stone over the outer 34 pixels of an end tile, starting 3 pixels above the
// surface; a middle tile is left alone. The callers paint it last, because it has to cover the
// grass or the slabs already there.
void paintLip(RgbaImage& image, End end, Rgba stone) {
    if (end == End::None) return;
    const Box all = wholeOf(image);
    const float x = end == End::Left ? 0.0f : kGroundTileWidth - kLipLength;
    const float top = kSurfaceDrop - 3;
    const Sdf lip = roundedBox(x, top, kLipLength, kLipHeight, 4);
    paintShadow(image, maskOf(all, lip), 0, 4, 3, 0.6f);
    const Shader face = verticalGradient(top, top + kLipHeight,
                                         {{0, lighter(stone, 0.35f)}, {1, darker(stone, 0.3f)}});
    fillShape(image, boxAround(x, top, kLipLength, kLipHeight), lip, bevelled(lip, face, 3, 0.55f));
    // A joint across the lip, as between two set stones.
    const float joint = x + kLipLength / 2;
    const Sdf crack = roundedBox(joint, top + 2, 1.5f, kLipHeight - 4, 0);
    fillShape(image, boxAround(joint, top, 2, kLipHeight), crack, solid(darker(stone, 0.5f)), 0.7f);
}

// Layers the tile from the earth up: body, pebbles, the band's shadow, the band, blades, then the
// edge stone. The pebbles and the blades share one generator, so reordering those two steps
// changes the picture.
RgbaImage grassTop(End end) {
    RgbaImage image(kGroundTileWidth, kTopTileHeight);
    const Box all = wholeOf(image);
    const Sdf body = blockBody(end, kSurfaceDrop, 12);
    const int rowOffset = -kTopTileHeight;  // the fill's texture starts where this tile ends
    fillShape(image, all, body,
              bevelled(body, earthShader(rowOffset, kEarthLight, kSurfaceDrop, kTopTileHeight), 5,
                       0.35f));
    // Adding the end to the seed gives the three variants different stones and blades, so they do
    // not look like copies when they stand side by side.
    Random random{0x6a55u + static_cast<uint32_t>(end)};
    // The range keeps stones whole and in sight: with a radius of at most 5.5 they start over 16
    // pixels below the surface, under the deepest point of the grass, and end above the tile's
    // bottom row.
    paintPebbles(image, random, 4, kSurfaceDrop + 22, kTopTileHeight - 8, body);

    const Sdf band = grassBand(end);
    const Mask bandMask = maskOf(all, band);
    paintShadow(image, bandMask, 0, 3, 2, 0.45f);
    const Shader grass = verticalGradient(kSurfaceDrop - 2, kSurfaceDrop + 14,
                                          {{0, kGrassTip}, {0.35f, kGrass}, {1, kGrassDark}});
    paint(image, bandMask, bevelled(band, grass, 3, 0.45f));
    // Blades stand on the band; at a block end they stop short of the corner.
    if (end == End::None) {
        // Only the middle tile repeats, so only here a period is passed, and blades may root
        // anywhere across the width.
        paintBlades(image, random, 26, kSurfaceDrop + 3, 5, 13, 0, kGroundTileWidth,
                    kGroundTileWidth);
    } else {
        // An end tile's blades do not wrap. A blade reaches at most 4 pixels to either side of its
        // root, so a margin of 8 keeps it whole at the inner side, and the outer side gets 12
        // because of the rounded corner.
        const float left = end == End::Left ? 12.0f : 8.0f;
        const float right = kGroundTileWidth - (end == End::Right ? 12.0f : 8.0f);
        paintBlades(image, random, 26, kSurfaceDrop + 3, 5, 13, left, right);
    }
    paintLip(image, end, {196, 190, 170});
    return image;
}

RgbaImage grassFill(End end) {
    RgbaImage image(kGroundTileWidth, kFillTileHeight);
    const Box all = wholeOf(image);
    // The body starts 100 pixels above the picture, so the tile shows no top edge and joins what
    // stands over it; an end tile still gets its side wall.
    const Sdf body = blockBody(end, -100, 0);
    // Both ends of this gradient are kEarth, the colour the top tile has faded to at its last row.
    // The row offset of 0 carries the grain on from there, since the top tile's rows count up to
    // -1.
    const Shader earth = earthShader(0, kEarth, 0, 1);
    fillShape(image, all, body, end == End::None ? earth : bevelled(body, earth, 6, 0.35f));
    Random random{0xf111u + static_cast<uint32_t>(end)};
    // Staying 10 pixels clear of the top and bottom, more than the largest radius, keeps stones
    // from being cut where fill tiles are stacked.
    paintPebbles(image, random, 7, 10, kFillTileHeight - 10, body);
    return image;
}

// --- Ground: stone -----------------------------------------------------------------------------

constexpr Rgba kMortar{18, 18, 40};
constexpr Rgba kStoneLight{86, 92, 136};
constexpr Rgba kStoneDark{46, 50, 86};
// Two blocks across and four rows down make 128 by 128 pixels. paintBlockRow repeats its shades
// with those two counts, so a change of block size needs new counts there.
constexpr int kBlockWidth = 64;
constexpr int kBlockHeight = 32;

// Like the earth's grain but over one flat colour: it lightens by up to 0.1 and darkens by up to
// 0.175. The grain is placed by picture position, not by block, so it runs on across the joints.
Shader stoneShader(Rgba base, int rowOffset) {
    return [=](int x, int y) {
        const float grain = groundGrain(x, y, rowOffset, 0x57e1u);
        return grain > 0.5f ? lighter(base, (grain - 0.5f) * 0.2f)
                            : darker(base, (0.5f - grain) * 0.35f);
    };
}

// One row of ashlar blocks between `top` and `top + kBlockHeight`; every other row is shifted
// by half a block, and a block's shade repeats with the tile.
void paintBlockRow(RgbaImage& image, int row, float top, int rowOffset, const Sdf& body) {
    // Odd rows shift by 32 pixels and even rows by 0. The row must not be negative, as the
    // remainder would then shift the blocks the other way.
    const int shift = (row % 2) * kBlockWidth / 2;
    // Starting at -1 brings in the block that a shifted row shows only in half at the left edge:
    // it spans -32 to 32.
    for (int k = -1; k <= kGroundTileWidth / kBlockWidth; ++k) {
        const float x = static_cast<float>(shift + k * kBlockWidth);
        // Blocks k = -1 and k = 1 are two views of the same block, one at each side of the tile.
        // Wrapping k by 2 gives them the same shade, so no seam runs down the middle of that
        // block.
        const float shade = latticeValue(wrapped(k, 2), wrapped(row, 4), 0xb10cu);
        const Rgba base = mix(kStoneDark, kStoneLight, 0.3f + 0.5f * shade);
        const Sdf block =
            intersect(roundedBox(x + 1, top + 1, kBlockWidth - 2, kBlockHeight - 2, 3), body);
        fillShape(image, boxAround(x, top, kBlockWidth, kBlockHeight), block,
                  bevelled(block, stoneShader(base, rowOffset), 3, 0.4f));
    }
}

// Paints mortar over the whole body first, then one row of blocks, then the cap on top. The cap's
// shadow falls on that row, so the row has to be there before it.
RgbaImage stoneTop(End end) {
    RgbaImage image(kGroundTileWidth, kTopTileHeight);
    const Box all = wholeOf(image);
    const int rowOffset = -kTopTileHeight;
    const Sdf body = blockBody(end, kSurfaceDrop, 6);
    fillShape(image, all, body, solid(kMortar));
    // The slabs of the cap take the place of row 0, so the row below them counts as row 1 and is
    // shifted. The fill tile starts again with an unshifted row 0, which keeps the joints
    // staggered where the two tiles meet.
    paintBlockRow(image, 1, kSurfaceDrop + kBlockHeight, rowOffset, body);
    // The cap: two slabs a tile, lit along their top edge.
    const Sdf capBand = intersect(roundedBox(-1000, kSurfaceDrop, 3000, kBlockHeight, 0), body);
    paintShadow(image, maskOf(all, capBand), 0, 3, 2, 0.5f);
    for (int k = -1; k <= kGroundTileWidth / kBlockWidth; ++k) {
        const float x = static_cast<float>(k * kBlockWidth);
        // The slab is not inset at the top, so its lit edge lies on the walking surface; 4 pixels
        // less height leave a mortar line under it.
        const Sdf slab =
            intersect(roundedBox(x + 1, kSurfaceDrop, kBlockWidth - 2, kBlockHeight - 4, 4), body);
        const Shader face = verticalGradient(kSurfaceDrop, kSurfaceDrop + kBlockHeight,
                                             {{0, {170, 178, 214}}, {1, {96, 104, 146}}});
        fillShape(image, boxAround(x, kSurfaceDrop, kBlockWidth, kBlockHeight), slab,
                  bevelled(slab, face, 4, 0.5f));
    }
    // The strip is far wider than the tile, so that its own ends stay out of sight; only the body
    // cuts it, at a block's end.
    const Sdf rim = intersect(roundedBox(-1000, kSurfaceDrop, 3000, 2, 0), body);
    fillShape(image, all, rim, solid(kGoldLight), 0.45f);
    paintLip(image, end, {214, 200, 150});
    return image;
}

RgbaImage stoneFill(End end) {
    RgbaImage image(kGroundTileWidth, kFillTileHeight);
    const Box all = wholeOf(image);
    const Sdf body = blockBody(end, -100, 0);
    fillShape(image, all, body, solid(kMortar));
    // The division drops a remainder, so a fill height that is no multiple of 32 would leave a
    // strip of bare mortar at the bottom.
    for (int row = 0; row < kFillTileHeight / kBlockHeight; ++row) {
        paintBlockRow(image, row, static_cast<float>(row * kBlockHeight), 0, body);
    }
    // The body's top lies far above the picture, so the dark outline appears only down the side
    // wall of an end tile.
    if (end != End::None) {
        fillShape(image, all, outline(body, 2), solid(kNight), 0.6f);
    }
    return image;
}

// --- Wood and metal ----------------------------------------------------------------------------

constexpr Rgba kWoodLight{214, 150, 82};
constexpr Rgba kWood{160, 98, 50};
constexpr Rgba kWoodDark{92, 52, 32};
constexpr Rgba kWoodRim{40, 20, 24};
constexpr Rgba kIron{70, 80, 110};

// `along` picks the direction of the grain: 0 runs it along x, anything else along y. It darkens a
// colour taken from `base`, which the returned shader holds as its own copy.
Shader woodGrain(Shader base, float along) {
    return [=](int x, int y) {
        const float position = along == 0 ? static_cast<float>(x) : static_cast<float>(y);
        const float across = along == 0 ? static_cast<float>(y) : static_cast<float>(x);
        // The sine draws a line about every 3.7 pixels across the wood, and the noise bends these
        // lines. The noise repeats every 64 pixels along the grain, so a picture whose length is a
        // multiple of 64 joins its own copy.
        const float wave = std::sin(across * 1.7f + 4 * tilingNoise(position, across, 16, 4, 7));
        const Rgba colour = base(x, y);
        // Only the crests above 0.6 are darkened, by 0.2 at most, which leaves thin lines on plain
        // wood and not an even ripple.
        return wave > 0.6f ? darker(colour, (wave - 0.6f) * 0.5f) : colour;
    };
}

void paintNail(RgbaImage& image, float x, float y) {
    const Sdf head = circle(x, y, 1.8f);
    fillShape(image, boxAround(x - 3, y - 3, 6, 6), head, bevelled(head, solid(kGold), 1.5f, 0.6f));
}

// A ledge segment: a plank with its walking surface kPlankDrop below the top, a beam under it,
// and at each end an iron band with a bracket. An end piece is kLedgeEndWidth wide.
RgbaImage ledgeTile(End end) {
    const int width = end == End::None ? kPlankWidth : kLedgeEndWidth;
    const float w = static_cast<float>(width);
    RgbaImage image(width, 40);
    const Box all = wholeOf(image);
    const float top = kPlankDrop;
    // An end plank runs on past the picture on its inner side, so no rounded corner shows where
    // the next segment joins: a left end starts at 2 and goes 6 pixels beyond the right edge. A
    // middle plank stops half a pixel short at both sides, which marks the joint between boards.
    const Sdf plank = end == End::Left    ? roundedBox(2, top, w + 4, 14, 5)
                      : end == End::Right ? roundedBox(-6, top, w + 4, 14, 5)
                                          : roundedBox(0.5f, top, w - 1, 14, 2.5f);
    const float beamLeft = end == End::Left ? 12.0f : -2.0f;
    const float beamRight = end == End::Right ? w - 12.0f : w + 2.0f;
    // The beam starts one pixel above the plank's lower edge, and the plank is painted over it, so
    // no gap can open between them.
    const Sdf beam = roundedBox(beamLeft, top + 13, beamRight - beamLeft, 7, 2);
    paintShadow(image, maskOf(all, unite(plank, beam)), 0, 4, 2, 0.45f);
    fillShape(image, all, grow(beam, 1), solid(kWoodRim));
    fillShape(image, all, beam, bevelled(beam, solid(kWoodDark), 2, 0.4f));
    // Each part is painted twice: first grown a little in the dark rim colour, then at its true
    // size on top, which leaves an outline around it.
    fillShape(image, all, grow(plank, 1.2f), solid(kWoodRim));
    const Shader boards = woodGrain(
        verticalGradient(top, top + 14, {{0, kWoodLight}, {0.5f, kWood}, {1, kWoodDark}}), 0);
    fillShape(image, all, plank, bevelled(plank, boards, 2.5f, 0.5f));
    if (end == End::None) {
        paintNail(image, 5, top + 7);
        paintNail(image, w - 5, top + 7);
        return image;
    }
    // The right end mirrors the left: the band covers 10 to 16 from the left edge, or w - 16 to w
    // - 10. The bracket's upright side follows the band's outer edge and its point faces the
    // middle of the ledge.
    const float bandX = end == End::Left ? 10.0f : w - 16.0f;
    const Sdf band = roundedBox(bandX, top - 1, 6, 24, 1.5f);
    const Sdf bracket =
        end == End::Left
            ? polygon({{bandX, top + 20}, {bandX + 18, top + 20}, {bandX, top + 34}})
            : polygon({{bandX + 6, top + 20}, {bandX - 12, top + 20}, {bandX + 6, top + 34}});
    const Shader iron = verticalGradient(top, top + 34, {{0, kSteel}, {1, kIron}});
    fillShape(image, all, grow(bracket, 1), solid(kWoodRim));
    fillShape(image, all, bracket, bevelled(bracket, iron, 2, 0.45f));
    // The band goes on after the bracket because it overlaps the bracket's top by 3 pixels and has
    // to look as if it held it.
    fillShape(image, all, grow(band, 1), solid(kWoodRim));
    fillShape(image, all, band, bevelled(band, iron, 2, 0.5f));
    paintNail(image, bandX + 3, top + 7);
    return image;
}

RgbaImage post() {
    RgbaImage image(kPostWidth, 128);
    const Box all = wholeOf(image);
    // The pole starts 10 pixels above the picture and ends 12 below it, so its rounded ends and
    // their rims stay out of view and posts can be stacked.
    const Sdf pole = roundedBox(3, -10, kPostWidth - 6, 150, 3);
    fillShape(image, all, grow(pole, 1.2f), solid(kWoodRim));
    // Light on the left and dark on the right make the flat shape look round. The grain runs along
    // y, and 128 rows hold its 64-pixel repeat twice.
    const Shader round = linearGradient({3, 0}, {kPostWidth - 3.0f, 0},
                                        {{0, kWoodLight}, {0.4f, kWood}, {1, kWoodDark}});
    fillShape(image, all, pole, woodGrain(round, 1));
    const Sdf band = roundedBox(1, 8, kPostWidth - 2, 6, 1.5f);
    fillShape(image, all, band,
              bevelled(band, verticalGradient(8, 14, {{0, kSteel}, {1, kIron}}), 2, 0.5f));
    return image;
}

// The lift: a steel plate with a gold trim over a housing with three ember lamps, reaching
// kStandingReach past the lift's platform at each end.
RgbaImage liftPlate() {
    // Built from the back: shadow, housing, lamps, then the plate. The plate overlaps the housing
    // by 4 pixels and also covers the upper rim of the lamps' glow, so it has to come after both.
    constexpr float w = kLiftPictureWidth;
    constexpr float middle = w / 2;
    RgbaImage image(kLiftPictureWidth, 44);
    const Box all = wholeOf(image);
    const float top = kLiftDrop;
    const Sdf housing = polygon({{middle - 70, top + 14},
                                 {middle + 70, top + 14},
                                 {middle + 52, top + 34},
                                 {middle - 52, top + 34}});
    const Sdf plate = roundedBox(1, top, w - 2, 18, 5);
    paintShadow(image, maskOf(all, unite(plate, housing)), 0, 4, 2, 0.5f);
    fillShape(image, all, grow(housing, 1), solid(kNight));
    fillShape(
        image, all, housing,
        bevelled(housing, verticalGradient(top + 14, top + 34, {{0, kIron}, {1, {30, 34, 56}}}), 3,
                 0.4f));
    for (float x : {middle - 30, middle, middle + 30}) {
        const Point centre{x, top + 26};
        // The glow fades to full transparency at its radius of 10, the half width of its box, so
        // the box leaves no visible square. The bright core goes on top of it.
        fillShape(image, boxAround(x - 10, top + 16, 20, 20), circle(x, top + 26, 10),
                  radialGradient(centre, 10,
                                 {{0, withAlpha(kEmberLight, 0.8f)}, {1, withAlpha(kEmber, 0)}}));
        fillShape(image, boxAround(x - 4, top + 22, 8, 8), circle(x, top + 26, 3),
                  solid(kGoldLight));
    }
    fillShape(image, all, grow(plate, 1.2f), solid(kNight));
    const Shader steel = verticalGradient(top, top + 18, {{0, kIce}, {0.45f, kSteel}, {1, kIron}});
    fillShape(image, all, plate, bevelled(plate, steel, 3, 0.5f));
    fillShape(image, all, outline(roundedBox(8, top + 6, w - 16, 7, 3), 1.2f), solid(kGold), 0.85f);
    for (float x : {14.0f, w - 14.0f}) {
        const Sdf rivet = circle(x, top + 9.5f, 2.5f);
        fillShape(image, boxAround(x - 4, top + 5, 8, 8), rivet,
                  bevelled(rivet, solid(kGoldLight), 2, 0.6f));
    }
    return image;
}

// --- Slopes ------------------------------------------------------------------------------------

// The surface of a ramp at x, in picture rows: kSurfaceDrop below the top at the high end and
// kRampRise lower at the low end.
float rampSurface(float x, bool risesRight) {
    // With risesRight the surface is at its lowest at x = 0 and reaches kSurfaceDrop at the full
    // width; otherwise the other way round. The clamp keeps the surface level beyond both ends,
    // where shapes and bevels may also ask for it.
    const float along = std::clamp(x / kRampWidth, 0.0f, 1.0f);
    return kSurfaceDrop + kRampRise * (risesRight ? 1 - along : along);
}

// The ground under a ramp's surface, down to the picture's bottom, where it fades into the
// ground the ramp stands on.
Sdf rampBody(bool risesRight) {
    // This is also the picture's height, so the 4 extra pixels put the lower edge just outside it,
    // and no outline or soft edge shows along the foot.
    const float bottom = kSurfaceDrop + kRampRise + kRampFoot;
    return polygon({{0, rampSurface(0, risesRight)},
                    {kRampWidth, rampSurface(kRampWidth, risesRight)},
                    {kRampWidth, bottom + 4},
                    {0, bottom + 4}});
}

// A picture that fades out over its last `rows` rows.
void fadeBottom(RgbaImage& image, int rows) {
    for (int y = image.height - rows; y < image.height; ++y) {
        // Dividing by rows + 1 avoids a step that is still full or already empty: 3 rows keep 3/4,
        // 2/4 and 1/4 of their alpha. `rows` must not exceed the picture's height, or y would
        // start below 0.
        const float keep = static_cast<float>(image.height - y) / static_cast<float>(rows + 1);
        for (int x = 0; x < image.width; ++x) {
            Rgba pixel = image.pixel(x, y);
            pixel.a = static_cast<uint8_t>(std::lround(pixel.a * keep));
            image.setPixel(x, y, pixel);
        }
    }
}

// Repeats the layers of grassTop, but measures depth from the sloping surface, so earth, band and
// colours follow the incline. Both directions use one seed and therefore the same draws.
RgbaImage grassRamp(bool risesRight) {
    RgbaImage image(kRampWidth, kSurfaceDrop + kRampRise + kRampFoot);
    const Box all = wholeOf(image);
    const Sdf body = rampBody(risesRight);
    const Shader earth = [risesRight](int x, int y) {
        // Measured down from the slope, the earth reaches its plain colour 64 pixels below the
        // feet wherever one stands on the ramp. The grain seed is the one the flat earth uses.
        const float depth = y - rampSurface(static_cast<float>(x), risesRight);
        const Rgba base = mix(kEarthLight, kEarth, std::clamp(depth / 64, 0.0f, 1.0f));
        const float grain = groundGrain(x, y, 0, 0xea27u);
        return grain > 0.5f ? lighter(base, (grain - 0.5f) * 0.25f)
                            : darker(base, (0.5f - grain) * 0.5f);
    };
    fillShape(image, all, body, earth);
    Random random{0x5a30u};
    paintPebbles(image, random, 6, kSurfaceDrop + kRampRise / 2, image.height - 8, body);
    const Sdf band = [risesRight](float x, float y) {
        const float surface = rampSurface(x, risesRight);
        // These waves need not fit the width, since a ramp does not repeat. The band's foot stays
        // 7.5 to 14.5 pixels below the surface.
        const float lower = surface + 11 + 2 * std::sin(0.2f * x) + 1.5f * std::sin(0.55f * x);
        return std::max(surface - 2 - y, y - lower);
    };
    const Mask bandMask = maskOf(all, band);
    paintShadow(image, bandMask, 0, 3, 2, 0.45f);
    const Shader grass = [risesRight](int x, int y) {
        const float depth = y - rampSurface(static_cast<float>(x), risesRight);
        // The same colours and stops as the flat band, from 2 pixels above the surface to 14
        // below. It is worked out by hand because a vertical gradient cannot follow a slope.
        const float t = std::clamp((depth + 2) / 16, 0.0f, 1.0f);
        return t < 0.35f ? mix(kGrassTip, kGrass, t / 0.35f)
                         : mix(kGrass, kGrassDark, (t - 0.35f) / 0.65f);
    };
    paint(image, bandMask, bevelled(band, grass, 3, 0.45f));
    for (int i = 0; i < 40; ++i) {
        const float x = random.between(4, kRampWidth - 4);
        // paintBlades roots its blades on one level, so each is painted by a call of its own, with
        // left and right both at x and the root taken from the surface there.
        paintBlades(image, random, 1, rampSurface(x, risesRight) + 3, 5, 13, x, x);
    }
    // The fade comes last so that it takes the pebbles and the earth together.
    fadeBottom(image, kRampFoot / 2);
    return image;
}

RgbaImage stoneRamp(bool risesRight) {
    RgbaImage image(kRampWidth, kSurfaceDrop + kRampRise + kRampFoot);
    const Box all = wholeOf(image);
    const Sdf body = rampBody(risesRight);
    fillShape(image, all, body, solid(kMortar));
    // The rows stay level and start at the picture's top; the body cuts them along the slope. The
    // loop runs while a row still begins inside the picture, so the last one may be cut by the
    // bottom.
    for (int row = 0; row * kBlockHeight < image.height; ++row)
        paintBlockRow(image, row, static_cast<float>(row * kBlockHeight), 0, body);
    // The cap: slabs laid along the slope, lit along their top edge.
    const float capDepth = kBlockHeight - 4;
    for (int k = 0; k * kBlockWidth < kRampWidth; ++k) {
        const float left = static_cast<float>(k * kBlockWidth) + 1;
        // Slabs are 62 pixels long with 2 pixels between them, and the last is shortened to end
        // with the ramp.
        const float right = std::min<float>(left + kBlockWidth - 2, kRampWidth);
        const float leftTop = rampSurface(left, risesRight);
        const float rightTop = rampSurface(right, risesRight);
        const Sdf slab = polygon({{left, leftTop},
                                  {right, rightTop},
                                  {right, rightTop + capDepth},
                                  {left, leftTop + capDepth}});
        const float top = std::min(leftTop, rightTop);
        // The gradient counts picture rows, so it starts at the slab's higher end and gets extra
        // length for the drop across the slab; without it the lower end would turn dark too early.
        const Shader face = verticalGradient(top, top + kRampRise / 3 + capDepth,
                                             {{0, {170, 178, 214}}, {1, {96, 104, 146}}});
        paintShadow(image, maskOf(all, slab), 0, 3, 2, 0.5f);
        fillShape(image, all, slab, bevelled(slab, face, 4, 0.5f));
    }
    const Sdf rim = [risesRight](float x, float y) {
        // Negative where y is less than 1 away from the row below the surface, which gives a line
        // from the surface to 2 pixels under it, all along the slope.
        return std::abs(y - rampSurface(x, risesRight) - 1) - 1;
    };
    fillShape(image, all, rim, solid(kGoldLight), 0.45f);
    fadeBottom(image, kRampFoot / 2);
    return image;
}

// The gangway from the start deck down to the ground: one long plank on a beam, with cleats
// across it for the feet and an iron band where it meets the deck.
float gangwayTop(float x) {
    // The left end, at the deck, is the high one: the top is kPlankDrop at x = 0 and falls evenly
    // by kGangwayDrop at the right end. slantedBand and the board shader both take it from here,
    // so the parts stay parallel.
    return kPlankDrop + kGangwayDrop * std::clamp(x / kGangwayWidth, 0.0f, 1.0f);
}

// A strip that runs along the gangway's slope, its upper side `below` pixels under the walking
// surface. A negative value lifts it above: the cleats use -2 with a thickness of 4, so half of
// each stands proud of the plank.
Sdf slantedBand(float left, float right, float below, float thickness) {
    return polygon({{left, gangwayTop(left) + below},
                    {right, gangwayTop(right) + below},
                    {right, gangwayTop(right) + below + thickness},
                    {left, gangwayTop(left) + below + thickness}});
}

RgbaImage gangway() {
    RgbaImage image(kGangwayWidth, kPlankDrop + kGangwayDrop + 28);
    const Box all = wholeOf(image);
    const Sdf plank = slantedBand(0, kGangwayWidth, 0, 13);
    // The beam starts 12 pixels down, one less than the plank's thickness, so the two overlap. It
    // is 16 pixels shorter at each end.
    const Sdf beam = slantedBand(16, kGangwayWidth - 16, 12, 7);
    paintShadow(image, maskOf(all, unite(plank, beam)), 0, 4, 2, 0.45f);
    fillShape(image, all, grow(beam, 1), solid(kWoodRim));
    fillShape(image, all, beam, bevelled(beam, solid(kWoodDark), 2, 0.4f));
    fillShape(image, all, grow(plank, 1.2f), solid(kWoodRim));
    const Shader boards = [](int x, int y) {
        // Colour and grain both go by the depth under the slanted top, so the lines of the wood
        // run along the plank and not level across it.
        const float depth = static_cast<float>(y) - gangwayTop(static_cast<float>(x));
        const float t = std::clamp(depth / 13, 0.0f, 1.0f);
        const Rgba base =
            t < 0.5f ? mix(kWoodLight, kWood, t * 2) : mix(kWood, kWoodDark, t * 2 - 1);
        const float wave = std::sin(depth * 1.7f + 4 * tilingNoise(x, depth, 16, 4, 7));
        return wave > 0.6f ? darker(base, (wave - 0.6f) * 0.5f) : base;
    };
    fillShape(image, all, plank, bevelled(plank, boards, 2.5f, 0.5f));
    for (float x = 24; x < kGangwayWidth - 8; x += 24) {
        const Sdf cleat = slantedBand(x, x + 5, -2, 4);
        fillShape(image, boxAround(x - 1, gangwayTop(x) - 4, 8, 8), cleat,
                  bevelled(cleat, solid(kWoodDark), 1.5f, 0.5f));
    }
    // The band stands upright over the plank's high end and is painted last; the nail at x = 9
    // sits in its middle.
    const Sdf band = roundedBox(6, kPlankDrop - 1, 6, 16, 1.5f);
    fillShape(image, all, grow(band, 1), solid(kWoodRim));
    fillShape(image, all, band,
              bevelled(band, verticalGradient(0, 16, {{0, kSteel}, {1, kIron}}), 2, 0.5f));
    paintNail(image, 9, kPlankDrop + 7);
    return image;
}

// --- Scenery -----------------------------------------------------------------------------------

// A ridge that repeats every kSceneryTileWidth pixels: folded sines give sharp peaks.
struct TilingRidge {
    // The four weights in `at` add up to 1, so the highest point a ridge can reach is base -
    // height: 200 and 150 give row 50. The plain sines can push a valley a little below base, by
    // 0.15 of the height.
    float base;
    float height;
    float phase;

    float at(float x) const {
        // u covers half a turn per tile. The folded sines repeat every half turn, so any whole
        // factor fits, such as 2 and 5; the plain ones need an even factor, such as 12 and 34, or
        // the ridge would break at the seam.
        const float u = kPi * x / kSceneryTileWidth;
        // Folding with abs and taking it from 1 puts the peaks where the sine crosses zero; the
        // corner there is what makes a sharp summit.
        const float peaks = 0.6f * (1 - std::abs(std::sin(2 * u + phase))) +
                            0.25f * (1 - std::abs(std::sin(5 * u + 1.3f + phase))) +
                            0.1f * std::sin(12 * u + 0.4f) + 0.05f * std::sin(34 * u);
        return base - height * peaks;
    }
    Sdf shape() const {
        // The lambda copies the ridge, so the shape stays valid after the TilingRidge is gone. The
        // result is negative below the ridge line, which fills everything down to the picture's
        // bottom.
        return [ridge = *this](float x, float y) { return ridge.at(x) - y; };
    }
};

RgbaImage mountains() {
    RgbaImage image(kSceneryTileWidth, kMountainsHeight);
    const Box all = wholeOf(image);
    struct Range {
        TilingRidge ridge;
        Rgba top;
        Rgba bottom;
    };
    // Listed from far to near, since each range is painted over the one before it. The far one can
    // rise to row 50, the near one to row 140, so the far peaks stay visible behind.
    const Range ranges[] = {
        {{200, 150, 0.6f}, {112, 58, 122}, {70, 38, 98}},
        {{250, 110, 2.1f}, {62, 34, 88}, {36, 22, 64}},
    };
    for (const Range& range : ranges) {
        const Sdf shape = range.ridge.shape();
        fillShape(image, all, shape,
                  verticalGradient(range.ridge.base - range.ridge.height, kMountainsHeight,
                                   {{0, range.top}, {1, range.bottom}}));
        fillShape(image, all, outline(shape, 1.5f), solid(kEmberLight), 0.35f);
    }
    return image;
}

// Rolling hills as a sum of waves that fit the tile a whole number of times.
Sdf rollingHills(float base, float swell, float phase) {
    return [=](float x, float y) {
        const float u = 2 * kPi * x / kSceneryTileWidth;
        // The waves add up to at most 1.85 times the swell. For the back hills, 120 and 30, the
        // top stays between rows 64 and 176, and their gradient starts just above that, at row 60.
        const float top = base - swell * (std::cos(2 * u + phase) + 0.6f * std::cos(3 * u + 1.1f) +
                                          0.25f * std::cos(7 * u + 2 + phase));
        return top - y;
    };
}

RgbaImage hills() {
    RgbaImage image(kSceneryTileWidth, kHillsHeight);
    const Box all = wholeOf(image);
    const Sdf back = rollingHills(120, 30, 0.3f);
    fillShape(image, all, back,
              verticalGradient(60, kHillsHeight, {{0, {58, 70, 124}}, {1, {30, 36, 78}}}));
    fillShape(image, all, outline(back, 2), solid(kGoldLight), 0.22f);
    const Sdf front = rollingHills(190, 22, 2.4f);
    const Mask frontMask = maskOf(all, front);
    // The negative offset throws the shadow upwards, onto the hills behind, because the front
    // hills fill everything below their own top.
    paintShadow(image, frontMask, 0, -3, 4, 0.3f);
    // The last colour of this gradient is also kHillsFoot, which fills the tile below. Change both
    // together, or a line shows where the hills end.
    paint(image, frontMask,
          verticalGradient(140, kHillsHeight, {{0, {34, 52, 90}}, {1, {16, 22, 48}}}));
    fillShape(image, all, outline(front, 1.5f), solid(kEmberLight), 0.2f);
    return image;
}

// Hills and town go on down below their tiles in the colour of their foot.
constexpr Rgba kHillsFoot{16, 22, 48};
constexpr Rgba kTownFoot{16, 17, 38};

RgbaImage sceneryFill(Rgba colour) {
    RgbaImage image(kSceneryTileWidth, kSceneryFillHeight);
    image.fillRect(0, 0, kSceneryTileWidth, kSceneryFillHeight, colour);
    return image;
}

// A row of town houses and towers with lit windows; the last one ends at the tile's edge.
RgbaImage town() {
    RgbaImage image(kSceneryTileWidth, kTownHeight);
    const Box all = wholeOf(image);
    Random random{0x70a1u};
    int x = 0;
    while (x < kSceneryTileWidth) {
        int width = static_cast<int>(random.between(40, 88));
        // Takes the rest of the tile when less than 40 pixels would remain, or when the house
        // would run over the edge. With 100 pixels left and a width of 70, the house becomes 100
        // wide. So no house is narrower than 40, and the tile ends on a wall.
        if (kSceneryTileWidth - (x + width) < 40) width = kSceneryTileWidth - x;
        // The tile's height cancels out in `top`, which comes to 320 minus the draw, so roofs lie
        // between rows 70 and 230. A taller tile only makes the houses longer at the foot.
        const int height = static_cast<int>(random.between(90, 250)) + kTownHeight - 320;
        const int top = kTownHeight - height;
        const Rgba wall = darker({40, 42, 90}, random.between(0, 0.35f));
        // The extra 10 pixels push the lower edge out of the picture, so walls run on into the
        // fill.
        const Sdf house = roundedBox(x, top, width, height + 10, 1);
        fillShape(image, all, house,
                  verticalGradient(top, kTownHeight, {{0, wall}, {1, darker(wall, 0.5f)}}));
        fillShape(image, boxAround(x, top - 1, width, 3), roundedBox(x, top, width, 1.5f, 0),
                  solid(kEmberLight), 0.4f);
        // About two houses in five get a mast with a lamp. It rises 32 pixels above the roof, and
        // the highest roof is at row 70, so it fits. The draw for its place is made only for these
        // houses, so changing the odds rearranges the rest of the town.
        if (random.uniform() < 0.4f) {
            const float mast = x + width * random.between(0.3f, 0.7f);
            fillShape(image, boxAround(mast - 1, top - 30, 3, 31),
                      roundedBox(mast - 1, top - 28, 2, 28, 0), solid(wall));
            fillShape(image, boxAround(mast - 4, top - 34, 8, 8), circle(mast, top - 30, 2),
                      solid(kEmber));
        }
        for (int wy = top + 10; wy < kTownHeight - 12; wy += 14) {
            // Windows are 4 wide on a step of 10 and stay at least 5 pixels off the right wall: a
            // house 40 wide gets three, at 6, 16 and 26.
            for (int wx = x + 6; wx + 4 <= x + width - 5; wx += 10) {
                const bool lit = random.uniform() < 0.3f;
                image.fillRect(wx, wy, 4, 7,
                               lit ? mix(kGold, kGoldLight, random.uniform()) : Rgba{14, 16, 36});
            }
        }
        x += width;
    }
    return image;
}

Shader foliage(Point light, float reach) {
    return radialGradient(light, reach,
                          {{0, {70, 150, 122}}, {0.5f, {30, 92, 86}}, {1, {12, 44, 54}}});
}

RgbaImage pine() {
    RgbaImage image(kPineWidth, kPineHeight);
    const Box all = wholeOf(image);
    const float middle = kPineWidth / 2.0f;
    // The trunk begins at row 160, above the lowest tier's edge, and is painted first, so the
    // crown hides its upper end.
    const Sdf trunk = roundedBox(middle - 5, 160, 10, 70, 2);
    fillShape(image, all, trunk,
              linearGradient({middle - 5, 0}, {middle + 5, 0}, {{0, kWood}, {1, kWoodDark}}));
    Sdf crown = polygon({{middle, 4}, {middle + 18, 60}, {middle - 18, 60}});
    for (int tier = 1; tier < 4; ++tier) {
        // Each tier starts 38 pixels lower and is wider and longer than the last, and begins above
        // the foot of the one before it: tier 1 spans rows 42 to 114, tier 2 rows 80 to 158. The
        // overlap closes the crown.
        const float top = 4.0f + tier * 38;
        const float half = 20.0f + tier * 8;
        const float bottom = top + 66 + tier * 6;
        // The middle of the lower edge is 8 pixels higher than its corners, so the branches seem
        // to droop. The tiers are joined before any shading, which gives the crown one outline and
        // one bevel.
        crown = unite(crown, polygon({{middle, top},
                                      {middle + half, bottom},
                                      {middle, bottom - 8},
                                      {middle - half, bottom}}));
    }
    paintShadow(image, maskOf(all, crown), 2, 3, 3, 0.35f);
    fillShape(image, all, crown, bevelled(crown, foliage({middle - 14, 30}, 220), 4, 0.4f));
    fillShape(image, all, outline(crown, 1.2f), solid(kGoldLight), 0.2f);
    return image;
}

RgbaImage broadleaf() {
    RgbaImage image(kBroadleafWidth, kBroadleafHeight);
    const Box all = wholeOf(image);
    // The trunk forks into two arms at the top, whose tips end inside the canopy painted over
    // them.
    const Sdf trunk = polygon({{72, 208},
                               {90, 208},
                               {86, 130},
                               {100, 96},
                               {92, 94},
                               {80, 118},
                               {68, 94},
                               {60, 98},
                               {74, 130}});
    fillShape(image, all, trunk, linearGradient({66, 0}, {96, 0}, {{0, kWood}, {1, kWoodDark}}));
    struct Puff {
        float x, y, radius;
    };
    constexpr Puff kPuffs[] = {{80, 66, 44}, {46, 90, 32},  {114, 90, 32},
                               {58, 44, 28}, {104, 46, 28}, {80, 108, 30}};
    Sdf canopy = circle(kPuffs[0].x, kPuffs[0].y, kPuffs[0].radius);
    for (const Puff& p : kPuffs) {
        canopy = unite(canopy, circle(p.x, p.y, p.radius));
    }
    paintShadow(image, maskOf(all, canopy), 2, 5, 4, 0.45f);
    fillShape(image, all, canopy, bevelled(canopy, foliage({58, 36}, 140), 6, 0.4f));
    for (const Puff& p : kPuffs) {
        // Moves the highlight up and to the left, the side the foliage's light comes from, and
        // sizes it by its puff: the puff at 80, 66 with radius 44 gets one at about 67, 53 with
        // radius 20.
        const Sdf highlight =
            circle(p.x - p.radius * 0.3f, p.y - p.radius * 0.3f, p.radius * 0.45f);
        fillShape(image, all, intersect(highlight, canopy), solid({110, 190, 150}), 0.18f);
    }
    fillShape(image, all, outline(canopy, 1.2f), solid(kGoldLight), 0.2f);
    return image;
}

RgbaImage tuft() {
    RgbaImage image(kGroundTileWidth, kTuftHeight);
    Random random{0x7af7u};
    // The clump stands alone and does not wrap, so the roots keep 10 pixels from the sides, more
    // than a blade can lean.
    paintBlades(image, random, 34, kTuftRoot + 2, 10, 28, 10, kGroundTileWidth - 10);
    for (int flower = 0; flower < 3; ++flower) {
        const float x = random.between(24, kGroundTileWidth - 24);
        const float y = random.between(12, 22);
        fillShape(image, boxAround(x - 4, y - 4, 8, 8), circle(x, y, 2.2f),
                  bevelled(circle(x, y, 2.2f), solid(kGoldLight), 1.5f, 0.5f));
    }
    return image;
}

// A cloud lit from below by a low sun; the maps tint it for their time of day.
RgbaImage cloud() {
    RgbaImage image(256, 96);
    const Box all = wholeOf(image);
    Sdf puff = roundedBox(30, 54, 196, 30, 15);
    // kPuffs and kRadii are read with one index and must stay equally long, as must the loop's
    // limit of 5. The puffs reach from row 4 to row 90, so the picture's 96 rows do not cut them.
    constexpr Point kPuffs[] = {{70, 54}, {108, 42}, {150, 40}, {192, 54}, {128, 60}};
    constexpr float kRadii[] = {26, 32, 36, 26, 30};
    for (int i = 0; i < 5; ++i) {
        puff = unite(puff, circle(kPuffs[i].x, kPuffs[i].y, kRadii[i]));
    }
    // Blurring the mask and not the finished picture softens the cloud's rim while the colour
    // gradient stays as given.
    const Mask soft = blurred(maskOf(all, puff), 2);
    paint(image, soft,
          verticalGradient(8, 84,
                           {{0, withAlpha(kIce, 0.9f)},
                            {0.55f, withAlpha({200, 170, 214}, 0.85f)},
                            {1, withAlpha(kEmberLight, 0.8f)}}));
    return image;
}

// --- Sky ---------------------------------------------------------------------------------------

RgbaImage skyStrip(std::vector<ColourStop> stops) {
    // Colour changes only from row to row. Stops are fractions of the 768 rows, so 0.66 lies near
    // row 507; changing the height moves every horizon.
    RgbaImage image(kSkyStripWidth, 768);
    fillShape(image, wholeOf(image), kEverywhere, verticalGradient(0, 768, std::move(stops)));
    return image;
}

RgbaImage stars() {
    RgbaImage image(kStarsWidth, 384);
    Random random{0x57a5u};
    for (int i = 0; i < 120; ++i) {
        const float x = random.between(0, kStarsWidth);
        const float y = random.between(0, 384);
        const float radius = random.between(0.5f, 1.5f);
        // Stars dim towards the bottom, where the sky is brighter: the factor is 1 at the top,
        // 0.625 halfway down and close to 0.25 at the last row.
        const float brightness = random.between(0.3f, 1.0f) * (1 - y / 384 * 0.75f);
        const Rgba colour = random.uniform() < 0.2f ? kGoldLight : kIce;
        // Painting each star at three places, one width apart, lets a halo cut by one side go on
        // at the other. The box reaches 6 pixels out, enough for the widest halo of 4.5.
        for (float copy : {x - kStarsWidth, x, x + kStarsWidth}) {
            const Box near{static_cast<int>(copy) - 6, static_cast<int>(y) - 6, 13, 13};
            fillShape(image, near, circle(copy, y, radius * 3), solid(colour), brightness * 0.12f);
            fillShape(image, near, circle(copy, y, radius), solid(colour), brightness);
        }
    }
    return image;
}

RgbaImage sun() {
    RgbaImage image(kSunSize, kSunSize);
    const Box all = wholeOf(image);
    const Point centre{kSunSize / 2.0f, kSunSize / 2.0f};
    const float radius = 92;
    // The halo is painted over the whole picture first, so it shows through the bands that are cut
    // out of the disc.
    fillShape(image, all, circle(centre.x, centre.y, kSunSize / 2.0f),
              radialGradient(centre, kSunSize / 2.0f,
                             {{0, withAlpha(kEmberLight, 0.55f)},
                              {0.7f, withAlpha(kEmber, 0.22f)},
                              {1, withAlpha(kEmber, 0)}}));
    // Bands cut across its lower half, widening downwards.
    const Sdf bands = [centre](float, float y) {
        float nearest = 1e9f;
        for (int k = 0; k < 6; ++k) {
            const float middle = centre.y + 14 + k * 14.0f;
            nearest = std::min(nearest, std::abs(y - middle) - (1.0f + 0.6f * k));
        }
        return nearest;
    };
    fillShape(image, all, subtract(circle(centre.x, centre.y, radius), bands),
              verticalGradient(centre.y - radius, centre.y + radius,
                               {{0, {255, 236, 160}}, {0.5f, kGold}, {1, kEmber}}));
    return image;
}

RgbaImage moon() {
    RgbaImage image(kMoonSize, kMoonSize);
    const Box all = wholeOf(image);
    const Point centre{kMoonSize / 2.0f, kMoonSize / 2.0f};
    fillShape(image, all, circle(centre.x, centre.y, kMoonSize / 2.0f),
              radialGradient(centre, kMoonSize / 2.0f,
                             {{0.4f, withAlpha(kIce, 0.35f)}, {1, withAlpha(kIce, 0)}}));
    const Sdf disc = circle(centre.x, centre.y, 44);
    fillShape(image, all, disc,
              bevelled(disc, radialGradient({80, 80}, 70, {{0, kWhite}, {0.6f, kIce}, {1, kSteel}}),
                       5, 0.3f));
    // The craters and the disc's light point are fixed pixel positions, while the disc follows the
    // centre of the picture. A change of kMoonSize would move the disc away from them.
    constexpr Point kCraters[] = {{82, 84}, {110, 96}, {92, 116}, {112, 76}};
    constexpr float kSizes[] = {9, 6, 7, 4};
    for (int i = 0; i < 4; ++i) {
        const Sdf crater = circle(kCraters[i].x, kCraters[i].y, kSizes[i]);
        // The negative strength turns the bevel's light around, so the craters look sunk in and
        // not raised.
        fillShape(image, all, crater, bevelled(crater, solid(kSteel), 2.5f, -0.5f), 0.55f);
    }
    return image;
}

// The file name carries the tile's identity: set 3, number 12 becomes 3_12.png. Two calls with the
// same pair write to the same file.
void writeTile(const std::filesystem::path& folder, int set, int number, const RgbaImage& image) {
    contentkit::writePng(folder / (std::to_string(set) + "_" + std::to_string(number) + ".png"),
                         image);
}

}  // namespace

void writeTiles(const std::filesystem::path& gameFolder) {
    const std::filesystem::path folder = gameFolder / "gfx" / "tiles";
    // The order here decides the file numbers: i = 0 is the middle tile, 1 the left end and 2 the
    // right end, counted from kTopMiddle and kFillMiddle. The numbers must follow each other in
    // that order.
    constexpr End kEnds[] = {End::None, End::Left, End::Right};
    for (int i = 0; i < 3; ++i) {
        writeTile(folder, kGrassSet, kTopMiddle + i, grassTop(kEnds[i]));
        writeTile(folder, kGrassSet, kFillMiddle + i, grassFill(kEnds[i]));
        writeTile(folder, kStoneSet, kTopMiddle + i, stoneTop(kEnds[i]));
        writeTile(folder, kStoneSet, kFillMiddle + i, stoneFill(kEnds[i]));
    }
    writeTile(folder, kWoodSet, kLedgeLeftEnd, ledgeTile(End::Left));
    writeTile(folder, kWoodSet, kLedgeMiddle, ledgeTile(End::None));
    writeTile(folder, kWoodSet, kLedgeRightEnd, ledgeTile(End::Right));
    writeTile(folder, kWoodSet, kPost, post());
    writeTile(folder, kWoodSet, kLiftPlate, liftPlate());
    writeTile(folder, kWoodSet, kGangway, gangway());
    // Both ground sets use the same number for the same direction, so a ramp can change its look
    // by its set alone.
    for (const bool risesRight : {true, false}) {
        const int number = risesRight ? kRampUpRight : kRampUpLeft;
        writeTile(folder, kGrassSet, number, grassRamp(risesRight));
        writeTile(folder, kStoneSet, number, stoneRamp(risesRight));
    }
    writeSetPieceTiles(folder);

    writeTile(folder, kSceneSet, kMountains, mountains());
    writeTile(folder, kSceneSet, kHills, hills());
    writeTile(folder, kSceneSet, kTown, town());
    // The fills are flat tiles as wide as the scenery they continue, one for the foot of the hills
    // and one for that of the town.
    writeTile(folder, kSceneSet, kHillsFill, sceneryFill(kHillsFoot));
    writeTile(folder, kSceneSet, kTownFill, sceneryFill(kTownFoot));
    writeTile(folder, kSceneSet, kPine, pine());
    writeTile(folder, kSceneSet, kBroadleaf, broadleaf());
    writeTile(folder, kSceneSet, kTuft, tuft());
    writeTile(folder, kSceneSet, kCloud, cloud());

    // Each sky is darkest low down, where only a gap in the ground shows it, below the hills.
    writeTile(folder, kSkySet, kDuskSky,
              skyStrip({{0, {10, 10, 34}},
                        {0.3f, {46, 28, 92}},
                        {0.5f, {150, 62, 96}},
                        {0.6f, {236, 132, 78}},
                        {0.66f, {250, 184, 100}},
                        {0.78f, {40, 34, 70}},
                        {1, {16, 20, 46}}}));
    // The brightest stop, 0.68, lies near row 522, a little lower than in the dusk sky, whose
    // brightest is 0.66.
    writeTile(folder, kSkySet, kNightSky,
              skyStrip({{0, {4, 6, 18}},
                        {0.4f, {12, 18, 48}},
                        {0.6f, {30, 40, 92}},
                        {0.68f, {44, 56, 116}},
                        {0.8f, {20, 26, 60}},
                        {1, {10, 14, 34}}}));
    writeTile(folder, kSkySet, kDawnSky,
              skyStrip({{0, {16, 24, 66}},
                        {0.3f, {42, 80, 148}},
                        {0.5f, {120, 150, 196}},
                        {0.6f, {246, 200, 146}},
                        {0.67f, {250, 170, 110}},
                        {0.8f, {50, 50, 86}},
                        {1, {20, 24, 52}}}));
    writeTile(folder, kSkySet, kStars, stars());
    writeTile(folder, kSkySet, kSun, sun());
    writeTile(folder, kSkySet, kMoon, moon());
}

}  // namespace demo
