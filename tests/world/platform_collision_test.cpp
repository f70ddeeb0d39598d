/*
 * Runs the character pass on loaded ledges and a pool to see how it treats a character far off the
 * grid, the list of platforms to park, and loose flags.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "world/flags.h"
#include "world/platform_collision_fixture.h"

namespace {

TEST_F(PlatformCollisionTest, ACharacterOutsideTheGridHoldsUpNeitherOthersNorParking) {
    loadPlatforms({ledge(0, 500, 200), ledge(300, 500, 200)});
    putInPlay(1, -100000, 495);
    zy[1] = 505;
    putInPlay(2, 100, 495);
    zy[2] = 505;
    // Only the plain 2 names a platform here: words, a trailing letter, a number far too high and
    // 0 are passed over.
    platRemoved = {"2", "two", "2x", "99999", "0"};

    collide();

    EXPECT_EQ(zy[1], 505.0f);
    EXPECT_EQ(zonPlat[1], 0);
    EXPECT_EQ(zPlatUnder[2], 1);
    EXPECT_EQ(zy[2], 499.0f);
    EXPECT_EQ(platX[2], -50000.0f);
    EXPECT_EQ(platOldX[2], -50000.0f);
    EXPECT_EQ(platW[2], 0);
    EXPECT_EQ(platX[1], 0.0f) << "only listed numbers are parked";
    EXPECT_TRUE(platRemoved.empty());
}

TEST_F(PlatformCollisionTest, LooseFlagsComeToRestOnTopsThatAreNeitherLiquidNorHazards) {
    contentkit::MapPlatform pool = box(300, 500, 200, 100);
    pool.liquid = 1;
    loadPlatforms({ledge(0, 500, 200), pool});
    flagAmount = 2;
    flagX[1] = 100;
    flagY[1] = 510;
    flagX[2] = 400;
    flagY[2] = 505;
    collide();
    EXPECT_EQ(flagY[1], 500);
    EXPECT_EQ(flagY[2], 505);

    // At 510 the flag was 10 px under the top and snapped to 500; one pixel more leaves it alone.
    flagY[1] = 511;
    collide();
    EXPECT_EQ(flagY[1], 511) << "too far below the top";
}

}  // namespace
