/*
 * Drives updateGame(), one update pass of the level loop, on small hand-built worlds and checks
 * what it leaves in the global tables. A test fills a few slots after the fixture's reset, runs
 * one or more updates and compares the results. Parts of the pass run only at certain values of
 * framePhase3 or framePhase9, so a test either sets the phase and calls updateGame() alone, or
 * uses frame(), which also moves the phases on. Tests that loop over a table of cases reset the
 * game tables for each case, because the state is global and would leak into the next one.
 */
#include "main/frame_update.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "main/camera.h"
#include "shared/camera_targets.h"
#include "main/moving_screen.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "world/map_file.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

class FrameUpdateTest : public testing::Test {
  protected:
    // Both phases start at 1. Steps bound to another phase, such as the slot counts on framePhase3
    // = 3, therefore stay out of a test that calls updateGame() alone, while steps bound to
    // framePhase3 = 1, such as the end test of status effects, do run.
    void SetUp() override {
        resetGameTables();
        gameMode = kArcadeMode;
        framePhase3 = 1;
        framePhase9 = 1;
    }
    void TearDown() override { resetGameTables(); }

    // A fighter in play, standing, of its own team. Animation 1 of set 0 is one group that never
    // runs out, so the animation step keeps the character in that group's state, the walk.
    static void place(int guy, float x, float y) {
        // The count is raised but not lowered, so characters can be placed in any order. A test
        // that wants an empty slot inside the range sets zzamount itself after placing.
        zzamount = std::max(zzamount, guy);
        zOn[guy] = 1;
        zTeam[guy] = guy;
        zLife[guy] = 100;
        groupamount[0][1] = 1;
        aniGroupLength[0][1][1] = 9999;
        aniState[0][1][1] = kStateWalk;
        EDani[0][1][1] = 1;
        zAniType[guy] = 1;
        zCurGroup[guy] = 1;
        zHalfWidth[guy] = 20;
        zBoxHeight[guy] = zBaseHeight[guy] = 100;
        // Old and new position start equal, so the first update sees a character that has not
        // moved. The test of zDeltaY overwrites zOldY for this reason.
        zx[guy] = zOldX[guy] = x;
        zy[guy] = zOldY[guy] = y;
    }

    // One frame of the level loop: the update pass, then the frame phases move on.
    static void frame() {
        // The phases move on after the update, so the first frame runs in the very phase the test
        // has set.
        updateGame();
        advanceFramePhases();
    }
};

TEST_F(FrameUpdateTest, QuitRequestEndsTheProgramAtOnce) {
    // The statement runs as a death test, in a process of its own, so the exit ends that process
    // and not the test program. Reaching the end of the block without an exit would fail the test.
    EXPECT_EXIT(
        {
            scriptInput(0, InputEvent{InputEventKind::Quit});
            updateGame();
        },
        testing::ExitedWithCode(0), "");
}

// Slot 2 gets the same values as slot 1 but has zOn = 0, so it serves as the control: what changes
// in slot 1 must stay untouched in slot 2, although zzamount includes both.
TEST_F(FrameUpdateTest, FrameFlagsAreClearedForCharactersInPlayOnly) {
    place(1, 100.0f, 500.0f);
    zzamount = 2;  // slot 2 is not in play
    for (int guy : {1, 2}) {
        zNoGravity[guy] = zNoTurn[guy] = zInvincible[guy] = zIgnoreOneWay[guy] = 1;
        zBlowBothSides[guy] = zGrabbed[guy] = zStageDoor[guy] = zDrawAni[guy] = 1;
        zBlowHitStop[guy] = 9;
        zWalkBaseSpeed[guy] = 5.0f;
        zWalkMaxSpeed[guy] = 2.0f;
        zSplashCooldown[guy] = 3;
    }
    // Slot 1 starts with its cooldown already at 0 to show that the countdown does not go
    // negative. Slot 2 keeps its 3, so this countdown belongs to characters in play.
    zSplashCooldown[1] = 0;
    updateGame();
    EXPECT_EQ(zNoGravity[1] + zNoTurn[1] + zInvincible[1] + zIgnoreOneWay[1], 0);
    EXPECT_EQ(zBlowBothSides[1] + zGrabbed[1] + zStageDoor[1], 0);
    EXPECT_EQ(zDrawAni[1], 1);  // set again by the animation step
    EXPECT_EQ(zBlowHitStop[1], 4);
    // The maximum is taken afresh from the base speed, so the 2 set above is replaced by 5.
    EXPECT_EQ(zWalkMaxSpeed[1], 5.0f);
    EXPECT_EQ(zSplashCooldown[1], 0);  // held at 0
    // Five flags of 1 each: a sum of 5 means that none of them was cleared.
    EXPECT_EQ(zNoGravity[2] + zNoTurn[2] + zInvincible[2] + zGrabbed[2] + zDrawAni[2], 5);
    EXPECT_EQ(zBlowHitStop[2], 9);
    EXPECT_EQ(zSplashCooldown[2], 3);
}

