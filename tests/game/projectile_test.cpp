#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/enemy_objects.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/level_run.h"

namespace {

constexpr int kSpecialPressed = 14;  // the input condition a scripted key presses
constexpr int kEnemyTeam = 2;
constexpr int kBruteDistance = 300;  // right of player 1, along the start deck of demo map 1
constexpr int kLifeBarLeft = 151;    // where the HUD shows player 1's life
constexpr int kLifeBarWidth = 213;
constexpr int kLifeBarMiddle = 90;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

ScreenPoint onScreen(float worldX, float worldY) {
    return {static_cast<int>(worldX * camZoom - xScr), static_cast<int>(worldY * camZoom - yScr)};
}

// The middle of an object's picture, which the drawing puts half its height above its bottom.
ScreenPoint middleOf(int obj) {
    return onScreen(xobj[obj], yobj[obj] - static_cast<float>(objHeight[obj] / 2) + 1.0f);
}

int channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFFu);
}

// The largest difference in red, green or blue.
int colourDistance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {24, 16, 8})
        most = std::max(most, std::abs(channel(a, shift) - channel(b, shift)));
    return most;
}

int dimmestChannel(std::uint32_t pixel) {
    return std::min({channel(pixel, 24), channel(pixel, 16), channel(pixel, 8)});
}

// Pixels of the life bar's middle row that show the bar, not the dark slot it lies in.
int litLifeBarPixels(const Pixmap& frame) {
    int lit = 0;
    for (int x = kLifeBarLeft; x < kLifeBarLeft + kLifeBarWidth; ++x) {
        const std::uint32_t p = frame.pixel(x, kLifeBarMiddle);
        if (std::max({channel(p, 24), channel(p, 16), channel(p, 8)}) > 100) ++lit;
    }
    return lit;
}

std::vector<int> liveObjectsOf(std::initializer_list<int> types) {
    std::vector<int> found;
    for (int obj = 1; obj <= std::min(objAmount, kMaxObjects); ++obj) {
        if (objOn[obj] == 1 && std::find(types.begin(), types.end(), objType[obj]) != types.end())
            found.push_back(obj);
    }
    return found;
}

int liveRock() {
    const std::vector<int> rocks = liveObjectsOf({demo::kBruteRockType});
    return rocks.empty() ? 0 : rocks.front();
}

// Player 1 on demo map 1 and a brute of the other team standing on the same deck to its right,
// facing it, played by the real level loop with captured frames. The brute throws when its
// special key is pressed by script, the way a "key presses" trigger area would press it.
class ProjectileTest : public testing::Test {
  protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        runLevel(1, kNormal, 30);
        brute = addGuy(demo::kBruteType, static_cast<int>(zx[1]) + kBruteDistance,
                       static_cast<int>(zy[1]), 0, 0);
        testing::internal::GetCapturedStdout();
        ASSERT_NE(brute, 0);
        zTeam[brute] = kEnemyTeam;
        zface[brute] = kFaceLeft;
        zAniFace[brute] = kFaceLeft;
        playFrames(10);
        ASSERT_EQ(zonPlat[brute], 1);
        ASSERT_EQ(zonPlat[1], 1);
        setCaptureOnFlip(true);
        playFrames(1);
        beforeThrow = lastFlippedFrame();
    }

    void TearDown() override { setCaptureOnFlip(false); }

    // Presses the brute's special and plays until its rock is in the air.
    int throwRock() {
        zScriptKey1[brute] = kSpecialPressed;
        for (int frame = 0; frame < 60 && liveRock() == 0; ++frame)
            playFrames(1);
        return liveRock();
    }

    template <typename Done>
    static bool playUntil(int frames, Done done) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            playFrames(1);
        return done();
    }

    DemoFolder folder;
    int brute = 0;
    Pixmap beforeThrow;
};

