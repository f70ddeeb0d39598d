#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"

namespace {

constexpr int kStandGroup = 15;  // the walk animation's standing groups start here
constexpr int kEnemyTeam = 2;
constexpr int kBruteX = 600;      // on the ground, right of the start deck of demo map 1
constexpr int kGroundFeet = 599;  // feet on the ground, whose top is at 600
constexpr float kPi = 3.14159265f;

// The part of the screen that shows a character's body, from the last frame drawn.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

ScreenBox bodyOnScreen(int guy) {
    const float half = static_cast<float>(zHalfWidth[guy]);
    return {static_cast<int>((zx[guy] - half) * camZoom - xScr),
            static_cast<int>((zy[guy] - static_cast<float>(zBoxHeight[guy])) * camZoom - yScr),
            static_cast<int>((zx[guy] + half) * camZoom - xScr),
            static_cast<int>(zy[guy] * camZoom - yScr)};
}

// Mean of red, green and blue over the box.
double brightness(const Pixmap& frame, const ScreenBox& box) {
    double sum = 0.0;
    int pixels = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const std::uint32_t p = frame.pixel(x, y);
            sum += ((p >> 24) & 0xFFu) + ((p >> 16) & 0xFFu) + ((p >> 8) & 0xFFu);
            ++pixels;
        }
    }
    return pixels > 0 ? sum / pixels / 3.0 : 0.0;
}

// Player 1 on demo map 1 with a brute of the other team standing on the ground to its right,
// played by the real level loop with scripted keys.
class FightingTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([this] {
            runLevel(1, kNormal, 30);
            brute = addGuy(demo::kBruteType, kBruteX, kGroundFeet, 0, 0);
        });
        ASSERT_NE(brute, 0);
        zTeam[brute] = kEnemyTeam;
        playFrames(10);
    }

    void TearDown() override { setCaptureOnFlip(false); }

    int brute = 0;
};

TEST_F(FightingTest, APunchTakesTheBlowsDamageKnocksTheBruteAwayAndMakesItFlash) {
    ASSERT_EQ(zonPlat[brute], 1) << "the brute stands on the ground";
    key(kRightArrow, true);
    ASSERT_TRUE(playUntil(200, [&] { return zx[brute] - zx[1] < 64.0f; })) << "walks up to it";
    EXPECT_EQ(zAniType[1], kAniWalk);
    EXPECT_EQ(zonPlat[1], 1);
    key(kRightArrow, false);
    setCaptureOnFlip(true);
    playFrames(1);
    key(kAttackKey, true);

    const int lifeBefore = zLife[brute];
    Pixmap shownBefore;
    ScreenBox boxBefore;
    for (int frame = 0; frame < 20 && zLife[brute] == lifeBefore; ++frame) {
        shownBefore = lastFlippedFrame();
        boxBefore = bodyOnScreen(brute);
        playFrames(1);
        if (frame == 0) key(kAttackKey, false);
    }
    ASSERT_LT(zLife[brute], lifeBefore) << "the punch lands";

    // The group playing now is the one that struck.
    const int set = zAniSet[1];
    const int ani = zAniType[1];
    const int group = zCurGroup[1];
    ASSERT_EQ(aniAttack[set][ani][group], 1);
    const int damage = static_cast<int>(aniDamage[set][ani][group]);
    EXPECT_GT(damage, 0);
    EXPECT_EQ(lifeBefore - zLife[brute], damage);

    const float angle = aniBlowAngle[set][ani][group];
    ASSERT_GT(angle, 0.0f) << "an upward blow";
    ASSERT_LT(angle, 90.0f) << "ahead of the striker";
    EXPECT_EQ(zHit[brute], 1);
    EXPECT_EQ(zFallDir[brute], kFaceRight) << "away from the player on its left";
    EXPECT_GT(zFallXspeed[brute], 0.0f);
    EXPECT_GT(zFallYspeed[brute], 0.0f) << "up";
    EXPECT_NEAR(std::atan2(zFallYspeed[brute], zFallXspeed[brute]) * 180.0f / kPi, angle, 1.0f);

    // Drawn a second time in additive light, the struck brute shows brighter than before.
    const double before = brightness(shownBefore, boxBefore);
    const double flashing = brightness(lastFlippedFrame(), bodyOnScreen(brute));
    EXPECT_GT(flashing, before * 1.2) << "before " << before << ", struck " << flashing;
    setCaptureOnFlip(false);

    const float struckX = zx[brute];
    bool leftGround = false;
    ASSERT_TRUE(playUntil(60, [&] {
        leftGround = leftGround || zonPlat[brute] == 0;
        return zHit[brute] == 0 && zonPlat[brute] == 1;
    })) << "lands again";
    EXPECT_TRUE(leftGround);
    EXPECT_GT(zx[brute], struckX);
    EXPECT_FLOAT_EQ(zy[brute], static_cast<float>(kGroundFeet));

    ASSERT_TRUE(playUntil(60, [] {
        return zAniType[1] == kAniWalk && zCurGroup[1] >= kStandGroup;
    })) << "the player stands again after its punch";
    EXPECT_EQ(zonPlat[1], 1);
}

TEST_F(FightingTest, WalkingIntoTheBruteShovesItAlongInsteadOfPassingThroughIt) {
    key(kRightArrow, true);
    for (int frame = 1; frame <= 200; ++frame) {
        playFrames(1);
        ASSERT_LT(zx[1], zx[brute]) << "frame " << frame;
    }
    EXPECT_GT(zx[brute], static_cast<float>(kBruteX) + 40.0f);
    EXPECT_EQ(zonPlat[brute], 1);
}

// A kicker, the slimmest of the foes, pressed up against player 1 or standing in him, on either
// side of his feet: his punch still lands, as a player who sees the foe right there expects.
TEST_F(FightingTest, APunchLandsOnAKickerStandingInThePlayer) {
    int kicker = 0;
    printed([&] { kicker = addGuy(demo::kKickerType, kBruteX, kGroundFeet, 0, 0); });
    ASSERT_NE(kicker, 0);
    zTeam[kicker] = kEnemyTeam;
    zOn[brute] = 0;
    playFrames(10);
    const float x = zx[1];
    for (int dx : {-5, 0, 10}) {
        for (int facing : {kFaceLeft, kFaceRight}) {
            SCOPED_TRACE("kicker " + std::to_string(dx) + " px ahead, facing " +
                         std::to_string(facing));
            setAnimation(1, kAniWalk, kStandGroup);
            placeFighter(1, x, kGroundFeet);
            zface[1] = zAniFace[1] = kFaceRight;
            setAnimation(kicker, kAniWalk, kStandGroup);
            placeFighter(kicker, x + static_cast<float>(dx), kGroundFeet);
            zface[kicker] = zAniFace[kicker] = facing;
            zLife[kicker] = 100;
            key(kAttackKey, true);
            playFrames(1);
            key(kAttackKey, false);
            EXPECT_TRUE(playUntil(20, [kicker] { return zLife[kicker] < 100; }));
            playUntil(60, [] { return zAniType[1] == kAniWalk; });
        }
    }
}

}  // namespace