// Countdowns and book-keeping that run for every slot up to zzamount, in play or not.
TEST_F(FrameUpdateTest, EverySlotCountsDownAndRemembersWhereItWas) {
    place(1, 100.0f, 500.0f);
    zzamount = 2;
    for (int guy : {1, 2}) {
        zBlowConnected[guy] = 1;
        zBlowConnectedSeq[guy] = 2;
        zAniFace[guy] = kFaceLeft;
        zonPlat[guy] = zPlatUnder[guy] = zOnSolidPlat[guy] = zOnWall[guy] = 1;
        zx[guy] = 100.0f;
        zy[guy] = 500.0f;
        zOldY[guy] = 490.0f;
    }
    // This counter runs upwards and stops at 10. A value far above the limit is pulled down to 10
    // in one update, while 5 becomes 6.
    zLedgeFreeSeq[1] = 99999;
    zLedgeFreeSeq[2] = 5;
    updateGame();
    for (int guy : {1, 2}) {
        // The connected mark outlives the first update because its counter only goes from 2 to 1.
        // The second update brings the counter to 0 and clears the mark with it.
        EXPECT_EQ(zBlowConnected[guy], 1);
        EXPECT_EQ(zBlowConnectedSeq[guy], 1);
        EXPECT_EQ(zBlowFace[guy], 4);
        // zWasOnPlat takes over zonPlat before the contact flags are cleared, so it holds the
        // contact of the frame before. In the second update zonPlat is already 0, and zWasOnPlat
        // follows.
        EXPECT_EQ(zWasOnPlat[guy], 1);
        EXPECT_EQ(zonPlat[guy] + zPlatUnder[guy] + zOnSolidPlat[guy] + zOnWall[guy], 0);
        // 500 - 490 = 10. The difference has to be taken before zOldY is overwritten with the new
        // position, or it would come out as 0.
        EXPECT_EQ(zDeltaY[guy], 10.0f);
        EXPECT_EQ(zOldX[guy], 100.0f);
        EXPECT_EQ(zOldY[guy], 500.0f);
    }
    EXPECT_EQ(zLedgeFreeSeq[1], 10);
    EXPECT_EQ(zLedgeFreeSeq[2], 6);
    updateGame();
    EXPECT_EQ(zBlowConnected[1] + zBlowConnected[2], 0);
    EXPECT_EQ(zBlowConnectedSeq[1] + zBlowConnectedSeq[2], 0);
    EXPECT_EQ(zWasOnPlat[1], 0);
}

TEST_F(FrameUpdateTest, DroppingThroughOneWayPlatformsRunsOutButNotForFlyers) {
    place(1, 100.0f, 500.0f);
    place(2, 300.0f, 500.0f);
    zDropping[1] = 1;
    zDropTime[1] = 2;
    zFlying[2] = 1;
    // A drop time of 2 covers three frames: zIgnoreOneWay is set in frames 1 to 3 and stays clear
    // in frame 4, when zDropping has ended. The flag is cleared and set again in each update, so
    // it needs a reason in every frame; for slot 2 flying is that reason, with no time limit.
    for (int f = 1; f <= 4; ++f) {
        updateGame();
        EXPECT_EQ(zIgnoreOneWay[1], f <= 3 ? 1 : 0) << "frame " << f;
        EXPECT_EQ(zIgnoreOneWay[2], 1);
    }
    EXPECT_EQ(zDropping[1], 0);
}

