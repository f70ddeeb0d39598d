#include "demo/stage_hazards.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "demo/fighter_moves.h"
#include "demo/objects.h"
#include "demo/paint.h"
#include "demo/palette.h"
#include "demo/stage_layout.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPiece;
using contentkit::MapPlatform;
using namespace palette;

// The log rolls in front of the grass tufts, on the layer drawn after the fighters.
constexpr int kFrontLayer = 4;

// The picture: spikes stand kSpikeHeight above the log and stick out kSpikeOut past both its
// ends. The platform reaches from the log's ends up to the tips of its spikes, so that it hurts
// wherever it is seen, but for the points at its ends.
constexpr int kLogWidth = 72;
constexpr int kLogHeight = 36;
constexpr int kSpikeHeight = 8;
constexpr int kSpikeOut = 4;
constexpr int kPictureWidth = kLogWidth + 2 * kSpikeOut;
constexpr int kPictureHeight = kLogHeight + kSpikeHeight;
// Its hot spikes and ends glow brighter and dimmer through these pictures, each shown for a few
// frames: the first has the log's own number, the others the numbers after the trip plate's.
constexpr int kGlowPictures = 3;
constexpr int kLogTiles[kGlowPictures] = {kSpikedLogTile, kTripPlateTile + 1, kTripPlateTile + 2};
constexpr float kGlows[kGlowPictures] = {0.0f, 0.6f, 0.3f};
constexpr int kGlowFrames[kGlowPictures] = {6, 4, 5};

// A little slower than a walk, so that a player it threw ahead of it has time to take in where he
// is and step or jump out of its way; fast enough that a foe's jump in its way clears it.
constexpr float kRollSpeed = 3.5f;
constexpr int kLogDamage = 8;
// The throw off a hazard, in degrees over the level and in px a frame.
constexpr int kThrowAngle = 32;
constexpr int kThrowPower = 14;
// Frames at each end of its run: a second, in which it is jumped as easily as the coals, and in
// which a player following it sees it stop and turn back.
constexpr int kPause = 60;

// Where the log rolls on each stage from 1-2 on, by the x of its left end at both ends of the run:
// on a stretch of flat ground of its own between the last check point and the trip plate, where
// no wave fights and no thrower reaches, so that no blow knocks a player onto it, and far enough
// from every pit that nobody it throws comes down in one. 1-1 teaches the hazards with its coals.
struct Run {
    int map;
    int fromX;
    int toX;
};
constexpr Run kRuns[] = {{2, 5380, 5560}, {3, 5400, 5600}, {4, 6200, 6400}, {5, 6850, 7050}};

MapPlatform logPlatform(int fromX, int toX, int top) {
    MapPlatform log;
    log.x = static_cast<float>(fromX);
    log.y = static_cast<float>(top);
    log.w = kLogWidth;
    log.h = kPictureHeight;
    log.curPoint = 1;
    log.points = {{.x = fromX, .y = top, .speed = kRollSpeed, .wait = 1, .waitMax = kPause},
                  {.x = toX, .y = top, .speed = kRollSpeed, .wait = 1, .waitMax = kPause}};
    throwsClear(log, kLogDamage);
    return log;
}

// A piece showing one of the log's pictures.
MapPiece logPiece(int number, float x, float y) {
    MapPiece piece;
    piece.imgSet = kDressingSet;
    piece.number = number;
    piece.x = x;
    piece.y = y;
    return piece;
}

// An iron spike from its base (a, b) to its tip, red-hot toward the tip.
void paintSpike(RgbaImage& image, Point a, Point b, Point tip, float glow) {
    const Box all{0, 0, image.width, image.height};
    const Rgba iron{110, 116, 132};
    const Sdf spike = polygon({a, tip, b});
    fillShape(image, all, spike,
              bevelled(spike,
                       linearGradient({(a.x + b.x) / 2, (a.y + b.y) / 2}, tip,
                                      {{0, iron},
                                       {0.4f, lighter(iron, 0.35f)},
                                       {0.7f, kEmber},
                                       {1, mix(kEmberLight, kGoldLight, glow)}}),
                       1.5f, 0.6f));
}

RgbaImage spikedLog(int picture) {
    const float glow = kGlows[picture];
    RgbaImage image(kPictureWidth, kPictureHeight);
    const Box all{0, 0, image.width, image.height};
    constexpr float top = kSpikeHeight;
    constexpr float left = kSpikeOut;
    constexpr float right = kSpikeOut + kLogWidth;
    constexpr float mid = top + kLogHeight / 2.0f;
    const Rgba bark{104, 70, 44};
    const Rgba iron{96, 100, 112};
    // The heat of the spikes and the burning ends, a glow round the whole log.
    fillShape(image, all, kEverywhere,
              radialGradient({kPictureWidth / 2.0f, mid}, kPictureWidth / 2.0f,
                             {{0, withAlpha(kEmber, 0.0f)},
                              {0.7f, withAlpha(kEmber, 0.25f + 0.25f * glow)},
                              {1, withAlpha(kEmber, 0.0f)}}));
    // Spikes along the top and out of both ends, behind the log.
    for (float x = left + 8; x < right - 4; x += 14)
        paintSpike(image, {x - 5, top + 6}, {x + 5, top + 6}, {x, 0.5f}, glow);
    for (float y : {mid - 8, mid + 8}) {
        paintSpike(image, {left + 6, y - 5}, {left + 6, y + 5}, {0.5f, y}, glow);
        paintSpike(image, {right - 6, y - 5}, {right - 6, y + 5}, {kPictureWidth - 0.5f, y}, glow);
    }
    const Sdf body = roundedBox(left + 3, top + 1, kLogWidth - 6, kLogHeight - 2, 12);
    fillShape(image, all, body,
              bevelled(body,
                       verticalGradient(
                           top, kPictureHeight,
                           {{0, lighter(bark, 0.25f)}, {0.6f, bark}, {1, darker(bark, 0.45f)}}),
                       3, 0.5f));
    // Bark grain along the log and iron bands round it.
    for (float y : {top + 9, top + 17, top + 26}) {
        fillShape(image, all, roundedBox(left + 14, y, kLogWidth - 28, 1.6f, 0.8f),
                  solid(darker(bark, 0.35f)), 0.7f);
    }
    for (float x : {left + 18, right - 24}) {
        const Sdf band = roundedBox(x, top, 6, kLogHeight, 2);
        fillShape(image, all, band, bevelled(band, solid(iron), 1.5f, 0.6f));
    }
    // The cut ends show their rings, and the hot tar on them glows.
    for (float cx : {left + 8, right - 8}) {
        const Sdf end = circle(cx, mid, 8);
        fillShape(image, all, end,
                  radialGradient({cx, mid}, 8,
                                 {{0, mix(kEmberLight, kGoldLight, glow)},
                                  {0.5f, kEmber},
                                  {1, darker(bark, 0.2f)}}));
    }
    return image;
}

