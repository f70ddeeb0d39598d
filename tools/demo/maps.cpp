#include "demo/maps.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "contentkit/map_writer.h"
#include "contentkit/png_writer.h"
#include "demo/fighter_moves.h"
#include "demo/key_boards.h"
#include "demo/objects.h"
#include "demo/random.h"
#include "demo/set_pieces.h"
#include "demo/stage_hazards.h"
#include "demo/stage_spawners.h"
#include "demo/stage_special_enemies.h"
#include "demo/stage_triggers.h"
#include "demo/stage_zones.h"
#include "demo/tiles.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPiece;
using contentkit::MapPlatform;
using contentkit::Rgba;
using namespace tiles;

// World pixels, y growing downwards. Every stage starts on the ground line; higher ground has
// a smaller top.
constexpr int kGroundLine = 600;
constexpr int kGroundBottom = kGroundLine + 768;  // every block reaches down to here
constexpr int kCliffTop = kGroundLine - 768;      // the walls that close a level at each end
constexpr int kCliffWidth = 384;
constexpr int kLevelTop = -1000;
constexpr int kLevelBottom = kGroundLine + 400;
constexpr int kOneWayHeight = 8;  // under 10 px high: stood on from above, passed from below
// A strip laid on the ground stands lower: a walker's feet sink up to 13 px into the ground each
// frame before the ground puts them back, and only a top this close above the ground catches them.
constexpr int kStripHeight = 4;
constexpr int kFeetSink = 13;  // how deep a walker's feet sink into the ground in a frame
constexpr int kMaxGridLines = 30;

// Layers: the screen-fixed sky, two that scroll with the camera, the world the players stand
// in, and the grass in front of them.
constexpr int kBackdropLayer = 0;
constexpr int kFarLayer = 1;
constexpr int kMiddleLayer = 2;
constexpr int kWorldLayer = 3;
constexpr int kFrontLayer = 4;

// The start deck on the first ground block, with the players' start points along it.
constexpr int kDeckX = 64;
constexpr int kDeckTop = kGroundLine - 56;
constexpr int kDeckPlanks = 6;
constexpr int kStartPoints = 4;
constexpr int kStartSpacing = 80;

// Where the camera settles on player 1 at the start, from the start point: half a screen to
// the left, and half a screen above the middle of the camera box, which lies 25 px over the feet.
constexpr int kCameraLeftOfStart = 512;
constexpr int kCameraAboveStart = 409;
constexpr int kScreenWidth = 1024;
constexpr int kSkyStrips = kScreenWidth / kSkyStripWidth;

enum class Sky { Dusk, Night, Dawn };
enum class Backdrop { Broadleaves, Pines, Town };

// Solid ground from x, `width` pixels wide (whole ground tiles), its top at `top`.
struct Block {
    int x;
    int width;
    int top;
};

// A one-way wooden ledge of `planks` segments (ends included), its surface at `top`.
struct Ledge {
    int x;
    int top;
    int planks;
};

// The lift plate shuttles from (x, y) to (toX, toY) and back. Over a gap its picture meets the
// ground at each end, so its platform stops kStandingReach short of the ground.
struct Lift {
    int x;
    int y;
    int toX;
    int toY;
};

// A strip of segments laid on the ground from x: a belt that carries.
struct Strip {
    int x;
    int segments;
};

// Water over a block that lies lower than its neighbours, from its surface down to the block.
struct Pool {
    int x;
    int width;
    int surface;
};

// A board that teaches a key, its middle at x on the ground.
struct KeyBoard {
    KeyLesson lesson;
    int x;
};

// Layer tints, untinted at 255.
struct Tints {
    Rgba sky{255, 255, 255};
    Rgba distance{255, 255, 255};  // layers 1 and 2
    Rgba world{255, 255, 255};     // layers 3 and 4
};

struct Stage {
    int map;
    Sky sky;
    int groundSet;
    Backdrop backdrop;
    Tints tints;
    std::vector<Block> blocks;  // left to right, between the two cliffs
    std::vector<Ledge> ledges;
    Lift lift;
    std::vector<int> trees;  // trees on the ground behind the level, by x
    // Set pieces some stages have.
    std::vector<int> coals = {};  // x of beds of hot coals on the ground
    std::vector<Strip> belts = {};
    std::vector<Pool> pools = {};
    std::vector<int> hangingLedges = {};           // x of ledges whose ends can be hung from
    std::vector<contentkit::MapPoint> route = {};  // a plate that travels these points in turn
    std::vector<int> rampedSteps = {};  // x of steps kRampRise high that a ramp climbs as well
    std::vector<int> hills = {};        // x of the tops of hills of two ramps on flat ground
    std::vector<KeyBoard> keyBoards = {};
};

