#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "frontend/developer_overlays.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kFirstWave = 1;  // the stage's first spawner
constexpr int kEnemyTeam = 2;
constexpr int kAmbushEvent = 90;   // the trip plate's event on every stage
constexpr int kTripPlateX = 4350;  // stage 1-1's trip plate, 64 px wide
constexpr int kGroundFeet = 599;   // feet on the ground of stage 1-1, whose top is at 600
// The low ledge of stage 1-1 (a jump zone lies under it) and the feet of whoever stands on it.
constexpr int kLedgeLeft = 768;
constexpr int kLedgeRight = 960;
constexpr int kLedgeFeet = 449;

int firstOfType(int type) {
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
        if (zOn[guy] == 1 && curGuy[guy] == type) return guy;
    return 0;
}

int ambushSpawner() {
    for (int s = 1; s <= spawnerAmount; ++s)
        if (spawnerEvent[s] == kAmbushEvent) return s;
    return 0;
}

int charactersSpawned() {
    int spawned = 0;
    for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
        spawned += zOn[guy];
    return spawned;
}

// The area player 1 brings the first wave in from: the one that sets off the event it waits for.
int firstWaveArea() {
    for (int t = 1; t <= triggerAmount; ++t)
        if (triggerKind[t] == kTriggerOnce && triggerEvent[t] == spawnerEvent[kFirstWave]) return t;
    return 0;
}

// Stage 1-1 played by the real level loop with the render pass on one frame in three, as the
// game's own render-skip switch does: the update pass is what these tests watch.
class StageOneWavesTest : public DemoLevelTest {
  protected:
    void start(int difficulty) {
        printed([difficulty] { runLevel(1, difficulty, 0); });
        renderSkip = 1;
    }

    void TearDown() override { renderSkip = 0; }

    // Player 1 walks right until the first wave is in play; the frames it took.
    int walkIntoFirstWave() {
        key(kRightArrow, true);
        int frames = 0;
        while (charactersSpawned() == 0 && frames < 400) {
            playFrames(1);
            ++frames;
        }
        key(kRightArrow, false);
        return frames;
    }

    // Player 1 drops onto the trip plate from just above it.
    static void stepOnTripPlate() {
        placeFighter(1, kTripPlateX + 32, kGroundFeet - 40);
        zonPlat[1] = 0;
        playFrames(10);
    }

    int firstEnemy() const {
        for (int guy = kMaxPlayers + 1; guy <= kMaxCharacters; ++guy)
            if (zOn[guy] == 1) return guy;
        return 0;
    }
};

TEST_F(StageOneWavesTest, WalkingRightReleasesTheFirstWaveInTheFrameAfterPlayerOneReachesItsArea) {
    start(kNormal);
    const int area = firstWaveArea();
    ASSERT_NE(area, 0);
    ASSERT_LT(zx[1], static_cast<float>(triggerX[area]));
    key(kRightArrow, true);
    // The spawners run before the trigger areas: the wave comes in the frame after the one in
    // which player 1 stepped into its area.
    bool entered = false;
    for (int frame = 1; frame <= 400 && !entered; ++frame) {
        printed([] { playFrames(1); });
        ASSERT_EQ(charactersSpawned(), 0) << "frame " << frame;
        entered = zx[1] >= static_cast<float>(triggerX[area]);
    }
    ASSERT_TRUE(entered);
    printed([] { playFrames(1); });
    ASSERT_EQ(charactersSpawned(), 1) << "the first of the wave, in the frame after";
    const int kicker = firstEnemy();
    EXPECT_EQ(curGuy[kicker], demo::kKickerType);
    EXPECT_EQ(zx[kicker], static_cast<float>(spawnerStepX[kFirstWave][1]));
    EXPECT_EQ(zTeam[kicker], kEnemyTeam);
    EXPECT_EQ(zai[kicker], 1);
    EXPECT_GT(aiLevel[kicker], 0);
    EXPECT_EQ(spawnerOn[kFirstWave], 0) << "a wave of one comes once";
}

TEST_F(StageOneWavesTest, OnEasyTheWavesComeInWithHalfTheirLife) {
    for (const auto& [difficulty, life] : {std::pair{kNormal, 36}, std::pair{kEasy, 18}}) {
        SCOPED_TRACE("difficulty " + std::to_string(difficulty));
        start(difficulty);
        printed([this] { walkIntoFirstWave(); });
        EXPECT_EQ(zLife[firstEnemy()], life);
    }
}

TEST_F(StageOneWavesTest, TheKickerWalksUpToPlayerOneAndKicksIt) {
    start(kNormal);
    printed([this] { walkIntoFirstWave(); });
    const int kicker = firstEnemy();
    const float startGap = std::fabs(zx[kicker] - zx[1]);
    bool closedIn = false;
    ASSERT_TRUE(playUntil(1500, [&] {
        closedIn = closedIn || std::fabs(zx[kicker] - zx[1]) < 110.0f;
        return zLife[1] < 100;
    })) << "player 1 loses life";
    EXPECT_TRUE(closedIn) << "from " << startGap << " px away";
    EXPECT_EQ(zLastHitter[1], kicker);
}

