// The frame passes of play at full capacity: every character slot holding an animated fighter of
// the demo, every object slot in use, every platform of the map, every scenery piece of every
// layer and every trigger area, headless on the manual clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "demo/fighters.h"
#include "demo_copy.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "main/frame_render.h"
#include "main/frame_update.h"
#include "main/main_reset.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/runtime.h"
#include "platform/test_seams.h"
#include "shared/camera_targets.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "world/map_file.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kTileAnimations = 200;

// A brute of the demo in the slot, standing in its first animation step, as addGuy puts one
// into play.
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
}

// Brutes in pairs of different teams, close enough to be pushed apart.
void fillCharacters() {
    zzamount = kMaxCharacters;
    playerAmount = kMaxPlayers;
    for (int guy = 1; guy <= kMaxCharacters; ++guy) {
        putBrute(guy, static_cast<float>(100 + 30 * (guy / 2)), 500.0f);
        zTeam[guy] = guy % 2 + 1;
        zface[guy] = guy % 2 == 0 ? kFaceRight : kFaceLeft;
        zEffectOn[guy] = guy % 3 == 0 ? 1 : 0;
        zInvulnerable[guy] = guy % 5 == 0 ? 1 : 0;
        zInvulnerableTime[guy] = 1000000;
    }
    camTargets = {"1", "2", "3", "4"};
}

// Every slot holds a live object of one loaded type, drawn with the given image, with one hit
// circle, hurting the fighters of the other team.
void fillObjects(int image) {
    constexpr int kType = 1;
    objTypeLoaded[kType] = 1;
    objSpot[kType] = 1;
    objSpotUsed[1] = 1;
    objAmount = kMaxObjects;
    for (int obj = 1; obj <= kMaxObjects; ++obj) {
        objOn[obj] = 1;
        objType[obj] = kType;
        objTeam[obj] = obj % 2 + 1;
        objHurt[obj] = obj % 7 == 0 ? 1 : 0;
        objDamage[obj] = 1;
        objAlpha[obj] = 1.0f;
        objScaleX[obj] = objScaleY[obj] = 1.0f;
        objHeight[obj] = objHitWidth[obj] = 16;
        objHalfWidth[obj] = 8;
        objCircleAmount[obj] = 1;
        objCircleSize[obj][1] = 16;
        objPic[obj][1] = objPic[obj][2] = objPic[obj][3] = image;
        objLayer[obj] = obj % 4 == 0 ? 99 : obj % 4;
        xobj[obj] = static_cast<float>(obj % 1000);
        yobj[obj] = static_cast<float>(400 + obj % 200);
        objFrameAmount[obj] = 3;
        objCurFrame[obj] = 1;
        objFrameTime[obj][1] = objFrameTime[obj][2] = objFrameTime[obj][3] = 2;
    }
    objLayerMax1 = objLayerMax2 = objLayerMax3 = kMaxObjects;
}

void fillPlatforms() {
    platAmount = kMaxPlatforms;
    for (int plat = 1; plat <= kMaxPlatforms; ++plat) {
        platOn[plat] = 1;
        platX[plat] = static_cast<float>(-2000 + 100 * (plat % 60));
        platY[plat] = static_cast<float>(520 + 40 * (plat / 60));
        platW[plat] = 90;
        platH[plat] = 30;
    }
}

// Pieces drift right and wrap back from beyond the level, some with parallax.
void fillScenery(int image) {
    layerAmount = kMaxTileLayer;
    for (int layer = 0; layer < kTileLayers; ++layer) {
        layerOn[layer] = 1;
        tileAmount[layer] = kMaxTilePieces;
        for (int piece = 1; piece <= kMaxTilePieces; ++piece) {
            tileX[layer][piece] = static_cast<float>(-1000 + 2 * piece);
            tileY[layer][piece] = static_cast<float>(100 + piece % 500);
            tilePic[layer][piece] = image;
            tileXspeed[layer][piece] = 1.0f;
            tileMinX[layer][piece] = 3000;
            tileMaxX[layer][piece] = 4000;
            tileResetX[layer][piece] = -1000;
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

// A headless copy of the demo folder with the graphics mode open and a full world in it.
class FullWorld {
  public:
    FullWorld() {
        Graphics(1024, 768, 0);
        resetAllTables();
        frameTimer = curFrameTimer = CreateTimer(fps);
        gameMode = kArcadeMode;
        mapCamOn = 1;
        fillCharacters();
        image_ = CreateImage(64, 64, 0);
        fillObjects(image_);
        fillPlatforms();
        fillScenery(image_);
        fillTriggers();
    }
    ~FullWorld() { resetAllTables(); }
    FullWorld(const FullWorld&) = delete;
    FullWorld& operator=(const FullWorld&) = delete;

  private:
    DemoCopy folder_;
    int image_ = 0;
};

void BM_UpdatePass(benchmark::State& state) {
    const FullWorld world;
    for (auto _ : state) {
        updateGame();
        advanceFramePhases();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);

void BM_UpdateAndRenderPasses(benchmark::State& state) {
    const FullWorld world;
    for (auto _ : state) {
        updateGame();
        renderFrame();
        advanceFramePhases();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateAndRenderPasses)->Unit(benchmark::kMicrosecond);

// The trigger scan alone: 100 areas, each set off by every character and every object.
void BM_TriggerAreas(benchmark::State& state) {
    const FullWorld world;
    for (auto _ : state)
        updateTriggerAreas();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggerAreas)->Unit(benchmark::kMicrosecond);

}  // namespace
