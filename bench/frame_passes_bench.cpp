// The frame passes of play at full capacity, headless on the manual clock, after the game's own
// start-up on a copy of the demo folder: every character slot holding a demo brute on the AI,
// paired off against one of the other team so that all of them fight; every object slot holding
// an object of one of the demo's types, refilled between frames as objects end (bar the few slots
// a spawn with its burst would overfill); every platform of
// the map as plates in rows under them, with the platform grid built over the level; every
// scenery piece of every layer showing one of the demo's tile pictures, spread over the level as
// a map spreads them; and every trigger area set off by everyone.
// The update passes spread the fighters and objects over the level, the camera following the
// players. The frames drawn hold them all on one screen under a camera that stays put: fighters
// and objects that leave it are put back between frames, so that every frame draws all of them
// however many frames a run takes.
// The counters give, per frame on average, the fighters in play (alive in the level) and those
// fighting (striking or struck), the objects in play, and in the frames drawn the fighters and
// objects whose pictures the frame put on the screen.
// A run that finds no fighter in play fails instead of giving a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "characters/frame_image_files.h"
#include "demo/enemy_objects.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "demo_copy.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_types.h"
#include "gameobjects/object_update.h"
#include "main/frame_render.h"
#include "main/frame_update.h"
#include "main/main_reset.h"
#include "main/start_up.h"
#include "platform/images.h"
#include "shared/camera_state.h"
#include "shared/camera_targets.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "world/map_file.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

constexpr int kTileAnimations = 200;
constexpr int kFullLife = 100;
constexpr int kBruteAiLevel = 3;
constexpr int kPairSpacing = 60;
constexpr int kHalfPairGap = 40;

// The level: plates from x -2000 to 4000 in rows from y 520 down, scenery to x 14,000.
constexpr int kLevelLeft = -2100;
constexpr int kLevelRight = 14100;
constexpr int kLevelTop = -1000;
constexpr int kLevelBottom = 2200;
constexpr int kGridCellWidth = 600;
constexpr int kGridCellHeight = 160;
constexpr int kPlatesPerRow = 60;
constexpr int kTopRow = 520;

// The scenery of each layer: 50 columns 320 px apart by 30 rows 80 px apart.
constexpr int kSceneryColumns = 50;
constexpr int kSceneryColumnStep = 320;
constexpr int kSceneryRowStep = 80;
constexpr int kLargestTileSide = 256;  // larger pictures are the stages' backdrops

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr int kTopObjectLayer = 99;  // objects drawn after everything else of the world

// Where the fighters and objects are: spread over the level, the camera following the players;
// or all on the one screen the camera holds, the world from (0, 0) unzoomed over the top row of
// plates, kept this far inside its edges so that one update cannot carry them off it.
enum class Layout { Level, OneScreen };
constexpr float kKeepMargin = 48.0f;
constexpr int kFirstPairOnScreen = 104;
constexpr int kPairSpacingOnScreen = 30;
constexpr int kObjectsOnScreenFrom = 64;  // the objects' share of the screen, inside the margin
constexpr float kFeetY = kTopRow - 20.0f;

// Objects of the demo that fly, fall and flash in play without hurting anyone (the fighters would
// spend every frame dodging two thousand projectiles instead of fighting).
constexpr std::array kObjectTypes = {demo::kSmallSparkType, demo::kBigSparkType,  demo::kDustType,
                                     demo::kLandingType,    demo::kBonusStarType, demo::kDebrisType,
                                     demo::kConfettiType,   demo::kMetalSparkType};

// A brute of the demo in the slot on the AI, standing in its first animation step as addGuy
// puts one into play.
void putBrute(int guy, float x, float y) {
    setGuyType(guy, demo::kBruteType);
    curGuy[guy] = demo::kBruteType;
    zAniSet[guy] = typeAniSet[demo::kBruteType];
    zOn[guy] = 1;
    zx[guy] = zOldX[guy] = x;
    zy[guy] = zOldY[guy] = y;
    setAnimation(guy, kAniAirborne, 0);
    initGuy(guy, 0);
    doAnimation(guy);
    zai[guy] = 1;
    aiLevel[guy] = kBruteAiLevel;
}