// 1-1: a short dusk meadow: hot coals, a high ledge to hang from, a hill before a pool in a narrow
// dip, a belt under a plate that circles, a step up, and a wider gap the lift shuttles across.
Stage meadow() {
    constexpr int g = kGroundLine;
    return {.map = 1,
            .sky = Sky::Dusk,
            .groundSet = kGrassSet,
            .backdrop = Backdrop::Broadleaves,
            .tints = {},
            .blocks = {{-128, 1664, g},
                       {1536, 128, g + 64},
                       {1664, 768, g},
                       {2432, 640, g - 80},
                       {3456, 640, g - 80},
                       {4096, 512, g}},
            .ledges = {{768, g - 150, 3},
                       {1088, g - 290, 3},
                       {1504, g - 160, 3},
                       {2560, g - 230, 4},
                       {3584, g - 230, 3},
                       {4224, g - 150, 3}},
            .lift = {3072 + kStandingReach, g - 80, 3456 - kLiftWidth - kStandingReach, g - 80},
            .trees = {1900, 2800, 4400},
            .coals = {896},
            .belts = {{1792, 4}},
            .pools = {{1536, 128, g + 16}},
            .hangingLedges = {1088},
            .route = {{1728, g - 120}, {1984, g - 200}, {2240, g - 120}},
            .hills = {1344},
            // Behind the start deck; beside it, left of the ledge over the coals, where the first
            // foe comes in; at the lift's gap's edge past its check point, reaching out over the
            // lift's stop; and on the far bank over its ledge, where the player lands before the
            // first thrower comes.
            .keyBoards = {{KeyLesson::Moves, 300},
                          {KeyLesson::Jump, 604},
                          {KeyLesson::DoubleJump, 3082},
                          {KeyLesson::Block, 3580}}};
}

// 1-2: pine woods at night, steps up and down over four gaps; the lift in the last one, boarded
// from the ground at the edge, rises to a high ledge.
Stage nightWoods() {
    constexpr int g = kGroundLine;
    return {.map = 2,
            .sky = Sky::Night,
            .groundSet = kGrassSet,
            .backdrop = Backdrop::Pines,
            .tints = {{255, 255, 255}, {150, 160, 220}, {190, 196, 230}},
            .blocks = {{-128, 1280, g},
                       {1216, 512, g},
                       {1728, 512, g - 96},
                       {2240, 384, g - 192},
                       {2896, 768, g},
                       {3776, 512, g},
                       {4608, 512, g - 96},
                       {5120, 1280, g - 192}},
            .ledges = {{448, g - 150, 3},
                       {1280, g - 170, 3},
                       {1856, g - 256, 3},
                       {2304, g - 342, 3},
                       {2944, g - 150, 4},
                       {3264, g - 300, 3},
                       {3904, g - 160, 3},
                       {4512, g - 304, 4},
                       {6016, g - 342, 3}},
            .lift = {4288 + kStandingReach, g, 4288 + kStandingReach, g - 304},
            .trees = {1500, 3100, 4000, 6068},
            .rampedSteps = {1728}};
}

// 1-3: a stone street at dawn: up a ramp and a stair to the rooftops, over the gaps by plank and
// lift, and down to the street again.
Stage dawnTown() {
    constexpr int g = kGroundLine;
    return {.map = 3,
            .sky = Sky::Dawn,
            .groundSet = kStoneSet,
            .backdrop = Backdrop::Town,
            .tints = {{255, 255, 255}, {255, 255, 255}, {235, 230, 240}},
            .blocks = {{-96, 1280, g},
                       {1184, 384, g - 96},
                       {1568, 512, g - 192},
                       {2176, 768, g - 192},
                       {2944, 512, g - 96},
                       {3840, 640, g - 96},
                       {4480, 512, g},
                       {5088, 1664, g}},
            .ledges = {{640, g - 150, 4},
                       {896, g - 300, 3},
                       {1664, g - 342, 3},
                       {1984, g - 252, 2},
                       {2432, g - 342, 4},
                       {2688, g - 492, 3},
                       {4032, g - 256, 3},
                       {4864, g - 170, 4},
                       {6144, g - 160, 4},
                       {6464, g - 310, 3}},
            .lift = {3456 + kStandingReach, g - 96, 3840 - kLiftWidth - kStandingReach, g - 96},
            .trees = {2600, 4200, 6240},
            .rampedSteps = {1184, 2944}};
}

// 1-4: a long ridge under an ember sky; the lift shuttles over a wide chasm with a plank halfway.
Stage emberRidge() {
    constexpr int g = kGroundLine;
    return {.map = 4,
            .sky = Sky::Dusk,
            .groundSet = kGrassSet,
            .backdrop = Backdrop::Pines,
            .tints = {{255, 190, 170}, {255, 170, 150}, {255, 222, 210}},
            .blocks = {{-64, 1408, g},
                       {1440, 512, g - 64},
                       {2048, 512, g - 128},
                       {3072, 1024, g - 128},
                       {4096, 640, g},
                       {4784, 896, g - 96},
                       {5680, 1792, g}},
            .ledges = {{512, g - 150, 3},
                       {1536, g - 214, 3},
                       {2176, g - 288, 3},
                       {2880, g - 280, 2},
                       {3456, g - 278, 4},
                       {3776, g - 428, 3},
                       {5056, g - 246, 3},
                       {6784, g - 160, 4}},
            .lift = {2560 + kStandingReach, g - 128, 3072 - kLiftWidth - kStandingReach, g - 128},
            .trees = {900, 1700, 3600, 5300, 7068}};
}

