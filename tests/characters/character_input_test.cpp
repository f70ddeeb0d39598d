/*
 * Checks how updateControls turns keys and controller axes into a character's input flags,
 * buffers, moves, walking speed, item pickup and the pause. Device events are scripted for the
 * current frame, PollSystem takes them in, and a following updateControls call acts on them as one
 * pass of the game. Flags, buffers and latches carry over between passes, so the number of calls
 * is part of what is tested. Keys stay down until they are released, which is why the cases let go
 * of theirs before the next one. The front rectangle is tested by calling enemyInFront directly.
 */
#include "characters/character_input.h"

#include <gtest/gtest.h>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "characters/characters_reset.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/frame_update.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/test_seams.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/program_folder.h"

namespace {

constexpr int kController = 41;

// Player 1 on the keyboard, standing free on a platform, facing right.
class CharacterInputTest : public testing::Test {
  protected:
    // A failed ASSERT here also keeps the test body from running, so no test polls input without a
    // window. framePhase3 is set to 2 because a pass in phase 1 clears negative buffers, which
    // would disturb the countdown checks.
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetCharacterTables();
        zzamount = 2;
        framePhase3 = 2;
        inputLocked = 0;
        zOn[1] = 1;
        zLife[1] = 100;
        zTeam[1] = 1;
        zface[1] = kFaceRight;
        zonPlat[1] = 1;
        zAniState[1] = kStateNothing;
        inputDevice[1] = 0;
        keyBindUp[1] = 'W';
        keyBindDown[1] = 'S';
        keyBindLeft[1] = 'A';
        keyBindRight[1] = 'D';
        keyBindShoot[1] = 'J';
        keyBindSpecial[1] = 'K';
        keyBindJump[1] = 'L';
        keyBindBlock[1] = 'B';
        keyBindChange[1] = 'C';
    }

    // Scripts the codes for the current frame and polls once, so keys given together arrive
    // together. It does not run updateControls; the new state has no effect on the character until
    // the test does.
    static void setKeys(std::initializer_list<int> codes, bool down) {
        for (int code : codes)
            scriptKey(flippedFrames(), code, down);
        PollSystem();
    }

    // As a member it is set up before SetUp runs and lasts until the fixture is destroyed.
    ProgramFolder folder;
};

TEST_F(CharacterInputTest, KeyPressSetsPressedFlagAndFullBuffer) {
    struct Case {
        int key;
        int* flag;
        int* buffer;
    };
    // The tables are passed as pointers to their first slot, so one loop can check index 1 of each
    // pair.
    const Case cases[] = {{'W', zUpHit, zUpHitBuf},          {'S', zDownHit, zDownHitBuf},
                          {'A', zLeftHit, zLeftHitBuf},      {'D', zRightHit, zRightHitBuf},
                          {'J', zAttackHit, zAttackHitBuf},  {'L', zJumpHit, zJumpHitBuf},
                          {'K', zSpecialHit, zSpecialHitBuf}};
    for (const Case& c : cases) {
        setKeys({c.key}, true);
        updateControls();
        EXPECT_EQ(c.flag[1], 1) << char(c.key);
        EXPECT_EQ(zAnyKey[1], 1) << char(c.key);
        // Set to 12 by the press, then counted down once in the same pass.
        EXPECT_EQ(c.buffer[1], 11) << char(c.key);
        setKeys({c.key}, false);
        updateControls();
        EXPECT_EQ(c.flag[1], 0) << char(c.key);
    }
}

TEST_F(CharacterInputTest, HeldKeysSetHeldFlagsEveryFrame) {
    struct Case {
        int key;
        int* flag;
        int* buffer;
    };
    const Case cases[] = {{'W', zUpHold, zUpHoldBuf},     {'S', zDownHold, zDownHoldBuf},
                          {'A', zLeftHold, zLeftHoldBuf}, {'D', zRightHold, zRightHoldBuf},
                          {'L', zJumpHold, zJumpHoldBuf}, {'B', zBlockHold, zBlockHoldBuf}};
    for (const Case& c : cases) {
        setKeys({c.key}, true);
        updateControls();
        // The second pass shows the refill: a held key sets its buffer to 12 again before the
        // countdown, so it reads 11 after both passes and not 10.
        updateControls();
        EXPECT_EQ(c.flag[1], 1) << char(c.key);
        EXPECT_EQ(c.buffer[1], 11) << char(c.key);
        // No pass runs here; the next case's first updateControls sees the release.
        setKeys({c.key}, false);
    }
}

