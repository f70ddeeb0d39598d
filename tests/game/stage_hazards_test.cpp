// The spiked log of every demo stage as a player meets it on the real level loop: however he
// comes onto it, it hurts him once and throws him clear of it, and never catches him again in the
// air.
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

    // Where the log goes next: 1 right, -1 left, once it has set off again.
    float heading() {
        EXPECT_TRUE(playUntil(200, [this] { return platXspeed[log] != 0.0f; })) << "it rolls";
        return platXspeed[log] > 0.0f ? 1.0f : -1.0f;
    }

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

// Each way onto it, the first touch hurts once, with a spark where it hurts; until player 1
// stands again nothing more hurts him, and he stands clear of the log by a body's width or more.
TEST_P(StageLogTest, TouchingTheLogHurtsOnceAndThrowsThePlayerClearOfIt) {
    enum class Way { StandsInItsWay, StandsAtTheEndOfItsRun, WalksIntoIt, DroppedOnIt };
    const struct {
        const char* how;
        Way way;
    } ways[] = {{"standing in its way", Way::StandsInItsWay},
                {"standing just past the end of its run", Way::StandsAtTheEndOfItsRun},
                {"walking into it", Way::WalksIntoIt},
                {"dropped on its middle", Way::DroppedOnIt}};
    // Between his body and the log when he stands again: a body's width.
    constexpr float kClearAhead = 32.0f;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        start();
        const float dir = heading();
        if (w.way == Way::DroppedOnIt) {
            placeFighter(1, middle() + dir * 20.0f, platY[log] - 60.0f);
        } else if (w.way == Way::StandsAtTheEndOfItsRun) {
            placeFighter(1, runEnd(dir) + dir * static_cast<float>(zHalfWidth[1] - 4), feet);
        } else {
            placeFighter(1, front(dir) + dir * 120.0f, feet);
        }
        zLife[1] = 100;
        const int walkKey = dir > 0 ? kLeftArrow : kRightArrow;
        if (w.way == Way::WalksIntoIt) key(walkKey, true);
        ASSERT_TRUE(playUntil(200, [] { return zLife[1] < 100; })) << "hurt";
        const int hurt = zLife[1];
        EXPECT_TRUE(shown(platHazardSpawn[log])) << "a spark where it hurts";
        const bool landed = playUntil(200, [this, hurt] {
            return zLife[1] < hurt || (zonPlat[1] == 1 && zHit[1] == 0 && !touching());
        });
        if (w.way == Way::WalksIntoIt) key(walkKey, false);
        EXPECT_TRUE(landed) << "stands again at x " << zx[1] << ", the log at " << platX[log];
        EXPECT_EQ(zLife[1], hurt) << "hurt once";
        EXPECT_EQ(100 - hurt, platHazardDamage[log]);
        const float body = static_cast<float>(zHalfWidth[1]);
        const float gap = std::fabs(zx[1] - middle()) - static_cast<float>(platW[log]) / 2 - body;
        EXPECT_GT(gap, kClearAhead) << "at x " << zx[1] << ", the log at " << platX[log];
    }
}

std::string mapName(const testing::TestParamInfo<int>& info) {
    return "Map" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, StageLogTest, testing::Values(1, 2, 3, 4, 5), mapName);

}  // namespace