// Where the brute of the slot stands at first: pairs side by side over the top row of plates, each
// pair a step from the next, closer on one screen.
float homeX(int guy, Layout layout) {
    const int pair = (guy - 1) / 2;
    const int side = guy % 2 == 0 ? 1 : -1;
    const bool oneScreen = layout == Layout::OneScreen;
    const int first = oneScreen ? kFirstPairOnScreen : 100;
    const int spacing = oneScreen ? kPairSpacingOnScreen : kPairSpacing;
    return static_cast<float>(first + spacing * pair + side * kHalfPairGap);
}

// Brutes in pairs of different teams, facing each other: close enough that every brute finds a
// foe in reach.
void fillCharacters(Layout layout) {
    zzamount = kMaxCharacters;
    playerAmount = kMaxPlayers;
    for (int guy = 1; guy <= kMaxCharacters; ++guy) {
        putBrute(guy, homeX(guy, layout), kFeetY);
        zTeam[guy] = guy % 2 + 1;
        zface[guy] = guy % 2 == 0 ? kFaceLeft : kFaceRight;
    }
    camTargets = {"1", "2", "3", "4"};
}

// The camera stays on the one screen: on a map without the camera it stays where it was put.
void holdCamera() {
    mapCamOn = 0;
    camZoom = 1.0f;
    xScr = yScr = 0.0f;
    viewLeft = viewTop = 0.0f;
    viewRight = kScreenWidth;
    viewBottom = kScreenHeight;
}

// The computer fighters chase and strike inside the map's AI zones: one holds the whole level,
// switched off (an enabled zone would send them out of it).
void fillAiZone() {
    aiZoneAmount = 1;
    aiZoneX[1] = kLevelLeft;
    aiZoneY[1] = kLevelTop;
    aiZoneW[1] = kLevelRight - kLevelLeft;
    aiZoneH[1] = kLevelBottom - kLevelTop;
    aiZoneOn[1] = 0;
    aiZoneLeft[1] = kLevelLeft;
    aiZoneRight[1] = kLevelRight;
}

void keepFightersAlive() {
    for (int guy = 1; guy <= kMaxCharacters; ++guy)
        zLife[guy] = kFullLife;
}

// Where the next object goes: the level's plates cut into strips, each with the same share of
// its width taken by objects, three pixels of it to each object. Fewer objects thus crowd
// together no less than the full pool, and keep the same share of the plates, of the fighters
// and of the screen.
struct ObjectPlace {
    int x = 0;
    int y = 0;
};

ObjectPlace objectPlace(int spawned, int objects) {
    constexpr int kPlatesLeft = -2000;
    constexpr int kStrips = 20;
    constexpr int kStripStep = 100 * kPlatesPerRow / kStrips;
    const int taken = std::max(3 * objects / kStrips, 1);
    // The golden ratio's fractions spread the objects evenly over the strips at any width.
    const double turn = static_cast<double>(spawned) * 0.6180339887;
    const auto along = static_cast<int>((turn - std::floor(turn)) * kStrips * taken);
    return {kPlatesLeft + along / taken * kStripStep + along % taken, 300 + spawned * 53 % 1400};
}

// On the one screen: spread over it above the plates the same way, whatever the number.
ObjectPlace placeOnScreen(int placed) {
    constexpr int kWidth = static_cast<int>(kScreenWidth) - 2 * kObjectsOnScreenFrom;
    constexpr int kHeight = kTopRow - 2 * kObjectsOnScreenFrom;
    const double turn = static_cast<double>(placed) * 0.6180339887;
    return {kObjectsOnScreenFrom + static_cast<int>((turn - std::floor(turn)) * kWidth),
            kObjectsOnScreenFrom + placed * 53 % kHeight};
}

ObjectPlace nextPlace(int spawned, int objects, Layout layout) {
    return layout == Layout::OneScreen ? placeOnScreen(spawned) : objectPlace(spawned, objects);
}

int objectsInUse() {
    return static_cast<int>(std::count(objOn + 1, objOn + kMaxObjects + 1, 1));
}