// 1-5: the keep at midnight, the longest climb: stairs, a lift that climbs from the stair's top
// to the wall's, and the battlements.
Stage midnightKeep() {
    constexpr int g = kGroundLine;
    return {.map = 5,
            .sky = Sky::Night,
            .groundSet = kStoneSet,
            .backdrop = Backdrop::Town,
            .tints = {{255, 255, 255}, {140, 150, 210}, {180, 186, 225}},
            .blocks = {{-96, 1152, g},
                       {1056, 384, g - 96},
                       {1440, 512, g - 192},
                       {2048, 640, g - 192},
                       {3072, 768, g - 352},
                       {3840, 640, g - 320},
                       {4576, 768, g - 320},
                       {5344, 512, g - 224},
                       {5856, 2432, g - 128}},
            .ledges = {{448, g - 150, 3},
                       {1152, g - 246, 3},
                       {1856, g - 252, 2},
                       {2176, g - 342, 4},
                       {2432, g - 492, 3},
                       {3328, g - 502, 3},
                       {4032, g - 470, 3},
                       {4352, g - 470, 4},
                       {4992, g - 480, 3},
                       {6208, g - 278, 4},
                       {7744, g - 428, 3}},
            .lift = {2688 + kStandingReach, g - 192, 3072 - kLiftWidth - kStandingReach, g - 352},
            .trees = {},
            .rampedSteps = {1440}};
}

// --- Pieces ------------------------------------------------------------------------------------

MapPiece fixedPiece(int set, int number, float x, float y) {
    MapPiece piece;
    piece.imgSet = set;
    piece.number = number;
    piece.x = x;
    piece.y = y;
    return piece;
}

// A piece of the backdrop: drawn at its screen position whatever the camera does.
MapPiece screenPiece(int set, int number, float x, float y) {
    MapPiece piece = fixedPiece(set, number, x, y);
    piece.parallaxX = 1;
    piece.parallaxY = 1;
    return piece;
}

// What the camera does over a level: where it starts and how far it can travel.
struct View {
    float cameraX;
    float cameraY;
    float travel;
};

// A distant piece follows the camera by a share of its motion (x across, y up and down), so it
// scrolls past at the rest of the camera's speed. Distant pieces are placed by where they show
// on the screen at the start, and a row of them reaches as far as the camera's travel brings
// into sight.
struct Depth {
    float x;
    float y;

    float rowEnd(const View& view) const { return kScreenWidth * 1.5f + (1 - x) * view.travel; }
};

MapPiece distantPiece(int set, int number, const View& view, Depth depth, float screenX,
                      float screenY) {
    MapPiece piece = fixedPiece(set, number, view.cameraX + screenX, view.cameraY + screenY);
    piece.parallaxX = depth.x;
    piece.parallaxY = depth.y;
    return piece;
}

constexpr float kRowStart = -kScreenWidth / 2.0f;
// Screen heights at the start, where the ground shows at about 465: the mountains' top edge,
// the hills' and the town's.
constexpr float kMountainsTop = 200;
constexpr float kHillsTop = 255;
constexpr float kTownTop = 205;
constexpr Depth kCloudDepth{0.92f, 0.95f};
constexpr Depth kMountainDepth{0.85f, 0.9f};
constexpr Depth kMiddleDepth{0.6f, 0.75f};

void layRow(std::vector<MapPiece>& layer, int number, const View& view, Depth depth, float top) {
    for (float x = kRowStart; x < depth.rowEnd(view); x += kSceneryTileWidth) {
        layer.push_back(distantPiece(kSceneSet, number, view, depth, x, top));
    }
}

// The rows of fill under the middle layer's row from `top` down: deep enough that a camera as far
// down as the ground's bottom, where every pit ends, shows no edge of them.
constexpr int kFillRows = 3;

void layFill(std::vector<MapPiece>& layer, int number, const View& view, float top) {
    for (int row = 0; row < kFillRows; ++row) {
        layRow(layer, number, view, kMiddleDepth,
               top + static_cast<float>(row * kSceneryFillHeight));
    }
}

std::vector<MapPiece> backdropLayer(Sky sky) {
    std::vector<MapPiece> layer;
    const int strip = sky == Sky::Dusk ? kDuskSky : sky == Sky::Night ? kNightSky : kDawnSky;
    for (int i = 0; i < kSkyStrips; ++i) {
        layer.push_back(screenPiece(kSkySet, strip, static_cast<float>(i * kSkyStripWidth), 0));
    }
    if (sky != Sky::Dawn) {
        for (int x = 0; x < kScreenWidth; x += kStarsWidth) {
            layer.push_back(screenPiece(kSkySet, kStars, static_cast<float>(x), 0));
        }
    }
    switch (sky) {
        case Sky::Dusk:
            layer.push_back(screenPiece(kSkySet, kSun, 470, 150));
            break;
        case Sky::Night:
            layer.push_back(screenPiece(kSkySet, kMoon, 700, 40));
            break;
        case Sky::Dawn:
            layer.push_back(screenPiece(kSkySet, kSun, 600, 160));
            break;
    }
    return layer;
}

