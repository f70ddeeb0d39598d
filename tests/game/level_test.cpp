#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "characters/frame_image_files.h"
#include "contentkit/map_writer.h"
#include "frontend/progress_file.h"
#include "main/camera.h"
#include "main/frame_render.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/camera_targets.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/music_tables.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/level_run.h"
#include "support/log_order.h"
#include "world/dialogue.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"
#include "world/zones.h"

namespace {

constexpr int kFixtureMap = 9;
constexpr int kHubMap = 800;
constexpr int kParked = -50000;

std::vector<std::string> captureLog(const std::function<void()>& run) {
    return linesOf(printed(run));
}

class LevelTest : public testing::Test {
  protected:
    void writeMap(int map, const contentkit::MapData& data) {
        contentkit::writeMapData(folder.file("maps/amap" + std::to_string(map) + ".dat"), data);
    }

    DemoFolder folder;
};

TEST_F(LevelTest, MapOneOnNormalLogsTheSetupInOrderAndPlays) {
    int played = 0;
    const std::vector<std::string> log = captureLog([&] { played = runLevel(1, kNormal, 30); });
    EXPECT_TRUE(inOrder(log, {"load map ...", "SETPOS()...zzamount=4", "file Adv: maps/amap1.dat",
                              "DIFFICULTY=2", "lastCheckPointTriggerId>>0", "gamemode:>1"}));
    EXPECT_EQ(played, 30);
    EXPECT_EQ(frameCounter, 30);
    EXPECT_EQ(framePhase239, 30);
    EXPECT_EQ(leaveLevel, 0);
}

TEST_F(LevelTest, ArcadePlayHasPlayerOneAloneAtItsStartPoint) {
    runLevel(1, kNormal, 0);
    EXPECT_EQ(zOn[1], 1);
    EXPECT_EQ(zai[1], 0);
    EXPECT_EQ(zx[1], float(zStartX[1]));
    EXPECT_EQ(zy[1], float(zStartY[1]));
    EXPECT_EQ(zOn[2], 0);  // slot 2 gets its type but stays out of play
    EXPECT_EQ(zAniSet[2], typeAniSet[10]);
    EXPECT_EQ((std::vector<int>{curGuy[1], curGuy[2], curGuy[3], curGuy[4]}),
              (std::vector<int>{1, 10, 12, 14}));
    EXPECT_EQ(playerAmount, 1);
    EXPECT_EQ(zLives[1], 3);  // the menus' versus lives, before endless lives are on
    EXPECT_EQ(endlessLives, 1);
    EXPECT_EQ(knockRule, 2);
    EXPECT_EQ(camCentreSlot, 49);
    EXPECT_EQ(camTargets, (std::list<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(curFrameTimer, frameTimer);
}

TEST_F(LevelTest, TheLoadingScreenIsShownTwiceBeforeTheFirstFrame) {
    setDrawLogEnabled(true);
    runLevel(1, kNormal, 0);
    setDrawLogEnabled(false);
    const auto loading = std::count_if(drawLog().begin(), drawLog().end(), [](const DrawRecord& r) {
        return r.call == "DrawImage" && r.image == controlsImage && r.x == 0 && r.y == 0;
    });
    EXPECT_EQ(loading, 2);
    EXPECT_EQ(flippedFrames(), 2);
}

TEST_F(LevelTest, ARestartPutsThePlayersAtTheCheckPointAndSpendsItsTrigger) {
    runLevel(1, kNormal, 5);
    checkPointX = 640;
    checkPointY = 300;
    lastCheckPointTriggerId = 7;
    zOn[5] = zOn[31] = zOn[54] = 1;  // enemies of the level left
    const std::vector<std::string> log = captureLog([] { levelSetup(); });
    EXPECT_TRUE(inOrder(log, {"lastCheckPointTriggerId>>7"}));
    EXPECT_EQ(triggerDone[7], 1);
    EXPECT_EQ(zx[1], 640.0f);
    EXPECT_EQ(zOldY[1], 300.0f);
    EXPECT_EQ(zCamX[1], 640.0f);
    EXPECT_EQ(zLives[1], 1);  // endless lives are on now: the arcade life
    EXPECT_EQ(frameCounter, 0);
    for (int slot : {5, 31, 54})
        EXPECT_EQ(zOn[slot], 0) << "slot " << slot;
}

contentkit::MapTrigger trigger(int kind, int difficulty) {
    contentkit::MapTrigger t;
    t.x = 100;
    t.y = 100;
    t.w = 50;
    t.h = 50;
    t.kind = kind;
    t.onEnter = 1;
    t.difficulty = difficulty;
    return t;
}

contentkit::MapTrigger cameraZoom(int difficulty, int x, int y, float zoom) {
    contentkit::MapTrigger t = trigger(8, difficulty);
    t.p[2] = x;
    t.p[3] = y;
    t.p9 = zoom;
    return t;
}

contentkit::MapSpawner spawner(int difficulty, int event, int type) {
    contentkit::MapSpawner s;
    s.difficulty = difficulty;
    s.event = event;
    contentkit::MapSpawnerStep step;
    step.kind = 1;
    step.type = type;
    s.steps.push_back(step);
    return s;
}

// A fixed-screen map with one trigger and spawner of each case, a zone riding platform 1 and
// music in slot 1.
contentkit::MapData fixtureMap() {
    contentkit::MapData map;
    map.camOn = 0;
    map.music[0] = 1;
    map.triggers = {cameraZoom(1, 50, 60, 3.0f),    // easy only: never sets the camera
                    cameraZoom(0, 700, 300, 1.5f),  // the first that holds
                    cameraZoom(0, 900, 900, 2.0f),  // a later one
                    trigger(24, 0),
                    trigger(18, 0),  // every-frame kinds
                    trigger(2, 0),
                    trigger(2, 0)};  // a plain one and a used-up dialogue
    map.spawners = {spawner(1, 4, 11), spawner(0, 0, 6)};
    map.aiZones = {{-70, 450, 100, 50, 2, 1, 0, 1}, {300, 200, 80, 40, 4, 1, 0, 0}};
    return map;
}

TEST_F(LevelTest, SpawnersAndTriggersAreArmedByDifficulty) {
    writeMap(kFixtureMap, fixtureMap());
    const std::vector<std::string> log = captureLog([] { runLevel(kFixtureMap, kNormal, 0); });
    EXPECT_EQ((std::vector<int>{spawnerOn[1], spawnerEvent[1]}), (std::vector<int>{0, 0}));
    EXPECT_EQ((std::vector<int>{spawnerOn[2], spawnerTimer[2], spawnerStep[2]}),
              (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(typeLoaded[6], 1);  // the type a spawner step brings

    EXPECT_EQ((std::vector<int>{triggerKind[1], triggerDone[1], triggerOnEnter[1], triggerX[1]}),
              (std::vector<int>{0, 1, 0, kParked}));
    EXPECT_TRUE(inOrder(log, {"start scripted cam.", "SPECIAL cam start"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "start scripted cam."), 1);
    EXPECT_EQ(scriptCamX, 700);
    EXPECT_EQ(scriptCamY, 300);
    EXPECT_FLOAT_EQ(camMaxZoom, 1.5f);
    EXPECT_EQ(skipShown, 1);
    for (int t = 1; t <= 7; ++t) {
        const int every = t >= 2 && t <= 5 ? 1 : 0;
        EXPECT_EQ(triggerAuto[t], every) << "trigger " << t;
    }
    EXPECT_EQ(triggerDone[6], 0);
}

TEST_F(LevelTest, AUsedUpDialogueTriggerStaysOutOfTheWorldOnTheNextSetup) {
    writeMap(kFixtureMap, fixtureMap());
    runLevel(kFixtureMap, kNormal, 0);
    specialEvents.push_back(SpecialEvent::Create(0, 7));
    dialogTrigger = 6;  // a dialogue cut short by the restart
    levelSetup();
    EXPECT_EQ(dialogTrigger, 0);
    EXPECT_EQ((std::vector<int>{triggerX[7], triggerY[7], triggerW[7], triggerH[7]}),
              (std::vector<int>{kParked, kParked, 0, 0}));
    EXPECT_EQ(triggerX[6], 100);
    EXPECT_EQ(specialEvents.size(), 1u);  // only the hub's setup empties the list
}

// Words spoken in a game left through the pause menu are not used up in the next game.
TEST_F(LevelTest, ANewGameStartsWithNoDialogueUsedUp) {
    writeMap(kFixtureMap, fixtureMap());
    runLevel(kFixtureMap, kNormal, 0);
    specialEvents.push_back(SpecialEvent::Create(0, 7));
    startGame();
    levelSetup();
    EXPECT_NE(triggerX[7], kParked);
    EXPECT_TRUE(specialEvents.empty());
}

TEST_F(LevelTest, AFixedScreenMapGetsTheScreenAsItsLevelBox) {
    writeMap(kFixtureMap, fixtureMap());
    const std::vector<std::string> log = captureLog([] { runLevel(kFixtureMap, kNormal, 3); });
    EXPECT_EQ((std::vector<int>{levelLeft, levelRight, levelTop, levelBottom}),
              (std::vector<int>{-400, 1040, -50000, 768}));
    EXPECT_TRUE(inOrder(log, {"Loaded music id# 1"}));
    EXPECT_NE(musicSound[1], 0);
}

TEST_F(LevelTest, ZonesOnAPlatformKeepTheirOffsetFromIt) {
    writeMap(kFixtureMap, fixtureMap());
    runLevel(kFixtureMap, kNormal, 0);
    EXPECT_EQ(aiZoneAttachedAmount, 1);
    EXPECT_EQ(aiZoneAttached[1], 1);
    EXPECT_EQ(aiZonePlatX[1], 30);
    EXPECT_EQ(aiZonePlatY[1], -50);
    EXPECT_EQ((std::vector<int>{aiZoneLeft[2], aiZoneRight[2]}), (std::vector<int>{300, 380}));
}

// A zone's far edge is its position and width taken together, which a map can put past the
// Int range: the edge stops at the range's end.
TEST_F(LevelTest, ZonesReachingPastTheIntRangeEndAtItsEdge) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    constexpr int kLowest = std::numeric_limits<int>::min();
    contentkit::MapData map = fixtureMap();
    map.aiZones = {{kHighest, 400, 100, 100, 2, 1, 0, 0}, {kHighest - 50, 400, kHighest, 50}};
    map.jumpZones = {{kLowest, 400, -100, 50, 4, 1, 120, 0}};
    writeMap(kFixtureMap, map);
    runLevel(kFixtureMap, kNormal, 3);
    EXPECT_EQ((std::vector<int>{aiZoneLeft[1], aiZoneRight[1], aiZoneRight[2]}),
              (std::vector<int>{kHighest, kHighest, kHighest}));
    EXPECT_EQ((std::vector<int>{jumpZoneLeft[1], jumpZoneRight[1]}),
              (std::vector<int>{kLowest, kLowest}));
}

TEST_F(LevelTest, TheHubHasPlayerOneAloneAtTheRememberedPosition) {
    contentkit::MapData hub;
    hub.triggers = {trigger(23, 0)};
    writeMap(kHubMap, hub);
    runLevel(1, kNormal, 0);
    hubReturnX = 320;
    hubReturnY = 480;
    zOnSave[2] = 1;  // a second player of this game
    specialEvents.push_back(SpecialEvent::Create(0, 1));
    curMap = kHubMap;
    levelSetup();
    EXPECT_EQ(triggerX[1], kParked);  // disabled before the list is emptied
    EXPECT_TRUE(specialEvents.empty());
    EXPECT_EQ(curGuy[1], 5);
    EXPECT_EQ(zOn[1], 1);
    EXPECT_EQ(zOn[2], 0);
    EXPECT_EQ(zx[1], 320.0f);
    EXPECT_EQ(zy[1], 480.0f);
}

}  // namespace

// The pixel of `image` at (px, py), as it shows when drawn unscaled at full strength.
std::uint32_t imagePixel(int image, int px, int py) {
    return ImagePixels(image).pixel(px, py);
}

// The last static piece of a layer whose middle shows deep in the ground, below the HUD and the
// grass in front, so that nothing drawn after it covers its middle; 0 when there is none.
int visiblePiece(int layer) {
    for (int piece = tileAmount[layer]; piece >= 1; --piece) {
        const int image = tilePic[layer][piece];
        if (image == 0 || tileDynamic[layer][piece] != 0) continue;
        const float x = tileX[layer][piece] * camZoom - xScr + ImageWidth(image) / 2.0f;
        const float y = tileY[layer][piece] * camZoom - yScr + ImageHeight(image) / 2.0f;
        if (camZoom == 1.0f && x > 20 && x < 1000 && y > 540 && y < 740) return piece;
    }
    return 0;
}

TEST_F(LevelTest, TheFirstFramesShowTheBackdropTheSceneryAndTheLifeBar) {
    setCaptureOnFlip(true);
    runLevel(1, kNormal, 10);
    const Pixmap& frame = lastFlippedFrame();
    ASSERT_EQ(frame.width, 1024);

    // The life bar at full life: 213 px from (151, 78).
    ASSERT_EQ(ImageWidth(lifeBarImage), 213);
    for (int x : {0, 100, 212}) {
        EXPECT_EQ(frame.pixel(152 + x, 78 + 12), imagePixel(lifeBarImage, x, 12)) << x;
    }
    EXPECT_NE(frame.pixel(152 + 214, 78 + 12), imagePixel(lifeBarImage, 212, 12));

    // The backdrop fills the sky above the scenery, away from the HUD.
    const std::uint32_t sky = frame.pixel(1010, 150);
    EXPECT_NE(sky, 0x000000FFu);

    // A ground piece of layer 3 stands where its world position puts it through the camera.
    const int piece = visiblePiece(3);
    ASSERT_NE(piece, 0);
    const int image = tilePic[3][piece];
    const int sx = static_cast<int>(tileX[3][piece] * camZoom - xScr) + 1;
    const int sy = static_cast<int>(tileY[3][piece] * camZoom - yScr);
    const int mx = ImageWidth(image) / 2;
    const int my = ImageHeight(image) / 2;
    const bool ownTint = tileColorR[3][piece] > 0;
    const int tint[3] = {ownTint ? tileColorR[3][piece] : layerColorR[3],
                         ownTint ? tileColorG[3][piece] : layerColorG[3],
                         ownTint ? tileColorB[3][piece] : layerColorB[3]};
    const std::uint32_t source = imagePixel(image, mx, my);
    const std::uint32_t shown = frame.pixel(sx + mx, sy + my);
    ASSERT_EQ(source & 0xFFu, 0xFFu) << "the middle of the piece is opaque";
    for (int c = 0; c < 3; ++c) {
        const int shift = 24 - 8 * c;
        const int expected = static_cast<int>((source >> shift) & 0xFFu) * tint[c] / 255;
        EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xFFu), expected, 2) << "channel " << c;
    }
}

TEST_F(LevelTest, PlayerOneIsDrawnWhereItsPositionPutsItThroughTheCamera) {
    setCaptureOnFlip(true);
    runLevel(1, kNormal, 10);
    const Pixmap shown = lastFlippedFrame();
    zOn[1] = 0;
    renderFrame();  // the same world again, without player 1
    const Pixmap without = lastFlippedFrame();
    setCaptureOnFlip(false);
    ASSERT_EQ(shown.width, without.width);

    // The box of the body frame around the feet, through the camera, one pixel to the right like
    // everything drawn, with a pixel of slack for truncation and mirroring.
    const int image = frameImageAt(imgDir[1], zImgAni[1], zImgFrame[1]);
    ASSERT_NE(image, 0);
    const int set = zAniSet[1];
    const float offX = float(aniImgOffX[set][zAniType[1]][zCurGroup[1]]);
    const float offY = float(aniImgOffY[set][zAniType[1]][zCurGroup[1]]);
    const float w = float(ImageWidth(image));
    const float h = float(ImageHeight(image));
    const float left = (zx[1] - w / 2 - std::abs(offX)) * camZoom - xScr;
    const float right = (zx[1] + w / 2 + std::abs(offX)) * camZoom - xScr + 1;
    const float top = (zy[1] - h + offY) * camZoom - yScr;
    const float bottom = (zy[1] + 1 + offY) * camZoom - yScr;
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (shown.pixel(x, y) == without.pixel(x, y)) continue;
            const bool inBox = x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
            ++(inBox ? inside : outside);
        }
    }
    EXPECT_GT(inside, int(w * h * camZoom * camZoom / 10));
    EXPECT_EQ(outside, 0);
}
