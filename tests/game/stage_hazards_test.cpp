// The spiked log of every demo stage as a player meets it on the real level loop: it hurts him
// once and throws him clear of it, and never catches him again in the air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/character_slots.h"
#include "frontend/developer_overlays.h"
#include "gameobjects/object_pool.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/level_run.h"
#include "support/placing.h"
#include "world/platforms.h"
#include "world/spawners.h"

namespace {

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

    float middle() const { return platX[log] + static_cast<float>(platW[log]) / 2; }

    bool touching() const {
        const float reach = static_cast<float>(zHalfWidth[1]);
        return zx[1] >= platX[log] - reach &&
               zx[1] <= platX[log] + static_cast<float>(platW[log]) + reach;
    }

    int log = 0;
    float feet = 0;
};

// However player 1 comes onto it, rolling or waiting at an end of its run, the first touch hurts
// once, with a spark where it hurts; until he stands again nothing more hurts him, and he stands
// out of its way: it has rolled on under him, or waits or rolls away from him.
TEST_P(StageLogTest, TouchingTheLogHurtsOnceAndThrowsThePlayerClearOfIt) {
    enum class Where { Ahead, PastTheEnd, OnIt };
    const struct {
        const char* how;
        bool waiting;  // it waits at an end of its run, about to set off, else it sets off
        Where where;
        bool walks;  // walks toward it, else stands or drops
    } ways[] = {
        {"standing in its way", false, Where::Ahead, false},
        {"walking into it", false, Where::Ahead, true},
        {"dropped on it", false, Where::OnIt, false},
        {"walking into it where it waits", true, Where::Ahead, true},
        {"dropped on it where it waits", true, Where::OnIt, false},
        {"standing just past the end of its run", false, Where::PastTheEnd, false},
    };
    constexpr float kAhead = 60.0f;  // where he stands or sets off walking, ahead of its front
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
            case Where::PastTheEnd:
                placeFighter(1, runEnd(dir) + dir * (body - 4.0f), feet);
                break;
            case Where::OnIt:
                placeFighter(1, middle() + dir * body, platY[log] - kAbove);
                break;
        }
        zLife[1] = 100;
        const int walkKey = dir > 0 ? kLeftArrow : kRightArrow;
        if (w.walks) key(walkKey, true);
        ASSERT_TRUE(playUntil(200, [] { return zLife[1] < 100; })) << "hurt";
        const int hurt = zLife[1];
        EXPECT_TRUE(shown(platHazardSpawn[log])) << "a spark where it hurts";
        const bool landed = playUntil(200, [this, hurt] {
            return zLife[1] < hurt || (zonPlat[1] == 1 && zHit[1] == 0 && !touching());
        });
        if (w.walks) key(walkKey, false);
        EXPECT_TRUE(landed) << "stands again at x " << zx[1] << ", the log at " << platX[log];
        EXPECT_EQ(zLife[1], hurt) << "hurt once";
        EXPECT_EQ(100 - hurt, platHazardDamage[log]);
        playFrames(kOutOfItsWay);
        EXPECT_EQ(zLife[1], hurt) << "out of its way at x " << zx[1] << ", the log at "
                                  << platX[log];
    }
}

std::string mapName(const testing::TestParamInfo<int>& info) {
    return "Map" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, StageLogTest, testing::Values(1, 2, 3, 4, 5), mapName);

}  // namespace