// The end test runs on frames of phase 3 = 1 only.
TEST_F(FrameUpdateTest, StatusEffectLastsUntilAThirdFramePastThirtyFrames) {
    // The effect needs 30 counted frames, and the first end test after them stops it. Starting in
    // phase 1, phase 1 falls on frames 1, 4, ... 31; starting in phase 2, on 3, 6, ... 30, 33,
    // where frame 30 still comes too early; starting in phase 3, on 2, 5, ... 29, 32.
    const struct {
        int firstPhase;
        int frames;
    } cases[] = {{1, 31}, {2, 33}, {3, 32}};
    for (const auto& c : cases) {
        resetGameTables();
        place(1, 100.0f, 500.0f);
        framePhase3 = c.firstPhase;
        zEffectOn[1] = 1;
        zEffectObjType[1] = 7;  // an object hit gives the effect with its type
        int frames = 0;
        // The limit of 100 keeps an effect that does not end from hanging the test; the frame
        // count then fails instead.
        while (zEffectOn[1] == 1 && frames < 100) {
            frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "first phase " << c.firstPhase;
        // The counter stops at 30 even when the end test comes up to two frames later.
        EXPECT_EQ(zEffectTime[1], 30);
    }
}

TEST_F(FrameUpdateTest, InvulnerabilityMakesTheCharacterInvincibleForItsFrames) {
    place(1, 100.0f, 500.0f);
    zInvulnerable[1] = 1;
    zInvulnerableTime[1] = 5;
    // A time of 5 gives six invincible frames. In the sixth the invulnerability itself ends, but
    // zInvincible has already been set for that frame, so it drops out one frame later.
    for (int f = 1; f <= 6; ++f) {
        frame();
        EXPECT_EQ(zInvincible[1], 1) << "frame " << f;
    }
    EXPECT_EQ(zInvulnerable[1], 0);
    frame();
    EXPECT_EQ(zInvincible[1], 0);
}

// A pair is handled in both orders. At equal height each fighter counts once as the upper and once
// as the lower one and moves 1 + 4 = 5, from 100 to 95 and 105. At different heights only one
// order applies, giving 99 and 104. The limits are tested closely: 79 px of height difference
// still pushes and 80 does not, with boxes 100 high; 20 px side by side does not push either, with
// half widths of 20.
TEST_F(FrameUpdateTest, PushingApartMovesTheUpperOne1AndTheLowerOne4) {
    const struct {
        const char* name;
        float x1, y1, x2;
        float after1, after2;
    } cases[] = {
        {"same ground, same x: both orders", 100.0f, 500.0f, 100.0f, 95.0f, 105.0f},
        {"same ground, 1 to the right", 110.0f, 500.0f, 100.0f, 115.0f, 95.0f},
        {"1 higher, same x", 100.0f, 450.0f, 100.0f, 99.0f, 104.0f},
        {"1 higher, 2 to the right", 100.0f, 421.0f, 110.0f, 99.0f, 114.0f},
        {"1 on 2's head", 100.0f, 420.0f, 100.0f, 100.0f, 100.0f},
        {"side by side", 100.0f, 500.0f, 120.0f, 100.0f, 120.0f},
    };
    for (const auto& c : cases) {
        resetGameTables();
        place(1, c.x1, c.y1);
        place(2, c.x2, 500.0f);
        updateGame();
        EXPECT_EQ(zx[1], c.after1) << c.name;
        EXPECT_EQ(zx[2], c.after2) << c.name;
        EXPECT_EQ(zOldX[1], zx[1]) << c.name;  // old positions come after the pushing
    }
}

// Both fighters stand on the same spot, where the test above shows a push to 95 and 105. Staying
// at 100 is therefore due to the one thing that prepare changes.
TEST_F(FrameUpdateTest, SomeCharactersAreNeverPushed) {
    const struct {
        const char* name;
        void (*prepare)();
    } cases[] = {
        {"same team", [] { zTeam[2] = 1; }},
        {"helper", [] { zIsHelper[2] = 1; }},
        {"attacking", [] { aniState[0][1][1] = kStateAttack; }},
        {"wall bounce animation",
         [] {
             // Animation 22 needs its own group and length entries, as place() gives them to
             // animation 1, for the animation step to have something to run.
             groupamount[0][22] = 1;
             aniGroupLength[0][22][1] = 9999;
             EDani[0][22][1] = 1;
             zAniType[2] = 22;
         }},
        {"no push", [] { zNoPush[1] = 1; }},
        {"dead", [] { zLife[2] = 0; }},
        {"not in play", [] { zOn[2] = 0; }},
    };
    for (const auto& c : cases) {
        resetGameTables();
        place(1, 100.0f, 500.0f);
        place(2, 100.0f, 500.0f);
        c.prepare();
        updateGame();
        EXPECT_EQ(zx[1], 100.0f) << c.name;
        EXPECT_EQ(zx[2], 100.0f) << c.name;
    }
}

// A frame with time t stays for t more updates after it appears, and the next update moves on.
// Frame 1 with time 2 shows in updates 1 and 2, update 3 brings frame 2, its time of 0 lets update
// 4 bring frame 3, which holds through update 5 and wraps to 1 in update 6.
TEST_F(FrameUpdateTest, ObjectFramesAdvanceByTheirTimesAndWrap) {
    objAmount = 2;
    objOn[1] = 1;
    objFrameAmount[1] = 3;
    objCurFrame[1] = 1;
    objFrameTime[1][1] = 2;
    objFrameTime[1][2] = 0;
    objFrameTime[1][3] = 1;
    objFrameAmount[2] = 3;  // not in use
    objCurFrame[2] = 1;
    std::vector<int> shown;
    for (int f = 0; f < 6; ++f) {
        updateGame();
        shown.push_back(objCurFrame[1]);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 3, 3, 1}));
    EXPECT_EQ(objCurFrame[2], 1);
    EXPECT_EQ(objFrameSeq[2], 0);
}