// The object slots left free are taken by new objects of the demo's types, in turn, up to
// `objects` in use counting what they burst into at once (as many slots as the type's first spawn
// took): the pool never runs full, so no spawn takes over a slot in use and the mix of types is
// the same whatever the number.
void fillObjects(int objects, Layout layout) {
    constexpr int kRoomForAFirstSpawn = 32;
    static int spawned = 0;
    static std::array<int, kMaxObjTypeIds + 1> slotsTaken = {};  // 0: not spawned yet
    auto inUse = objectsInUse();
    while (true) {
        const int type = kObjectTypes[static_cast<std::size_t>(spawned + 1) % kObjectTypes.size()];
        int& slots = slotsTaken[static_cast<std::size_t>(type)];
        if (inUse + (slots > 0 ? slots : kRoomForAFirstSpawn) > objects) return;
        ++spawned;
        const ObjectPlace place = nextPlace(spawned, objects, layout);
        spawnObject(0, place.x, place.y, spawned % 2 == 0 ? kFaceRight : kFaceLeft, type, 0);
        if (slots == 0) slots = std::max(objectsInUse() - inUse, 1);
        inUse += slots;
    }
}

// Whether the objects leave a trail: none, or in every frame an object that carries a blow
// against the objects it meets, as a fighter's blow does, and ends in the next.
enum class Trails { None, Blows };

void leaveBlowTrails() {
    constexpr int kTrailEveryFrame = 2;
    loadObjectType(demo::kHitObjectType);
    for (const int type : kObjectTypes) {
        objTypeChildType[objSpot[type]] = demo::kHitObjectType;
        objTypeChildMode[objSpot[type]] = kTrailEveryFrame;
    }
}

void fillPlatforms() {
    platAmount = kMaxPlatforms;
    for (int plat = 1; plat <= kMaxPlatforms; ++plat) {
        platOn[plat] = 1;
        platX[plat] = static_cast<float>(-2000 + 100 * (plat % kPlatesPerRow));
        platY[plat] = static_cast<float>(kTopRow + 40 * (plat / kPlatesPerRow));
        platW[plat] = 90;
        platH[plat] = 30;
    }
}

void buildGrid() {
    levelLeft = kLevelLeft;
    levelRight = kLevelRight;
    levelTop = kLevelTop;
    levelBottom = kLevelBottom;
    gridCellWidth = kGridCellWidth;
    gridCellHeight = kGridCellHeight;
    buildPlatformGrid();
}

// The demo's tile pictures no larger than a piece of scenery, in file order.
std::vector<int> tilePictures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("gfx/tiles"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<int> pictures;
    for (const auto& file : files) {
        const int image = LoadImage("gfx/tiles/" + file.filename().string(), 0);
        if (ImageWidth(image) <= kLargestTileSide && ImageHeight(image) <= kLargestTileSide) {
            pictures.push_back(image);
        } else {
            FreeImage(image);
        }
    }
    return pictures;
}

// Pieces drift right and wrap back to the level's left edge beyond its right edge, half of
// them with parallax.
void fillScenery(const std::vector<int>& pictures) {
    layerAmount = kMaxTileLayer;
    for (int layer = 0; layer < kTileLayers; ++layer) {
        layerOn[layer] = 1;
        // Untinted, as a map's layers usually are (a layer's colour of 0 would tint it black).
        layerColorR[layer] = layerColorG[layer] = layerColorB[layer] = 255;
        tileAmount[layer] = kMaxTilePieces;
        for (int piece = 1; piece <= kMaxTilePieces; ++piece) {
            const int column = (piece - 1) % kSceneryColumns;
            const int row = (piece - 1) / kSceneryColumns;
            tileX[layer][piece] =
                static_cast<float>(-2000 + column * kSceneryColumnStep + layer * 53);
            tileY[layer][piece] = static_cast<float>(-700 + row * kSceneryRowStep + layer * 29);
            tilePic[layer][piece] =
                pictures[static_cast<std::size_t>(piece + layer * 7) % pictures.size()];
            tileXspeed[layer][piece] = 1.0f;
            tileMinX[layer][piece] = kLevelRight;
            tileMaxX[layer][piece] = kLevelRight + 2000;
            tileResetX[layer][piece] = kLevelLeft;
            tileParallaxX[layer][piece] = piece % 2 == 0 ? 0.5f : 0.0f;
        }
    }
    tileAnimAmount = kTileAnimations;
    for (int k = 1; k <= kTileAnimations; ++k) {
        tileAnimLayer[k] = k % kTileLayers;
        tileAnimTile[k] = k;
        tileAnimFrames[k] = 2;
        tileAnimFrame[k] = 1;
        tileAnimSrcLayer[k][1] = tileAnimSrcLayer[k][2] = k % kTileLayers;
        tileAnimSrcTile[k][1] = tileAnimSrcTile[k][2] = k;
    }
}