TEST_F(CharacterInputTest, BufferCountsDownAndNegativesClearEveryThirdFrame) {
    setKeys({'J'}, true);
    updateControls();
    setKeys({'J'}, false);
    // The press left the buffer at 11, and each pass without the key takes one off.
    for (int expected : {10, 9, 8}) {
        updateControls();
        EXPECT_EQ(zAttackHitBuf[1], expected);
    }
    zAttackHitBuf[1] = 0;
    updateControls();
    EXPECT_EQ(zAttackHitBuf[1], -1);
    // In phase 2 the buffer was allowed to go below zero; in phase 1 a negative value is put back
    // to 0.
    framePhase3 = 1;
    updateControls();
    EXPECT_EQ(zAttackHitBuf[1], 0);
}

TEST_F(CharacterInputTest, ControllerStickHoldsOnlyAtFullTiltAndPressesOnce) {
    inputDevice[1] = 1;
    joyPort[1] = 0;
    // The controller has to be announced before its axis events, and it fills port 0, which player
    // 1 reads through joyPort.
    scriptControllerAdded(flippedFrames(), kController);
    struct Case {
        float x;
        int leftHold, leftHit, rightHold, rightHit;
    };
    // The rows are one continuous stick movement and cannot be reordered, since each relies on the
    // latch the row before it left.
    const Case cases[] = {
        {-1.0f, 1, 1, 0, 0},   // full left: held and pressed
        {-1.0f, 1, 0, 0, 0},   // still there: the latch holds the press back
        {0.05f, 0, 0, 0, 0},   // back at rest frees the latch
        {-0.99f, 0, 1, 0, 0},  // not quite full: pressed, not held
        {0.0f, 0, 0, 0, 0},    //
        {0.7f, 0, 0, 0, 1},    //
        {0.7f, 0, 0, 0, 0},    //
        {1.0f, 0, 0, 1, 0},    // latch still set from 0.7
    };
    for (const Case& c : cases) {
        scriptJoyAxis(flippedFrames(), kController, 0, c.x);
        PollSystem();
        updateControls();
        EXPECT_EQ(zLeftHold[1], c.leftHold) << c.x;
        EXPECT_EQ(zLeftHit[1], c.leftHit) << c.x;
        EXPECT_EQ(zRightHold[1], c.rightHold) << c.x;
        EXPECT_EQ(zRightHit[1], c.rightHit) << c.x;
    }
}

TEST_F(CharacterInputTest, GroundAttackPicksMoveFromHeldDirection) {
    zAniAttackStill[1] = 1;
    zAniAttackForward[1] = 2;
    zAniAttackUp[1] = 3;
    zAniAttackDown[1] = 4;
    zWalkMaxSpeed[1] = 5.0f;
    zWalkAccel[1] = 1.0f;
    struct Case {
        std::initializer_list<int> held;
        bool enemyAhead;
        int ani;
        int face;
    };
    // With an enemy ahead, the neutral and the down attack are both replaced by move 10, while up
    // keeps its own move. Holding left turns the character first, so it uses the forward move with
    // face 4.
    const Case cases[] = {
        {{}, false, 1, 2},    {{'W'}, false, 3, 2}, {{'S'}, false, 4, 2}, {{'D'}, false, 2, 2},
        {{'A'}, false, 2, 4}, {{}, true, 10, 2},    {{'W'}, true, 3, 2},  {{'S'}, true, 10, 2},
    };
    for (const Case& c : cases) {
        // The left case turns the character and each attack sets zAniType, so both are put back
        // before the next press.
        zface[1] = kFaceRight;
        zAniType[1] = 0;
        zSpeedX[1] = 0.0f;
        zOn[2] = c.enemyAhead ? 1 : 0;
        zLife[2] = 100;
        zTeam[2] = 2;
        // Sixty pixels to the right is within reach of the front check; zOn alone decides whether
        // this enemy counts.
        zx[2] = zx[1] + 60.0f;
        zy[2] = zy[1];
        setKeys(c.held, true);
        setKeys({'J'}, true);
        updateControls();
        EXPECT_EQ(zAniType[1], c.ani) << c.ani;
        EXPECT_EQ(zface[1], c.face) << c.ani;
        EXPECT_EQ(zSpeedX[1], 0.0f) << "an attack frame adds no walking speed";
        setKeys(c.held, false);
        setKeys({'J'}, false);
    }
}

