#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace contentkit {

// A map file: a headerless little-endian stream of Int32, Float32 and length-prefixed strings in
// seventeen sections. Every list is written with its count before it; an optional count given
// below is written in place of the list's size, for files that lie about their lists. Records
// are written in the order of their members.

// AI zone: 8 Int32.
struct MapAiZone {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    int32_t jumpDir = 0;
    int32_t on = 0;
    int32_t spare = 0;
    int32_t plat = 0;
};

// Jump zone: 8 Int32.
struct MapJumpZone {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    int32_t dir = 0;
    int32_t kind = 0;
    int32_t height = 0;
    int32_t plat = 0;
};

// Path point of a platform: 10 values.
struct MapPathPoint {
    int32_t x = 0;
    int32_t y = 0;
    float speed = 0.0f;
    int32_t event = 0;
    int32_t trigger = 0;
    int32_t wait = 0;
    int32_t waitMax = 0;
    int32_t needEvent = 0;
    int32_t sound = 0;
    int32_t fire = 0;
};

struct MapPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// A scenery piece of a platform, and a stored pair: 2 Int32 each.
struct MapPieceRef {
    int32_t layer = 0;
    int32_t index = 0;
};

// Drop object of a platform: 6 Int32, the last one ignored by the game.
struct MapDrop {
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    int32_t rotation = 0;
    int32_t dir = 0;
};

// Action of a platform: 12 Int32, the last three ignored by the game.
struct MapAction {
    int32_t index = 0;
    int32_t op = 0;
    int32_t value = 0;
    int32_t kind = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t target = 0;
    int32_t arg = 0;
    int32_t table = 0;
};

// Platform record, fields 1 to 76. The outline holds vertices 0 to polyAmount; with the default
// polyAmount its size less one, so the default single vertex writes polyAmount 0 and one pair.
// The stage and action block follows only when hasStageBlock is 1.
struct MapPlatform {
    float x = -100.0f;
    float y = 500.0f;
    int32_t noDrop = 0;
    int32_t ledge = 0;
    int32_t w = 200;
    int32_t h = 40;
    int32_t curPoint = 0;
    int32_t reqClass = 0;
    int32_t needEvent = 0;
    int32_t moveEvent = 0;
    int32_t stopPoint = 0;
    int32_t hasStageBlock = 0;
    int32_t spare = 0;
    int32_t sound = 0;
    int32_t switchOn = 0;
    int32_t event = 0;
    int32_t liquid = 0;
    int32_t hazard = 0;
    int32_t hazardAngle = 0;
    float hazardForce = 0.0f;
    int32_t hazardDiv = 0;
    int32_t hazardAni = 0;
    int32_t hazardGroup = 0;
    int32_t hazardDamage = 0;
    int32_t hazardSound = 0;
    int32_t hazardFallTime = 0;
    int32_t hazardSpawn = 0;
    float conveyX = 0.0f;
    float conveyY = 0.0f;
    int32_t jumpFrom = 0;
    int32_t jumpTo = 0;
    int32_t switchKind = 0;
    int32_t switchEvent = 0;
    int32_t pressedValue = 0;
    int32_t releasedValue = 0;
    int32_t presser = 0;
    int32_t byChar = 0;
    int32_t byObj = 0;
    int32_t minImpact = 0;
    int32_t reqAniType = 0;
    int32_t reqGroup = 0;
    int32_t bump = 0;
    int32_t reqAniState = 0;
    int32_t reqType = 0;
    int32_t minWeight = 0;
    int32_t coreOnly = 0;
    int32_t difficulty = 0;
    int32_t parent = 0;
    int32_t fireLink = 0;
    int32_t fireLinkDelay = 0;
    int32_t brakeDist = 0;
    float speedStep = 0.0f;
    std::vector<MapPathPoint> points;
    std::optional<int32_t> polyAmount;
    std::vector<MapPoint> outline = std::vector<MapPoint>(1);
    int32_t fireState = 0;
    int32_t sound2 = 0;
    int32_t material = 0;
    int32_t splashType = 0;
    int32_t crush = 0;
    int32_t ignore = 0;
    int32_t dropLayer = 0;
    int32_t fireDelay = 0;
    std::vector<MapDrop> drops;
    std::vector<MapPieceRef> pieces;
    std::vector<MapPoint> subs;  // the stored pairs a, b
    std::vector<int32_t> links;
    int32_t stageMap = 0;
    std::vector<MapAction> actions;
    std::optional<int32_t> pointCount;
    std::optional<int32_t> dropCount;
    std::optional<int32_t> pieceCount;
    std::optional<int32_t> subCount;
    std::optional<int32_t> linkCount;
    std::optional<int32_t> actionCount;
};

