// The spiked log of every demo stage as a player meets it on the real level loop: it hurts him
// once and throws him clear of it, and never catches him again in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "frontend/developer_overlays.h"
#include "gameobjects/object_pool.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/level_run.h"
#include "support/placing.h"
#include "support/stage_survey.h"
#include "world/platforms.h"
#include "world/spawners.h"

namespace {

constexpr int kJumpKey = 'S';  // player 1's jump in the demo's keys.cfg

// The log: the hazard that rolls to and fro.
int rollingLog() {
    for (int plat = 1; plat <= platAmount; ++plat)
        if (platHazard[plat] == 1 && platPointAmount[plat] == 2) return plat;
    return 0;
}

// Whether an object of the type is in play.
bool shown(int type) {
    for (int obj = 1; obj <= kMaxObjects; ++obj)
        if (objOn[obj] == 1 && objType[obj] == type) return true;
    return false;
}

// A stage with no wave coming, its frames drawn one in three by the game's own render skip.
class StageLogTest : public DemoLevelTest, public testing::WithParamInterface<int> {
  protected:
    void start() {
        const int map = GetParam();
        printed([map] { runLevel(map, kNormal, 0); });
        renderSkip = 1;
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
        log = rollingLog();
        ASSERT_NE(log, 0);
        feet = platY[log] + static_cast<float>(platH[log]) - 1.0f;
    }

    void TearDown() override { renderSkip = 0; }

    // One frame more: how far the log rolled in it.
    float rolled() {
        const float from = platX[log];
        playFrames(1);
        return platX[log] - from;
    }

    // The log has waited at an end of its run for most of its wait there.
    void waitsAtAnEnd() {
        const int wait = platPointWaitMax[log][1] * 4 / 5;
        int still = 0;
        for (int frame = 0; frame < 400 && still < wait; ++frame)
            still = rolled() == 0.0f ? still + 1 : 0;
        EXPECT_GE(still, wait) << "it waits";
    }

    // The way along its run from where it waits: 1 right, -1 left.
    float runFromHere() const {
        const float a = static_cast<float>(platPointX[log][1]);
        const float b = static_cast<float>(platPointX[log][2]);
        return platX[log] <= std::min(a, b) + 1.0f ? 1.0f : -1.0f;
    }

    // The log sets off from an end along its run: which way it rolls.
    float setsOff() {
        waitsAtAnEnd();
        int rolling = 0;
        float way = 0.0f;
        for (int frame = 0; frame < 200 && rolling < 2; ++frame) {
            way = rolled();
            rolling = way != 0.0f ? rolling + 1 : 0;
        }
        EXPECT_EQ(rolling, 2) << "it rolls";
        return way > 0.0f ? 1.0f : -1.0f;
    }

    // Where its front is, rolling or waiting to roll in `dir`.
    float front(float dir) const {
        return dir > 0 ? platX[log] + static_cast<float>(platW[log]) : platX[log];
    }

    // The end of the run it rolls toward: where its front stops.
    float runEnd(float dir) const {
        const float a = static_cast<float>(platPointX[log][1]);
        const float b = static_cast<float>(platPointX[log][2]);
        return dir > 0 ? std::max(a, b) + static_cast<float>(platW[log]) : std::min(a, b);
    }

    // Where its back is, rolling or waiting to roll in `dir`.
    float back(float dir) const { return front(-dir); }

    float middle() const { return platX[log] + static_cast<float>(platW[log]) / 2; }

    bool touching() const {
        const float reach = static_cast<float>(zHalfWidth[1]);
        return zx[1] >= platX[log] - reach &&
               zx[1] <= platX[log] + static_cast<float>(platW[log]) + reach;
    }