// Clouds drift high in the sky, then the mountain range.
std::vector<MapPiece> farLayer(const Stage& stage, const View& view) {
    std::vector<MapPiece> layer;
    if (stage.sky != Sky::Night) {
        Random random{0xc10du + static_cast<uint32_t>(stage.map)};
        for (float x = kRowStart; x < kCloudDepth.rowEnd(view); x += random.between(320, 560)) {
            layer.push_back(
                distantPiece(kSceneSet, kCloud, view, kCloudDepth, x, random.between(20, 160)));
        }
    }
    layRow(layer, kMountains, view, kMountainDepth, kMountainsTop);
    return layer;
}

// Hills with a wood on them, or the town. Trees stand behind the hills so that only their
// crowns show over them.
std::vector<MapPiece> middleLayer(const Stage& stage, const View& view) {
    std::vector<MapPiece> layer;
    if (stage.backdrop == Backdrop::Town) {
        layRow(layer, kTown, view, kMiddleDepth, kTownTop);
        layFill(layer, kTownFill, view, kTownTop + kTownHeight);
        return layer;
    }
    const bool pines = stage.backdrop == Backdrop::Pines;
    const int tree = pines ? kPine : kBroadleaf;
    const int height = pines ? kPineHeight : kBroadleafHeight;
    Random random{0x7ee5u + static_cast<uint32_t>(stage.map)};
    for (float x = kRowStart; x < kMiddleDepth.rowEnd(view);
         x += pines ? random.between(50, 130) : random.between(140, 300)) {
        const float root = kHillsTop + random.between(190, 215);
        layer.push_back(distantPiece(kSceneSet, tree, view, kMiddleDepth, x, root - height));
    }
    layRow(layer, kHills, view, kMiddleDepth, kHillsTop);
    layFill(layer, kHillsFill, view, kHillsTop + kHillsHeight);
    return layer;
}

// --- Platforms and the world layer -------------------------------------------------------------

MapPlatform box(int x, int y, int w, int h) {
    MapPlatform platform;
    platform.x = static_cast<float>(x);
    platform.y = static_cast<float>(y);
    platform.w = w;
    platform.h = h;
    return platform;
}

// Whether a block shows its end on one side: at a gap, or over lower ground next to it.
bool showsEnd(const std::vector<Block>& blocks, size_t i, int side) {
    const Block& block = blocks[i];
    for (const Block& other : blocks) {
        const bool touches =
            side < 0 ? other.x + other.width == block.x : other.x == block.x + block.width;
        if (touches) return other.top > block.top;
    }
    return true;
}

void layBlock(std::vector<MapPiece>& world, int set, const Block& block, bool leftEnd,
              bool rightEnd) {
    const int columns = block.width / kGroundTileWidth;
    for (int c = 0; c < columns; ++c) {
        const bool left = leftEnd && c == 0;
        const bool right = rightEnd && c == columns - 1;
        const float x = static_cast<float>(block.x + c * kGroundTileWidth);
        const int top = left ? kTopLeftEnd : right ? kTopRightEnd : kTopMiddle;
        const int fill = left ? kFillLeftEnd : right ? kFillRightEnd : kFillMiddle;
        world.push_back(fixedPiece(set, top, x, static_cast<float>(block.top - kSurfaceDrop)));
        for (int y = block.top - kSurfaceDrop + kTopTileHeight; y < kGroundBottom;
             y += kFillTileHeight) {
            world.push_back(fixedPiece(set, fill, x, static_cast<float>(y)));
        }
    }
}

// The left end piece starts kStandingReach before the ledge, and the right one reaches as far
// past it.
void layLedge(std::vector<MapPiece>& world, const Ledge& ledge) {
    for (int i = 0; i < ledge.planks; ++i) {
        const int number = i == 0                  ? kLedgeLeftEnd
                           : i == ledge.planks - 1 ? kLedgeRightEnd
                                                   : kLedgeMiddle;
        const int x = ledge.x + i * kPlankWidth - (i == 0 ? kStandingReach : 0);
        world.push_back(fixedPiece(kWoodSet, number, static_cast<float>(x),
                                   static_cast<float>(ledge.top - kPlankDrop)));
    }
}

// The start deck stands on posts; the ground in front of them hides their feet.
void layDeckPosts(std::vector<MapPiece>& world) {
    const int width = kDeckPlanks * kPlankWidth;
    for (int x :
         {kDeckX + 20, kDeckX + (width - kPostWidth) / 2, kDeckX + width - 20 - kPostWidth}) {
        world.push_back(
            fixedPiece(kWoodSet, kPost, static_cast<float>(x), static_cast<float>(kDeckTop + 8)));
    }
}