// Toggle switches over the whole world, set off by every character and every object, so each
// fires for all of them in every frame.
void fillTriggers() {
    triggerAmount = kMaxTriggers;
    for (int t = 1; t <= kMaxTriggers; ++t) {
        triggerX[t] = triggerY[t] = -5000;
        triggerW[t] = triggerH[t] = 20000;
        triggerKind[t] = kTriggerToggleSwitch;
        triggerOnEnter[t] = triggerOnObject[t] = 1;
        triggerWho[t] = 1;
        triggerEvent[t] = t;
    }
}

bool fighterInPlay(int guy) {
    return zOn[guy] == 1 && zLife[guy] > 0 && zy[guy] < static_cast<float>(levelBottom);
}

bool insideKeptScreen(float worldX, float worldY) {
    const float x = worldX * camZoom - xScr;
    const float y = worldY * camZoom - yScr;
    return x >= kKeepMargin && x <= kScreenWidth - kKeepMargin && y >= kKeepMargin &&
           y <= kScreenHeight - kKeepMargin;
}

// Fighters that left the kept screen stand at their first place again, their motion stopped;
// objects that left it are put back at rest at the next place of the spread.
void keepOnScreen() {
    for (int guy = 1; guy <= kMaxCharacters; ++guy) {
        if (zOn[guy] != 1 || insideKeptScreen(zx[guy], zy[guy])) continue;
        zx[guy] = zOldX[guy] = homeX(guy, Layout::OneScreen);
        zy[guy] = zOldY[guy] = kFeetY;
        zSpeedX[guy] = zFallXspeed[guy] = zFallYspeed[guy] = 0.0f;
    }
    static int placed = 0;
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (objOn[obj] != 1 || insideKeptScreen(xobj[obj], yobj[obj])) continue;
        const ObjectPlace place = placeOnScreen(++placed);
        xobj[obj] = objOldX[obj] = static_cast<float>(place.x);
        yobj[obj] = static_cast<float>(place.y);
        objXspeed[obj] = objYspeed[obj] = 0.0f;
    }
}

// Whether a box on the screen (left, top, width, height) has any of it on the screen.
bool reachesScreen(float left, float top, float width, float height) {
    return width > 0.0f && height > 0.0f && left + width > 0.0f && left < kScreenWidth &&
           top + height > 0.0f && top < kScreenHeight;
}

// A character the frame's draw passes draw (in play, bound to no scenery piece, in a draw pass
// of 0 or more, facing a side) whose body frame, standing on its feet, reaches the screen.
bool fighterDrawn(int guy) {
    if (guy > std::min(zzamount, kMaxCharacters)) return false;
    if (zOn[guy] <= 0 || zScenePiece[guy] != 0 || zDrawLayer[guy] < 0) return false;
    if (zface[guy] != kFaceRight && zface[guy] != kFaceLeft) return false;
    const int image = frameImageAt(imgDir[guy], zImgAni[guy], zImgFrame[guy]);
    const float w = static_cast<float>(ImageWidth(image)) * camZoom;
    const float h = static_cast<float>(ImageHeight(image)) * camZoom;
    return reachesScreen(zx[guy] * camZoom - xScr - w / 2.0f, zy[guy] * camZoom - yScr - h, w, h);
}