    int log = 0;
    float feet = 0;
};

// However player 1 comes onto it, rolling or waiting at an end of its run, walking with it,
// against it or standing, the first touch hurts once, with a spark where it hurts; a key he holds
// through the throw does not bring him back onto it, and he comes down clear of it: until he
// stands there nothing more hurts him, and standing on he stays out of its way.
TEST_P(StageLogTest, TouchingTheLogHurtsOnceAndThrowsThePlayerClearOfIt) {
    enum class Where { Ahead, Behind, BehindAtTheEnd, PastTheEnd, OnIt };
    enum class Walk { No, Toward, After };
    const struct {
        const char* how;
        bool waiting;  // it waits at an end of its run, about to set off, else it sets off
        Where where;
        Walk walk;  // walks toward it, after it the way it rolls, or stands or drops
    } ways[] = {
        {"standing in its way", false, Where::Ahead, Walk::No},
        {"walking into it", false, Where::Ahead, Walk::Toward},
        {"walking after it the way it rolls", false, Where::Behind, Walk::After},
        {"dropped on it", false, Where::OnIt, Walk::No},
        {"dropped on it walking the way it rolls", false, Where::OnIt, Walk::After},
        {"walking into it where it waits", true, Where::Ahead, Walk::Toward},
        {"walking after it where it turns", false, Where::BehindAtTheEnd, Walk::After},
        {"dropped on it where it waits", true, Where::OnIt, Walk::No},
        {"standing just past the end of its run", false, Where::PastTheEnd, Walk::No},
    };
    constexpr float kAhead = 60.0f;   // where he stands or sets off walking, ahead of its front
    constexpr float kBehind = 20.0f;  // where he sets off after it, behind its back
    constexpr float kNearTheEnd = 10.0f;
    constexpr float kAbove = 60.0f;  // how high over it he is dropped, a little off its middle
    // Standing still this long once he is on his feet again, he is out of its way.
    constexpr int kOutOfItsWay = 30;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        start();
        float dir = 0.0f;
        if (w.waiting) {
            waitsAtAnEnd();
            dir = runFromHere();
        } else {
            dir = setsOff();
        }
        const float body = static_cast<float>(zHalfWidth[1]);
        switch (w.where) {
            case Where::Ahead:
                placeFighter(1, front(dir) + dir * kAhead, feet);
                break;
            case Where::Behind:
                placeFighter(1, back(dir) - dir * kBehind, feet);
                break;
            case Where::BehindAtTheEnd:
                // He catches it up where it stops to turn back toward him.
                playUntil(
                    200, [this, dir] { return std::fabs(runEnd(dir) - front(dir)) < kNearTheEnd; });
                placeFighter(1, back(dir) - dir * kBehind, feet);
                break;
            case Where::PastTheEnd:
                placeFighter(1, runEnd(dir) + dir * (body - 4.0f), feet);
                break;
            case Where::OnIt:
                placeFighter(1, middle() + dir * body, platY[log] - kAbove);
                break;
        }
        zLife[1] = 100;
        const float walkWay = w.walk == Walk::Toward ? -dir : dir;
        const int walkKey = walkWay > 0 ? kRightArrow : kLeftArrow;
        if (w.walk != Walk::No) key(walkKey, true);
        ASSERT_TRUE(playUntil(300, [] { return zLife[1] < 100; })) << "hurt";
        const int hurt = zLife[1];
        EXPECT_TRUE(shown(platHazardSpawn[log])) << "a spark where it hurts";
        const bool landed = playUntil(200, [this, hurt] {
            return zLife[1] < hurt || (zonPlat[1] == 1 && zHit[1] == 0 && !touching());
        });
        if (w.walk != Walk::No) key(walkKey, false);
        EXPECT_TRUE(landed) << "stands again at x " << zx[1] << ", the log at " << platX[log];
        EXPECT_EQ(zLife[1], hurt) << "hurt once";
        EXPECT_EQ(100 - hurt, platHazardDamage[log]);
        playFrames(kOutOfItsWay);
        EXPECT_EQ(zLife[1], hurt) << "out of its way at x " << zx[1] << ", the log at "
                                  << platX[log];
    }
}

// With no one to fight, a kicker standing in the rolling log's way jumps it each time it comes.
TEST_P(StageLogTest, AKickerJumpsTheRollingLogInsteadOfBeingThrownByIt) {
    constexpr int kEnemyTeam = 2;
    start();
    // Past the log's right end where it starts, well before its left end where it stops.
    const float start = static_cast<float>(platPointX[log][1] + platW[log]);
    const float way = start + (static_cast<float>(platPointX[log][2]) - start) / 3;
    int kicker = 0;
    printed([&] { kicker = addGuy(demo::kKickerType, way, feet, 0, 0); });
    ASSERT_NE(kicker, 0);
    zTeam[kicker] = kEnemyTeam;
    aiLevel[kicker] = 5;
    zNotTarget[1] = 1;
    placeFighter(1, static_cast<float>(platPointX[log][1]) - 600.0f, feet);
    int jumps = 0;
    bool wasUp = false;
    ASSERT_TRUE(playUntil(600, [&] {
        const bool up = zy[kicker] < feet - 40;
        if (up && !wasUp) ++jumps;
        wasUp = up;
        return platX[log] > way + static_cast<float>(zHalfWidth[kicker]);
    })) << "the log rolls past the kicker";
    EXPECT_EQ(zLife[kicker], 100);
    EXPECT_GE(jumps, 1);
}