int groundTopAt(const Stage& stage, int x) {
    for (const Block& block : stage.blocks) {
        if (x >= block.x && x < block.x + block.width) return block.top;
    }
    return kGroundLine;
}

void layTrees(std::vector<MapPiece>& world, const Stage& stage) {
    const bool pines = stage.backdrop == Backdrop::Pines;
    const int tree = pines ? kPine : kBroadleaf;
    const int width = pines ? kPineWidth : kBroadleafWidth;
    const int height = pines ? kPineHeight : kBroadleafHeight;
    for (int x : stage.trees) {
        // The root sinks under the ground's top tile.
        const int root = groundTopAt(stage, x) + 10;
        world.push_back(fixedPiece(kSceneSet, tree, static_cast<float>(x - width / 2),
                                   static_cast<float>(root - height)));
    }
}

// The boards stand in front of the trees and behind everything else of the world: the ground
// hides their feet, and ledges, plates and players pass in front of them.
void layKeyBoards(std::vector<MapPiece>& world, const Stage& stage) {
    for (const KeyBoard& board : stage.keyBoards)
        world.push_back(keyBoardPiece(board.lesson, board.x,
                                      groundTopAt(stage, keyBoardFootAt(board.lesson, board.x))));
}

// A lift waits this long at each end: time enough for a player who has just seen it arrive to
// walk on or off.
constexpr int kLiftWait = 150;

MapPlatform liftPlatform(const Lift& lift) {
    MapPlatform platform = box(lift.x, lift.y, kLiftWidth, kOneWayHeight);
    platform.curPoint = 1;
    platform.points = {
        {.x = lift.x, .y = lift.y, .speed = 2.0f, .wait = 1, .waitMax = kLiftWait},
        {.x = lift.toX, .y = lift.toY, .speed = 2.0f, .wait = 1, .waitMax = kLiftWait}};
    return platform;
}

// The plate that travels the stage's route, starting at its first point.
MapPlatform routePlatform(const std::vector<contentkit::MapPoint>& route) {
    MapPlatform platform = box(route.front().x, route.front().y, kLiftWidth, kOneWayHeight);
    platform.curPoint = 1;
    for (const contentkit::MapPoint& point : route) {
        platform.points.push_back({.x = point.x, .y = point.y, .speed = 2.0f});
    }
    return platform;
}

// A plate on the world layer that rides platform `plat`, reaching kStandingReach past it.
MapPiece ridingPlate(int x, int y, int plat) {
    MapPiece plate = fixedPiece(kWoodSet, kLiftPlate, static_cast<float>(x - kStandingReach),
                                static_cast<float>(y - kLiftDrop));
    plate.kind = 1;  // rides on its platform
    plate.plat = plat;
    plate.platX = -kStandingReach;
    plate.platY = -kLiftDrop;
    return plate;
}

constexpr float kBeltSpeed = 1.5f;  // px a frame to the right

// The pictures of a strip's segments: its left end, the middle ones and its right end.
struct StripLook {
    int leftEnd;
    int middle;
    int rightEnd;
};
constexpr StripLook kBeltLook{kBeltLeftEnd, kBeltMiddle, kBeltRightEnd};

// A strip of segments laid on the ground, and its one-way platform.
MapPlatform layStrip(std::vector<MapPiece>& world, const Stage& stage, const Strip& strip,
                     const StripLook& look) {
    const int top = groundTopAt(stage, strip.x) - kStripHeight;
    for (int i = 0; i < strip.segments; ++i) {
        const int number = i == 0                    ? look.leftEnd
                           : i == strip.segments - 1 ? look.rightEnd
                                                     : look.middle;
        const int x = strip.x + i * kStripSegmentWidth - (i == 0 ? kStandingReach : 0);
        world.push_back(fixedPiece(kSetPieceSet, number, static_cast<float>(x),
                                   static_cast<float>(top - kStripSurfaceDrop)));
    }
    return box(strip.x, top, strip.segments * kStripSegmentWidth, kStripHeight);
}

// The coals burn whoever touches them and throw him clear of them.
MapPlatform coalPlatform(int x, int top) {
    constexpr int kCoalsDamage = 5;
    MapPlatform platform = box(x, top, kCoalsWidth, kStripHeight);
    throwsClear(platform, kCoalsDamage);
    return platform;
}

// The bed of coals shows one after another of its pictures, each for a few frames, so that its
// flames and embers flicker. The pictures are copied from pieces of their own far out of sight.
void layCoals(std::vector<MapPiece>& world, MapData& map, const Stage& stage, int x) {
    constexpr float kOutOfSight = -100000;
    constexpr int kFlickerFrames[kCoalsFlicker] = {7, 5, 9};
    const int top = groundTopAt(stage, x) - kStripHeight;
    contentkit::MapTileAnim flicker;
    flicker.layer = kWorldLayer;
    flicker.frame = 1;
    for (int i = 0; i < kCoalsFlicker; ++i) {
        world.push_back(fixedPiece(kSetPieceSet, kCoals + i, kOutOfSight, kOutOfSight));
        flicker.frames.push_back({.srcLayer = kWorldLayer,
                                  .srcTile = static_cast<int32_t>(world.size()),
                                  .time = kFlickerFrames[i]});
    }
    world.push_back(fixedPiece(kSetPieceSet, kCoals, static_cast<float>(x - kStandingReach),
                               static_cast<float>(top - kCoalsSurfaceDrop)));
    flicker.tile = static_cast<int32_t>(world.size());
    map.tileAnims.push_back(flicker);
    map.platforms.push_back(coalPlatform(x, top));
}

