#include <gtest/gtest.h>

#include <algorithm>

#include "characters/character_slots.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"

namespace {

constexpr float kGroundTop = 600.0f;  // demo map 1's ground under the belt

// Player 1 on demo map 1, played by the real level loop with scripted arrow keys.
class RidingTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 30); });
    }
};

// The plate that circles over the belt: the one platform with a route of three points.
int circlingPlate() {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platPointAmount[plat] >= 3) return plat;
    }
    return 0;
}

int belt() {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platConveyX[plat] != 0.0f) return plat;
    }
    return 0;
}

TEST_F(RidingTest, ThePlayerLandsOnTheCirclingPlateRidesItAndFallsWhenItWalksOff) {
    const int plate = circlingPlate();
    ASSERT_NE(plate, 0);
    placeFighter(1, platX[plate] + static_cast<float>(platW[plate]) / 2, platY[plate] - 100.0f);
    ASSERT_TRUE(playUntil(60, [&] { return zPlatUnder[1] == plate; })) << "lands on the plate";

    float lowest = platY[plate];
    float highest = platY[plate];
    for (int frame = 1; frame <= 200; ++frame) {
        const float playerX = zx[1];
        const float plateX = platX[plate];
        playFrames(1);
        ASSERT_EQ(zPlatUnder[1], plate) << "frame " << frame;
        EXPECT_EQ(zonPlat[1], 1) << "frame " << frame;
        EXPECT_NEAR(zx[1] - playerX, platX[plate] - plateX, 0.001f) << "frame " << frame;
        EXPECT_FLOAT_EQ(zy[1], platY[plate] - 1.0f) << "frame " << frame;
        lowest = std::max(lowest, platY[plate]);
        highest = std::min(highest, platY[plate]);
    }
    EXPECT_GT(lowest - highest, 20.0f) << "the plate rose and sank on the way";
    EXPECT_EQ(zAniType[1], 15) << "standing all the way";

    key(kLeftArrow, true);
    ASSERT_TRUE(playUntil(60, [&] { return zPlatUnder[1] != plate; })) << "walks off";
    ASSERT_TRUE(playUntil(30, [&] { return zy[1] > platY[plate] + 40.0f; })) << "falls";
    key(kLeftArrow, false);
    EXPECT_EQ(zonPlat[1], 0);
    EXPECT_NE(zPlatUnder[1], plate);
    ASSERT_TRUE(playUntil(30, [] { return zonPlat[1] == 1; })) << "lands below";
    EXPECT_GT(zy[1], platY[plate]);
}

TEST_F(RidingTest, WalkingOntoTheBeltThePlayerStandsOnItAndIsCarried) {
    const int strip = belt();
    ASSERT_NE(strip, 0);
    ASSERT_GT(platConveyX[strip], 0.0f);
    placeFighter(1, platX[strip] - 80.0f, kGroundTop - 1.0f);
    key(kRightArrow, true);
    ASSERT_TRUE(playUntil(60, [&] { return zPlatUnder[1] == strip; })) << "steps onto the belt";
    key(kRightArrow, false);
    ASSERT_TRUE(playUntil(20, [] { return zSpeedX[1] == 0.0f; }));
    for (int frame = 1; frame <= 10; ++frame) {
        const float x = zx[1];
        playFrames(1);
        ASSERT_EQ(zPlatUnder[1], strip) << "frame " << frame;
        EXPECT_FLOAT_EQ(zx[1] - x, platConveyX[strip]) << "frame " << frame;
        EXPECT_FLOAT_EQ(zy[1], platY[strip] - 1.0f) << "frame " << frame;
    }
}

}  // namespace