// A foe beaten by the log, as he comes down on it rolling, lies where he was beaten: it neither
// carries him on nor shoves him along, and he goes down through it to the ground.
TEST_P(StageLogTest, AFighterTheLogBeatsGoesDownThroughItAndIsNotCarriedOn) {
    constexpr float kOneStep = 5.0f;
    constexpr int kDownFrames = 90;
    start();
    const float dir = setsOff();
    int foe = 0;
    printed(
        [&] { foe = addGuy(demo::kKickerType, middle() + dir * 30.0f, platY[log] - 60.0f, 0, 0); });
    ASSERT_NE(foe, 0);
    aiLevel[foe] = 0;
    zLife[foe] = 1;
    placeFighter(1, static_cast<float>(platPointX[log][1]) - 600.0f, feet);
    ASSERT_TRUE(playUntil(60, [foe] { return zLife[foe] < 1; })) << "the log beats him";
    const float beatenX = zx[foe];
    float travel = 0.0f;
    bool onTheGround = false;
    for (int frame = 0; frame < kDownFrames && zOn[foe] == 1; ++frame) {
        playFrames(1);
        travel = std::max(travel, std::fabs(zx[foe] - beatenX));
        onTheGround = onTheGround || (zonPlat[foe] == 1 && zy[foe] >= feet);
    }
    EXPECT_LE(travel, kOneStep) << "px across after his life ran out";
    EXPECT_TRUE(onTheGround) << "he comes down to the ground";
}

// Walking up to the log at full speed from the check point before it, as he does after a restart,
// and jumping the pit or the step on the way where there is one, player 1 has it on the screen long
// enough to take it in and jump it before he could touch it, however it rolls.
TEST_P(StageLogTest, AWalkerSeesTheLogLongBeforeHeReachesIt) {
    constexpr int kTimeToReadIt = 45;  // three quarters of a second
    constexpr float kBody = 20.0f;     // half a fighter's width, near enough
    constexpr float kTakeOff = 24.0f;  // from a pit's edge
    start();
    const float runStart = static_cast<float>(platPointX[log][1]);
    int checkPoint = 0;
    for (const StageCheckPoint& point : stageCheckPoints())
        if (point.x < runStart) checkPoint = point.x;
    std::vector<Stretch> pits;
    for (const Stretch& gap : gapsInTheGround())
        if (gap.left > checkPoint && gap.right < runStart) pits.push_back(gap);
    placeFighter(1, static_cast<float>(checkPoint), feet - 200.0f);
    ASSERT_TRUE(playUntil(120, [] { return zonPlat[1] == 1; }));
    key(kRightArrow, true);
    const auto onScreen = [this] {
        return platX[log] + static_cast<float>(platW[log]) > viewLeft && platX[log] < viewRight &&
               platY[log] + static_cast<float>(platH[log]) > viewTop && platY[log] < viewBottom;
    };
    int seen = -1;
    int frame = 0;
    int stuck = 0;  // frames walking into a step
    float lastX = zx[1];
    const bool reached = playUntil(900, [&] {
        if (seen < 0 && onScreen()) seen = frame;
        stuck = zx[1] == lastX ? stuck + 1 : 0;
        lastX = zx[1];
        bool jump = stuck > 6;
        for (const Stretch& pit : pits) {
            jump = jump || (zx[1] >= static_cast<float>(pit.left) - kTakeOff &&
                            zx[1] < static_cast<float>(pit.left));
        }
        if (jump && zonPlat[1] == 1) key(kJumpKey, true);
        if (zonPlat[1] == 0) key(kJumpKey, false);
        ++frame;
        return zx[1] + kBody >= platX[log] || zLife[1] < 100;
    });
    key(kRightArrow, false);
    ASSERT_TRUE(reached) << "at x " << zx[1];
    ASSERT_GE(seen, 0) << "never on the screen";
    EXPECT_GE(frame - seen, kTimeToReadIt) << "frames from first seen to reached";
}

std::string mapName(const testing::TestParamInfo<int>& info) {
    return "Map" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, StageLogTest, testing::Values(2, 3, 4, 5), mapName);

}  // namespace