MapPlatform beltPlatform(std::vector<MapPiece>& world, const Stage& stage, const Strip& strip) {
    MapPlatform platform = layStrip(world, stage, strip, kBeltLook);
    platform.conveyX = kBeltSpeed;
    return platform;
}

MapPlatform poolPlatform(const Pool& pool, const Stage& stage) {
    MapPlatform platform =
        box(pool.x, pool.surface, pool.width, groundTopAt(stage, pool.x) - pool.surface);
    platform.liquid = 1;
    return platform;
}

// The water shows in front of the players, so that they wade in it: its surface, and under that
// the water down to the pool's floor, where it fades into the ground.
void layWater(std::vector<MapPiece>& layer, const Stage& stage) {
    for (const Pool& pool : stage.pools) {
        const int floor = groundTopAt(stage, pool.x);
        for (int x = pool.x; x < pool.x + pool.width; x += kWaterTileWidth) {
            const int surfaceTop = pool.surface - kWaterlineDrop;
            layer.push_back(fixedPiece(kSetPieceSet, kWaterSurface, static_cast<float>(x),
                                       static_cast<float>(surfaceTop)));
            for (int y = surfaceTop + kWaterSurfaceHeight; y < floor; y += kWaterTileHeight)
                layer.push_back(
                    fixedPiece(kSetPieceSet, kWater, static_cast<float>(x), static_cast<float>(y)));
        }
    }
}

// Whether a ground tile from x holds a bed of coals, where no grass grows.
bool burning(const Stage& stage, int x) {
    return std::any_of(stage.coals.begin(), stage.coals.end(), [x](int coals) {
        return coals + kCoalsWidth + kStandingReach > x &&
               coals - kStandingReach < x + kGroundTileWidth;
    });
}

// Grass tufts in front of the players along the grass, on every other tile or so.
std::vector<MapPiece> frontLayer(const Stage& stage) {
    std::vector<MapPiece> layer;
    if (stage.groundSet != kGrassSet) return layer;
    Random random{0x7f7fu + static_cast<uint32_t>(stage.map)};
    for (const Block& block : stage.blocks) {
        for (int x = block.x; x + kGroundTileWidth <= block.x + block.width;
             x += kGroundTileWidth) {
            if (random.uniform() < 0.45f || burning(stage, x)) continue;
            layer.push_back(fixedPiece(kSceneSet, kTuft, static_cast<float>(x),
                                       static_cast<float>(block.top + 6 - kTuftRoot)));
        }
    }
    return layer;
}

// The smallest round cell size that cuts `span` into at most kMaxGridLines cells.
int gridCellFor(int span) {
    constexpr int kStep = 50;
    const int least = (span + kMaxGridLines - 2) / (kMaxGridLines - 1);
    return std::max(250, (least + kStep - 1) / kStep * kStep);
}

void setLayerColour(contentkit::MapLayer& layer, Rgba tint) {
    layer.colorR = tint.r;
    layer.colorG = tint.g;
    layer.colorB = tint.b;
}

// The tiles cover whole ground tiles only, so a block of any other width would show a hole.
void checkBlocks(const Stage& stage) {
    for (const Block& block : stage.blocks) {
        if (block.width <= 0 || block.width % kGroundTileWidth != 0) {
            throw std::invalid_argument("map " + std::to_string(stage.map) + ": the block at x " +
                                        std::to_string(block.x) + " is not whole ground tiles");
        }
    }
}

// Closes the level with a cliff at each end.
void addCliffs(Stage& stage) {
    stage.blocks.insert(stage.blocks.begin(),
                        {stage.blocks.front().x - kCliffWidth, kCliffWidth, kCliffTop});
    const int end = stage.blocks.back().x + stage.blocks.back().width;
    stage.blocks.push_back({end, kCliffWidth, kCliffTop});
}

bool canHangFrom(const Stage& stage, const Ledge& ledge) {
    return std::find(stage.hangingLedges.begin(), stage.hangingLedges.end(), ledge.x) !=
           stage.hangingLedges.end();
}

MapPlatform ledgePlatform(const Stage& stage, const Ledge& ledge) {
    MapPlatform platform = box(ledge.x, ledge.top, ledge.planks * kPlankWidth, kOneWayHeight);
    if (canHangFrom(stage, ledge)) platform.ledge = 1;  // both ends
    return platform;
}

// The camera follows a player standing against a cliff with half a screen on its far side: the
// cliffs' pictures reach that far out of the level and more.
constexpr int kCliffOverhang = 6 * kGroundTileWidth;

