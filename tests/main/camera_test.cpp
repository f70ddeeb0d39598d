/*
 * Tests the camera step, shake, slow motion, view test, parallax kick and super cut-in by writing
 * shared global tables, running one step and reading the globals back. updateCamera is the hub: it
 * eases the targets' camera points, boxes them in, derives zoom and view edges from that box, and
 * leaves the frame's move in camDX and camDY, which updateParallax then applies to scenery. Since
 * this state is global, the fixtures reset it around each test, and loops whose rows must not
 * affect each other call SetUp again per row. The cut-in tests also need an open graphics mode and
 * the draw log, so they build on DrawingTest.
 */
#include "main/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>

#include "characters/character_slots.h"
#include "main/main_reset.h"
#include "main/super_cut_in.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/camera_targets.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/portraits.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "tests/main/drawing_fixture.h"
#include "world/scenery_layers.h"

namespace {

// Arcade play with the camera on player 1's point, and no other target in play.
class CameraTest : public testing::Test {
  protected:
    // The reset has to come first, since it would undo the values set after it. Targets are slot
    // numbers held as text, and their order matters: an earlier target can fix an axis for the
    // later ones.
    void SetUp() override {
        resetGameTables();
        gameMode = kArcadeMode;
        zzamount = 4;
        camTargets = {"1", "2", "3", "4"};
    }
    void TearDown() override { resetGameTables(); }

    // A character in play whose camera point already sits on its feet.
    static void place(int guy, float x, float y) {
        // Position, old position and camera point all agree, so updateCamera finds no gap to ease
        // and a single call already gives the settled numbers.
        zOn[guy] = 1;
        zx[guy] = zOldX[guy] = zCamX[guy] = x;
        zy[guy] = zOldY[guy] = zCamY[guy] = y;
    }

