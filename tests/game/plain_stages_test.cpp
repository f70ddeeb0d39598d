// The plain player, who plays like a person, on every stage from ten seeds of the dice: what a
// person can finish.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/plain_player.h"
#include "shared/game_state.h"

namespace {

constexpr unsigned kSeeds = 10;

std::string stageName(int map) {
    return map == 50 ? "the summit" : "1-" + std::to_string(map);
}

struct StageSeeds {
    int map;
    int difficulty;
};

class PlainPlayerStageTest : public testing::TestWithParam<StageSeeds> {};

TEST_P(PlainPlayerStageTest, ReportsHisPlays) {
    const auto [map, difficulty] = GetParam();
    int cleared = 0;
    const char* only = std::getenv("TARVOSS_PLAIN_SEEDS");
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        if (only != nullptr && std::to_string(seed) != only) continue;
        const PlainPlay play = playStage(map, difficulty, seed);
        cleared += play.cleared ? 1 : 0;
        std::printf("%s %s seed %u: %s deaths %d life %d frames %d furthest %d boss %d:%s\n",
                    stageName(map).c_str(), difficulty == kEasy ? "EASY" : "NORMAL", seed,
                    play.cleared ? "CLEARED" : "lost", play.deaths, play.lifeLeft, play.frames,
                    play.furthestX, play.bossBeaten ? 1 : 0, play.deathsSeen.c_str());
    }
    std::printf("%s %s: %d of %u cleared\n", stageName(map).c_str(),
                difficulty == kEasy ? "EASY" : "NORMAL", cleared, kSeeds);
}

INSTANTIATE_TEST_SUITE_P(Stages, PlainPlayerStageTest,
                         testing::Values(StageSeeds{1, kNormal}, StageSeeds{1, kEasy},
                                         StageSeeds{2, kNormal}, StageSeeds{2, kEasy},
                                         StageSeeds{3, kNormal}, StageSeeds{3, kEasy},
                                         StageSeeds{4, kNormal}, StageSeeds{4, kEasy},
                                         StageSeeds{5, kNormal}, StageSeeds{5, kEasy},
                                         StageSeeds{50, kNormal}, StageSeeds{50, kEasy}));

}  // namespace
