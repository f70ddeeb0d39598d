#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "demo/key_boards.h"
#include "demo/tiles.h"
#include "platform/images.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "world/platform_collision.h"
#include "world/platform_motion.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"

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

constexpr int kWorldLayer = 3;

// A board of the world layer that teaches a key: where it stands and its place in the layer's
// drawing order.
struct Board {
    int piece = 0;
    float left = 0;
    float right = 0;
    float top = 0;
};

Board boardOf(demo::KeyLesson lesson) {
    for (int piece = 1; piece <= tileAmount[kWorldLayer]; ++piece) {
        if (tileImgSet[kWorldLayer][piece] != demo::tiles::kKeyBoardSet ||
            tileNumber[kWorldLayer][piece] != static_cast<int>(lesson))
            continue;
        const float x = tileX[kWorldLayer][piece];
        const float width = static_cast<float>(ImageWidth(tilePic[kWorldLayer][piece]));
        return {piece, x, x + width, tileY[kWorldLayer][piece]};
    }
    return {};
}

int firstPlatform(bool (*matches)(int plat)) {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (matches(plat)) return plat;
    }
    return 0;
}

int firstThrowerX() {
    int x = 1 << 30;
    for (int s = 1; s <= spawnerAmount; ++s) {
        for (int step = 1; step <= spawnerSteps[s]; ++step) {
            if (spawnerStepType[s][step] == demo::kThrowerType)
                x = std::min(x, spawnerStepX[s][step]);
        }
    }
    return x;
}

// Walk, attack and pause on the first screen; jump before the coals, block before the first
// thrower's wave comes in (when its spawn point comes on the screen), the double jump before the
// lift's gap: each board less than a screen before what it teaches, where both are in sight at
// once. The boards come right after the trees in the world layer, behind all the rest.
TEST_F(StageOneTest, TheKeyBoardsStandBeforeWhatTheyTeachBehindTheWorld) {
    using demo::KeyLesson;
    const Board moves = boardOf(KeyLesson::Moves);
    ASSERT_NE(moves.piece, 0);
    EXPECT_GT(moves.right - moves.left, 200) << "its picture is loaded";
    constexpr float kHudBottom = 120;
    EXPECT_GE(moves.left, xScr);
    EXPECT_LE(moves.right, xScr + 1024);
    EXPECT_GE(moves.top, yScr + kHudBottom);

    const int coals =
        firstPlatform([](int p) { return platHazard[p] == 1 && platPointAmount[p] == 0; });
    const int lift = firstPlatform([](int p) {
        return platHazard[p] == 0 && platPointAmount[p] == 2 &&
               platPointY[p][1] == platPointY[p][2];
    });
    ASSERT_NE(coals, 0);
    ASSERT_NE(lift, 0);
    const struct {
        KeyLesson lesson;
        float taught;  // the x of what the board teaches
    } lessons[] = {
        {KeyLesson::Jump, platX[coals]},
        {KeyLesson::Block, static_cast<float>(firstThrowerX())},
        {KeyLesson::DoubleJump, static_cast<float>(platPointX[lift][1])},
    };
    for (const auto& l : lessons) {
        SCOPED_TRACE(static_cast<int>(l.lesson));
        const Board board = boardOf(l.lesson);
        ASSERT_NE(board.piece, 0);
        const float middle = (board.left + board.right) / 2;
        EXPECT_LT(middle, l.taught);
        EXPECT_GT(middle, l.taught - 1024);
    }

    int lastBoard = 0;
    for (KeyLesson lesson :
         {KeyLesson::Moves, KeyLesson::Jump, KeyLesson::Block, KeyLesson::DoubleJump})
        lastBoard = std::max(lastBoard, boardOf(lesson).piece);
    for (int piece = 1; piece < lastBoard; ++piece) {
        const int set = tileImgSet[kWorldLayer][piece];
        EXPECT_TRUE(set == demo::tiles::kKeyBoardSet || set == demo::tiles::kSceneSet)
            << "piece " << piece << " of set " << set;
    }
}

}  // namespace