    // updateCamera stores the picture's centre as the camera point of slot camCentreSlot, in the
    // same arrays as the characters' own points.
    static float centreX() { return zCamX[camCentreSlot]; }
    static float centreY() { return zCamY[camCentreSlot]; }
};

TEST_F(CameraTest, ZoomAndViewFollowTheSpreadOfTheTargets) {
    struct Case {
        float secondX;  // x of player 2, or 0 for player 1 alone at x 1000
        float maxZoom;
        float zoom;
        float centre;
    };
    // The box reaches 250 above and 200 below a point, so one target alone gives width 0, height
    // 450 and diagonal 450. Adding 300 gives 750, and 1024 / 750 is about 1.365 before camMaxZoom
    // caps it. The floor of 0.1 is stronger than the cap: a spread of 20000 works out at about
    // 0.05 and ends at 0.1, and so do caps of 0.05 and 0.
    const Case cases[] = {
        {0, 1.0f, 1.0f, 1000},                                              // capped at 1
        {0, 2.0f, 1024.0f / 750.0f, 1000},                                  // diagonal 450
        {3000, 1.0f, 1024.0f / (std::hypot(2000.0f, 450.0f) + 300), 2000},  // about 0.44
        {2001, 1.0f, 1024.0f / (std::hypot(1001.0f, 450.0f) + 300), 1500},  // width halved whole
        {21000, 1.0f, 0.1f, 11000},
        {0, 0.05f, 0.1f, 1000},
        {0, 0.0f, 0.1f, 1000},
    };
    for (const Case& c : cases) {
        // A fresh start per row puts camX back to 0, which the camDX check below relies on, and
        // takes player 2 from the row before out of play.
        SetUp();
        SCOPED_TRACE(testing::Message() << c.secondX << " " << c.maxZoom);
        place(1, 1000, 500);
        if (c.secondX != 0) place(2, c.secondX, 500);
        camMaxZoom = c.maxZoom;
        updateCamera();
        EXPECT_NEAR(camZoom, c.zoom, 1e-5);
        EXPECT_FLOAT_EQ(centreX(), c.centre);
        EXPECT_FLOAT_EQ(centreY(), 475);  // box from 250 to 700
        // The view spans 1024 by 768 screen units divided by the zoom, half on each side of the
        // centre. At zoom 0.1 it reaches 5120 to the left and right.
        EXPECT_NEAR(viewLeft, c.centre - 512 / camZoom, 0.05);
        EXPECT_NEAR(viewRight, c.centre + 512 / camZoom, 0.05);
        EXPECT_NEAR(viewTop, 475 - 384 / camZoom, 0.05);
        EXPECT_NEAR(viewBottom, 475 + 384 / camZoom, 0.05);
        EXPECT_NEAR(xScr, viewLeft * camZoom, 0.05);
        // camX ignores the zoom: it is the centre less half the screen width, so at centre 1000 it
        // is 488 whatever camZoom says.
        EXPECT_FLOAT_EQ(camX, c.centre - 512);
        EXPECT_FLOAT_EQ(camDX, camX);  // from 0 at the start
        EXPECT_FLOAT_EQ(camDY, 475 - 384);
        EXPECT_EQ(camExtraH, 0.0f);
    }
}

TEST_F(CameraTest, NoTargetInPlayFreezesThePicture) {
    // With player 1 out, none of the four listed targets is in play. The odd values below are
    // markers that would change if updateCamera still computed a picture.
    zOn[1] = 0;
    camZoom = 0.5f;
    xScr = 77.0f;
    viewLeft = 154.0f;
    camX = 5.0f;
    camDX = 9.0f;
    updateCamera();
    EXPECT_EQ(camZoom, 0.5f);
    EXPECT_EQ(xScr, 77.0f);
    EXPECT_EQ(viewLeft, 154.0f);
    // Even a frozen frame records camX as the old position and clears the move, so scenery that
    // follows camDX stops instead of drifting on with the last 9.
    EXPECT_EQ(camDX, 0.0f);
    EXPECT_EQ(camOldX, 5.0f);
}

TEST_F(CameraTest, CameraPointsEaseOutsideTheirDeadBand) {
    struct Case {
        int gap;
        float dx;
        float dy;
    };
    // A gap of up to 10 either way leaves the point alone. Beyond that it covers a tenth of the
    // gap in x and a twelfth in y, so 120 gives 12 and 10. The band applies to the whole gap and
    // is not subtracted: 11 moves by 1.1, not by 0.1.
    const Case cases[] = {
        {10, 0, 0},    {-10, 0, 0}, {11, 1.1f, 11 / 12.0f}, {-11, -1.1f, -11 / 12.0f},
        {120, 12, 10}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        zCamX[7] = 100;
        zCamY[7] = 200;
        smoothCamPoint(7, 100 + c.gap, 200 + c.gap);
        EXPECT_FLOAT_EQ(zCamX[7], 100 + c.dx);
        EXPECT_FLOAT_EQ(zCamY[7], 200 + c.dy);
    }
}

TEST_F(CameraTest, FixedCameraKeepsAPlayerInsideThePreviousView) {
    struct Case {
        float x, y;
        float heldX;
        int inPlay;
    };
    // With a half width of 20 the player is held between 0 + 20 and 1024 - 20, so x 10 becomes 20
    // and 1010 becomes 1004. Vertically there is no holding: falling more than the box height of
    // 100 below the view's bottom takes the player out of play, and 868 itself still counts as
    // inside.
    const Case cases[] = {
        {10, 500, 20, 1}, {1010, 500, 1004, 1}, {500, 500, 500, 1},
        {20, 500, 20, 1}, {500, 868, 500, 1},   {500, 869, 500, 0},  // below 768 + 100
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        place(1, c.x, c.y);
        zHalfWidth[1] = 20;
        zBoxHeight[1] = 100;
        zLives[1] = 1;
        zCamFixedX[1] = 1;
        zCamTargetX[1] = 512;
        // These edges stand for the last frame's view. They must be set before updateCamera, which
        // holds the player against them.
        viewLeft = 0;
        viewRight = 1024;
        viewBottom = 768;
        const std::string log = printed(updateCamera);
        EXPECT_FLOAT_EQ(zx[1], c.heldX);
        EXPECT_EQ(zOn[1], c.inPlay);
        EXPECT_EQ(log.find("#1 died!!") != std::string::npos, c.inPlay == 0);
    }
}

TEST_F(CameraTest, FirstFixedTargetFixesTheAxisForLaterTargets) {
    // Player 2 is listed first on purpose: its fixed x is then known when player 1's point is
    // eased.
    camTargets = {"2", "1"};
    place(1, 1000, 500);
    place(2, 3000, 500);
    zCamFixedX[2] = 1;
    zCamTargetX[2] = 2000;
    updateCamera();
    EXPECT_FLOAT_EQ(zCamX[2], 3000 - 100);  // a tenth of the way to 2000
    // place put this point on the player's feet, so without the shared fixed x it would have
    // stayed at 1000.
    EXPECT_FLOAT_EQ(zCamX[1], 1000 + 100);  // toward 2000 too, not toward its own x
}

TEST_F(CameraTest, DeadTargetHandsItsPointToTheFirstLivingCharacter) {
    struct Case {
        float offset;  // of the dead target's camera point from player 1
        bool removed;
        float boxRight;
    };
    // A distance of 5 or less from the living player's point drops the target from the list. At
    // 200 the point first eases a tenth of the way, to 1180, and still stretches the box. At -6
    // the gap is inside the dead band of 10, so the target stays listed at 994, left of player 1's
    // 1000, which remains the right edge.
    const Case cases[] = {{200, false, 1180}, {-6, false, 1000}, {5, true, 1000}, {0, true, 1000}};
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(c.offset);
        place(1, 1000, 500);
        zCamIgnore[2] = 1;
        zCamX[2] = 1000 + c.offset;
        zCamY[2] = 500;
        const std::string log = printed(updateCamera);
        const std::list<std::string> kept = {"1", "2", "3", "4"};
        const std::list<std::string> dropped = {"1", "3", "4"};
        EXPECT_EQ(camTargets, c.removed ? dropped : kept);
        // Dropping the target also clears its flag, so the slot does not start its next use marked
        // as ignored.
        EXPECT_EQ(zCamIgnore[2], c.removed ? 0 : 1);
        EXPECT_EQ(log, c.removed ? "Removed CAM from dead# 2\n" : "");
        EXPECT_FLOAT_EQ(camBoxRight, c.boxRight);
    }
}

