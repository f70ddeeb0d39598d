/*
 * Steps one character through zman frame by frame and checks its position, speeds and state, then
 * tests the movement helpers and checkCharAnimation by direct calls. With zHit set, zman flies the
 * character by its fall speeds and zLeapSeq counts the frames; with zHit clear, it falls plainly.
 * No collision step runs, so the tests say by hand, through zonPlat and zPlatUnder, whether it
 * stands on something. The state lives in global tables, so it is reset around each test and again
 * by SetUp before a case that needs a fresh start.
 */
#include "characters/movement_physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/skills.h"
#include "contentkit/wav_writer.h"
#include "frontend/settings_files.h"
#include "gameobjects/gameobjects_reset.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "main/camera.h"
#include "platform/audio.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/level_box.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "support/program_folder.h"
#include "world/platforms.h"

namespace {

constexpr int kGuy = 5;
constexpr int kSet = 1;
constexpr int kPlat = 1;
constexpr int kBounceLandGroup = 7;
constexpr int kSoftLandGroup = 8;
constexpr int kBumpSound = 3;

// Character 5 in play, in the air inside a level box of (0, -1000) to (1000, 500).
class MovementPhysicsTest : public testing::Test {
  protected:
    void SetUp() override {
        resetAll();
        levelLeft = 0;
        levelRight = 1000;
        levelTop = -1000;
        levelBottom = 500;
        zOn[kGuy] = 1;
        zAniSet[kGuy] = kSet;
        zface[kGuy] = kFaceRight;
        zx[kGuy] = 100.0f;
        zy[kGuy] = 300.0f;
        zBoxHeight[kGuy] = 60;
        zGravity[kGuy] = 1.0f;
        zGravityFactor[kGuy] = 1.0f;
        zMaxFallSpeed[kGuy] = 20.0f;
        // A nonzero image keeps checkCharAnimation from printing its report of a missing body
        // frame.
        zImgAni[kGuy] = 1;
        zBounceLandGroup[kGuy] = kBounceLandGroup;
        zSoftLandGroup[kGuy] = kSoftLandGroup;
    }
    void TearDown() override { resetAll(); }

    // zSkill, zIgnoreBounds and cfgSfx are cleared beside the general reset. An ignore flag left
    // over from one test would let the character of the next leave the level alive.
    static void resetAll() {
        resetGameTables();
        clearTable(zSkill);
        clearTable(zIgnoreBounds);
        cfgSfx = 0;
    }

    // Flying since frames frames with the given speeds.
    static void launch(float xSpeed, float ySpeed, int direction, int frames = 0) {
        zHit[kGuy] = 1;
        zLeapSeq[kGuy] = frames;
        zFallXspeed[kGuy] = xSpeed;
        zFallYspeed[kGuy] = ySpeed;
        zFallDir[kGuy] = direction;
    }

    // Tumbling in the hit state, standing on platform 1 as the last collision step found it.
    static void tumbleOntoPlatform(float xSpeed, float ySpeed) {
        // Five frames of flight put it past the first two, in which standing on a platform does
        // not yet count as landing, so the next zman lands it.
        launch(xSpeed, ySpeed, kFaceRight, 5);
        zAniType[kGuy] = kAniTumble;
        zCurGroup[kGuy] = 3;
        zAniState[kGuy] = kStateHit;
        zonPlat[kGuy] = 1;
        zPlatUnder[kGuy] = kPlat;
        platY[kPlat] = 300.0f;
        // Without gravity the y speed at the landing is exactly the one passed in, so the bounce
        // can be worked out from it.
        zGravity[kGuy] = 0.0f;
    }

    // Sound effect 3 loaded from a kit-written tone.
    void loadBumpSound() const {
        contentkit::writeWav(folder.file("sounds/bump.wav"), std::vector<float>(2000, 0.25f), {});
        sfxHandle[kBumpSound] = LoadSound("sounds/bump.wav", 0);
        ASSERT_NE(sfxHandle[kBumpSound], 0);
    }