// Scenery piece: 37 values.
struct MapPiece {
    float x = 0.0f;
    float y = 0.0f;
    int32_t number = 0;
    int32_t imgSet = 0;
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t randXFrom = 0;
    int32_t randXTo = 0;
    float xSpeed = 0.0f;
    int32_t minY = 0;
    int32_t maxY = 0;
    int32_t randYFrom = 0;
    int32_t randYTo = 0;
    float ySpeed = 0.0f;
    int32_t resetX = 0;
    int32_t resetY = 0;
    int32_t chain = 0;
    int32_t plat = 0;
    int32_t platX = 0;
    int32_t platY = 0;
    int32_t kind = 0;
    float parallaxX = 0.0f;
    float parallaxY = 0.0f;
    float rotation = 0.0f;
    int32_t handleX = 0;
    int32_t handleY = 0;
    float spin = 0.0f;
    int32_t spareA = 0;
    int32_t spareB = 0;
    int32_t wobble = 0;
    int32_t flipX = 0;
    int32_t flipY = 0;
    int32_t spareC = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    int32_t forceDynamic = 0;
};

// A layer: its colour goes to section 5, its pieces to section 7.
struct MapLayer {
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
    std::vector<MapPiece> pieces;
    std::optional<int32_t> pieceCount;
};

struct MapStartPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t respawnX = 0;
    int32_t respawnY = 0;
};

// Trigger area: 38 values.
struct MapTrigger {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    int32_t kind = 0;
    int32_t keptValue = 0;
    int32_t onUp = 0;
    int32_t onEnter = 0;
    int32_t onObject = 0;
    int32_t event = 0;
    int32_t typeFilter = 0;
    int32_t repeat = 0;
    int32_t extraX = 0;
    int32_t extraY = 0;
    int32_t who = 0;
    int32_t sound = 0;
    int32_t plat = 0;
    int32_t platX = 0;
    int32_t platY = 0;
    int32_t value = 0;
    int32_t linkValue = 0;
    std::array<int32_t, 7> p{};  // parameters 1 to 7
    float p8 = 0.0f;
    float p9 = 0.0f;
    float p10 = 0.0f;
    int32_t difficulty = 0;
    int32_t setSpecial = 0;
    int32_t setSpecialValue = 0;
    int32_t condEvent = 0;
    int32_t condEventValue = 0;
    int32_t condSpecial = 0;
    int32_t condSpecialValue = 0;
};

// Level values, section 14.
struct MapLevel {
    int32_t camStartX = 0;
    int32_t camStartY = 0;
    int32_t knockRule = 0;
    int32_t spareA = 0;
    int32_t spareB = 0;
    int32_t bottom = 1000;
    int32_t top = -1000;
    int32_t spareC = 0;
    int32_t gridCellWidth = 500;
    int32_t gridCellHeight = 500;
    std::array<int32_t, 4> layerOn{};  // layers 1, 2, 3 and 5
    std::array<std::string, 3> names;  // ignored by the game
    int32_t left = -760;
    int32_t right = 1400;
};