// The picture of the block: the cliffs at both ends go on outwards.
Block drawnBlock(const Stage& stage, size_t i) {
    Block block = stage.blocks[i];
    if (i == 0) block.x -= kCliffOverhang;
    if (i == 0 || i + 1 == stage.blocks.size()) block.width += kCliffOverhang;
    return block;
}

void layGround(std::vector<MapPiece>& world, MapData& map, const Stage& stage) {
    for (size_t i = 0; i < stage.blocks.size(); ++i) {
        const Block& block = stage.blocks[i];
        layBlock(world, stage.groundSet, drawnBlock(stage, i), showsEnd(stage.blocks, i, -1),
                 showsEnd(stage.blocks, i, 1));
        map.platforms.push_back(box(block.x, block.top, block.width, kGroundBottom - block.top));
    }
}

void layOnGround(std::vector<MapPiece>& world, MapData& map, const Stage& stage) {
    for (int x : stage.coals)
        layCoals(world, map, stage, x);
    for (const Strip& strip : stage.belts) {
        map.platforms.push_back(beltPlatform(world, stage, strip));
    }
    for (const Pool& pool : stage.pools) {
        map.platforms.push_back(poolPlatform(pool, stage));
    }
}

int nextPlatform(const MapData& map) {
    return static_cast<int32_t>(map.platforms.size()) + 1;
}

// A piece that rides a platform is put onto it only by a tile animation, each frame after the
// platforms have moved; a still picture's animation of one frame, the plate itself, keeps it
// there for good.
contentkit::MapTileAnim followingPlate(int piece) {
    constexpr int kForever = 1000000;
    contentkit::MapTileAnim anim;
    anim.layer = kWorldLayer;
    anim.tile = piece;
    anim.frame = 1;
    anim.frames = {{.srcLayer = kWorldLayer, .srcTile = piece, .time = kForever}};
    return anim;
}

// The plate's piece goes last in the world layer so far, and its platform next in the map.
void addPlate(std::vector<MapPiece>& world, MapData& map, MapPlatform platform, MapPiece plate) {
    world.push_back(plate);
    const int piece = static_cast<int32_t>(world.size());
    platform.pieces = {{kWorldLayer, piece}};
    map.platforms.push_back(std::move(platform));
    map.tileAnims.push_back(followingPlate(piece));
}

void layPlates(std::vector<MapPiece>& world, MapData& map, const Stage& stage) {
    addPlate(world, map, liftPlatform(stage.lift),
             ridingPlate(stage.lift.x, stage.lift.y, nextPlatform(map)));
    if (stage.route.empty()) return;
    addPlate(world, map, routePlatform(stage.route),
             ridingPlate(stage.route.front().x, stage.route.front().y, nextPlatform(map)));
}

// --- Slopes -----------------------------------------------------------------------------------

// A ramp of ground from x, climbing kRampRise to the right or to the left from the ground at its
// low end: a solid outline whose underside lies inside the ground it stands on.
MapPlatform rampPlatform(int x, int low, bool risesRight) {
    const int high = low - kRampRise;
    const int bottom = low + kRampFoot;
    MapPlatform platform = box(x, high, kRampWidth, bottom - high);
    platform.outline = {{x, risesRight ? low : high},
                        {x + kRampWidth, risesRight ? high : low},
                        {x + kRampWidth, bottom},
                        {x, bottom}};
    return platform;
}

void layRamp(std::vector<MapPiece>& world, MapData& map, const Stage& stage, int x,
             bool risesRight) {
    const int low = groundTopAt(stage, risesRight ? x : x + kRampWidth - 1);
    world.push_back(fixedPiece(stage.groundSet, risesRight ? kRampUpRight : kRampUpLeft,
                               static_cast<float>(x),
                               static_cast<float>(low - kRampRise - kSurfaceDrop)));
    map.platforms.push_back(rampPlatform(x, low, risesRight));
}

static_assert(kDeckTop + kGangwayDrop + kStripHeight == kGroundLine,
              "the gangway's picture reaches from the deck down to the ground");

// The gangway runs from the start deck's right end down to the ground: a one-way outline as thin
// as a ledge, its low end as near the ground as a strip laid on it. An outline catches feet down
// to the bottom of its box, which reaches as deep as a walker's feet sink into the ground there,
// so that one walking on the ground steps onto it.
MapPlatform gangwayPlatform(int x, int top) {
    MapPlatform platform = box(x, top, kGangwayWidth, kGangwayDrop + kStripHeight + kFeetSink);
    platform.outline = {{x, top},
                        {x + kGangwayWidth, top + kGangwayDrop},
                        {x + kGangwayWidth, top + kGangwayDrop + kOneWayHeight},
                        {x, top + kOneWayHeight}};
    return platform;
}