TEST_F(FrameUpdateTest, KilledObjectsLeaveTheirSlotsInTheSameFrame) {
    objAmount = 9;
    objOn[5] = objOn[9] = objOn[3] = 1;
    // The kill list holds slot numbers, and a slot may be in it twice. Freeing it a second time
    // must do no harm, and the list must be empty afterwards.
    objDeadId[1] = 5;
    objDeadId[2] = 9;
    objDeadId[3] = 9;  // killed twice
    objDeadCount = objDeadSpare = 3;
    framePhase3 = 3;  // the slot count gives back the freed top slot at once
    updateGame();
    EXPECT_EQ(objOn[5] + objOn[9], 0);
    EXPECT_EQ(objOn[3], 1);
    EXPECT_EQ(objDeadCount + objDeadSpare, 0);
    // Slot 8 is free as well, but the count gives back one slot per pass, so it goes from 9 to 8
    // and no further.
    EXPECT_EQ(objAmount, 8);
}

// The counts change in frames 3, 6 and 9. Objects stop at 8 because slot 8 is live, and characters
// stop at 1 because slot 1 is in play; the free slots below a live top slot stay inside the count.
TEST_F(FrameUpdateTest, SlotCountsShrinkByOneEveryThirdFrameWhileTheTopSlotIsFree) {
    objAmount = 10;
    objOn[8] = 1;
    place(1, 100.0f, 500.0f);
    zzamount = 3;
    std::vector<int> objects;
    std::vector<int> characters;
    for (int f = 0; f < 9; ++f) {  // phases 1, 2, 3, 1, ...
        frame();
        objects.push_back(objAmount);
        characters.push_back(zzamount);
    }
    EXPECT_EQ(objects, (std::vector<int>{10, 10, 9, 9, 9, 8, 8, 8, 8}));
    EXPECT_EQ(characters, (std::vector<int>{3, 3, 2, 2, 2, 1, 1, 1, 1}));
}

// A layer bound is the highest slot to look at when drawing that layer. It drops to 0 when the
// layer has no object, and otherwise by one per pass while its top slot is free, so layer 3 goes
// from 7 to 6 although its object sits in slot 5.
TEST_F(FrameUpdateTest, LayerBoundsShrinkOnPhaseFiveOfNine) {
    objOn[3] = 1;
    objLayer[3] = 1;
    objOn[5] = 1;
    objLayer[5] = 3;
    objOn[10] = 1;
    objLayer[10] = 99;
    objAmount = 10;
    objLayerMax1 = 10;  // top slot live: stays, a layer-1 object lies below
    objLayerMax2 = 10;  // no layer-2 object: nothing to draw
    objLayerMax3 = 7;   // top slot free: one down
    for (int phase : {4, 6}) {
        framePhase9 = phase;
        updateGame();
        // 10 + 10 + 7 = 27, the starting values: neither neighbouring phase touches the bounds.
        EXPECT_EQ(objLayerMax1 + objLayerMax2 + objLayerMax3, 27) << "phase " << phase;
    }
    framePhase9 = 5;
    updateGame();
    EXPECT_EQ(objLayerMax1, 10);
    EXPECT_EQ(objLayerMax2, 0);
    EXPECT_EQ(objLayerMax3, 6);
}