// The foes of the first fights come in to strike rather than stand just beyond the jab waiting
// for player 1 to step into their reach: while one is set on fighting, it never stands facing him
// 60 to 100 px off, short of the 100 px where its chase stops, unless he lies or flies out of
// reach of its blows.
TEST_F(StageOneWavesTest, TheFirstFightsFoesStepInToStrikeRatherThanWaitBeyondReach) {
    constexpr int kFirstWavesLevel = 2;
    constexpr int kWantsToFight = 3;  // levels above this chase and strike
    constexpr int kFrames = 900;
    constexpr int kMostFramesStandingOff = 5;
    for (int type : {demo::kKickerType, demo::kBruteType}) {
        SCOPED_TRACE("type " + std::to_string(type));
        start(kNormal);
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
        placeFighter(1, 1900, kGroundFeet);
        int foe = 0;
        printed([&] { foe = addGuy(type, 2200, kGroundFeet, 0, 0); });
        ASSERT_NE(foe, 0);
        zTeam[foe] = kEnemyTeam;
        aiLevel[foe] = kFirstWavesLevel;
        int standingOff = 0;
        int strikes = 0;
        bool striking = false;
        for (int frame = 0; frame < kFrames; ++frame) {
            playFrames(1);
            zLife[1] = 100;  // he stands his ground through it all
            const float apart = std::fabs(zx[foe] - zx[1]);
            const bool facing = (zx[1] > zx[foe]) == (zface[foe] == kFaceRight);
            const bool heStands = zHit[1] == 0 && zInvulnerable[1] == 0;
            const bool itStands =
                zonPlat[foe] == 1 && zAniState[foe] != kStateAttack && zAniState[foe] != kStateHit;
            if (itStands && heStands && facing && aiCurLevel[foe] > kWantsToFight &&
                apart >= 60.0f && apart <= 100.0f)
                ++standingOff;
            if (zAniState[foe] == kStateAttack && !striking) ++strikes;
            striking = zAniState[foe] == kStateAttack;
        }
        EXPECT_LE(standingOff, kMostFramesStandingOff);
        EXPECT_GT(strikes, 5);
    }
}

TEST_F(StageOneWavesTest, SteppingOnTheTripPlateDropsTheAmbushInWhereverPlayerOneIs) {
    start(kNormal);
    ASSERT_EQ(EventN[kAmbushEvent], 0);
    printed([this] { stepOnTripPlate(); });
    EXPECT_EQ(EventN[kAmbushEvent], 1);
    ASSERT_TRUE(playUntil(5, [] { return firstOfType(demo::kHeavyType) != 0; }));
    const int heavy = firstOfType(demo::kHeavyType);
    EXPECT_EQ(zonPlat[heavy], 0) << "it drops in from above";
    ASSERT_TRUE(playUntil(60, [heavy] { return zonPlat[heavy] == 1; })) << "and lands";
    const int ambush = ambushSpawner();
    ASSERT_NE(ambush, 0);
    EXPECT_TRUE(playUntil(60, [ambush] { return spawnerOn[ambush] == 0; }))
        << "a kicker follows, and the ambush is over";
}

// The heavy raises its guard when player 1 comes within its reach, as a move its level lets it
// choose; at level 0 a computer fighter does nothing at all.
TEST_F(StageOneWavesTest, TheHeavyGuardsAgainstPlayerOnesPunchesWhenItsLevelSaysSo) {
    for (const auto& [level, guards] : {std::pair{5, true}, std::pair{0, false}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        start(kNormal);
        printed([this] {
            stepOnTripPlate();
            playFrames(40);
        });
        const int heavy = firstOfType(demo::kHeavyType);
        ASSERT_NE(heavy, 0);
        aiLevel[heavy] = level;
        bool blocked = false;
        bool struck = false;
        for (int punch = 0; punch < 40 && !blocked; ++punch) {
            // Player 1 stands just in front of the heavy, facing it, and jabs.
            placeFighter(1, zx[heavy] - static_cast<float>(zface[heavy] == kFaceLeft ? 70 : -70),
                         zy[heavy]);
            zface[1] = zAniFace[1] = zx[heavy] > zx[1] ? kFaceRight : kFaceLeft;
            const int life = zLife[heavy];
            printed([&] {
                key(kAttackKey, true);
                playFrames(1);
                key(kAttackKey, false);
                for (int frame = 0; frame < 20 && !blocked; ++frame) {
                    playFrames(1);
                    blocked = zBlocked[heavy] == 1;
                }
            });
            struck = struck || zLife[heavy] < life;
        }
        EXPECT_EQ(blocked, guards);
        if (!guards) {
            EXPECT_TRUE(struck) << "the punches land";
        }
    }
}

TEST_F(StageOneWavesTest, TheKickerJumpsUpToPlayerOneOnTheLedgeFromTheJumpZoneUnderIt) {
    start(kNormal);
    printed([this] { walkIntoFirstWave(); });
    const int kicker = firstEnemy();
    placeFighter(1, (kLedgeLeft + kLedgeRight) / 2.0f, kLedgeFeet);
    placeFighter(kicker, kLedgeLeft + 40, kGroundFeet);
    bool jumped = false;
    ASSERT_TRUE(playUntil(600, [&] {
        jumped = jumped || zy[kicker] < kGroundFeet - 20;
        return zonPlat[kicker] == 1 && zy[kicker] == static_cast<float>(kLedgeFeet);
    })) << "the kicker stands on the ledge";
    EXPECT_TRUE(jumped);
    EXPECT_GE(zx[kicker], kLedgeLeft);
    EXPECT_LE(zx[kicker], kLedgeRight);
}

}  // namespace