// Near the start every stage has a bank of ground against the left cliff and the gangway down
// from the deck; some climb a step by a ramp as well, on whichever side the step rises, and some
// have a hill on flat ground.
void laySlopes(std::vector<MapPiece>& world, MapData& map, const Stage& stage) {
    const Block& cliff = stage.blocks.front();
    layRamp(world, map, stage, cliff.x + cliff.width, false);
    const int deckEnd = kDeckX + kDeckPlanks * kPlankWidth;
    world.push_back(fixedPiece(kWoodSet, kGangway, static_cast<float>(deckEnd),
                               static_cast<float>(kDeckTop - kPlankDrop)));
    map.platforms.push_back(gangwayPlatform(deckEnd, kDeckTop));
    for (int step : stage.rampedSteps) {
        const bool risesRight = groundTopAt(stage, step) < groundTopAt(stage, step - 1);
        layRamp(world, map, stage, risesRight ? step - kRampWidth : step, risesRight);
    }
    for (int top : stage.hills) {
        layRamp(world, map, stage, top - kRampWidth, true);
        layRamp(world, map, stage, top, false);
    }
}

// The ground with what lies on it, the ledges with the start deck, the plates and the slopes:
// their platforms, and their pieces in the world layer in the order they are drawn.
std::vector<MapPiece> layWorld(MapData& map, const Stage& stage) {
    std::vector<MapPiece> world;
    layTrees(world, stage);
    layKeyBoards(world, stage);
    layDeckPosts(world);
    map.platforms.clear();
    layGround(world, map, stage);
    layOnGround(world, map, stage);
    std::vector<Ledge> ledges = stage.ledges;
    ledges.push_back({kDeckX, kDeckTop, kDeckPlanks});
    for (const Ledge& ledge : ledges) {
        layLedge(world, ledge);
        map.platforms.push_back(ledgePlatform(stage, ledge));
    }
    layPlates(world, map, stage);
    laySlopes(world, map, stage);
    return world;
}

void placeStartPoints(MapData& map) {
    map.startPoints.clear();
    for (int i = 0; i < kStartPoints; ++i) {
        const int x = kDeckX + kPlankWidth + i * kStartSpacing;
        map.startPoints.push_back({x, kDeckTop, x, kDeckTop});
    }
}

void setLayers(MapData& map, const Stage& stage, std::vector<MapPiece> world, const View& view) {
    map.layers = std::vector<contentkit::MapLayer>(kFrontLayer + 1);
    map.layers[kBackdropLayer].pieces = backdropLayer(stage.sky);
    map.layers[kFarLayer].pieces = farLayer(stage, view);
    map.layers[kMiddleLayer].pieces = middleLayer(stage, view);
    map.layers[kWorldLayer].pieces = std::move(world);
    map.layers[kFrontLayer].pieces = frontLayer(stage);
    layWater(map.layers[kFrontLayer].pieces, stage);
    setLayerColour(map.layers[kBackdropLayer], stage.tints.sky);
    setLayerColour(map.layers[kFarLayer], stage.tints.distance);
    setLayerColour(map.layers[kMiddleLayer], stage.tints.distance);
    setLayerColour(map.layers[kWorldLayer], stage.tints.world);
    setLayerColour(map.layers[kFrontLayer], stage.tints.world);
    map.clsColor = {12, 16, 38};
}

void setLevelValues(MapData& map, const View& view, int left, int right) {
    map.level.camStartX = static_cast<int32_t>(view.cameraX);
    map.level.camStartY = static_cast<int32_t>(view.cameraY);
    map.level.knockRule = 2;
    map.level.left = left;
    map.level.right = right;
    map.level.top = kLevelTop;
    map.level.bottom = kLevelBottom;
    map.level.gridCellWidth = gridCellFor(right - left);
    map.level.gridCellHeight = gridCellFor(kLevelBottom - kLevelTop);
    map.level.layerOn = {1, 1, 0, 0};  // layers 1 and 2 scroll with the camera
    map.music[0] = 1;                  // sounds/music1.wav
}

MapData buildMap(Stage stage) {
    checkBlocks(stage);
    addCliffs(stage);
    const int left = stage.blocks.front().x;
    const int right = stage.blocks.back().x + stage.blocks.back().width;

    MapData map;
    std::vector<MapPiece> world = layWorld(map, stage);
    placeStartPoints(map);
    const contentkit::MapStartPoint& first = map.startPoints.front();
    const View view{static_cast<float>(first.x - kCameraLeftOfStart),
                    static_cast<float>(first.y - kCameraAboveStart),
                    static_cast<float>(right - left)};
    setLayers(map, stage, std::move(world), view);
    setLevelValues(map, view, left, right);
    addStageHazards(map, stage.map);
    addStageSpawners(map, stage.map);
    addStageZones(map);
    addStageTriggers(map, stage.map);
    addSpecialEnemies(map, stage.map);
    return map;
}

}  // namespace

void writeMaps(const std::filesystem::path& gameFolder) {
    for (const Stage& stage : {meadow(), nightWoods(), dawnTown(), emberRidge(), midnightKeep()}) {
        contentkit::writeMapData(
            gameFolder / "maps" / ("amap" + std::to_string(stage.map) + ".dat"), buildMap(stage));
    }
}

}  // namespace demo
