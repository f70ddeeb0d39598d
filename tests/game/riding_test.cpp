#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "characters/character_slots.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"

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

// The lift over the first pit: the one platform that shuttles between two points.
int lift() {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platPointAmount[plat] == 2) return plat;
    }
    return 0;
}

// The scenery piece drawn for a platform: the first of its pieces.
struct Piece {
    int layer = 0;
    int index = 0;
};

Piece pieceOf(int plat) {
    if (platTileAmount[plat] < 1) return {};
    return {platTileLayer[plat][1], platTileIndex[plat][1]};
}

// Where the plate's picture begins, from its platform's left end: a little before it.
float drawnFrom(int plat) {
    const Piece piece = pieceOf(plat);
    return static_cast<float>(tilePlatX[piece.layer][piece.index]);
}

int channel(std::uint32_t rgba, int c) {
    return static_cast<int>((rgba >> (24 - 8 * c)) & 0xFFu);
}

// Warm above 0 (the gold stripes), cool below (the steel between them).
int warmth(std::uint32_t rgba) {
    return channel(rgba, 0) - channel(rgba, 2);
}

// Whether the shown frame has the plate's picture under player 1's feet, drawn where the
// platform he stands on lies: the column of the plate's body under his feet shows its gold
// stripes and the steel between them at the picture's rows, through the camera's zoom and in
// whatever light falls on the scene.
bool plateShownUnderFeet(const Pixmap& frame, int plat, int image) {
    const Pixmap picture = ImagePixels(image);
    const float pictureTop =
        (platY[plat] + float(tilePlatY[3][pieceOf(plat).index])) * camZoom - yScr;
    const int column = static_cast<int>(zx[1] - tileX[3][pieceOf(plat).index]);
    const int screenX = static_cast<int>(zx[1] * camZoom - xScr) + 1;  // drawn 1 px right
    // Heights in the picture: steel, the middle of a gold stripe, steel, gold, steel.
    constexpr float kBodyRows[] = {6.5f, 10.0f, 13.5f, 17.0f, 20.5f};
    for (float row : kBodyRows) {
        const std::uint32_t drawn = picture.pixel(column, static_cast<int>(row));
        const int screenY = static_cast<int>(pictureTop + row * camZoom);
        const std::uint32_t shown = frame.pixel(screenX, screenY);
        if ((drawn & 0xFFu) != 0xFFu || std::abs(warmth(drawn)) < 25) return false;
        if ((warmth(shown) > 0) != (warmth(drawn) > 0) || std::abs(warmth(shown)) < 8) return false;
    }
    return true;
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
        EXPECT_FLOAT_EQ(tileX[3][pieceOf(plate).index], platX[plate] + drawnFrom(plate))
            << "frame " << frame;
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

TEST_F(RidingTest, WalkingOntoTheLiftFromTheGroundThePlayerRidesTheDrawnPlateAcrossThePit) {
    const int plate = lift();
    ASSERT_NE(plate, 0);
    const Piece piece = pieceOf(plate);
    ASSERT_EQ(piece.layer, 3);
    ASSERT_EQ(tileKind[3][piece.index], 1) << "the plate's picture rides its platform";
    const float nearX = platX[plate];
    const float farX = static_cast<float>(platPointX[plate][2]);
    ASSERT_GT(farX - nearX, 100.0f);

    // The plate alone, without the stage's waves: no blow knocks him off.
    for (int s = 1; s <= spawnerAmount; ++s)
        spawnerOn[s] = 0;
    // On the ground before the pit, with the lift waiting at this side.
    placeFighter(1, nearX - 60.0f, platY[plate] - 1.0f);
    ASSERT_TRUE(playUntil(30, [] { return zonPlat[1] == 1; }));
    const int ground = zPlatUnder[1];
    ASSERT_NE(ground, plate);
    ASSERT_TRUE(
        playUntil(600, [&] { return platX[plate] < nearX + 4.0f && platXspeed[plate] == 0; }));

    setCaptureOnFlip(true);
    key(kRightArrow, true);
    ASSERT_TRUE(playUntil(60, [&] { return zPlatUnder[1] == plate; })) << "walks onto the plate";
    playFrames(20);
    key(kRightArrow, false);

    const int image = tilePic[3][piece.index];
    int shown = 0;
    for (int frame = 1; frame <= 400 && platX[plate] < farX - 4.0f; ++frame) {
        playFrames(1);
        ASSERT_EQ(zPlatUnder[1], plate) << "frame " << frame;
        ASSERT_EQ(zonPlat[1], 1) << "frame " << frame;
        EXPECT_FLOAT_EQ(tileX[3][piece.index], platX[plate] + drawnFrom(plate))
            << "frame " << frame;
        EXPECT_TRUE(plateShownUnderFeet(lastFlippedFrame(), plate, image)) << "frame " << frame;
        ++shown;
    }
    setCaptureOnFlip(false);
    EXPECT_GT(shown, 50);
    EXPECT_GE(platX[plate], farX - 4.0f) << "carried across";

    key(kRightArrow, true);
    ASSERT_TRUE(playUntil(120, [&] { return zPlatUnder[1] != plate && zonPlat[1] == 1; }));
    key(kRightArrow, false);
    EXPECT_NE(zPlatUnder[1], ground) << "on the far side";
    EXPECT_GT(zx[1], farX);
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
