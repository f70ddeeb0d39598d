#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/boards.h"
#include "demo/fighters.h"
#include "demo/key_boards.h"
#include "demo/landmarks.h"
#include "demo/tiles.h"
#include "frontend/developer_overlays.h"
#include "platform/images.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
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

// Where a board's panel ends: down the middle of the picture it is opaque from just under the
// picture's top to the panel's bottom, and clear between the legs.
float panelBottom(const Board& board) {
    const Pixmap picture = ImagePixels(tilePic[kWorldLayer][board.piece]);
    const int middle = picture.width / 2;
    const auto opaque = [&](int row) { return (picture.pixel(middle, row) & 0xff) > 200; };
    int row = 0;
    while (row < picture.height && !opaque(row))
        ++row;
    while (row < picture.height && opaque(row))
        ++row;
    return board.top + static_cast<float>(row);
}

bool overlap(float left, float top, float right, float bottom, float otherLeft, float otherTop,
             float otherRight, float otherBottom) {
    return left < otherRight && otherLeft < right && top < otherBottom && otherTop < bottom;
}

// Ledges and the landmarks (check points, doors and their signs) stand still in front of the
// boards: none of them crosses a board's lettering.
TEST_F(StageOneTest, NoLedgeOrLandmarkHidesABoardsLettering) {
    using demo::KeyLesson;
    constexpr float kLetteringInside = demo::kBoardInlayInset + 14;
    for (KeyLesson lesson :
         {KeyLesson::Moves, KeyLesson::Jump, KeyLesson::DoubleJump, KeyLesson::Block}) {
        SCOPED_TRACE(static_cast<int>(lesson));
        const Board board = boardOf(lesson);
        ASSERT_NE(board.piece, 0);
        const float left = board.left + kLetteringInside;
        const float right = board.right - kLetteringInside;
        const float top = board.top + kLetteringInside;
        const float bottom = panelBottom(board) - kLetteringInside;
        ASSERT_GT(bottom, top);
        for (int layer : {kWorldLayer, kWorldLayer + 1}) {
            for (int piece = 1; piece <= tileAmount[layer]; ++piece) {
                const int set = tileImgSet[layer][piece];
                if (set != demo::tiles::kWoodSet && set != demo::landmarks::kLandmarkSet) continue;
                const float x = tileX[layer][piece];
                const float y = tileY[layer][piece];
                const int picture = tilePic[layer][piece];
                EXPECT_FALSE(overlap(left, top, right, bottom, x, y,
                                     x + static_cast<float>(ImageWidth(picture)),
                                     y + static_cast<float>(ImageHeight(picture))))
                    << "piece " << piece << " of set " << set << " at " << x << ", " << y;
            }
        }
    }
}

// Where player 1 reads each board, its lettering lies on the screen below the HUD: the first
// two as he fights the first foe, the lift's gap's once the camera has drawn back and looked
// across the gap, and the block board's as he comes onto the far bank with the camera still
// drawn back.
TEST_F(StageOneTest, EachBoardsLetteringIsInSightWherePlayerOneReadsIt) {
    using demo::KeyLesson;
    constexpr float kHudBottom = 120;
    constexpr float kLetteringInside = demo::kBoardInlayInset + 14;
    const struct {
        KeyLesson lesson;
        float x;
        float feet;
        int frames;  // for the camera to settle
    } reads[] = {{KeyLesson::Moves, 560, 599, 100},
                 {KeyLesson::Jump, 560, 599, 100},
                 {KeyLesson::DoubleJump, 2890, 519, 400},
                 {KeyLesson::Block, 3520, 519, 100}};
    renderSkip = 1;
    for (int s = 1; s <= spawnerAmount; ++s)
        spawnerOn[s] = 0;
    for (const auto& r : reads) {
        SCOPED_TRACE(static_cast<int>(r.lesson));
        placeFighter(1, r.x, r.feet);
        playFrames(r.frames);
        const Board board = boardOf(r.lesson);
        ASSERT_NE(board.piece, 0);
        const auto onScreenX = [](float x) { return x * camZoom - xScr; };
        EXPECT_GE(onScreenX(board.left + kLetteringInside), 0.0f);
        EXPECT_LE(onScreenX(board.right - kLetteringInside), 1024.0f);
        EXPECT_GE((board.top + kLetteringInside) * camZoom - yScr, kHudBottom);
    }
    renderSkip = 0;
}

}  // namespace