TEST_F(CameraTest, ScriptedCameraRunsReturnsAndHandsBack) {
    struct Case {
        int state, x, y;
        int stateAfter, xAfter, yAfter;
        float centreX, centreY;
    };
    // The box centre is (1000, 475); a returning point is back once it touches (997, 472, 6, 6).
    const Case cases[] = {
        {0, 300, 200, 0, 300, 200, 1000, 475},   {1, 300, 200, 1, 300, 200, 300, 200},
        {2, 300, 200, 2, 303, 203, 303, 203},    {2, 996, 470, 0, 999, 473, 999, 473},
        {2, 1003, 478, 0, 1003, 478, 1003, 478}, {2, 1006, 475, 0, 1003, 475, 1003, 475},
        {2, 1010, 475, 2, 1007, 475, 1007, 475}, {2, 990, 465, 2, 993, 468, 993, 468},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.state << " " << c.x << "," << c.y);
        place(1, 1000, 500);
        scriptCamState = c.state;
        scriptCamSeq = 9;
        scriptCamX = c.x;
        scriptCamY = c.y;
        updateCamera();
        EXPECT_EQ(scriptCamState, c.stateAfter);
        // The sequence is cleared only at the moment of handing back; in the other rows the 9 must
        // survive.
        EXPECT_EQ(scriptCamSeq, c.stateAfter == 0 && c.state == 2 ? 0 : 9);
        EXPECT_EQ(scriptCamX, c.xAfter);
        EXPECT_EQ(scriptCamY, c.yAfter);
        // In the frame of the hand-back the centre is still the script point, not the box centre,
        // so the picture does not jump the last few units early.
        EXPECT_FLOAT_EQ(centreX(), c.centreX);
        EXPECT_FLOAT_EQ(centreY(), c.centreY);
    }
}