// An iron plate set in the ground, its rivets and a warning ember at the middle.
RgbaImage tripPlate() {
    constexpr int kHeight = 12;
    constexpr float w = kTripPlatePictureWidth;
    RgbaImage image(kTripPlatePictureWidth, kHeight);
    const Box all{0, 0, kTripPlatePictureWidth, kHeight};
    const Rgba iron{90, 92, 104};
    const Sdf plate = roundedBox(1, kTripPlateDrop, w - 2, kHeight - 3, 2);
    fillShape(
        image, all, plate,
        bevelled(plate,
                 verticalGradient(0, kHeight, {{0, lighter(iron, 0.3f)}, {1, darker(iron, 0.4f)}}),
                 2, 0.6f));
    for (float x : {6.0f, w - 7.0f})
        fillShape(image, all, circle(x, 6.5f, 1.6f), solid(lighter(iron, 0.5f)));
    const Sdf mark = roundedBox(w / 2 - 8, 4.5f, 16, 4, 2);
    fillShape(image, all, mark,
              radialGradient({w / 2, 6.5f}, 9, {{0, kEmberLight}, {1, kEmberDark}}));
    return image;
}

// The log's piece rides its platform and shows one glow picture after another; the pictures
// are copied from pieces of their own far out of sight.
void layLog(MapData& map, const Run& run) {
    constexpr float kOutOfSight = -100000;
    const int top = solidGroundAt(map, run.fromX) - kPictureHeight;
    const int plat = static_cast<int>(map.platforms.size()) + 1;
    map.platforms.push_back(logPlatform(run.fromX, run.toX, top));
    std::vector<MapPiece>& front = map.layers.at(kFrontLayer).pieces;
    contentkit::MapTileAnim glow;
    glow.layer = kFrontLayer;
    glow.frame = 1;
    for (int i = 0; i < kGlowPictures; ++i) {
        front.push_back(logPiece(kLogTiles[i], kOutOfSight, kOutOfSight));
        glow.frames.push_back({.srcLayer = kFrontLayer,
                               .srcTile = static_cast<int32_t>(front.size()),
                               .time = kGlowFrames[i]});
    }
    MapPiece piece = logPiece(kSpikedLogTile, static_cast<float>(run.fromX - kSpikeOut),
                              static_cast<float>(top));
    piece.kind = 1;  // rides on its platform
    piece.plat = plat;
    piece.platX = -kSpikeOut;
    front.push_back(piece);
    glow.tile = static_cast<int32_t>(front.size());
    map.tileAnims.push_back(glow);
    map.platforms.back().pieces = {{kFrontLayer, glow.tile}};
}

}  // namespace

// The throw is flat, its speed across just short of what slams a fighter into the wall he leaves
// (a freeze and a shake), and over before he could right himself in the air; the thrown-off
// groups, which no key walks or turns, hold him the whole way. Thrown high, he would come down
// under his own steering onto a log rolling under him, or onto the coals he left.
void throwsClear(MapPlatform& hazard, int damage) {
    hazard.hazard = 1;
    hazard.hazardAngle = kThrowAngle;
    hazard.hazardForce = 1.0f;
    hazard.hazardDiv = kThrowPower * 3;
    hazard.hazardAni = kThrownOffAni;
    hazard.hazardGroup = kThrownOffGroup;
    hazard.hazardDamage = damage;
    hazard.hazardSound = kHitSound;
    hazard.hazardSpawn = kBigSparkType;
}

void addStageHazards(MapData& map, int mapNumber) {
    for (const Run& run : kRuns) {
        if (run.map == mapNumber) layLog(map, run);
    }
}

void writeDressingTiles(const std::filesystem::path& gameFolder) {
    const std::filesystem::path folder = gameFolder / "gfx" / "tiles";
    const auto write = [&folder](int number, const RgbaImage& picture) {
        contentkit::writePng(
            folder / (std::to_string(kDressingSet) + "_" + std::to_string(number) + ".png"),
            picture);
    };
    write(kTripPlateTile, tripPlate());
    for (int i = 0; i < kGlowPictures; ++i)
        write(kLogTiles[i], spikedLog(i));
}

}  // namespace demo