TEST_F(CharacterInputTest, SpecialPicksStillSuperOrDownMove) {
    zAniSpecialStill[1] = 5;
    zAniSpecialSuper[1] = 6;
    zAniSpecialDown[1] = 7;
    struct Case {
        std::initializer_list<int> keys;
        int bar;
        int ani, barAfter;
    };
    // The super move needs a full bar of 100 and spends it all; at 99 the still move is used and
    // the bar is kept. The down special works with an empty bar.
    const Case cases[] = {
        {{'K'}, 99, 5, 99},
        {{'K'}, 100, 6, 0},
        {{'S', 'K'}, 0, 7, 0},  // the crouch of the same frame lets the down special start
    };
    for (const Case& c : cases) {
        zAniType[1] = 0;
        zSuperBar[1] = c.bar;
        setKeys(c.keys, true);
        updateControls();
        EXPECT_EQ(zAniType[1], c.ani) << c.ani;
        EXPECT_EQ(zSuperBar[1], c.barAfter) << c.ani;
        setKeys(c.keys, false);
    }
}

TEST_F(CharacterInputTest, WalkingAcceleratesToTopSpeedAndFrictionStops) {
    zWalkMaxSpeed[1] = 2.5f;
    zWalkAccel[1] = 1.0f;
    setKeys({'D'}, true);
    // Speed rises by the acceleration of 1 per pass and is cut at the top speed, so the third step
    // goes from 2 to 2.5 and not to 3.
    for (float expected : {1.0f, 2.0f, 2.5f}) {
        updateControls();
        EXPECT_FLOAT_EQ(zSpeedX[1], expected);
    }
    setKeys({'D'}, false);
    // Friction takes 1 per pass and stops at 0 instead of carrying 0.5 on to -0.5.
    for (float expected : {1.5f, 0.5f, 0.0f}) {
        updateControls();
        EXPECT_FLOAT_EQ(zSpeedX[1], expected);
    }
    // The sum of the six speeds, 1 + 2 + 2.5 + 1.5 + 0.5 + 0, so each pass moves the character by
    // the speed it has just reached.
    EXPECT_FLOAT_EQ(zx[1], 7.5f);
}

TEST_F(CharacterInputTest, ScriptedKeysReplaceDeviceInputForOneFrame) {
    zface[1] = kFaceLeft;
    zScriptKey1[1] = 7;  // forward, which is left when facing left
    zScriptKey2[1] = 12;
    // The real key points the other way, so the checks can tell which source was used. It stays
    // down and takes effect in the second pass, once the script slots are back at 0.
    setKeys({'D'}, true);
    updateControls();
    EXPECT_EQ(zLeftHold[1], 1);
    EXPECT_EQ(zRightHold[1], 0);
    EXPECT_EQ(zJumpHit[1], 1);
    EXPECT_EQ(zScriptKey1[1], 0);
    updateControls();
    EXPECT_EQ(zLeftHold[1], 0);
    EXPECT_EQ(zRightHold[1], 1);
}

TEST_F(CharacterInputTest, EscapePausesUnlessTheLevelIsBeingLeft) {
    for (int leaving : {1, 0}) {
        gamePaused = 0;
        leaveLevel = leaving;
        // 27 is the key code of Escape.
        setKeys({27}, true);
        updateControls();
        EXPECT_EQ(gamePaused, 1 - leaving);
        setKeys({27}, false);
    }
    // These globals outlive the test, so the pause is undone before another test runs.
    leaveLevel = 0;
    gamePaused = 0;
    menuOption = 0;
}

}  // namespace

TEST_F(CharacterInputTest, AttackPicksUpTheFirstFreeItemAboutTheFeet) {
    struct Case {
        float dx;
        float dy;
        int held;
        int hurt;
        bool picked;
    };
    // The reach includes 80 pixels to either side and runs from 20 above the feet to 10 below
    // them; 81, 11 and -25 are outside. An item that is held or marked in objHurt is passed over
    // even right at the feet.
    const Case cases[] = {
        {80.0f, 0.0f, 0, 0, true},   {-80.0f, 0.0f, 0, 0, true}, {81.0f, 0.0f, 0, 0, false},
        {0.0f, -25.0f, 0, 0, false}, {0.0f, -20.0f, 0, 0, true}, {0.0f, 10.0f, 0, 0, true},
        {0.0f, 11.0f, 0, 0, false},  {0.0f, 0.0f, 1, 0, false},  {0.0f, 0.0f, 0, 1, false},
    };
    zx[1] = 300.0f;
    zy[1] = 400.0f;
    zTeam[1] = 7;
    for (const Case& c : cases) {
        // A successful pickup fills the hand and marks the item as held and owned, so both sides
        // are put back for every case.
        zGotObj[1] = 0;
        objAmount = 2;
        objOn[2] = 1;
        objItem[2] = 3;
        objHeld[2] = c.held;
        objHurt[2] = c.hurt;
        objOwner[2] = 0;
        xobj[2] = zx[1] + c.dx;
        yobj[2] = zy[1] + c.dy;
        setKeys({'J'}, true);
        updateControls();
        setKeys({'J'}, false);
        // zGotObj stores the object's slot, 2, and not its kind; the kind, 3, goes to
        // zPickedObjKind.
        EXPECT_EQ(zGotObj[1], c.picked ? 2 : 0) << c.dx << ", " << c.dy;
        if (!c.picked) continue;
        EXPECT_EQ(objHeld[2], 1);
        EXPECT_EQ(objOwner[2], 1);
        EXPECT_EQ(objTeam[2], 7);
        EXPECT_EQ(zPickedObjKind[1], 3);
    }
}