    // How many sounds `action` played: every play takes the next channel.
    static int soundsPlayedBy(const std::function<void()>& action) {
        // The two plays around the action are probes. If the first gets channel 4 and the action
        // plays one sound on 5, the second gets 6, and 6 - 4 - 1 = 1. The bump sound must be
        // loaded beforehand.
        const int before = PlaySound(sfxHandle[kBumpSound]);
        action();
        const int after = PlaySound(sfxHandle[kBumpSound]);
        return after - before - 1;
    }

    // Whether spawnObject takes pool slots in this build.
    static std::vector<int> liveObjectTypes() {
        // The types come out in slot order, so comparing them with a list also checks which object
        // took the lower slot.
        std::vector<int> types;
        for (int obj = 1; obj <= kMaxObjects; ++obj)
            if (objOn[obj] == 1) types.push_back(objType[obj]);
        return types;
    }

    // Twenty groups cover both the walking part and the stopping part from group 15 on. The image
    // number 1 is what a test can look for in zDrawAni once a group has been animated.
    static void defineWalkGroups() {
        groupamount[kSet][15] = 20;
        for (int group = 1; group <= 20; ++group) {
            aniGroupLength[kSet][15][group] = 5;
            aniState[kSet][15][group] = kStateWalk;
            EDani[kSet][15][group] = 1;
        }
    }