TEST_F(CameraTest, CameraDirectionStepEasesOffsetsAndZoomLimit) {
    struct Case {
        int offX, targetX, offY, targetY, speed;
        float maxZoom, zoom, zoomSpeed;
        int offXAfter, offYAfter;
        float maxZoomAfter;
        int seqAfter;
    };
    // An offset steps by the speed toward its target and is cut to it when it would pass: 25 + 10
    // becomes 30. The sequence ends at 0 only when both offsets, and the zoom limit if it has a
    // speed, have arrived in this call; otherwise it becomes 2. Coming down, 1.1 - 0.2 is held at
    // 1 but still gives 2.
    const Case cases[] = {
        {0, 30, 0, -30, 10, 1, 0, 0, 10, -10, 1, 2},      // on its way
        {25, 30, -25, -30, 10, 1, 0, 0, 30, -30, 1, 0},   // both arrive, no zoom limit
        {25, 30, 7, 0, 10, 1, 0, 0, 30, 7, 1, 2},         // a target of 0 never arrives
        {100, 30, -25, -30, 10, 1, 0, 0, 30, -30, 1, 0},  // from above a positive target
        {25, 30, -25, -30, 10, 0.5f, 1, 0.2f, 30, -30, 0.7f, 2},
        {25, 30, -25, -30, 10, 0.9f, 1, 0.2f, 30, -30, 1, 0},  // reaches its limit
        {25, 30, -25, -30, 10, 1.5f, 1, 0.2f, 30, -30, 1.3f, 2},
        {25, 30, -25, -30, 10, 1.1f, 1, 0.2f, 30, -30, 1, 2},  // held at the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offX << " " << c.maxZoom);
        // No reset runs between these rows, so each one writes all the inputs of the step itself.
        zCamMoveSeq[3] = 1;
        zCamOffsetX[3] = c.offX;
        zCamTargetX[3] = c.targetX;
        zCamOffsetY[3] = c.offY;
        zCamTargetY[3] = c.targetY;
        zCamXSpeed[3] = zCamYSpeed[3] = c.speed;
        camMaxZoom = c.maxZoom;
        zCamZoom[3] = c.zoom;
        zCamZoomSpeed[3] = c.zoomSpeed;
        stepCamDirection(3);
        EXPECT_EQ(zCamOffsetX[3], c.offXAfter);
        EXPECT_EQ(zCamOffsetY[3], c.offYAfter);
        EXPECT_FLOAT_EQ(camMaxZoom, c.maxZoomAfter);
        EXPECT_EQ(zCamMoveSeq[3], c.seqAfter);
        stepCamDirection(3);  // runs only while the sequence is 1
        EXPECT_EQ(zCamOffsetX[3], c.offXAfter);
    }
}

TEST_F(CameraTest, ShakeMovesThePictureAndEndsAfterItsLengthAndOneFrame) {
    // A fixed seed makes the random offsets repeat from run to run, so the check that the picture
    // moved cannot fail by chance.
    SeedRnd(5);
    place(1, 1000, 500);
    updateCamera();
    const float stillLeft = viewLeft;
    startShake(99, 3);
    bool moved = false;
    for (int frame = 1; frame <= 4; ++frame) {
        updateCamera();
        EXPECT_LE(std::fabs(viewLeft - stillLeft), 3.0f);
        // The move between two frames may be twice the offset: from 3 on one side to 3 on the
        // other is 6.
        EXPECT_LE(std::fabs(camDX), 6.0f);
        moved = moved || viewLeft != stillLeft;
        countDownShake();
        // The count must pass the length, not just reach it: with length 3 the shake is still on
        // after the third count and ends on the fourth.
        EXPECT_EQ(shakeOn, frame <= 3 ? 1 : 0) << frame;
    }
    EXPECT_TRUE(moved);
    // Two updates are needed: the first brings the picture back, which may itself be a move, and
    // only the second has no move left to report.
    updateCamera();
    updateCamera();
    EXPECT_EQ(viewLeft, stillLeft);
    EXPECT_EQ(camDX, 0.0f);

    startShake(0, 2);
    countDownShake();
    // One count before the restart and two after would make three and end a shake of length 2. The
    // restart drops the first, leaving the count at 2 with the shake still on.
    startShake(0, 2);  // starts the count again
    countDownShake();
    countDownShake();
    EXPECT_EQ(shakeOn, 1);
    EXPECT_EQ(shakeSeq, 2);
}

