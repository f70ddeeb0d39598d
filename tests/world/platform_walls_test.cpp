/*
 * Runs the platform collision step on a single character and checks what walls, ceilings and
 * crushing platforms do to it. A test loads its platforms, places the character with putInPlay(),
 * then overwrites the position or speed to stand for this frame's movement, and calls collide().
 * The outcome is read from the character tables, so the starting position and the overwritten one
 * together decide from which side a platform is met.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/animation_states.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "support/captured_output.h"
#include "world/platform_collision_fixture.h"

namespace {

// Platforms are numbered from 1 in the order they are loaded, so the ground is 1 and the wall 2.
constexpr int kWall = 2;

// Ground with its top at 600 and a wall standing on it from x 200 to 300.
class PlatformWallsTest : public PlatformCollisionTest {
  protected:
    void SetUp() override {
        PlatformCollisionTest::SetUp();
        loadPlatforms({box(0, 600, 1000, 100), box(200, 300, 100, 300)});
    }

    // A character standing on the ground walks 10 px towards the wall, into it.
    static void walkInto(bool fromLeft) {
        // The character is put in play clear of the wall and only then moved 10 px, so collide()
        // sees a step from one position to the next. Its feet are at 599, 1 px above the ground's
        // top.
        putInPlay(kGuy, fromLeft ? 185 : 315, 599);
        zx[kGuy] = fromLeft ? 195 : 305;
        zonPlat[kGuy] = 1;
    }
};

TEST_F(PlatformWallsTest, AWallStopsACharacterBesideWhereItStood) {
    struct Case {
        const char* name;
        bool fromLeft;
        float wallSpeed;
        float x;
    };
    // At rest the character ends 11 px from the near side: 200 - 11 = 189 and 300 + 11 = 311. With
    // the wall's speed at 3 both results lie 2 px further out.
    const Case cases[] = {{"left of a wall at rest", true, 0, 189},
                          {"right of a wall at rest", false, 0, 311},
                          {"left of a moving wall", true, 3, 187},
                          {"right of a moving wall", false, 3, 313}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The platforms are loaded once for all cases, so the wall is put back at rest before a
        // case may move it.
        platX[kWall] = platOldX[kWall] = 200;
        platXspeed[kWall] = 0;
        if (c.wallSpeed != 0) movePlatform(kWall, c.wallSpeed, 0);
        walkInto(c.fromLeft);
        collide();
        EXPECT_EQ(zx[kGuy], c.x);
        EXPECT_EQ(zy[kGuy], 599.0f);
        EXPECT_EQ(zWallLeft[kGuy], c.fromLeft ? kWall : 0);
        EXPECT_EQ(zWallRight[kGuy], c.fromLeft ? 0 : kWall);
        EXPECT_EQ(zOnWall[kGuy], 1);
        EXPECT_EQ(zContactPlat[kGuy], kWall);
        EXPECT_EQ(zonPlat[kGuy], 1);
    }
}

TEST_F(PlatformWallsTest, AWallJumpTurnsAwayWithTheDirectionIntoTheWallHeld) {
    walkInto(true);
    zWallJump[kGuy] = 1;
    zJumpHit[kGuy] = 1;
    collide();
    EXPECT_EQ(zAniType[kGuy], 1) << "nothing held";

    // The two jump flags are not set again; holding right, into the wall, is what is added for
    // this second try.
    walkInto(true);
    zRightHold[kGuy] = 1;
    printed(collide);  // the jump's group is not in the tables
    EXPECT_EQ(zAniType[kGuy], 9);
    EXPECT_EQ(zLastAniType[kGuy], 1);
    EXPECT_EQ(zface[kGuy], 4);
}

TEST_F(PlatformWallsTest, AHardKnockIntoAWallShakesTheScreen) {
    struct Case {
        float speed;
        bool shakes;
        float speedAfter;
    };
    // At 8 the character only bounces back with its speed kept. At 13 it also shakes the screen,
    // freezes for a moment and leaves with 13 * 0.9 = 11.7.
    const Case cases[] = {{8, false, 8}, {13, true, 13 * 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        shakeOn = 0;
        walkInto(true);
        zAniState[kGuy] = kStateHit;
        zFallXspeed[kGuy] = c.speed;
        zFallDir[kGuy] = kFaceRight;
        zBlowStill[kGuy] = 0;
        collide();
        EXPECT_EQ(zFallDir[kGuy], 4) << "bounced back";
        EXPECT_EQ(zface[kGuy], 2);
        EXPECT_EQ(zAniFace[kGuy], 2);
        EXPECT_EQ(shakeOn, c.shakes ? 1 : 0);
        EXPECT_EQ(shakeTime, c.shakes ? 10 : 0);
        EXPECT_FLOAT_EQ(zFallXspeed[kGuy], c.speedAfter);
        EXPECT_EQ(zBlowStill[kGuy], c.shakes ? 1 : 0);
        EXPECT_EQ(zBlowStillTime[kGuy], c.shakes ? 5 : 0);
    }
}

TEST_F(PlatformWallsTest, APlatformComingDownOnAStandingHeadCrushesOnlyWhenItCrushes) {
    for (const int crush : {1, 0}) {
        SCOPED_TRACE("crush " + std::to_string(crush));
        // The bottom starts at 496 + 40 = 536, 3 px above the head at 599 - 60 = 539, so coming
        // down 4 px brings it 1 px into the head.
        contentkit::MapPlatform press = box(50, 496, 100, 40);
        press.crush = crush;
        loadPlatforms({box(0, 600, 1000, 100), press});
        movePlatform(2, 0, 4);
        putInPlay(kGuy, 100, 599);
        zonPlat[kGuy] = 1;
        zFallYspeed[kGuy] = 3;
        collide();
        EXPECT_EQ(zLife[kGuy], crush == 1 ? 0 : 100);
        EXPECT_EQ(zAniType[kGuy], crush == 1 ? 24 : 1);
        EXPECT_EQ(zFallYspeed[kGuy], 0.0f);
        EXPECT_EQ(zy[kGuy], 599.0f);
    }
}

TEST_F(PlatformWallsTest, AHeadBumpedFromBelowIsPutUnderTheBottom) {
    struct Case {
        int state;
        float fallSpeedAfter;
        int spiked;
    };
    const Case cases[] = {{1, 0, 0}, {kStateHit, -1.8f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        loadPlatforms({box(50, 400, 100, 40)});
        putInPlay(kGuy, 100, 510);
        // Starting at 510 the head was below the bottom edge at 440, so the overlap counts as a
        // bump from below. The character is put at 501, its head 1 px clear.
        zy[kGuy] = 498;  // the head 2 px into the bottom
        zAniState[kGuy] = c.state;
        // An ordinary bump ends the vertical speed; in the hit state it is reversed at three
        // tenths, 6 to -1.8, and the character is marked as spiked.
        zFallYspeed[kGuy] = 6;
        zSpiked[kGuy] = 0;
        collide();
        EXPECT_EQ(zy[kGuy], 501.0f);
        EXPECT_FLOAT_EQ(zFallYspeed[kGuy], c.fallSpeedAfter);
        EXPECT_EQ(zSpiked[kGuy], c.spiked);
    }
}

}  // namespace
