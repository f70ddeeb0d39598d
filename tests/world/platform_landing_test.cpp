/*
 * Runs the character pass for single frames and checks where the feet end up on ledges, belts,
 * outlines and pools. The old and new positions of character and platform give the motion of the
 * frame, so both are set before collide. A landing on a box puts the feet 1 px above the top and
 * sets zonPlat and zPlatUnder; outlines lift the feet in small steps instead, and liquids let them
 * through.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/overlap_tests.h"
#include "world/platform_collision_fixture.h"

namespace {

using PlatformLandingTest = PlatformCollisionTest;

TEST_F(PlatformLandingTest, FeetLandInTheTwoBandsUnderATop) {
    struct Case {
        float fall;   // px moved down this frame
        float below;  // feet under the top at the end of it
        bool lands;
    };
    const Case cases[] = {{3, 4, true},    {3, 6, false},  {3, -3, true},
                          {3, -4, false},  {12, -3, true}, {12, 17, true},
                          {12, 18, false}, {0, 10, true},  {0, 11, false}};
    loadPlatforms({ledge(0, 500, 200)});
    for (const Case& c : cases) {
        SCOPED_TRACE("fall " + std::to_string(c.fall) + ", feet " + std::to_string(c.below));
        // The start is set back by the fall: 12 px down to 17 px under the top run from 505 to
        // 517. The reach is 17 px there and 10 at rest, but less than 6 after a 3 px fall.
        putInPlay(kGuy, 100, 500 + c.below - c.fall);
        zy[kGuy] = 500 + c.below;
        collide();
        EXPECT_EQ(zonPlat[kGuy], c.lands ? 1 : 0);
        EXPECT_EQ(zPlatUnder[kGuy], c.lands ? 1 : 0);
        EXPECT_EQ(zy[kGuy], c.lands ? 499.0f : 500 + c.below);
    }
}

TEST_F(PlatformLandingTest, ARisingBoxCatchesOnlyWhatRisesSlowerThanIt) {
    loadPlatforms({ledge(0, 504, 200)});
    for (const float rise : {2.0f, 6.0f}) {
        SCOPED_TRACE("rising " + std::to_string(rise));
        // The top goes from 504 to 500, a rise of 4: rising by 2 the character is caught, by 6 it
        // outruns the box.
        movePlatform(1, 0, -4);
        putInPlay(kGuy, 100, 505 + rise);
        zy[kGuy] = 505;
        collide();
        EXPECT_EQ(zonPlat[kGuy], rise < 4 ? 1 : 0);
        EXPECT_EQ(zy[kGuy], rise < 4 ? 499.0f : 505.0f);
        // Back to 504, or the second turn would start from a top at 500.
        platY[1] = 504;
    }
}

TEST_F(PlatformLandingTest, ARiderIsCarriedByItsConveyorAndBySideways) {
    contentkit::MapPlatform belt = box(0, 500, 400, 40);
    belt.conveyX = 2;
    loadPlatforms({belt});

    movePlatform(1, 3, 0);
    putInPlay(kGuy, 100, 499);
    collide();
    // Carried by the platform's 3 px and the belt's 2.
    EXPECT_EQ(zx[kGuy], 105.0f);
    EXPECT_EQ(zy[kGuy], 499.0f);
    EXPECT_EQ(zOnSolidPlat[kGuy], 1);

    // A platform that stands still this frame carries nobody with its speed of before.
    platOldX[1] = platX[1];
    collide();
    EXPECT_EQ(zx[kGuy], 107.0f);
    EXPECT_EQ(platXspeed[1], 0.0f);
}

TEST_F(PlatformLandingTest, TheHighestTopLandedOnIsStoodOn) {
    struct Case {
        const char* name;
        float firstTop;
        float conveyor;  // of the second top, which lies 100 px right of the first
        int stoodOn;
    };
    const Case cases[] = {{"the higher of two", 504, 0, 2},
                          {"the first of two at one height", 500, 0, 1},
                          {"the second when carried off the first", 500, 100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contentkit::MapPlatform second = ledge(100, 500, 200);
        second.conveyX = c.conveyor;
        // At x 150 both tops lie under the feet. A belt of 100 carries the character to 250, past
        // the first ledge's end at 200, which leaves only the second.
        loadPlatforms({ledge(0, c.firstTop, 200), second});
        putInPlay(kGuy, 150, 495);
        zy[kGuy] = 505;
        collide();
        EXPECT_EQ(zPlatUnder[kGuy], c.stoodOn);
        EXPECT_EQ(zy[kGuy], 499.0f);
        EXPECT_EQ(zx[kGuy], 150 + c.conveyor);
    }
}

TEST_F(PlatformLandingTest, FeetClimbAnOutlineTopUntilClearOfIt) {
    struct Case {
        const char* name;
        std::vector<contentkit::MapPoint> points;
        float fromY;
        float toY;
        float landsAt;
    };
    // At x 100 the sloping edge lies at 520 - 10 = 510, so the feet come to rest 1.5 px above it,
    // against 0.5 px above the flat top.
    const Case cases[] = {
        // Level lines lie on a flat top: the crossing of the fall gives the height.
        {"flat", {{0, 500}, {200, 500}, {200, 560}, {0, 560}}, 490, 504, 499.5f},
        {"rising to the right", {{0, 520}, {200, 500}, {200, 560}, {0, 560}}, 500, 512, 508.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadPlatforms({outline(0, 500, 200, 60, c.points)});
        putInPlay(kGuy, 100, c.fromY);
        zy[kGuy] = c.toY;
        collide();
        EXPECT_EQ(zy[kGuy], c.landsAt);
        EXPECT_EQ(zonPlat[kGuy], 1);
        EXPECT_EQ(zPlatUnder[kGuy], 1);
        EXPECT_EQ(guyHitsPlatformTop(1, kGuy, 30), 0);
    }
}

TEST_F(PlatformLandingTest, ASteepSlopeIsClimbedAtMostFortyLiftsAFrame) {
    loadPlatforms({outline(0, 500, 100, 260, {{0, 700}, {100, 500}, {100, 760}, {0, 760}})});
    // At x 50 the edge lies at 600, halfway from 700 to 500, so the fall ends right on it.
    putInPlay(kGuy, 50, 590);
    zy[kGuy] = 600;
    collide();
    // Half a pixel a lift: 20 px up, one lift short of clearing the edge.
    EXPECT_EQ(zy[kGuy], 580.0f);
    EXPECT_EQ(guyHitsPlatformTop(1, kGuy, 30), 1);
}

TEST_F(PlatformLandingTest, ATopEdgeOfOnePointGivesNoLiftToAnOldCrossing) {
    // Vertices 0 and 1 coincide: every test against the edge meets it without a point.
    loadPlatforms({outline(0, 500, 200, 60, {{0, 500}, {0, 500}, {200, 560}, {0, 560}})});
    putInPlay(kGuy, 10, 490);
    zy[kGuy] = 504;
    isectY = 300;  // a crossing left over from another test, far above
    collide();
    EXPECT_EQ(guyHitsPlatformTop(1, kGuy, 30), 1);
    // Without a crossing point there is no lift: the feet stay where the fall took them, and no
    // contact is set.
    EXPECT_EQ(zy[kGuy], 504.0f);
    EXPECT_EQ(zonPlat[kGuy], 0);
}

TEST_F(PlatformLandingTest, ALiquidIsFallenIntoAndCarriesWhatIsInIt) {
    contentkit::MapPlatform pool = box(0, 500, 400, 100);
    pool.liquid = 1;
    pool.conveyX = 1;
    loadPlatforms({pool});
    putInPlay(kGuy, 100, 495);
    zy[kGuy] = 505;
    collide();
    EXPECT_EQ(zSplashCooldown[kGuy], 5);
    EXPECT_EQ(zonPlat[kGuy], 0);
    EXPECT_EQ(zy[kGuy], 505.0f) << "not held on the surface";
    EXPECT_EQ(zx[kGuy], 101.0f);

    moveFrom(kGuy, 101, 520, 101, 530);
    collide();
    // In a liquid zPlatUnder names the pool while zonPlat stays 0, so the one does not imply the
    // other.
    EXPECT_EQ(zPlatUnder[kGuy], 1);
    EXPECT_EQ(zonPlat[kGuy], 0);
    EXPECT_EQ(zx[kGuy], 102.0f) << "carried once a frame";
}

}  // namespace
