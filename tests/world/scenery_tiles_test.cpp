/*
 * Exercises how scenery pieces get ready for drawing and how they change afterwards. The tests
 * fill the global tables by hand, call prepareTiles, tileDepthOffset or updateTileAnimations, and
 * read the same tables back, so the tables are both input and result. A piece is addressed by its
 * layer and an index from 1 and finds its image by set and number. The fixtures reset the tables
 * before and after each test, so one test's pieces don't reach the next.
 */
#include "world/scenery_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contentkit/png_writer.h"
#include "main/main_reset.h"
#include "platform/images.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/resource_images.h"
#include "support/program_folder.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"
#include "world/world_reset.h"

namespace {

constexpr int kNoImage = 9999;  // a handle no loaded image gets in these tests

class SceneryTilesTest : public testing::Test {
  protected:
    void SetUp() override {
        resetMainTables();
        resetWorldTables();
        noImage = kNoImage;
    }
    void TearDown() override {
        resetWorldTables();
        resetMainTables();
    }

    void writeTileImage(int set, int number, int width) {
        contentkit::writePng(folder_.file("gfx/tiles/" + std::to_string(set) + "_" +
                                          std::to_string(number) + ".png"),
                             contentkit::RgbaImage(width, 4, {10, 20, 30, 255}));
    }

    // Raises the counts with max, so pieces can be placed in any order; it never lowers them,
    // which is why a smaller second map has to reset the counts first.
    static void piece(int layer, int index, int set, int number) {
        layerAmount = std::max(layerAmount, layer);
        tileAmount[layer] = std::max(tileAmount[layer], index);
        tileImgSet[layer][index] = set;
        tileNumber[layer][index] = number;
    }