// An object the object passes draw (in play and not carried, in draw layer 1 to 3 within the
// slots that layer's pass runs over, or in the top layer) whose current frame's picture, centred
// where the frame puts it, reaches the screen.
bool objectDrawn(int obj) {
    if (objOn[obj] == 0 || objPreDead[obj] != 0 || objHeld[obj] == 1) return false;
    const int layer = objLayer[obj];
    const bool inPass = (layer == 1 && obj <= objLayerMax1) ||
                        (layer == 2 && obj <= objLayerMax2) ||
                        (layer == 3 && obj <= objLayerMax3) || layer == kTopObjectLayer;
    const int frame = objCurFrame[obj];
    if (!inPass || frame < 0 || frame > kMaxObjFrames) return false;
    const int image = objPic[obj][frame];
    const float w = static_cast<float>(ImageWidth(image)) * std::fabs(camZoom * objScaleX[obj]);
    const float h = static_cast<float>(ImageHeight(image)) * std::fabs(camZoom * objScaleY[obj]);
    const auto handleX = static_cast<float>(objHandleX[obj][frame]);
    const float x = objDir[obj] == kFaceLeft ? xobj[obj] - handleX : xobj[obj] + handleX;
    const float y = yobj[obj] + static_cast<float>(objHandleY[obj][frame] - objHeight[obj] / 2 + 1);
    return reachesScreen(x * camZoom - xScr - w / 2.0f, y * camZoom - yScr - h / 2.0f, w, h);
}

// What one frame had in play, summed over the frames counted.
struct InPlay {
    double frames = 0;
    double fighters = 0;
    double fighting = 0;
    double objects = 0;

    void count() {
        frames += 1;
        for (int guy = 1; guy <= kMaxCharacters; ++guy) {
            if (!fighterInPlay(guy)) continue;
            fighters += 1;
            fighting += zAniState[guy] == kStateAttack || zAniState[guy] == kStateHit ? 1 : 0;
        }
        for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
            if (objOn[obj] == 1 && objPreDead[obj] == 0) objects += 1;
        }
    }

    // The time of a frame's object update over the objects it updated: each frame counted
    // holds the objects the next frame updates.
    benchmark::Counter perObject() const {
        return {objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                benchmark::Counter::kIs1000};
    }

    // The averages as counters; false when no fighter was in play.
    bool report(benchmark::State& state) const {
        const double n = std::max(frames, 1.0);
        state.counters["fighters"] = fighters / n;
        state.counters["fighting"] = fighting / n;
        state.counters["objects"] = objects / n;
        return fighters > 0;
    }
};

// What the frames drawn put on the screen, summed over them: counted with the tables as the
// frame drew them.
struct Drawn {
    double frames = 0;
    double fighters = 0;
    double objects = 0;

    void count() {
        frames += 1;
        for (int guy = 1; guy <= kMaxCharacters; ++guy)
            fighters += fighterDrawn(guy) ? 1 : 0;
        for (int obj = 1; obj <= lastObjectSlot(); ++obj)
            objects += objectDrawn(obj) ? 1 : 0;
    }

    void report(benchmark::State& state) const {
        const double n = std::max(frames, 1.0);
        state.counters["fighters_drawn"] = fighters / n;
        state.counters["objects_drawn"] = objects / n;
    }
};

// The game started headless in a copy of the demo folder, with a full world in it.
class FullWorld {
  public:
    explicit FullWorld(int objects = kMaxObjects, Trails trails = Trails::None,
                       Layout layout = Layout::Level)
        : objects_(objects), layout_(layout) {
        runStartUpSteps();
        gameMode = kArcadeMode;
        mapCamOn = 1;
        if (layout_ == Layout::OneScreen) holdCamera();
        fillCharacters(layout_);
        fillAiZone();
        for (const int type : kObjectTypes)
            loadObjectType(type);
        if (trails == Trails::Blows) leaveBlowTrails();
        fillObjects(objects_, layout_);
        fillPlatforms();
        buildGrid();
        fillScenery(tilePictures());
        fillTriggers();
    }
    explicit FullWorld(Layout layout) : FullWorld(kMaxObjects, Trails::None, layout) {}
    ~FullWorld() { resetAllTables(); }
    FullWorld(const FullWorld&) = delete;
    FullWorld& operator=(const FullWorld&) = delete;