// Frame of a tile animation: 3 Int32.
struct MapTileAnimFrame {
    int32_t srcLayer = 0;
    int32_t srcTile = 0;
    int32_t time = 0;
};

struct MapTileAnim {
    int32_t seq = 0;
    int32_t layer = 0;
    int32_t tile = 0;
    int32_t frame = 0;
    int32_t event = 0;
    std::vector<MapTileAnimFrame> frames;
    std::optional<int32_t> frameCount;
};

// Spawner step: 26 values, the sixth ignored by the game.
struct MapSpawnerStep {
    int32_t x = 0;
    int32_t y = 0;
    int32_t spare = 0;
    float life = 0.0f;
    int32_t lives = 0;
    int32_t damage = 0;
    int32_t aiLevel = 0;
    int32_t team = 0;
    int32_t kind = 0;
    int32_t type = 0;
    int32_t delay = 0;
    float deathEvent = 0.0f;
    int32_t event = 0;
    int32_t effect = 0;
    int32_t sound = 0;
    int32_t dir = 0;
    int32_t perPlayer = 0;
    int32_t linkEvent = 0;
    int32_t ani = 0;
    int32_t group = 0;
    int32_t tileLayer = 0;
    int32_t tile = 0;
    int32_t colorR = 0;
    int32_t colorG = 0;
    int32_t colorB = 0;
};

// Spawner: 19 values, 3 ignored Int32, then its steps.
struct MapSpawner {
    int32_t step = 0;
    int32_t timer = 0;
    int32_t event = 0;
    int32_t repeat = 0;
    int32_t difficulty = 0;
    int32_t plat = 0;
    int32_t platX = 0;
    int32_t platY = 0;
    int32_t rangeLeft = 0;
    int32_t rangeRight = 0;
    int32_t rangeTop = 0;
    int32_t rangeBottom = 0;
    int32_t randomPos = 0;
    int32_t keepChance = 0;
    int32_t placement = 0;
    float randSpeedX = 0.0f;
    float randSpeedY = 0.0f;
    int32_t margin = 0;
    std::vector<MapSpawnerStep> steps;
    std::optional<int32_t> stepCount;
};

// A whole map. The defaults describe the smallest valid map, 952 bytes: one solid box, one
// start point standing on it, one layer without pieces, and nothing else.
struct MapData {
    int32_t isHub = 0;
    std::vector<MapAiZone> aiZones;
    std::vector<MapJumpZone> jumpZones;
    std::vector<MapPlatform> platforms = std::vector<MapPlatform>(1);
    std::vector<MapLayer> layers = std::vector<MapLayer>(1);  // layers 0 to layerAmount
    std::array<int32_t, 3> clsColor{};                        // red, green, blue
    std::vector<MapStartPoint> startPoints = {{0, 500, 0, 500}};
    std::array<MapPoint, 2> flags{};
    int32_t camOn = 1;
    std::array<int32_t, 100> events{};  // events 1 to 100
    std::vector<MapTrigger> triggers;
    std::array<int32_t, 5> extra{};
    MapLevel level;
    std::array<int32_t, 5> music{};  // music slots 1 to 5
    std::vector<MapTileAnim> tileAnims;
    std::vector<MapSpawner> spawners;
    // Written in every place where the game reads a value and drops it.
    int32_t ignored = 0;
    std::optional<int32_t> aiZoneCount;
    std::optional<int32_t> jumpZoneCount;
    std::optional<int32_t> platformCount;
    std::optional<int32_t> layerAmount;  // the highest layer; the default is layers' size less one
    std::optional<int32_t> startPointCount;
    std::optional<int32_t> triggerCount;
    std::optional<int32_t> tileAnimCount;
    std::optional<int32_t> spawnerCount;
};

std::vector<uint8_t> encodeMapData(const MapData& map);
void writeMapData(const std::filesystem::path& path, const MapData& map);

}  // namespace contentkit