TEST_F(CameraTest, SlowMotionPacesByTheSlowTimerUntilItsCountRunsOut) {
    frameTimer = curFrameTimer = 7;
    slowMotionTimer = 8;
    EXPECT_EQ(printed([] { startSlowMotion(20); }), "start slow motion!\n");
    EXPECT_EQ(curFrameTimer, 8);
    // Twenty steps for a length of 20 print nothing and keep the slow timer. The end comes only in
    // the calls after them, and its messages appear once.
    EXPECT_EQ(printed([] {
                  for (int frame = 1; frame <= 20; ++frame)
                      advanceSlowMotion();
              }),
              "");
    EXPECT_EQ(slowMotionOn, 1);
    EXPECT_EQ(curFrameTimer, 8);
    EXPECT_EQ(printed([] {
                  advanceSlowMotion();
                  advanceSlowMotion();
              }),
              "finished slowMotionTime!\ncurFrameTimer = frameTimer!\n");
    EXPECT_EQ(slowMotionOn, 0);
    EXPECT_EQ(curFrameTimer, 7);
}

TEST_F(CameraTest, OnScreenIsStrictAtTheEdgesOfTheView) {
    viewLeft = 0;
    viewRight = 1024;
    viewTop = 0;
    viewBottom = 768;
    struct Case {
        int x, y, margin, expected;
    };
    // A margin widens the view on all sides: with 10, x must lie strictly between -10 and 1034. A
    // negative one narrows it: -300 leaves 300 to 724 across and 300 to 468 down, which holds
    // (500, 400), while -500 leaves nothing.
    const Case cases[] = {
        {0, 100, 0, 0},    {1, 100, 0, 1},      {1023, 100, 0, 1},   {1024, 100, 0, 0},
        {100, 0, 0, 0},    {100, 1, 0, 1},      {100, 767, 0, 1},    {100, 768, 0, 0},
        {-9, 100, 10, 1},  {-10, 100, 10, 0},   {1033, 777, 10, 1},  {1034, 100, 10, 0},
        {100, 778, 10, 0}, {500, 400, -300, 1}, {500, 400, -500, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(onScreen(c.x, c.y, c.margin), c.expected)
            << c.x << "," << c.y << " margin " << c.margin;
    }
}

TEST_F(CameraTest, ParallaxKickMovesLayersZeroAndFourByTheFirstCameraMove) {
    camDX = 10.0f;
    camDY = -8.0f;
    struct Piece {
        int layer;
        float factorX, factorY;
        float x, y;  // after the kick, from (100, 100)
    };
    // A piece moves by the camera's move times its factor: 100 + 10 * 0.5 = 105 and 100 - 8 * 0.25
    // = 98. The second row stays at 100 although its factor of 1.0 would suggest 110.
    const Piece pieces[] = {
        {0, 0.5f, 0.25f, 105, 98},
        {4, 1.0f, 0.0f, 100, 100},
        {4, -1.0f, 2.0f, 90, 84},
        {1, 0.5f, 0.5f, 100, 100},  // other layers wait for the scenery motion
    };
    for (const Piece& p : pieces) {
        // Pieces count from 1 within their layer, so the loop after the update rebuilds the same
        // numbers with its own counters.
        const int i = ++tileAmount[p.layer];
        tileX[p.layer][i] = tileY[p.layer][i] = 100;
        tileParallaxX[p.layer][i] = p.factorX;
        tileParallaxY[p.layer][i] = p.factorY;
    }
    // Ties character 3 to the first piece of layer 0. It must be carried by the same 5 and -2 as
    // that piece.
    tileChar[0][1] = 3;
    zx[3] = 50;
    zy[3] = 60;
    updateParallax();
    int next[kTileLayers] = {};
    for (const Piece& p : pieces) {
        const int i = ++next[p.layer];
        SCOPED_TRACE(testing::Message() << p.layer << "/" << i);
        EXPECT_FLOAT_EQ(tileX[p.layer][i], p.x);
        EXPECT_FLOAT_EQ(tileY[p.layer][i], p.y);
    }
    EXPECT_FLOAT_EQ(zx[3], 55);
    EXPECT_FLOAT_EQ(zy[3], 58);
}

TEST_F(CameraTest, MainResetPutsTheCameraStateBack) {
    camCentreSlot = 3;
    camX = camDX = camBoxLeft = 5.0f;
    // Values other than the start values go in first, so a field the reset forgets shows up as a
    // failure.
    shakeOn = shakeTime = slowMotionSeq = slowMotionSaved = 1;
    resetMainTables();
    EXPECT_EQ(camCentreSlot, 49);
    EXPECT_EQ(camX, 0.0f);
    EXPECT_EQ(camDX, 0.0f);
    EXPECT_EQ(camBoxLeft, 0.0f);
    EXPECT_EQ(shakeOn, 0);
    EXPECT_EQ(shakeTime, 0);
    EXPECT_EQ(slowMotionSeq, 0);
    EXPECT_EQ(slowMotionSaved, 0);
}

// Adds to the drawing fixture a player 1 of type 3 whose type has a portrait. The graphics mode
// must be open before the picture is loaded, so the base SetUp runs first, and the picture's
// handle is cleared before the base closes down.
class SuperCutInTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        resetGameTables();
        curGuy[1] = 3;
        typeAvatar[3] = stuffImage("avatar.png", 100, 80);
    }
    void TearDown() override {
        typeAvatar[3] = 0;
        resetGameTables();
        DrawingTest::TearDown();
    }
};