TEST_F(FrameUpdateTest, AttachedZonesFollowTheirPlatformsEveryThirdFrame) {
    platX[4] = 100.7f;
    platY[4] = -50.5f;
    aiZoneAttachedAmount = 1;
    // The attached list holds zone numbers, so entry 1 leads to zone 2, which in turn names
    // platform 4.
    aiZoneAttached[1] = 2;
    aiZonePlat[2] = 4;
    aiZonePlatX[2] = 10;
    aiZonePlatY[2] = -20;
    aiZoneW[2] = 30;
    jumpZoneAttachedAmount = 1;
    jumpZoneAttached[1] = 3;
    jumpZonePlat[3] = 4;
    jumpZonePlatX[3] = -200;
    jumpZoneW[3] = 50;
    framePhase3 = 2;
    updateGame();
    EXPECT_EQ(aiZoneX[2], 0);
    framePhase3 = 3;
    updateGame();
    // The offset is added first and the sum is then cut towards zero: 100.7 + 10 gives 110, and
    // -50.5 - 20 = -70.5 gives -70.
    EXPECT_EQ(aiZoneX[2], 110);
    EXPECT_EQ(aiZoneY[2], -70);
    EXPECT_EQ(aiZoneLeft[2], 110);
    EXPECT_EQ(aiZoneRight[2], 140);
    // 100.7 - 200 = -99.3 gives -99. Cutting the platform position to 100 before adding would give
    // -100. The right edge is the new left edge plus the width, -99 + 50 = -49.
    EXPECT_EQ(jumpZoneX[3], -99);
    EXPECT_EQ(jumpZoneY[3], -50);
    EXPECT_EQ(jumpZoneLeft[3], -99);
    EXPECT_EQ(jumpZoneRight[3], -49);
}

// The level box starts at left -760, right 1400, top -500000, bottom 640.
TEST_F(FrameUpdateTest, MovingScreenEdgesMoveFastOnlyOutward) {
    const struct {
        int* edge;
        int* target;
        int goal;
        int dir;
        int after;
    } cases[] = {
        {&levelRight, &moveScreenRight, 2000, 2, 1409},
        {&levelRight, &moveScreenRight, 2000, 4, 1403},
        {&levelRight, &moveScreenRight, 1000, 2, 1397},
        {&levelLeft, &moveScreenLeft, -2000, 4, -769},
        {&levelLeft, &moveScreenLeft, 1, 4, -757},
        {&levelBottom, &moveScreenBottom, 2000, 3, 655},
        {&levelBottom, &moveScreenBottom, 100, 3, 637},
        {&levelTop, &moveScreenTop, -600000, 1, -500009},
        {&levelTop, &moveScreenTop, -100, 1, -499997},
    };
    for (const auto& c : cases) {
        resetGameTables();
        moveScreen = 1;
        moveScreenDir = c.dir;
        *c.target = c.goal;
        updateGame();
        EXPECT_EQ(*c.edge, c.after) << "goal " << c.goal << ", fast edge " << c.dir;
        EXPECT_EQ(moveScreen, 2);  // the edges without a target have arrived
    }
}

// An edge counts as arrived a little short of its target: the right edge at 1400 + 9 * 9 = 1481 is
// 19 px from 1500, and the bottom edge at 640 + 14 * 3 = 682 is 18 px from 700. One frame earlier
// they are still 28 and 21 px away. moveScreen goes to 0 and the event is switched only when the
// last edge has arrived.
TEST_F(FrameUpdateTest, MovingScreenRespawnsAheadOfTheViewUntilTheFastEdgeArrives) {
    playerAmount = 2;
    viewLeft = 0.0f;
    viewRight = 1000.0f;
    viewTop = 0.0f;
    viewBottom = 800.0f;
    moveScreen = 1;
    moveScreenDir = 2;
    moveScreenRight = 1500;
    moveScreenBottom = 700;
    movingScreenEvent = 7;
    levelRight = 1400;
    levelBottom = 640;
    // The right edge arrives after 9 frames at 9 px, the bottom edge after 14 at 3 px.
    for (int f = 1; f <= 8; ++f)
        updateGame();
    // While the fast right edge is moving, both players come in at the right edge of the view.
    // After its arrival they get places 50 px apart inside the view.
    EXPECT_EQ(zRespawnX[1], 1000);
    EXPECT_EQ(zRespawnX[2], 1000);
    EXPECT_EQ(zRespawnY[2], -100);
    updateGame();
    EXPECT_EQ(zRespawnX[1], 750);
    EXPECT_EQ(zRespawnX[2], 800);
    EXPECT_EQ(zRespawnY[2], 350);
    for (int f = 10; f <= 13; ++f)
        updateGame();
    EXPECT_EQ(moveScreen, 2);
    EXPECT_EQ(EventN[7], 0);
    updateGame();
    EXPECT_EQ(moveScreen, 0);
    EXPECT_EQ(EventN[7], 1);
}

