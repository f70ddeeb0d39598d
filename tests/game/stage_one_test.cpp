#include <gtest/gtest.h>

#include <string>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "world/platform_collision.h"
#include "world/platform_motion.h"
#include "world/platforms.h"

namespace {

class StageOneTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 0); });
    }

    // Player 1 comes to (x, y) this frame from straight above, as if falling.
    static void arrive(float x, float fromY, float y) {
        zx[1] = zOldX[1] = x;
        zOldY[1] = fromY;
        zy[1] = y;
        zonPlat[1] = 0;
        zWasOnPlat[1] = 0;
        zPlatUnder[1] = 0;
        platFiredThisFrame = 0;
        collideCharactersWithPlatforms();
    }
};

TEST_F(StageOneTest, WalkingRightThePlayerMeetsEachKindOfPlatform) {
    // Falling past the end of the high ledge, the hands find its edge.
    zface[1] = kFaceRight;
    zLedgeFreeSeq[1] = 100;
    arrive(1068, 430, 440);
    EXPECT_NE(zLedgePlat[1], 0);
    EXPECT_EQ(zAniType[1], kAniLedgeHang);
    zLedgePlat[1] = 0;

    // Walking on the ground, the feet sink 13 px into it each frame before a top catches them.
    arrive(920, 599, 612);
    ASSERT_NE(zPlatUnder[1], 0);
    EXPECT_EQ(platHazard[zPlatUnder[1]], 1) << "hot coals on the ground";
    EXPECT_EQ(zHit[1], 1) << "the coals throw the player up";

    arrive(1600, 630, 640);
    ASSERT_NE(zPlatUnder[1], 0);
    EXPECT_EQ(platLiquid[zPlatUnder[1]], 1) << "a pool in the dip";

    arrive(1900, 599, 612);
    ASSERT_NE(zPlatUnder[1], 0);
    EXPECT_GT(platConveyX[zPlatUnder[1]], 0.0f) << "a belt";
    EXPECT_GT(zx[1], 1900.0f);

    int routes = 0;
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platPointAmount[plat] < 3) continue;
        ++routes;
        for (int point = 1; point <= platPointAmount[plat]; ++point) {
            EXPECT_EQ(platPointSpeed[plat][point], 2.0f);
            EXPECT_GT(platPointX[plat][point], 1664);
            EXPECT_LT(platPointX[plat][point], 2432);
        }
    }
    EXPECT_EQ(routes, 1) << "a plate circling over the belt";
}

}  // namespace
