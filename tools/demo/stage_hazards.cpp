#include "demo/stage_hazards.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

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

// The picture: spikes stand kSpikeHeight above the log, whose body is the platform.
constexpr int kLogWidth = 72;
constexpr int kLogHeight = 36;
constexpr int kSpikeHeight = 10;
constexpr int kPictureHeight = kLogHeight + kSpikeHeight;

constexpr float kRollSpeed = 3.5f;
constexpr int kPause = 45;  // frames at each end of its run

constexpr int kLightHitAni = 21;  // the fighters' reaction to a light blow

// Where the log rolls on each stage, by the x of its left end at both ends of the run: on flat
// ground where the waves fight, well away from the check points.
struct Run {
    int map;
    int fromX;
    int toX;
};
constexpr Run kRuns[] = {
    {1, 3500, 3940}, {2, 3000, 3228}, {3, 2220, 2500}, {4, 3150, 3450}, {5, 6600, 6830}};

MapPlatform logPlatform(int fromX, int toX, int top) {
    MapPlatform log;
    log.x = static_cast<float>(fromX);
    log.y = static_cast<float>(top);
    log.w = kLogWidth;
    log.h = kLogHeight;
    log.curPoint = 1;
    log.points = {{.x = fromX, .y = top, .speed = kRollSpeed, .wait = 1, .waitMax = kPause},
                  {.x = toX, .y = top, .speed = kRollSpeed, .wait = 1, .waitMax = kPause}};
    log.hazard = 1;
    log.hazardAngle = 65;
    log.hazardForce = 1.0f;
    log.hazardDiv = 30;
    log.hazardAni = kLightHitAni;
    log.hazardGroup = 1;
    log.hazardDamage = 8;
    return log;
}

// The log's picture rides on its platform.
MapPiece logPiece(int x, int top, int plat) {
    MapPiece piece;
    piece.imgSet = kDressingSet;
    piece.number = kSpikedLogTile;
    piece.x = static_cast<float>(x);
    piece.y = static_cast<float>(top - kSpikeHeight);
    piece.kind = 1;  // rides on its platform
    piece.plat = plat;
    piece.platY = -kSpikeHeight;
    return piece;
}

RgbaImage spikedLog() {
    RgbaImage image(kLogWidth, kPictureHeight);
    const Box all{0, 0, kLogWidth, kPictureHeight};
    const float top = kSpikeHeight;
    const Rgba bark{104, 70, 44};
    const Rgba iron{96, 100, 112};
    // Spikes along the top and out of both ends, behind the log.
    for (float x = 10; x < kLogWidth - 6; x += 14) {
        const Sdf spike = polygon({{x - 4, top + 6}, {x, 0.5f}, {x + 4, top + 6}});
        fillShape(image, all, spike, bevelled(spike, solid(iron), 1.5f, 0.6f));
    }
    for (float y : {top + 8, top + 22}) {
        for (const auto& [tip, base] :
             {std::pair{0.5f, 8.0f}, std::pair{kLogWidth - 0.5f, kLogWidth - 8.0f}}) {
            const Sdf spike = polygon({{base, y - 4}, {tip, y}, {base, y + 4}});
            fillShape(image, all, spike, bevelled(spike, solid(iron), 1.5f, 0.6f));
        }
    }
    const Sdf body = roundedBox(5, top + 1, kLogWidth - 10, kLogHeight - 2, 12);
    fillShape(image, all, body,
              bevelled(body,
                       verticalGradient(
                           top, kPictureHeight,
                           {{0, lighter(bark, 0.25f)}, {0.6f, bark}, {1, darker(bark, 0.45f)}}),
                       3, 0.5f));
    // Bark grain along the log and iron bands round it.
    for (float y : {top + 9, top + 17, top + 26}) {
        fillShape(image, all, roundedBox(14, y, kLogWidth - 28, 1.6f, 0.8f),
                  solid(darker(bark, 0.35f)), 0.7f);
    }
    for (float x : {18.0f, kLogWidth - 24.0f}) {
        const Sdf band = roundedBox(x, top, 6, kLogHeight, 2);
        fillShape(image, all, band, bevelled(band, solid(iron), 1.5f, 0.6f));
    }
    // The cut ends show their rings, and the hot tar on them glows.
    for (float cx : {9.0f, kLogWidth - 9.0f}) {
        const Sdf end = circle(cx, top + kLogHeight / 2.0f, 7);
        fillShape(image, all, end,
                  radialGradient({cx, top + kLogHeight / 2.0f}, 7,
                                 {{0, kEmberLight}, {0.5f, kEmber}, {1, darker(bark, 0.2f)}}));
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

}  // namespace

void addStageHazards(MapData& map, int mapNumber) {
    for (const Run& run : kRuns) {
        if (run.map != mapNumber) continue;
        const int top = solidGroundAt(map, run.fromX) - kLogHeight;
        const int plat = static_cast<int>(map.platforms.size()) + 1;
        map.platforms.push_back(logPlatform(run.fromX, run.toX, top));
        std::vector<MapPiece>& front = map.layers.at(kFrontLayer).pieces;
        front.push_back(logPiece(run.fromX, top, plat));
        map.platforms.back().pieces = {{kFrontLayer, static_cast<int>(front.size())}};
    }
}

void writeDressingTiles(const std::filesystem::path& gameFolder) {
    const std::filesystem::path folder = gameFolder / "gfx" / "tiles";
    for (const auto& [number, picture] :
         {std::pair{kSpikedLogTile, spikedLog()}, std::pair{kTripPlateTile, tripPlate()}}) {
        contentkit::writePng(
            folder / (std::to_string(kDressingSet) + "_" + std::to_string(number) + ".png"),
            picture);
    }
}

}  // namespace demo