    ProgramFolder folder_;
};

TEST_F(SceneryTilesTest, PiecesShareCachedImagesAndMissingOnesShowNoImage) {
    writeTileImage(3, 7, 16);
    writeTileImage(0, 1500, 8);
    piece(0, 1, 3, 7);
    piece(2, 5, 3, 7);
    piece(2, 6, 0, 1500);
    piece(5, 1, 4, 4);   // no such file
    piece(5, 2, 21, 1);  // outside the cache
    tileChar[2][5] = 3;

    prepareTiles();

    EXPECT_EQ(stuffDir, "gfx\\tiles\\");
    const int image = tileImage[3][7];
    ASSERT_NE(image, 0);
    EXPECT_EQ(ImageWidth(image), 16);
    EXPECT_EQ(tilePic[0][1], image);
    EXPECT_EQ(tilePic[2][5], image);
    EXPECT_EQ(ImageWidth(tilePic[2][6]), 8);
    EXPECT_EQ(tilePic[5][1], kNoImage);
    EXPECT_EQ(tileImage[4][4], 0) << "tried again by the next piece";
    EXPECT_EQ(tilePic[5][2], kNoImage);
    EXPECT_EQ(tileChar[2][5], 0);

    // The next map reuses the cache; an image that appeared meanwhile is loaded now.
    writeTileImage(4, 4, 2);
    layerAmount = 1;
    for (int& amount : tileAmount)
        amount = 0;
    piece(1, 1, 3, 7);
    piece(1, 2, 4, 4);
    // The cache in tileImage is left as it is: 3_7 must come back with the same handle, while 4_4,
    // whose entry stayed 0, now loads with its width of 2.
    prepareTiles();
    EXPECT_EQ(tilePic[1][1], image);
    EXPECT_EQ(ImageWidth(tilePic[1][2]), 2);
}

TEST_F(SceneryTilesTest, DecidesWhichPiecesAreDrawnWithTheirOwnTransform) {
    struct Case {
        const char* what;
        void (*set)(int piece);
        int dynamic;
        bool wobbleStart;
    };
    // Each case changes one field of an otherwise reset piece. The near misses mark the borders: a
    // parallax of 0.5, green without red, kind 1 and a spin below 0 don't make a piece dynamic,
    // while a rotation of -0.5 does, and a flip of -1 too.
    const Case cases[] = {
        {"plain", [](int) {}, 0, false},
        {"parallax y 1", [](int p) { tileParallaxY[1][p] = 1.0f; }, 1, false},
        {"parallax y 0.5", [](int p) { tileParallaxY[1][p] = 0.5f; }, 0, false},
        {"tinted", [](int p) { tileColorR[1][p] = 1; }, 1, false},
        {"green only", [](int p) { tileColorG[1][p] = 200; }, 0, false},
        {"forced", [](int p) { tileForceDynamic[1][p] = 1; }, 1, false},
        {"kind 2", [](int p) { tileKind[1][p] = 2; }, 1, false},
        {"kind 1", [](int p) { tileKind[1][p] = 1; }, 0, false},
        {"chained", [](int p) { tileChain[1][p] = 1; }, 1, false},
        {"mirrored", [](int p) { tileFlipY[1][p] = -1; }, 1, false},
        {"spin -2", [](int p) { tileSpin[1][p] = -2.0f; }, 0, false},
        {"spin 2", [](int p) { tileSpin[1][p] = 2.0f; }, 1, true},
        {"rotated", [](int p) { tileRotation[1][p] = -0.5f; }, 1, true},
        {"handle", [](int p) { tileHandleY[1][p] = 3; }, 1, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        piece(1, ++index, 0, 0);
        // Starts at the opposite of the expected value, so a piece that prepareTiles passes over
        // fails the check.
        tileDynamic[1][index] = 1 - c.dynamic;
        tileWobblePhase[1][index] = 1000.0f;
        c.set(index);
    }
    prepareTiles();
    index = 0;
    for (const Case& c : cases) {
        ++index;
        EXPECT_EQ(tileDynamic[1][index], c.dynamic) << c.what;
        // prepareTiles adds the start to the phase already there, so 1000 is taken off again; the
        // amount isn't fixed, just held to 0 to 300.
        const float start = tileWobblePhase[1][index] - 1000.0f;
        if (c.wobbleStart) {
            EXPECT_GE(start, 0.0f) << c.what;
            EXPECT_LE(start, 300.0f) << c.what;
        } else {
            EXPECT_EQ(start, 0.0f) << c.what;
        }
    }
}

TEST(TileDepthOffset, ASpeedOf0GivesAnOffsetOf0) {
    struct Case {
        float span, speed;
        int offset;
    };
    // 100 / 3 is 33.3 and loses its fraction toward zero, as does -33.3. The last quotient, 1e60,
    // fits neither float nor int, where a bare cast would be undefined; the largest int is
    // expected.
    const Case cases[] = {{100, 3, 33}, {-100, 3, -33}, {100, 0, 0}, {1e30f, 1e-30f, 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(tileDepthOffset(c.span, c.speed), c.offset) << c.span << " / " << c.speed;
}

class TileAnimationTest : public testing::Test {
  protected:
    void SetUp() override {
        resetMainTables();
        resetWorldTables();
        // Animation 1 shows pieces 2 and 3 of layer 4 on piece 1 of layer 1, 2 frames each.
        tileAnimAmount = 1;
        tileAnimLayer[1] = 1;
        tileAnimTile[1] = 1;
        tileAnimFrames[1] = 2;
        tileAnimFrame[1] = 1;
        for (int frame = 1; frame <= 2; ++frame) {
            // Source pieces 2 and 3 carry images 51 and 52 and reds 101 and 102, so image and tint
            // both tell which frame was copied.
            tileAnimSrcLayer[1][frame] = 4;
            tileAnimSrcTile[1][frame] = frame + 1;
            tileAnimTime[1][frame] = 2;
            tilePic[4][frame + 1] = 50 + frame;
            tileColorR[4][frame + 1] = 100 + frame;
        }
        tilePic[1][1] = 51;
    }
    void TearDown() override {
        resetWorldTables();
        resetMainTables();
    }

    static std::vector<int> picsOver(int frames) {
        std::vector<int> pics;
        for (int i = 0; i < frames; ++i) {
            updateTileAnimations();
            pics.push_back(tilePic[1][1]);
        }
        return pics;
    }
};

TEST_F(TileAnimationTest, ShowsEachFrameForItsTimeAndWraps) {
    // The change comes when the count passes 2: in update 3 to image 52 and in update 6 back to
    // 51. Frame 1 therefore shows for 2 updates at first, frame 2 for 3.
    EXPECT_EQ(picsOver(7), (std::vector<int>{51, 51, 52, 52, 52, 51, 51}));
    EXPECT_EQ(tileColorR[1][1], 101);
    EXPECT_EQ(tileAnimFrame[1], 1);
}

TEST_F(TileAnimationTest, CountsOnlyWhileItsEventIsOn) {
    tileAnimEvent[1] = 7;
    EXPECT_EQ(picsOver(4), (std::vector<int>{51, 51, 51, 51}));
    EXPECT_EQ(tileAnimSeq[1], 0);
    // The count stood at 0 while the event was off, so image 52 again comes in the third update.
    EventN[7] = 1;
    EXPECT_EQ(picsOver(3), (std::vector<int>{51, 51, 52}));
}

TEST_F(TileAnimationTest, AnAnimationWithoutFramesIsSkipped) {
    tileAnimFrames[1] = 0;
    tilePic[1][1] = 60;
    EXPECT_EQ(picsOver(5), (std::vector<int>{60, 60, 60, 60, 60}));
    EXPECT_EQ(tileAnimSeq[1], 0);
}

TEST_F(TileAnimationTest, PiecesOfKind1FollowTheirPlatformAndShakeBeforeItFires) {
    tileKind[1][1] = 1;
    tilePlat[1][1] = 3;
    tilePlatX[1][1] = 5;
    tilePlatY[1][1] = -10;
    platX[3] = 200;
    platY[3] = 300;
    updateTileAnimations();
    EXPECT_EQ(tileX[1][1], 205.0f);
    EXPECT_EQ(tileY[1][1], 290.0f);

    // Fire state 2 with phase 1 pushes the platform's listed pieces 2 px aside. In phase 2 the
    // kind 1 piece is placed afresh at 205, while piece 9 of layer 2, which isn't given that kind,
    // keeps its 2.
    platFireState[3] = 2;
    platTileAmount[3] = 2;
    platTileLayer[3][1] = 1;
    platTileIndex[3][1] = 1;
    platTileLayer[3][2] = 2;
    platTileIndex[3][2] = 9;
    framePhase9 = 1;
    updateTileAnimations();
    EXPECT_EQ(tileX[1][1], 207.0f);
    EXPECT_EQ(tileX[2][9], 2.0f);
    framePhase9 = 2;
    updateTileAnimations();
    EXPECT_EQ(tileX[1][1], 205.0f) << "set back onto its platform";
    EXPECT_EQ(tileX[2][9], 2.0f);
}

}  // namespace