    // Between frames, untimed: the fighters stand every blow, those on one screen stay on it,
    // and the ended objects are replaced.
    void keepFull() {
        keepFightersAlive();
        if (layout_ == Layout::OneScreen) keepOnScreen();
        fillObjects(objects_, layout_);
    }

  private:
    DemoCopy folder_;
    int objects_ = kMaxObjects;
    Layout layout_ = Layout::Level;
};

void BM_UpdatePass(benchmark::State& state) {
    FullWorld world;
    InPlay inPlay;
    for (auto _ : state) {
        updateGame();
        advanceFramePhases();
        state.PauseTiming();
        world.keepFull();
        inPlay.count();
        state.ResumeTiming();
    }
    if (!inPlay.report(state)) state.SkipWithError("no fighter in play");
}
BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);

// The render pass of frames of play on one screen: the world is updated between the frames
// drawn, untimed, and the counts are taken from the tables the next frame draws.
void BM_RenderPass(benchmark::State& state) {
    FullWorld world(Layout::OneScreen);
    InPlay inPlay;
    Drawn drawn;
    for (auto _ : state) {
        state.PauseTiming();
        updateGame();
        advanceFramePhases();
        world.keepFull();
        inPlay.count();
        drawn.count();
        state.ResumeTiming();
        renderFrame();
    }
    drawn.report(state);
    if (!inPlay.report(state)) state.SkipWithError("no fighter in play");
}
BENCHMARK(BM_RenderPass)->Unit(benchmark::kMicrosecond);

// Both passes of frames of play on one screen, the counts taken from the tables the frame drew.
void BM_UpdateAndRenderPasses(benchmark::State& state) {
    FullWorld world(Layout::OneScreen);
    InPlay inPlay;
    Drawn drawn;
    for (auto _ : state) {
        updateGame();
        renderFrame();
        advanceFramePhases();
        state.PauseTiming();
        inPlay.count();
        drawn.count();
        world.keepFull();
        state.ResumeTiming();
    }
    drawn.report(state);
    if (!inPlay.report(state)) state.SkipWithError("no fighter in play");
}
BENCHMARK(BM_UpdateAndRenderPasses)->Unit(benchmark::kMicrosecond);

// The object loop of the update pass alone, with up to as many objects as the argument in the
// full world (the same density and the same mix whatever their number): its time per object in
// play should not grow with them.
void BM_ObjectUpdate(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    FullWorld world(objects);
    InPlay inPlay;
    for (auto _ : state) {
        updateLiveObjects();
        drainDeadQueue(false);
        state.PauseTiming();
        world.keepFull();
        inPlay.count();
        state.ResumeTiming();
    }
    inPlay.report(state);
    state.counters["per_object"] = inPlay.perObject();
}
BENCHMARK(BM_ObjectUpdate)
    ->ArgName("objects")
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

// The object loop as above, each object leaving a blow in every frame: what the loop spawns takes
// free slots and meets the objects after it. Half the objects in play are the blows, which the
// loop doubles for a while, so the pool has room for them up to 1000.
void BM_ObjectTrails(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    FullWorld world(objects, Trails::Blows);
    InPlay inPlay;
    for (auto _ : state) {
        updateLiveObjects();
        drainDeadQueue(false);
        state.PauseTiming();
        world.keepFull();
        inPlay.count();
        state.ResumeTiming();
    }
    inPlay.report(state);
    state.counters["per_object"] = inPlay.perObject();
}
BENCHMARK(BM_ObjectTrails)
    ->ArgName("objects")
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// The trigger scan alone: 100 areas, each set off by every character and every object.
void BM_TriggerAreas(benchmark::State& state) {
    const FullWorld world;
    for (auto _ : state)
        updateTriggerAreas();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggerAreas)->Unit(benchmark::kMicrosecond);

}  // namespace
