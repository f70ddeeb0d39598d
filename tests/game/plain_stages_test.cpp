// The plain player, who plays like a person, on every stage from ten seeds of the dice: what a
// person can finish. On EASY every play reaches the exit with one death at most; on NORMAL eight
// plays of ten with three deaths at most; on the summit the warlord falls to him.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "game/plain_player.h"
#include "shared/game_state.h"

namespace {

constexpr unsigned kSeeds = 10;
constexpr int kFinalStage = 50;

struct StageRule {
    int map;
    int difficulty;
    int deathsAllowed;  // in a play that counts as cleared
    unsigned clearsWanted;
};

std::string playName(const StageRule& rule) {
    const std::string stage =
        rule.map == kFinalStage ? "the summit" : "1-" + std::to_string(rule.map);
    return stage + (rule.difficulty == kEasy ? " EASY" : " NORMAL");
}

class PlainPlayerStageTest : public testing::TestWithParam<StageRule> {};

// Each play is printed, with what took his life by the foe's type, for whoever tunes a stage:
// TARVOSS_PLAIN_SEEDS=<seed> plays that seed alone.
TEST_P(PlainPlayerStageTest, ClearsTheStageAsAPersonCan) {
    const StageRule rule = GetParam();
    const char* only = std::getenv("TARVOSS_PLAIN_SEEDS");
    unsigned cleared = 0;
    unsigned played = 0;
    std::map<int, int> lifeLostTo;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        if (only != nullptr && std::to_string(seed) != only) continue;
        ++played;
        const PlainPlay play = playStage(rule.map, rule.difficulty, seed, rule.deathsAllowed);
        const bool counts = play.cleared && play.deaths <= rule.deathsAllowed &&
                            (rule.map != kFinalStage || play.bossBeaten);
        cleared += counts ? 1 : 0;
        std::printf("%s seed %u: %s, %d deaths, life %d, %d frames, furthest x %d%s%s\n",
                    playName(rule).c_str(), seed, play.cleared ? "cleared" : "not cleared",
                    play.deaths, play.lifeLeft, play.frames, play.furthestX,
                    rule.map == kFinalStage
                        ? (play.bossBeaten ? ", warlord beaten" : ", warlord standing")
                        : "",
                    play.deathsSeen.c_str());
        for (const auto& [type, life] : play.lifeLostTo)
            lifeLostTo[type] += life;
    }
    for (const auto& [type, life] : lifeLostTo)
        std::printf("%s: life lost to type %d: %d\n", playName(rule).c_str(), type, life);
    const unsigned wanted = played == kSeeds ? rule.clearsWanted : played;
    EXPECT_GE(cleared, wanted) << playName(rule) << ": plays cleared with " << rule.deathsAllowed
                               << " deaths at most, of " << played;
}

INSTANTIATE_TEST_SUITE_P(Stages, PlainPlayerStageTest,
                         testing::Values(StageRule{1, kNormal, 3, 8}, StageRule{1, kEasy, 1, 10},
                                         StageRule{2, kNormal, 3, 8}, StageRule{2, kEasy, 1, 10},
                                         StageRule{3, kNormal, 3, 8}, StageRule{3, kEasy, 1, 10},
                                         StageRule{4, kNormal, 3, 8}, StageRule{4, kEasy, 1, 10},
                                         StageRule{5, kNormal, 3, 8}, StageRule{5, kEasy, 1, 10},
                                         StageRule{50, kNormal, 3, 8}, StageRule{50, kEasy, 1, 10}),
                         [](const testing::TestParamInfo<StageRule>& info) {
                             return "Map" + std::to_string(info.param.map) +
                                    (info.param.difficulty == kEasy ? "Easy" : "Normal");
                         });

}  // namespace
