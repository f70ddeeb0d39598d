#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "contentkit/file_output.h"
#include "contentkit/settings_writer.h"
#include "frontend/settings_files.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"

namespace {

constexpr int kStandGroup = 15;  // the walk animation's standing groups start here
constexpr int kJab = 1;          // the hero's attack with nobody close in front
constexpr int kKeyHeldFrames = 3;

// Frames the animation plays from its first group to its end.
int framesOf(int guy, int ani) {
    const int set = zAniSet[guy];
    int frames = 0;
    for (int g = 1; g <= groupamount[set][ani]; ++g)
        frames += aniGroupLength[set][ani][g] + 1;
    return frames;
}

// Player 1 of demo map 1 standing in its guard, played by the real level loop with scripted
// arrow keys. Stood up by hand after the first frames, so the test holds whether or not the
// fighter has landed on its own.
class PlayerMovesTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 30); });
        setAnimation(1, kAniWalk, kStandGroup);
        zSpeedX[1] = 0.0f;
        playFrames(1);
    }
};

TEST_F(PlayerMovesTest, HoldingRightWalksRightAndReleasingItSlowsToAStop) {
    const float start = zx[1];
    key(kRightArrow, true);
    float last = start;
    for (int frame = 1; frame <= 20; ++frame) {
        playFrames(1);
        EXPECT_GT(zx[1], last) << "frame " << frame;
        EXPECT_LE(zSpeedX[1], zWalkMaxSpeed[1]);
        last = zx[1];
    }
    EXPECT_EQ(zAniType[1], kAniWalk);
    EXPECT_EQ(zAniState[1], kStateWalk);
    EXPECT_EQ(zface[1], kFaceRight);
    EXPECT_FLOAT_EQ(zSpeedX[1], zWalkMaxSpeed[1]);

    key(kRightArrow, false);
    float speed = zSpeedX[1];
    for (int frame = 1; frame <= 20 && zSpeedX[1] > 0.0f; ++frame) {
        playFrames(1);
        EXPECT_LT(zSpeedX[1], speed) << "frame " << frame;
        speed = zSpeedX[1];
    }
    EXPECT_EQ(zSpeedX[1], 0.0f);
    const float stopped = zx[1];
    playFrames(10);
    EXPECT_EQ(zx[1], stopped);
    EXPECT_EQ(zAniType[1], kAniWalk);
    EXPECT_EQ(zface[1], kFaceRight);
}

TEST_F(PlayerMovesTest, TheLeftArrowTurnsThePlayerAndWalksItLeft) {
    const float start = zx[1];
    key(kLeftArrow, true);
    playFrames(10);
    key(kLeftArrow, false);
    EXPECT_LT(zx[1], start);
    EXPECT_EQ(zface[1], kFaceLeft);
    EXPECT_EQ(zAniFace[1], kFaceLeft);
    EXPECT_EQ(zAniType[1], kAniWalk);
}

// A jump pressed in the last frames of a punch, the key held a few frames as a person holds it,
// is not lost: the jump follows the punch.
TEST_F(PlayerMovesTest, AJumpPressedAsAPunchEndsFollowsIt) {
    const int punch = framesOf(1, kJab);
    ASSERT_GT(punch, 10);
    for (int early : {1, 2, 4, 8}) {
        SCOPED_TRACE(std::to_string(early) + " frames before the punch ends");
        setAnimation(1, kAniWalk, kStandGroup);
        playFrames(2);
        const float feet = zy[1];
        key(kAttackKey, true);
        playFrames(1);
        key(kAttackKey, false);
        ASSERT_EQ(zAniType[1], kJab);
        playFrames(punch - early - 1);
        ASSERT_EQ(zAniType[1], kJab) << "the press falls in the punch";
        key(keyBindJump[1], true);
        playFrames(kKeyHeldFrames);
        key(keyBindJump[1], false);
        bool jumped = false;
        for (int frame = 0; frame < 20 && !jumped; ++frame) {
            playFrames(1);
            jumped = zy[1] < feet - 20.0f;
        }
        EXPECT_TRUE(jumped);
        for (int frame = 0; frame < 120 && zonPlat[1] == 0; ++frame)
            playFrames(1);
    }
}

// The menus put the special and the block on Caps Lock: pressed with no direction, and held, it
// raises the guard at once, whatever the super bar holds, instead of starting a move first.
TEST_F(PlayerMovesTest, CapsLockRaisesTheGuardAtOnce) {
    constexpr int kCapsLock = 20;
    keyBindSpecial[1] = kCapsLock;
    keyBindBlock[1] = kCapsLock;
    for (int bar : {0, 100}) {
        SCOPED_TRACE("super bar " + std::to_string(bar));
        setAnimation(1, kAniWalk, kStandGroup);
        playFrames(2);
        zSuperBar[1] = bar;
        key(kCapsLock, true);
        playFrames(2);
        EXPECT_EQ(zAniState[1], kStateBlockHigh);
        playFrames(30);
        EXPECT_EQ(zAniState[1], kStateBlockHigh) << "held up while the key is";
        EXPECT_EQ(zBlocking[1], 1);
        key(kCapsLock, false);
        playFrames(10);
        EXPECT_NE(zAniState[1], kStateBlockHigh);
    }
}

// Without usable controls in keys.cfg player 1 plays on the default keys, the arrows to walk.
using LostControlsTest = DemoLevelTest;

TEST_F(LostControlsTest, PlayerOneWalksOnTheDefaultKeysWhenKeysCfgGivesNone) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> keys;  // empty: no keys.cfg at all
    };
    auto onlyKeys = [](const contentkit::ControlBindings& keys) {
        contentkit::KeysConfig players{};
        players[0].keys = keys;
        return contentkit::encodeKeysConfig(players);
    };
    const Case cases[] = {
        {"no keys.cfg", {}},
        {"cut short", std::vector<std::uint8_t>(100, 0)},
        {"nothing bound", std::vector<std::uint8_t>(320, 0)},
        {"throw alone", onlyKeys({.change = 'W'})},
        {"attack alone", onlyKeys({.shoot = 'A'})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder.file("keys.cfg"));
        if (!c.keys.empty()) contentkit::writeFileBytes(folder.file("keys.cfg"), c.keys);
        printed([] { runLevel(1, kNormal, 30); });
        setAnimation(1, kAniWalk, kStandGroup);
        zSpeedX[1] = 0.0f;
        const float start = zx[1];
        key(kRightArrow, true);
        playFrames(20);
        key(kRightArrow, false);
        EXPECT_GT(zx[1], start + 20.0f);
    }
}

}  // namespace