    // As a member it outlasts the repeated SetUp calls within a test, so the cases of one loop
    // share the same folder.
    ProgramFolder folder;
};

TEST_F(MovementPhysicsTest, ARisingCharacterTakesTheFactoredGravityThenFallsUnderPlainGravity) {
    zGravityFactor[kGuy] = 0.5f;
    zMaxFallSpeed[kGuy] = 2.0f;
    zAniState[kGuy] = kStateJumping;
    zHazardCooldown[kGuy] = 10;
    launch(0.0f, 1.0f, 0, 17);
    // Speeds count upward as positive while y grows downward, so the two columns have opposite
    // signs. The factored gravity of 0.5 still applies at speed 0, giving -0.5; from there the
    // full 1 applies, giving -1.5, and the next step to -2.5 is cut at the terminal speed of 2.
    const struct {
        float ySpeed;
        float yMoved;
    } frames[] = {{0.5f, -0.5f}, {0.0f, 0.0f}, {-0.5f, 0.5f}, {-1.5f, 1.5f}, {-2.0f, 2.0f}};
    for (const auto& f : frames) {
        const float before = zy[kGuy];
        zman(kGuy);
        EXPECT_FLOAT_EQ(zFallYspeed[kGuy], f.ySpeed);
        EXPECT_FLOAT_EQ(zy[kGuy] - before, f.yMoved);
    }
    EXPECT_EQ(zHit[kGuy], 1);
    EXPECT_FLOAT_EQ(zx[kGuy], 100.0f);    // no direction, no horizontal motion
    EXPECT_EQ(zHazardCooldown[kGuy], 0);  // 22 frames of flight clear it
}

TEST_F(MovementPhysicsTest, ASpikedCharacterFallsAtThirtyWhateverItsTypesTerminalSpeed) {
    // The spike replaces the type's limit in both directions: it raises 10 to 30 and lowers 45 to
    // 30. Without it, 45 stands.
    const struct {
        float maxFallSpeed;
        int spiked;
        float terminal;
    } cases[] = {{10.0f, 1, -30.0f}, {30.0f, 1, -30.0f}, {45.0f, 1, -30.0f}, {45.0f, 0, -45.0f}};
    for (const auto& c : cases) {
        SetUp();
        zMaxFallSpeed[kGuy] = c.maxFallSpeed;
        zGravity[kGuy] = 4.0f;
        zSpiked[kGuy] = c.spiked;
        zIgnoreBounds[kGuy] = 1;  // it falls far below the level
        launch(0.0f, 0.0f, 0);
        // At 4 a frame even a limit of 45 is reached within 12 frames, so after 20 the next frame
        // moves by a full terminal step.
        for (int f = 1; f <= 20; ++f)
            zman(kGuy);
        const float before = zy[kGuy];
        zman(kGuy);
        EXPECT_FLOAT_EQ(zFallYspeed[kGuy], c.terminal) << "max " << c.maxFallSpeed;
        EXPECT_FLOAT_EQ(zy[kGuy] - before, -c.terminal) << "max " << c.maxFallSpeed;
        // Landing has to end the spike along with the flight, or a later launch would still fall
        // at 30.
        zonPlat[kGuy] = 1;
        zman(kGuy);
        EXPECT_EQ(zSpiked[kGuy], 0) << "max " << c.maxFallSpeed;
        EXPECT_EQ(zHit[kGuy], 0) << "max " << c.maxFallSpeed;
    }
}

TEST_F(MovementPhysicsTest, ATumbleLandingBouncesByItsSpeedsAndThePlatformsMotion) {
    // The hit-state drag takes 0.3 off the x speed before the landing; at rest, plain falling
    // drops what is left of the upward speed in the same frame.
    const struct {
        const char* name;
        float xSpeed, ySpeed, platYspeed;
        int bounces, sfx;
        float bounceX, bounceY;
        int group, flying, sounds, bouncesAfter, shake;
    } cases[] = {
        {"at -6 it bounces at 4.2", 10.3f, -6.0f, 0.0f, 0, 1, 9.0f, 4.2f, 3, 1, 0, 0, 0},
        {"at -8 it bounces hard", 10.3f, -8.0f, 0.0f, 0, 1, 9.0f, 5.6f, kBounceLandGroup, 1, 1, 0,
         0},
        {"a hard bounce is silent with sound effects off", 10.3f, -8.0f, 0.0f, 0, 0, 9.0f, 5.6f,
         kBounceLandGroup, 1, 0, 0, 0},
        {"slow, it comes to rest", 1.8f, -1.0f, 0.0f, 0, 1, 1.35f, 0.0f, kSoftLandGroup, 0, 0, 0,
         0},
        {"fast, it shakes the screen", 15.3f, -6.0f, 0.0f, 0, 1, 13.5f, 4.2f, 3, 1, 0, 0, 1},
        {"a rising platform adds half its speed", 10.3f, -6.0f, -4.0f, 0, 1, 9.0f, 6.2f,
         kBounceLandGroup, 1, 1, 1, 0},
        {"after four bounces the platform adds nothing", 10.3f, -6.0f, -4.0f, 4, 1, 9.0f, 4.2f, 3,
         1, 0, 4, 0},
        {"a sinking platform takes three times its speed", 10.3f, -6.0f, 1.0f, 0, 1, 9.0f, 1.2f, 3,
         1, 0, 1, 0},
        {"never below 0", 10.3f, -6.0f, 2.0f, 0, 1, 9.0f, 0.0f, 3, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        loadBumpSound();
        tumbleOntoPlatform(c.xSpeed, c.ySpeed);
        platYspeed[kPlat] = c.platYspeed;
        zBounceCount[kGuy] = c.bounces;
        cfgSfx = c.sfx;
        EXPECT_EQ(soundsPlayedBy([] { zman(kGuy); }), c.sounds) << c.name;
        // After the drag the bounce keeps nine tenths of the x speed: 10.3 becomes 10 and then 9,
        // and 15.3 becomes 15 and then 13.5. A character that comes to rest is slowed the same
        // way, from 1.5 to 1.35.
        EXPECT_NEAR(zFallXspeed[kGuy], c.bounceX, 1e-4) << c.name;
        // The y speed turns round and keeps 0.7 of its size, so -6 gives 4.2. A platform rising at
        // 4 adds 2 for 6.2; one sinking at 1 takes 3 and leaves 1.2; one sinking at 2 would leave
        // -1.8, which is held at 0.
        EXPECT_NEAR(zFallYspeed[kGuy], c.bounceY, 1e-4) << c.name;
        EXPECT_EQ(zAniType[kGuy], kAniTumble) << c.name;
        // The group follows the bounce speed after the platform's share, not the speed of the
        // fall: a landing at -6 keeps group 3 at 4.2 but takes the hard group when a rising
        // platform makes it 6.2.
        EXPECT_EQ(zCurGroup[kGuy], c.group) << c.name;
        EXPECT_EQ(zHit[kGuy], c.flying) << c.name;
        // In these cases the count rises just where the platform moves, and at 4 it stops. That
        // limit keeps a rising platform from throwing a tumbling character up for ever.
        EXPECT_EQ(zBounceCount[kGuy], c.bouncesAfter) << c.name;
        EXPECT_EQ(shakeOn, c.shake) << c.name;
        // A bounce leaves a stun of 16, so the character cannot recover at once; coming to rest
        // leaves none.
        EXPECT_FLOAT_EQ(zFallTime[kGuy], c.flying == 1 ? 16.0f : 0.0f) << c.name;
    }
}

TEST_F(MovementPhysicsTest, FlightEffectsSpawnTheirObjects) {
    struct Case {
        const char* name;
        float xSpeed;
        int standing, phase;
        std::vector<int> types;
    };
    const Case cases[] = {
        {"a fast hard bounce: impact and bounce", 15.3f, 1, 2, {7, 21}},
        {"a fast flight on phase 1: trail", 15.0f, 0, 1, {39}},
        {"a fast flight on phase 2: nothing", 15.0f, 0, 2, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        standInObjectType(7, 1);
        standInObjectType(21, 2);
        standInObjectType(39, 3);
        tumbleOntoPlatform(c.xSpeed, -8.0f);
        // The platform lies 10 px below the character's feet at 300, so an impact at 310 can only
        // have taken its height from the platform.
        platY[kPlat] = 310.0f;
        zonPlat[kGuy] = c.standing;
        // The bounce case uses phase 2, on which no trail appears, so that object 39 stays out of
        // its list.
        framePhase3 = c.phase;
        zman(kGuy);
        EXPECT_EQ(liveObjectTypes(), c.types) << c.name;
        if (c.standing == 1) {
            EXPECT_FLOAT_EQ(yobj[1], 310.0f) << c.name;  // the impact sits on the platform
        }
    }
}

TEST_F(MovementPhysicsTest, ALightHitSlidesOnTheGroundUntilItsStunIsOver) {
    launch(5.0f, -1.0f, kFaceRight);
    zAniType[kGuy] = kAniLightHit;
    zCurGroup[kGuy] = 1;
    zAniState[kGuy] = kStateHit;
    zFallTime[kGuy] = 25.0f;
    zman(kGuy);
    EXPECT_FLOAT_EQ(zFallTime[kGuy], 10.0f);  // in the air the stun never exceeds 10
    // From here on it stands on the ground. The stun was already cut to 10 by the one frame in the
    // air, and that cut value is what the slide is measured against.
    zonPlat[kGuy] = 1;
    for (int seq = 2; seq <= 10; ++seq) {
        const float before = zx[kGuy];
        zman(kGuy);
        ASSERT_EQ(zHit[kGuy], 1) << "frame " << seq;
        EXPECT_GT(zx[kGuy], before) << "frame " << seq;
    }
    // This is the eleventh frame. The stun must be exceeded, not just reached, so frame 10 still
    // slides and this one ends the hit in the first walk group.
    zman(kGuy);
    EXPECT_EQ(zHit[kGuy], 0);
    EXPECT_EQ(zLeapSeq[kGuy], 0);
    EXPECT_EQ(zAniType[kGuy], 15);
    EXPECT_EQ(zCurGroup[kGuy], 1);
}

TEST_F(MovementPhysicsTest, ALeapLeavesTheGroundForTwoFramesThenLandsAtOnce) {
    launch(3.0f, 5.0f, kFaceLeft);
    zAniType[kGuy] = kAniJump;
    zAniState[kGuy] = kStateJumping;
    // A stun this long would hold a hit character, but a leap must land regardless of it and clear
    // it.
    zFallTime[kGuy] = 999.0f;
    zHazardCooldown[kGuy] = 10;
    zBounceCount[kGuy] = 2;
    zonPlat[kGuy] = 1;  // still on the ground it jumps from
    zman(kGuy);
    zman(kGuy);
    EXPECT_EQ(zHit[kGuy], 1);
    EXPECT_LT(zy[kGuy], 300.0f);  // rising moves it even on the ground
    EXPECT_LT(zx[kGuy], 100.0f);
    // The third frame looks at the ground again. The character still has upward speed, since
    // gravity takes only 1 a frame from 5, so the landing goes by the platform flag and the frame
    // count and not by the direction of travel.
    zman(kGuy);
    EXPECT_EQ(zHit[kGuy], 0);
    EXPECT_EQ(zLeapSeq[kGuy], 0);
    EXPECT_FLOAT_EQ(zFallTime[kGuy], 0.0f);
    EXPECT_EQ(zHazardCooldown[kGuy], 0);
    EXPECT_EQ(zBounceCount[kGuy], 0);
    EXPECT_EQ(zAniType[kGuy], kAniJump);
}

TEST_F(MovementPhysicsTest, AKeyAfterTheStunRecoversAHitCharacterInTheAir) {
    const struct {
        const char* name;
        int anyKey, dying;
        float xSpeed, fallTime;
        int ani, group, flying;
    } cases[] = {
        {"recovers", 1, 0, 5.0f, 3.0f, 17, 1, 0},
        {"a dying one dies", 1, 1, 5.0f, 3.0f, kAniTumble, 30, 0},
        {"no key, no recovery", 0, 0, 5.0f, 3.0f, kAniTumble, 3, 1},
        {"too fast to recover", 1, 0, 20.5f, 3.0f, kAniTumble, 3, 1},
        {"still stunned", 1, 0, 5.0f, 6.0f, kAniTumble, 3, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        // Starting at frame 5, the single zman below makes it frame 6, which is past a stun of 3
        // but not past one of 6. A speed of 20.5 is still 20.2 after the hit-state drag, too fast
        // for a recovery.
        launch(c.xSpeed, 2.0f, kFaceRight, 5);
        zAniType[kGuy] = kAniTumble;
        zCurGroup[kGuy] = 3;
        zAniState[kGuy] = kStateHit;
        zAnyKey[kGuy] = c.anyKey;
        zDying[kGuy] = c.dying;
        zFallTime[kGuy] = c.fallTime;
        zman(kGuy);
        // Recovery switches to the airborne animation 17, while a dying character goes to group 30
        // of the tumble instead. Both end the flight and set its frame count back to 0.
        EXPECT_EQ(zAniType[kGuy], c.ani) << c.name;
        EXPECT_EQ(zCurGroup[kGuy], c.group) << c.name;
        EXPECT_EQ(zHit[kGuy], c.flying) << c.name;
        EXPECT_EQ(zLeapSeq[kGuy], c.flying == 1 ? 6 : 0) << c.name;
    }
}

TEST_F(MovementPhysicsTest, HitStopFreezesFlightFallingAndGroupMovement) {
    zBlowStill[kGuy] = 1;
    // Both branches of zman have to respect the hit stop. The frame count stands still too, so the
    // freeze uses up none of the stun.
    for (int flying : {1, 0}) {
        launch(4.0f, 3.0f, kFaceRight, 5);
        zHit[kGuy] = flying;
        zman(kGuy);
        EXPECT_FLOAT_EQ(zx[kGuy], 100.0f) << "flying " << flying;
        EXPECT_FLOAT_EQ(zy[kGuy], 300.0f) << "flying " << flying;
        EXPECT_EQ(zLeapSeq[kGuy], 5) << "flying " << flying;
    }
    moveCharX(kGuy, kFaceRight, 3.0f);
    moveCharY(kGuy, 3.0f);
    EXPECT_FLOAT_EQ(zx[kGuy], 100.0f);
    EXPECT_FLOAT_EQ(zy[kGuy], 300.0f);
    // This variant leaves out the hit-stop test that the two calls above obey, so it still moves a
    // frozen character.
    moveCharXAlways(kGuy, kFaceLeft, 3.0f);
    EXPECT_FLOAT_EQ(zx[kGuy], 97.0f);
}

TEST_F(MovementPhysicsTest, GroupMovementGoesByDirection) {
    const struct {
        int direction;
        float x;
    } cases[] = {{kFaceRight, 103.0f}, {kFaceLeft, 97.0f}, {0, 100.0f}, {3, 100.0f}};
    // Only the two facing values move the character; 0 and the 3 that lies between them leave it
    // in place.
    for (const auto& c : cases) {
        zx[kGuy] = 100.0f;
        moveCharX(kGuy, c.direction, 3.0f);
        EXPECT_FLOAT_EQ(zx[kGuy], c.x) << "direction " << c.direction;
    }
    // The vertical helper takes no direction: the sign of the amount decides, and a negative one
    // moves up.
    moveCharY(kGuy, -2.5f);
    EXPECT_FLOAT_EQ(zy[kGuy], 297.5f);
}

TEST_F(MovementPhysicsTest, PlainFallingDropsAnUpwardSpeedAndKeepsToTheTerminalSpeed) {
    zMaxFallSpeed[kGuy] = 2.0f;
    zFallYspeed[kGuy] = 3.0f;
    // The upward 3 is dropped before gravity is added, so the first step is already 1 downward and
    // not a rise of 2. The third step would be 3 but is cut to the terminal 2.
    const float moved[] = {1.0f, 2.0f, 2.0f};
    for (float step : moved) {
        const float before = zy[kGuy];
        zman(kGuy);
        EXPECT_FLOAT_EQ(zy[kGuy] - before, step);
    }
    // The character was falling at 2 a frame, so staying at 305 shows that the flag stops the fall
    // itself and not just its growth.
    zNoGravity[kGuy] = 1;
    zman(kGuy);
    EXPECT_FLOAT_EQ(zy[kGuy], 305.0f);
}

TEST_F(MovementPhysicsTest, ABlockPushBackWaitsTwoFramesAndIsCutShortInTheAir) {
    const struct {
        int standing;
        int frames;  // the frame in which it ends
        float pushed;
    } cases[] = {{1, 11, 18.0f}, {0, 7, 12.0f}};
    for (const auto& c : cases) {
        SetUp();
        zGravity[kGuy] = 0.0f;
        zonPlat[kGuy] = c.standing;
        zBlocked[kGuy] = 1;
        zBlockPushTime[kGuy] = 10;
        zBlockPushDir[kGuy] = kFaceLeft;
        zBlockPushSpeed[kGuy] = 2.0f;
        // Hit stop is on from the start and must not keep the push-back from running its course;
        // it is the end of the push that clears it.
        zBlowStill[kGuy] = 1;
        zAniSeq[kGuy] = 4;
        for (int f = 1; f < c.frames; ++f) {
            zman(kGuy);
            ASSERT_EQ(zBlocked[kGuy], 1) << "standing " << c.standing << ", frame " << f;
        }
        zman(kGuy);
        EXPECT_EQ(zBlocked[kGuy], 0) << "standing " << c.standing;
        EXPECT_EQ(zBlockPushSeq[kGuy], 0) << "standing " << c.standing;
        EXPECT_EQ(zBlowStill[kGuy], 0) << "standing " << c.standing;
        EXPECT_EQ(zAniSeq[kGuy], 0) << "standing " << c.standing;
        // The distance is the push speed times the frames that moved: 18 is nine steps of 2, and
        // 12 is six.
        EXPECT_FLOAT_EQ(100.0f - zx[kGuy], c.pushed) << "standing " << c.standing;
    }
}

TEST_F(MovementPhysicsTest, LeavingTheLevelBoxKillsUnlessTheCharacterIgnoresIt) {
    const struct {
        float x, y;
        int ignoreBounds, dies;
    } cases[] = {
        {1050.0f, 300.0f, 0, 0},  {1051.0f, 300.0f, 0, 1},  {-50.0f, 300.0f, 0, 0},
        {-51.0f, 300.0f, 0, 1},   {100.0f, 560.0f, 0, 0},   {100.0f, 561.0f, 0, 1},
        {100.0f, -1000.0f, 0, 0}, {100.0f, -1001.0f, 0, 1}, {1051.0f, 561.0f, 1, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        // Without gravity the character is judged at the exact position given, which matters
        // because the cases lie one pixel apart. The sides allow 50 px beyond the box and the
        // bottom 60, but the top allows none, and standing exactly on a limit is still alive.
        zGravity[kGuy] = 0.0f;
        zx[kGuy] = c.x;
        zy[kGuy] = c.y;
        zIgnoreBounds[kGuy] = c.ignoreBounds;
        printed([] { zman(kGuy); });
        EXPECT_EQ(zDeaths[kGuy], c.dies) << "at " << c.x << ", " << c.y;
    }
}

TEST_F(MovementPhysicsTest, APowerUpCountsItsTimeAndPowerUp10LendsSkill10MeanWhile) {
    const struct {
        int powerUp;
        int skill[4];
    } cases[] = {{10, {1, 1, 1, 0}}, {1, {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        SetUp();
        zGravity[kGuy] = 0.0f;
        zPowerUp[kGuy] = c.powerUp;
        zPowerUpTime[kGuy] = 3;
        // A time of 3 lasts three calls, and the fourth takes the power-up away. The lent skill
        // must go in that same frame, or the character would keep it for good.
        for (int f = 0; f < 4; ++f) {
            zman(kGuy);
            EXPECT_EQ(zSkill[kGuy][10], c.skill[f]) << "power-up " << c.powerUp << ", frame " << f;
            EXPECT_EQ(zPowerUp[kGuy], f < 3 ? c.powerUp : 0) << "power-up " << c.powerUp;
        }
    }
}

TEST_F(MovementPhysicsTest, TheScriptedDriftMovesByTheHeldDirections) {
    const struct {
        int left, right, up, down;
        float x, y;
    } cases[] = {
        {1, 0, 1, 0, 97.0f, 297.0f},
        {0, 1, 0, 1, 103.0f, 303.0f},
        {1, 1, 1, 1, 97.0f, 297.0f},
        {0, 0, 0, 0, 100.0f, 300.0f},
    };
    // With both keys of a pair held, left wins over right and up over down, so holding all four
    // moves it up and to the left by the walking speed.
    for (const auto& c : cases) {
        SetUp();
        zWalkBaseSpeed[kGuy] = 3.0f;
        zLeftHold[kGuy] = c.left;
        zRightHold[kGuy] = c.right;
        zUpHold[kGuy] = c.up;
        zDownHold[kGuy] = c.down;
        zy[kGuy] = 300.0f;
        // The drift is called on its own, without zman, so no gravity mixes into the y position.
        applyScriptedDrift(kGuy);
        EXPECT_FLOAT_EQ(zx[kGuy], c.x);
        EXPECT_FLOAT_EQ(zy[kGuy], c.y);
    }
}

TEST_F(MovementPhysicsTest, CheckCharAnimationFitsTheAnimationToTheSituation) {
    const struct {
        const char* name;
        int standing, grabbed, state, doing, group;
        float speed;
        int ani, groupAfter, seqAfter;
    } cases[] = {
        {"idle in the air gets the airborne animation", 0, 0, 1, 0, 2, 0.0f, 17, 1, 0},
        {"midair keeps its animation", 0, 0, kStateMidair, 0, 2, 0.0f, kAniJump, 2, 4},
        {"a move in the air keeps its animation", 0, 0, 1, 1, 2, 0.0f, kAniJump, 2, 4},
        {"a grabbed one is left alone", 0, 1, 1, 0, 2, 0.0f, kAniJump, 2, 4},
        {"walking walks on", 1, 0, kStateWalk, 0, 2, 2.0f, 15, 2, 4},
        {"walking at a stopping group restarts the walk", 1, 0, kStateWalk, 0, 16, 2.0f, 15, 1, 1},
        {"finished with speed walks", 1, 0, 999, 0, 2, -2.0f, 15, 2, 4},
    };
    for (const auto& c : cases) {
        SetUp();
        zAniType[kGuy] = kAniJump;
        zCurGroup[kGuy] = c.group;
        // The counts 4 and 6 are markers: an animation that carries on keeps its group count of 4,
        // while one that is started afresh shows 0 or 1.
        zGroupSeq[kGuy] = 4;
        zAniSeq[kGuy] = 6;
        zonPlat[kGuy] = c.standing;
        zGrabbed[kGuy] = c.grabbed;
        zAniState[kGuy] = c.state;
        zDoingState[kGuy] = c.doing;
        // Only the size of the speed matters for walking on, as the case with -2 shows; the facing
        // is set apart from it and has to reach zAniFace.
        zSpeedX[kGuy] = c.speed;
        zface[kGuy] = kFaceLeft;
        checkCharAnimation(kGuy);
        EXPECT_EQ(zAniType[kGuy], c.ani) << c.name;
        EXPECT_EQ(zCurGroup[kGuy], c.groupAfter) << c.name;
        EXPECT_EQ(zGroupSeq[kGuy], c.seqAfter) << c.name;
        if (c.ani == 15) {
            EXPECT_EQ(zAniState[kGuy], kStateWalk) << c.name;
            EXPECT_EQ(zAniFace[kGuy], kFaceLeft) << c.name;
            EXPECT_EQ(zAniSeq[kGuy], 0) << c.name;
        }
    }
}

TEST_F(MovementPhysicsTest, AWalkerThatStopsGoesToGroup15AndIsAnimatedAtOnce) {
    // The stopping group has to exist with a length and an image, because the call under test
    // animates it as soon as it has switched to it. Five frames leave room for the count of 4
    // checked below.
    defineWalkGroups();
    zonPlat[kGuy] = 1;
    zAniType[kGuy] = 15;
    zCurGroup[kGuy] = 4;
    zGroupSeq[kGuy] = 3;
    zAniState[kGuy] = kStateWalk;
    zAniFace[kGuy] = kFaceRight;
    // The speed is still 0 from the reset, and that is what turns the walk in group 4 into a stop.
    checkCharAnimation(kGuy);
    EXPECT_EQ(zCurGroup[kGuy], 15);
    EXPECT_EQ(zGroupSeq[kGuy], 4);  // the walk's frame count runs on into the stop
    EXPECT_EQ(zDrawAni[kGuy], 1);
}

TEST_F(MovementPhysicsTest, ACharacterWithoutABodyFrameIsReported) {
    zonPlat[kGuy] = 1;
    // Standing idle without speed gives checkCharAnimation no reason to switch animations, so the
    // report names the same animation and group that were set here.
    zAniState[kGuy] = kStateNothing;
    zAniType[kGuy] = kAniJump;
    zCurGroup[kGuy] = 2;
    zGroupSeq[kGuy] = 4;
    EDani[kSet][kAniJump][2] = 7;
    EDframe[kSet][kAniJump][2] = 3;
    // The fixture's nonzero image means there is nothing to report; the same call prints once the
    // image is cleared.
    EXPECT_EQ(printed([] { checkCharAnimation(kGuy); }), "");
    zImgAni[kGuy] = 0;
    EXPECT_EQ(printed([] { checkCharAnimation(kGuy); }),
              "NO ANI! #5, zcurgroup(n)=2, zgroupSeq(n)=4 zanitype=18\nEDani=7, EDframe=3\n");
    // The report must not index the tables with a set they do not have, so it falls back to zeros
    // for the image and frame while the slot's own values are printed as before.
    zAniSet[kGuy] = 99;  // outside the tables
    EXPECT_EQ(printed([] { checkCharAnimation(kGuy); }),
              "NO ANI! #5, zcurgroup(n)=2, zgroupSeq(n)=4 zanitype=18\nEDani=0, EDframe=0\n");
}

}  // namespace