TEST_F(ProjectileTest, TheBruteThrowsARockFromItsHandThatArcsTowardPlayerOneAndIsDrawnInFlight) {
    testing::internal::CaptureStdout();
    const int rock = throwRock();
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(rock, 0) << "the special starts the throw and its release spawns the rock";
    EXPECT_EQ(objOwner[rock], brute);
    EXPECT_EQ(objTeam[rock], kEnemyTeam);
    EXPECT_EQ(objDir[rock], kFaceLeft);
    EXPECT_LT(objXspeed[rock], 0.0f) << "toward player 1";
    EXPECT_LT(xobj[rock], zx[brute]) << "in front of the brute";
    EXPECT_LT(yobj[rock], zy[brute] - 40.0f) << "from its raised hand";
    EXPECT_EQ(printed.find("BAD!"), std::string::npos) << printed;

    const float startY = yobj[rock];
    float highest = startY;
    float lastX = xobj[rock];
    ASSERT_TRUE(playUntil(60, [&] {
        EXPECT_LE(xobj[rock], lastX);
        lastX = xobj[rock];
        highest = std::min(highest, yobj[rock]);
        return xobj[rock] < (zx[1] + zx[brute]) / 2.0f;
    })) << "flies";
    EXPECT_EQ(objOn[rock], 1);
    EXPECT_LT(highest, startY) << "rises first";

    // Halfway, in front of the scenery and clear of both fighters: the boulder's own middle
    // shows where the rock is, and it was not there before the throw.
    const Pixmap shown = lastFlippedFrame();
    const Pixmap picture = ImagePixels(objPic[rock][objCurFrame[rock]]);
    ASSERT_GT(picture.width, 0);
    const std::uint32_t stone = picture.pixel(picture.width / 2, picture.height / 2);
    const ScreenPoint middle = middleOf(rock);
    EXPECT_LE(colourDistance(shown.pixel(middle.x, middle.y), stone), 24);
    EXPECT_GT(colourDistance(beforeThrow.pixel(middle.x, middle.y), stone), 24);

    ASSERT_TRUE(playUntil(60, [&] { return objOn[rock] == 0 || yobj[rock] > startY; }));
    EXPECT_GT(yobj[rock], highest) << "and comes down again";
}

TEST_F(ProjectileTest, TheRockHitsPlayerOneForItsDamageBreaksWithASparkAndShortensTheLifeBar) {
    const int rock = throwRock();
    ASSERT_NE(rock, 0);
    const int damage = objDamage[rock];
    ASSERT_GT(damage, 0);
    const int lifeBefore = zLife[1];

    testing::internal::CaptureStdout();
    Pixmap beforeHit = lastFlippedFrame();
    for (int frame = 0; frame < 80 && zLife[1] == lifeBefore; ++frame) {
        beforeHit = lastFlippedFrame();
        playFrames(1);
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_LT(zLife[1], lifeBefore) << "the rock reaches player 1";
    EXPECT_EQ(lifeBefore - zLife[1], damage) << "on normal, player 1 takes all of it";
    EXPECT_EQ(zLastHitter[1], brute);
    EXPECT_EQ(liveRock(), 0) << "it breaks on its first hit";
    EXPECT_EQ(printed.find("BAD!"), std::string::npos) << printed;

    // The sparks' white-hot cores show at their middles, where nothing was white before.
    const Pixmap hitFrame = lastFlippedFrame();
    const std::vector<int> sparks =
        liveObjectsOf({demo::kSmallSparkType, demo::kBigSparkType, demo::kMetalSparkType});
    ASSERT_FALSE(sparks.empty()) << "a spark where it hit";
    int glowing = 0;
    for (int spark : sparks) {
        EXPECT_LT(std::abs(xobj[spark] - zx[1]), 60.0f);
        const ScreenPoint core = middleOf(spark);
        EXPECT_LE(dimmestChannel(beforeHit.pixel(core.x, core.y)), 200);
        if (dimmestChannel(hitFrame.pixel(core.x, core.y)) > 200) ++glowing;
    }
    EXPECT_GT(glowing, 0);

    EXPECT_LT(litLifeBarPixels(hitFrame), litLifeBarPixels(beforeHit));
}

// However much damage player 1 has taken, a knife or a rock staggers him back a short way he
// can see and walk back, never across the stage.
TEST_F(ProjectileTest, AKnifeOrARockKnocksABatteredPlayerOneBackAShortWay) {
    constexpr float kBattered = 80;
    constexpr float kFlightSpeed = 8;
    constexpr float kShortWay = 250;
    for (int type : {demo::kThrowingKnifeType, demo::kBruteRockType}) {
        SCOPED_TRACE("object type " + std::to_string(type));
        playFrames(60);
        zDamage[1] = kBattered;
        const int lifeBefore = zLife[1];
        // From behind player 1, so that the knock sends him along the deck, away from its end.
        const int obj =
            spawnObject(brute, static_cast<int>(zx[1]) - 60,
                        static_cast<int>(zy[1]) - zBoxHeight[1] / 2, kFaceRight, type, 0);
        ASSERT_NE(obj, 0);
        objXspeed[obj] = kFlightSpeed;
        objYspeed[obj] = 0;
        const float startX = zx[1];
        ASSERT_TRUE(playUntil(30, [&] { return zLife[1] < lifeBefore; })) << "it hits";
        float farthest = 0;
        for (int frame = 0; frame < 150; ++frame) {
            playFrames(1);
            farthest = std::max(farthest, std::abs(zx[1] - startX));
        }
        EXPECT_GT(farthest, 0.0f) << "it knocks him back";
        EXPECT_LT(farthest, kShortWay);
    }
}

}  // namespace
