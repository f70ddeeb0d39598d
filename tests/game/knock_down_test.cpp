#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/enemy_objects.h"
#include "demo/fighters.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"

namespace {

constexpr int kStandGroup = 15;  // the walk animation's standing groups start here
constexpr int kEnemyTeam = 2;
constexpr int kDoingMove = 1;
constexpr int kKickerDistance = 60;
// The input conditions a scripted key presses for one frame.
constexpr int kForwardHeld = 7;
constexpr int kAttackPressed = 2;
// A person sees what happened about 200 ms ago, and holds a key for a few frames.
constexpr int kReactionFrames = 12;
constexpr int kKeyHeldFrames = 3;
// The kickers of stage 1-3 fight at this level.
constexpr int kKickerLevel = 3;

// The engine's own test for a character that may start a move.
bool freeToAct(int guy) {
    return zDoingState[guy] != kDoingMove && zAniState[guy] != kStateHit;
}

// Standing on the ground, free to start a move.
bool settled(int guy) {
    return freeToAct(guy) && zonPlat[guy] == 1;
}

// Knocked down and come to rest: lying on the ground or getting up.
bool lyingOrRising(int guy) {
    return zAniType[guy] == kAniTumble && zHit[guy] == 0 && zAniState[guy] == kStateHit;
}

// Player 1 standing on the start deck of demo map 1, a kicker of the other team standing in
// front of him, facing him and doing nothing of its own: a scripted side kick knocks him down.
class KnockDownTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([this] {
            runLevel(1, kNormal, 30);
            kicker = addFoe(demo::kKickerType, zx[1] + kKickerDistance);
        });
        ASSERT_NE(kicker, 0);
        setAnimation(1, kAniWalk, kStandGroup);
        zSpeedX[1] = 0.0f;
        playFrames(10);
        ASSERT_EQ(zonPlat[1], 1);
        ASSERT_EQ(zonPlat[kicker], 1);
    }

    int addFoe(int type, float x) {
        const int foe = addGuy(type, static_cast<int>(x), static_cast<int>(zy[1]), 0, 0);
        if (foe == 0) return 0;
        zTeam[foe] = kEnemyTeam;
        zface[foe] = zAniFace[foe] = x > zx[1] ? kFaceLeft : kFaceRight;
        aiLevel[foe] = 0;
        return foe;
    }

    // The kicker's side kick, played until it knocks player 1 down.
    void kick() {
        ASSERT_TRUE(playUntil(300, [this] { return settled(1) && settled(kicker); }));
        placeFighter(kicker, zx[1] + kKickerDistance, zy[1]);
        zface[kicker] = zAniFace[kicker] = kFaceLeft;
        const int launches = zTimesLaunched[1];
        zScriptKey1[kicker] = kForwardHeld;
        zScriptKey2[kicker] = kAttackPressed;
        ASSERT_TRUE(playUntil(40, [&] { return zTimesLaunched[1] > launches; }))
            << "the side kick lands";
        ASSERT_EQ(zAniType[1], kAniTumble) << "and knocks player 1 down";
    }

    // Plays until the knocked-down player 1 has come to rest on the ground.
    static void comeToRest() {
        ASSERT_TRUE(playUntil(120, [] { return lyingOrRising(1); })) << "he lies on the ground";
    }

    void knockDown() {
        ASSERT_NO_FATAL_FAILURE(kick());
        comeToRest();
    }

    int kicker = 0;
};

TEST_F(KnockDownTest, ADownedPlayerHoldingADirectionLiesWhereHeCameToRestUntilHeIsUp) {
    ASSERT_NO_FATAL_FAILURE(kick());
    // Knocked away from the kicker, toward where a pit would be, he holds that way.
    key(kLeftArrow, true);
    ASSERT_NO_FATAL_FAILURE(comeToRest());
    // The frame he comes to rest the walk still moves him, as it did through the air: the
    // controls run before the animation lays him down.
    playFrames(1);
    const float fell = zx[1];
    float slid = 0.0f;
    ASSERT_TRUE(playUntil(120, [&] {
        slid = std::max(slid, std::fabs(zx[1] - fell));
        return !lyingOrRising(1);
    })) << "he gets up";
    EXPECT_EQ(slid, 0.0f) << "px moved while down";
    EXPECT_TRUE(playUntil(30, [fell] { return zx[1] < fell - 20.0f; }))
        << "once up, the held direction walks him on";
}