TEST_F(SuperCutInTest, PortraitSlidesInHoldsAndLeavesThenSlowMotionResumes) {
    struct Case {
        int face;
        float feetOnScreen;  // zy - yScr
        int y;
        int xs[4];  // after frames 1, 15, 30 and 50
    };
    // From the left the portrait starts at -100 and gains 20 a frame: -80 after one, 200 after
    // fifteen. It holds there through frame 30, then leaves by 20 a frame and is at -200 after
    // frame 50. Facing 4 mirrors this from 1024. The band lies at y 100 when the feet are more
    // than 240 down the screen, otherwise at 250.
    const Case cases[] = {
        {2, 241, 100, {-80, 200, 200, -200}},
        {4, 240, 250, {1004, 724, 724, 1124}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        zface[1] = c.face;
        yScr = 60;
        zy[1] = 60 + c.feetOnScreen;
        slowMotionOn = 1;
        zSuperBar[1] = 100;
        startSuperCutIn(1);
        // Starting pauses a running slow motion and empties the super bar at once; the pause is
        // undone only when the cut-in ends.
        EXPECT_EQ(slowMotionOn, 0);
        EXPECT_EQ(zSuperBar[1], 0);
        // The last entry must equal the loop's last frame. After that match the index is 4, and
        // another pass would read beyond the array.
        const int checked[] = {1, 15, 30, 50};
        int at = 0;
        for (int frame = 1; frame <= 50; ++frame) {
            clearDrawLog();
            drawSuperCutIn(1);
            if (frame != checked[at]) continue;
            EXPECT_EQ(superCutInX[1], c.xs[at]) << "frame " << frame;
            ++at;
            const auto stripes = calls("DrawRect");
            ASSERT_EQ(stripes.size(), 12u);
            EXPECT_EQ(stripes.front().y, c.y);
            // Twelve stripes spaced 10 apart put the last one 110 below the first.
            EXPECT_EQ(stripes.back().y, c.y + 110);
            EXPECT_EQ(stripes.back().width, 1024);
            EXPECT_EQ(stripes.back().r, 0);  // type 3 stripes are green
            const auto portrait = calls("DrawImage");
            ASSERT_EQ(portrait.size(), 1u);
            EXPECT_EQ(portrait[0].x, c.xs[at - 1]);
            EXPECT_EQ(portrait[0].y, c.y);
        }
        EXPECT_EQ(superCutIn[1], 1);
        // Refilling the bar shows that the ending call, the fifty-first, empties it again, so
        // nothing gained during the cut-in is kept.
        zSuperBar[1] = 40;
        drawSuperCutIn(1);
        EXPECT_EQ(superCutIn[1], 0);
        EXPECT_EQ(zSuperBar[1], 0);
        EXPECT_EQ(slowMotionOn, 1);
    }
}

}  // namespace