TEST_F(FrameUpdateTest, MovingScreenRespawnStaysInsideTheLevelBox) {
    const struct {
        int dir;
        int top;
        int y;
    } cases[] = {{3, -500000, 555}, {2, 0, 600}, {0, 0, 400}};
    // With the bottom as fast edge, 555 lies 100 px above the level bottom, which moves from 640
    // to 655 in this update. With the right edge fast and the top at 0, the -100 of the test
    // before would lie above the box, so the player gets 600.
    for (const auto& c : cases) {
        resetGameTables();
        playerAmount = 1;
        viewRight = 1000.0f;
        viewBottom = 800.0f;
        levelTop = c.top;
        moveScreen = 1;
        moveScreenDir = c.dir;
        moveScreenRight = 5000;
        moveScreenBottom = 5000;
        updateGame();
        EXPECT_EQ(zRespawnY[1], c.y) << "fast edge " << c.dir;
    }
}

TEST_F(FrameUpdateTest, MovingScreenWithoutTargetsArrivesAtOnceAndTogglesItsEvent) {
    moveScreen = 1;
    movingScreenEvent = 3;
    // The switch treats a value other than 0 as on, so 5 turns into 0 and not into some other
    // number.
    EventN[3] = 5;
    const std::string log = printed(updateGame);
    EXPECT_EQ(moveScreen, 0);
    EXPECT_EQ(EventN[3], 0);
    EXPECT_NE(log.find("movingScreenEvent=3\nBEFORE EventN(movingScreenEvent)=5\n"
                       "AFTER EventN(movingScreenEvent)=0\n"),
              std::string::npos)
        << log;
}

TEST_F(FrameUpdateTest, SceneryMovesOnlyInLayersThatAreOn) {
    for (int layer : {1, 2}) {
        tileAmount[layer] = 1;
        tileX[layer][1] = 10.0f;
        tileXspeed[layer][1] = 3.0f;
        tileParallaxX[layer][1] = 0.5f;
    }
    layerOn[2] = 1;
    camDX = 8.0f;  // as the last camera update left it
    tileAnimAmount = 1;
    tileAnimLayer[1] = 1;
    tileAnimTile[1] = 1;
    tileAnimFrames[1] = 2;
    tileAnimFrame[1] = 1;
    updateGame();
    EXPECT_EQ(tileX[1][1], 10.0f);
    EXPECT_EQ(tileAnimFrame[1], 2);  // the animation of a piece in a layer that is off runs on
    // 10 + 3 of its own speed + 8 * 0.5 of parallax = 17.
    EXPECT_EQ(tileX[2][1], 17.0f);
}

// The piece starts at 150, inside its zone of 100 to 200. The random offset is added to the reset
// value, -50 + 10 to -50 + 20. A chained piece is set one image width of 64 behind piece 2,
// corrected by its speed: 500 - 64 + 1 = 437 moving right, 500 + 64 - 1 = 563 moving left. A piece
// of kind 2 stays at -50 despite its speed of 5.
TEST_F(FrameUpdateTest, PiecesInTheirWrapZoneArePutBack) {
    const int chainedImage = CreateImage(64, 32, 0);
    const struct {
        const char* name;
        int kind;
        int randFrom, randTo;
        int chain;
        float speed;
        float low, high;
    } cases[] = {
        {"to the reset value", 0, 0, 0, 0, 0.0f, -50.0f, -50.0f},
        {"into the random range", 0, 10, 20, 0, 0.0f, -40.0f, -30.0f},
        {"behind the chained piece, moving right", 0, 0, 0, 2, 1.0f, 437.0f, 437.0f},
        {"behind the chained piece, moving left", 0, 0, 0, 2, -1.0f, 563.0f, 563.0f},
        {"depth pair, not moved by speed", 2, 0, 0, 0, 5.0f, -50.0f, -50.0f},
    };
    for (const auto& c : cases) {
        resetGameTables();
        layerOn[3] = 1;
        tileAmount[3] = 2;
        tileX[3][1] = 150.0f;
        tileMinX[3][1] = 100;
        tileMaxX[3][1] = 200;
        tileResetX[3][1] = -50;
        tileRandXFrom[3][1] = c.randFrom;
        tileRandXTo[3][1] = c.randTo;
        tileChain[3][1] = c.chain;
        tileKind[3][1] = c.kind;
        tileXspeed[3][1] = c.speed;
        tileX[3][2] = 500.0f;
        tilePic[3][2] = chainedImage;
        updateGame();
        EXPECT_GE(tileX[3][1], c.low) << c.name;
        EXPECT_LE(tileX[3][1], c.high) << c.name;
    }
    FreeImage(chainedImage);
}

