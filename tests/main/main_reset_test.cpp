/*
 * Sets a spread of globals to values other than the start values it expects, calls
 * resetAllTables() once, and checks what each holds afterwards. The globals are plain shared
 * state, so everything set before the call has to differ from the expected value, or the check
 * after it would prove nothing.
 */
#include "main/main_reset.h"

#include <gtest/gtest.h>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "shared/camera_targets.h"
#include "shared/camera_state.h"
#include "shared/content_folders.h"
#include "shared/frame_image_cache.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/music_tables.h"
#include "shared/slot_counts.h"

namespace {

TEST(MainReset, PutsTablesAndScalarsBackToTheirStartValues) {
    zzamount = 4;
    objAmount = 12;
    maxObjects = 7;
    gameMode = kVersusBattleMode;
    DIFFICULTY = kNormal;
    levelLeft = 0;
    levelRight = 0;
    levelTop = 0;
    levelBottom = 0;
    lastStage = 1;
    camZoom = 0.5f;
    camMaxZoom = 2.0f;
    viewBottom = 100.0f;
    screenWidth = 640;
    fps = 30;
    curFrameTimer = 9;
    framePhase3 = 2;
    framePhase239 = 200;
    frameCounter = 55;
    stuffDir = "gfx\\stuff\\";
    // Each index lies well past 30, where freeMap() stops clearing, so a reset that emptied only a
    // map's share of the cache would leave the 5 behind.
    frameImage[84][54][80] = 5;
    musicSound[5] = 3;
    camTargets.push_back("1");

    resetAllTables();

    EXPECT_EQ(zzamount, 0);
    EXPECT_EQ(objAmount, 0);
    EXPECT_EQ(maxObjects, 2000);
    // maxObjTypes, like screenHeight and stuffDir2 below, is not changed before the reset, so this
    // pins only its value afterwards.
    EXPECT_EQ(maxObjTypes, 300);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(DIFFICULTY, 0);
    EXPECT_EQ(levelLeft, -760);
    EXPECT_EQ(levelRight, 1400);
    EXPECT_EQ(levelTop, -500000);
    EXPECT_EQ(levelBottom, 640);
    EXPECT_EQ(lastStage, 50);
    EXPECT_EQ(camZoom, 1.0f);
    EXPECT_EQ(camMaxZoom, 1.0f);
    EXPECT_EQ(viewBottom, 0.0f);
    EXPECT_EQ(screenWidth, 1024);
    EXPECT_EQ(screenHeight, 768);
    EXPECT_EQ(fps, 60);
    EXPECT_EQ(curFrameTimer, 0);
    EXPECT_EQ(framePhase3, 0);
    EXPECT_EQ(framePhase239, 0);
    EXPECT_EQ(frameCounter, 0);
    EXPECT_EQ(stuffDir, "gfx/stuff/");
    EXPECT_EQ(stuffDir2, "gfx/stuff/");
    EXPECT_EQ(frameImage[84][54][80], 0);
    EXPECT_EQ(musicSound[5], 0);
    EXPECT_TRUE(camTargets.empty());
}

}  // namespace
