// The platforms of the demo stages as a player meets them on the real level loop: how long the
// lifts wait at their ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/developer_overlays.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/level_run.h"
#include "world/platforms.h"
#include "world/spawners.h"

namespace {

// The lifts: the plates that shuttle between two points, hurting nobody.
std::vector<int> lifts() {
    std::vector<int> found;
    for (int plat = 1; plat <= platAmount; ++plat)
        if (platPointAmount[plat] == 2 && platHazard[plat] == 0) found.push_back(plat);
    return found;
}

// A stage on the real level loop, its frames drawn one in three by the game's own render skip,
// with no wave coming: only the platforms are watched.
class StagePlatformsTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const int map = GetParam();
        printed([map] { runLevel(map, kNormal, 0); });
        renderSkip = 1;
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
    }

    void TearDown() override { renderSkip = 0; }

    DemoFolder folder;
};

// How long a lift stood still at each end of its run: the longest stop there that began and
// ended while it was watched.
struct EndStops {
    int first = 0;
    int second = 0;
};

// A lift stops within its arrival reach of a point, a few pixels short of it.
bool stoodAt(int plat, int point, float x, float y) {
    constexpr float kReach = 8.0f;
    return std::fabs(x - static_cast<float>(platPointX[plat][point])) < kReach &&
           std::fabs(y - static_cast<float>(platPointY[plat][point])) < kReach;
}

// Watches until a whole stop was seen at each end, at most `frames` frames.
EndStops watchStops(int plat, int frames) {
    EndStops stops;
    int still = 0;
    bool seenMoving = false;
    for (int frame = 0; frame < frames && (stops.first == 0 || stops.second == 0); ++frame) {
        const float x = platX[plat];
        const float y = platY[plat];
        playFrames(1);
        if (platX[plat] == x && platY[plat] == y) {
            ++still;
            continue;
        }
        if (seenMoving && still > 0) {
            if (stoodAt(plat, 1, x, y)) stops.first = std::max(stops.first, still);
            if (stoodAt(plat, 2, x, y)) stops.second = std::max(stops.second, still);
        }
        seenMoving = true;
        still = 0;
    }
    return stops;
}

TEST_P(StagePlatformsTest, EveryLiftWaitsTwoSecondsAtEachEnd) {
    constexpr int kLeastWait = 125;
    constexpr int kWatched = 1400;  // two rounds of the longest run and its waits
    const std::vector<int> found = lifts();
    ASSERT_FALSE(found.empty());
    for (int plat : found) {
        const EndStops stops = watchStops(plat, kWatched);
        EXPECT_GE(stops.first, kLeastWait) << "lift " << plat << " at its first point";
        EXPECT_GE(stops.second, kLeastWait) << "lift " << plat << " at its second point";
    }
}

INSTANTIATE_TEST_SUITE_P(DemoStages, StagePlatformsTest, testing::Values(1, 2, 3, 4, 5),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
