/*
 * Replays the stored route of each listed stage on normal and on easy, and passes when both
 * reading the file and following the route give back an empty message.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/stage_routes.h"
#include "shared/game_state.h"

namespace {

struct StageCase {
    int map;
    int difficulty;
};

class StageRouteTest : public testing::TestWithParam<StageCase> {};

TEST_P(StageRouteTest, PlayedWithKeysAloneTheRouteReachesTheExitWithoutADeath) {
    const auto [map, difficulty] = GetParam();
    std::string problem;
    const Route route = readRoute(routeFile(map, difficulty), problem);
    // A route that was only partly read stops the test here, before it is played and fails for a
    // less clear reason.
    ASSERT_EQ(problem, "");
    EXPECT_EQ(followRoute(map, difficulty, route), "") << stageName(map);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRouteTest,
                         testing::Values(StageCase{1, kNormal}, StageCase{1, kEasy},
                                         StageCase{2, kNormal}, StageCase{2, kEasy},
                                         StageCase{3, kNormal}, StageCase{3, kEasy},
                                         StageCase{4, kNormal}, StageCase{4, kEasy},
                                         StageCase{5, kNormal}, StageCase{5, kEasy},
                                         StageCase{50, kNormal}, StageCase{50, kEasy}),
                         [](const testing::TestParamInfo<StageCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so map and difficulty are joined without a separator: map
                             // 50 on easy becomes Map50Easy.
                             return "Map" + std::to_string(info.param.map) +
                                    (info.param.difficulty == kEasy ? "Easy" : "Normal");
                         });

}  // namespace
