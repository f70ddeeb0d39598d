#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "characters/character_slots.h"
#include "game/stage_routes.h"
#include "shared/game_state.h"

namespace {

constexpr int kWayReachX = 96;  // player 1 is on the route's way this close to its mark
constexpr int kWayReachY = 128;

struct StageCase {
    int map;
    int difficulty;
};

// Where player 1 stands against the mark: empty while he is on the route's way.
std::string offTheWay(const WayMark& mark) {
    if (std::abs(zx[1] - float(mark.x)) <= kWayReachX &&
        std::abs(zy[1] - float(mark.y)) <= kWayReachY)
        return "";
    return "at frame " + std::to_string(mark.frame) + " the route passes (" +
           std::to_string(mark.x) + ", " + std::to_string(mark.y) + "), player 1 is at (" +
           std::to_string(static_cast<int>(zx[1])) + ", " +
           std::to_string(static_cast<int>(zy[1])) + ")";
}

class StageRouteTest : public testing::TestWithParam<StageCase> {};

TEST_P(StageRouteTest, PlayedWithKeysAloneTheRouteReachesTheExitWithoutADeath) {
    const auto [map, difficulty] = GetParam();
    std::string problem;
    const Route route = readRoute(routeFile(map, difficulty), problem);
    ASSERT_EQ(problem, "");
    StagePlay play(map, difficulty);
    ASSERT_NE(play.exitX(), 0) << "the stage has an exit";

    size_t key = 0;
    size_t mark = 0;
    int lastOnWay = 0;
    std::string strayed;
    for (int frame = 0; frame <= route.frames && !play.reachedExit(); ++frame) {
        for (; key < route.keys.size() && route.keys[key].frame == frame; ++key)
            StagePlay::key(route.keys[key].code, route.keys[key].down);
        play.playFrame();
        if (play.died()) {
            strayed = "player 1 died at frame " + std::to_string(frame);
            break;
        }
        if (leaveLevel == 1) break;
        if (mark < route.marks.size() && route.marks[mark].frame == frame) {
            strayed = offTheWay(route.marks[mark++]);
            if (!strayed.empty()) break;
            lastOnWay = frame;
        }
    }
    EXPECT_TRUE(play.reachedExit())
        << stageName(map) << ": player 1 was last on the route's way at frame " << lastOnWay << "; "
        << (strayed.empty() ? "the exit was not reached" : strayed);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRouteTest,
                         testing::Values(StageCase{1, kNormal}, StageCase{1, kEasy},
                                         StageCase{2, kNormal}, StageCase{2, kEasy},
                                         StageCase{50, kNormal}, StageCase{50, kEasy}),
                         [](const testing::TestParamInfo<StageCase>& info) {
                             return "Map" + std::to_string(info.param.map) +
                                    (info.param.difficulty == kEasy ? "Easy" : "Normal");
                         });

}  // namespace