TEST_F(KnockDownTest, KnivesFlyThroughADownedPlayerAsHeLiesAndGetsUp) {
    int thrower = 0;
    printed([&] { thrower = addFoe(demo::kThrowerType, zx[1] - 300.0f); });
    ASSERT_NE(thrower, 0);
    ASSERT_NO_FATAL_FAILURE(knockDown());
    const int life = zLife[1];
    const int launches = zTimesLaunched[1];
    int knives = 0;
    for (int frame = 0; lyingOrRising(1); ++frame) {
        ASSERT_LT(frame, 200) << "he gets up";
        // A knife every few frames, flying level at his middle from close by.
        if (frame % 4 == 0) {
            const int knife =
                spawnObject(thrower, static_cast<int>(zx[1]) - 40, static_cast<int>(zy[1]) - 20,
                            kFaceRight, demo::kThrowingKnifeType, 0);
            ASSERT_NE(knife, 0);
            objXspeed[knife] = 12.0f;
            objYspeed[knife] = 0.0f;
            ++knives;
        }
        playFrames(1);
    }
    // The last of them reach him as he stands up.
    playFrames(10);
    EXPECT_GT(knives, 5);
    EXPECT_EQ(zLife[1], life);
    EXPECT_EQ(zTimesLaunched[1], launches);
}

// Two kickers, fighting as those of stage 1-3 do, stand over the downed player and kick at him
// whenever he is in their reach: a computer fighter never waits for anyone to get up. He
// answers as a person does, once he is seen on his feet, a little late, with one key pressed a
// few frames or held: he is not knocked down again, nor hit at all, before what he pressed has
// started. Caps Lock, which the menus make his special and his block, raises the guard there.
TEST_F(KnockDownTest, ARisingPlayerGetsToWalkJumpStrikeOrGuardBeforeTheKickersReachHim) {
    constexpr int kCapsLock = 20;
    keyBindSpecial[1] = keyBindBlock[1] = keyBindChange[1] = kCapsLock;
    struct Answer {
        std::string name;
        int key;
        bool held;
        std::function<bool()> started;
    };
    const Answer answers[] = {
        {"walk", kLeftArrow, true, [] { return zAniState[1] == kStateWalk; }},
        {"jump", keyBindJump[1], false, [] { return zAniType[1] == kAniJump; }},
        {"strike", kAttackKey, false, [] { return zAniState[1] == kStateAttack; }},
        {"guard", kCapsLock, true, [] { return zAniState[1] == kStateBlockHigh; }},
    };
    const float start = zx[1];
    int second = 0;
    printed([&] { second = addFoe(demo::kKickerType, start - kKickerDistance); });
    ASSERT_NE(second, 0);
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(playUntil(300, [&] { return settled(1) && settled(second); }));
        placeFighter(1, start, zy[1]);
        placeFighter(second, start - kKickerDistance, zy[1]);
        ASSERT_NO_FATAL_FAILURE(knockDown());
        aiLevel[kicker] = aiLevel[second] = kKickerLevel;
        const int launches = zTimesLaunched[1];
        const int life = zLife[1];
        ASSERT_TRUE(playUntil(120, [] { return !lyingOrRising(1); })) << "he gets up";
        playFrames(kReactionFrames);
        key(answer.key, true);
        bool started = false;
        for (int frame = 0; frame < 20 && !started; ++frame) {
            if (frame == kKeyHeldFrames && !answer.held) key(answer.key, false);
            playFrames(1);
            started = answer.started();
        }
        key(answer.key, false);
        EXPECT_TRUE(started);
        EXPECT_EQ(zTimesLaunched[1], launches) << "before he was knocked down again";
        EXPECT_EQ(zLife[1], life) << "or hit at all";
        aiLevel[kicker] = aiLevel[second] = 0;
        zLife[1] = 100;
    }
}

}  // namespace