TEST_F(CharacterInputTest, AttackWithUpOrDownHeldPicksNothingUp) {
    objAmount = 1;
    objOn[1] = 1;
    objItem[1] = 2;
    // The item lies exactly at the feet, within the pickup reach, so the held direction is what
    // prevents the pickup.
    xobj[1] = zx[1];
    yobj[1] = zy[1];
    for (int direction : {'W', 'S'}) {
        setKeys({direction, 'J'}, true);
        updateControls();
        setKeys({direction, 'J'}, false);
        EXPECT_EQ(zGotObj[1], 0) << static_cast<char>(direction);
    }
}

// The front rectangle starts at the guy's position less 50 up and, facing left, less the range;
// those coordinates are truncated after the subtraction, which matters left of and above 0.
TEST_F(CharacterInputTest, EnemyInFrontTruncatesTheFrontRectangle) {
    struct Case {
        const char* name;
        int face;
        float x, y;
        int team, life, on;
        int expected;
    };
    // Facing left, the rectangle starts at 50.5 - 100 = -49.5, cut to -49, and x = -51 still
    // touches it while -52 does not. Cutting 50.5 to 50 first would give -50 and move that edge by
    // a pixel. The top works the same way: 30.5 - 50 = -19.5 becomes -19, with -21 inside and -22
    // outside.
    const Case cases[] = {
        {"ahead", 2, 120.0f, 30.0f, 2, 100, 1, 1},
        {"past the range", 2, 151.0f, 30.0f, 2, 100, 1, 0},
        {"behind", 2, 40.0f, 30.0f, 2, 100, 1, 0},
        {"same team", 2, 120.0f, 30.0f, 1, 100, 1, 0},
        {"no life", 2, 120.0f, 30.0f, 2, 0, 1, 0},
        {"not in play", 2, 120.0f, 30.0f, 2, 100, 0, 0},
        {"left edge, facing left", 4, -51.0f, 30.0f, 2, 100, 1, 1},
        {"past the left edge", 4, -52.0f, 30.0f, 2, 100, 1, 0},
        {"top edge", 2, 100.0f, -21.0f, 2, 100, 1, 1},
        {"above the top edge", 2, 100.0f, -22.0f, 2, 100, 1, 0},
        {"bottom edge", 2, 100.0f, 131.0f, 2, 100, 1, 1},
        {"below the bottom edge", 2, 100.0f, 132.0f, 2, 100, 1, 0},
    };
    // The half pixels make the order of subtracting and truncating show up in the result.
    zx[1] = 50.5f;
    zy[1] = 30.5f;
    for (const Case& c : cases) {
        zface[1] = c.face;
        zx[2] = c.x;
        zy[2] = c.y;
        zTeam[2] = c.team;
        zLife[2] = c.life;
        zOn[2] = c.on;
        EXPECT_EQ(enemyInFront(1, 100), c.expected) << c.name;
    }
}

// A type file may give a negative walking speed; the speed limit then holds the character still.
TEST_F(CharacterInputTest, NegativeTopSpeedHoldsTheCharacterStill) {
    zWalkMaxSpeed[1] = -2.0f;
    zWalkAccel[1] = 1.0f;
    // Starts in motion so that the limit has something to cut: friction of 1 would leave 2 after
    // one pass, while the limit gives 0 at once, and not the -2 of the table.
    zSpeedX[1] = 3.0f;
    setKeys({'D'}, true);
    updateControls();
    EXPECT_FLOAT_EQ(zSpeedX[1], 0.0f);
    setKeys({'D'}, false);
}