// For kind 4 the zone counts from the far edge of the view and the reset value from the near one:
// x = 2150 lies between 2000 + 100 and 2000 + 200 and goes to 1000 - 80 = 920. The two axes are
// tested separately, so y stays.
TEST_F(FrameUpdateTest, ScreenWrappingPiecesComeBackRelativeToTheView) {
    viewLeft = 1000.0f;
    viewRight = 2000.0f;
    viewTop = -300.0f;
    viewBottom = 500.0f;
    layerOn[0] = 1;
    tileAmount[0] = 1;
    tileKind[0][1] = 4;
    tileX[0][1] = 2150.0f;
    tileMinX[0][1] = 100;
    tileMaxX[0][1] = 200;
    tileResetX[0][1] = -80;
    tileY[0][1] = 100.0f;  // outside its zone past the bottom edge
    tileMinY[0][1] = 0;
    tileMaxY[0][1] = 50;
    tileResetY[0][1] = 7;
    updateGame();
    EXPECT_EQ(tileX[0][1], 920.0f);
    EXPECT_EQ(tileY[0][1], 100.0f);
}

// The camera moves before the scenery follows it, in the same frame.
TEST_F(FrameUpdateTest, SceneryFollowsTheCameraOfTheSameFrame) {
    mapCamOn = 1;
    place(1, 1000.0f, 500.0f);
    camTargets = {"1"};
    layerOn[0] = 1;
    tileAmount[0] = 1;
    tileParallaxX[0][1] = 0.5f;
    updateGame();
    // Without camera movement the next check would compare 0 with 0 and prove nothing.
    ASSERT_NE(camDX, 0.0f);
    EXPECT_EQ(tileX[0][1], camDX * 0.5f);
}

TEST_F(FrameUpdateTest, VersusBattleWithNobodyLeftIsADraw) {
    gameMode = kVersusBattleMode;
    // Phase 2 comes first, so the round is still open when phase 1 ends it. The winner value 1000
    // stands for the draw.
    for (int phase : {2, 1}) {
        framePhase3 = phase;
        updateGame();
        EXPECT_EQ(roundOver, phase == 1 ? 1 : 0) << "phase " << phase;
    }
    EXPECT_EQ(roundWinner, 1000);
}

TEST_F(FrameUpdateTest, QuizModeRefillsThePlayers) {
    quizMode = 1;
    playerAmount = 2;
    // Slot 3 lies beyond playerAmount and shows that the refill stops at the players.
    for (int guy : {1, 2, 3}) {
        zLife[guy] = 10;
        zDamage[guy] = 80.0f;
    }
    updateGame();
    EXPECT_EQ(zLife[2], 100);
    EXPECT_EQ(zDamage[2], 0.0f);
    EXPECT_EQ(zLife[3], 10);
}

TEST_F(FrameUpdateTest, TheWorldStandsStillDuringACutIn) {
    place(1, 100.0f, 500.0f);
    zBlowConnectedSeq[1] = 5;
    slowMotionOn = 1;
    slowMotionTime = 10;
    // One cut-in mark, here in slot 3, holds the whole update: the blow counter of character 1 and
    // the slow motion counter both wait, and both go on from where they were once it is cleared.
    superCutIn[3] = 1;
    updateGame();
    EXPECT_EQ(zBlowConnectedSeq[1], 5);
    EXPECT_EQ(slowMotionSeq, 0);
    superCutIn[3] = 0;
    updateGame();
    EXPECT_EQ(zBlowConnectedSeq[1], 4);
    EXPECT_EQ(slowMotionSeq, 1);
}

}  // namespace
