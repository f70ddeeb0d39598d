// The crowd on every stage: 30 persons of the plain player's crowd, each with his own reaction
// and his own hands, play every stage on EASY and NORMAL. That is what proves a person can finish:
// on EASY every person reaches the exit with two deaths at most; on NORMAL 27 of 30 with three at
// most and every one of them with six at most, the slowest (a reaction of 18 to 20 frames) eight
// times in ten with three at most; on the summit the warlord falls to player 1. EASY is for slow
// players too: a crowd of 30 others with reactions of 21 to 26 frames (350 to 430 ms, a tired or
// casual player) plays every stage on EASY by the same rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "game/plain_player.h"
#include "shared/game_state.h"

namespace {

constexpr unsigned kCrowd = 30;
constexpr int kFinalStage = 50;
constexpr int kMostDeaths = 6;  // a play that has not cleared by then is given up

constexpr Reactions kSlowCrowd{21, 26};
constexpr int kLongestReaction = 60;  // a second: a range asked for reaches no further

struct StageRule {
    int map;
    int difficulty;
    Reactions reactions = Person::kCrowd;
};

std::string playName(const StageRule& rule) {
    const std::string stage =
        rule.map == kFinalStage ? "the summit" : "1-" + std::to_string(rule.map);
    return stage + (rule.difficulty == kEasy ? " EASY" : " NORMAL");
}

// Both ends of a range of whole numbers, included.
struct Range {
    int first;
    int last;
};

// The range an environment variable names, one number ("7") or two ("31-60"); none set, `own`;
// anything else, none.
std::optional<Range> rangeAsked(const char* variable, Range own) {
    const char* asked = std::getenv(variable);
    if (asked == nullptr) return own;
    Range range{0, 0};
    char end = 0;
    if (std::sscanf(asked, "%d%c", &range.first, &end) == 1)
        range.last = range.first;
    else if (std::sscanf(asked, "%d-%d%c", &range.first, &range.last, &end) != 2)
        return std::nullopt;
    if (range.first < 1 || range.last < range.first) return std::nullopt;
    return range;
}

// TARVOSS_PLAIN_REACTIONS: the crowd's reactions in frames, one ("22") or a range ("21-26"),
// for any crowd test; none set, the test's own.
std::optional<Reactions> reactionsAsked(Reactions own) {
    const std::optional<Range> asked =
        rangeAsked("TARVOSS_PLAIN_REACTIONS", {own.quickest, own.slowest});
    if (!asked || asked->last > kLongestReaction) return std::nullopt;
    return Reactions{asked->first, asked->last};
}

struct PersonRange {
    unsigned first = 1;
    unsigned last = kCrowd;
};

// TARVOSS_PLAIN_SEEDS: one person ("7") or a range of them ("31-60"); none set, the crowd of 30.
std::optional<PersonRange> personsAsked() {
    const std::optional<Range> asked = rangeAsked("TARVOSS_PLAIN_SEEDS", {1, int(kCrowd)});
    if (!asked) return std::nullopt;
    return PersonRange{unsigned(asked->first), unsigned(asked->last)};
}

// What the crowd, or one band of it, did.
struct Tally {
    unsigned played = 0;
    unsigned cleared = 0;     // reached the exit standing
    unsigned deaths[5] = {};  // 0, 1, 2, 3, 4 or more, of the plays that cleared
    int lifeLeft = 0;         // summed over the plays that cleared
    unsigned withinDeaths(int most) const {
        unsigned within = 0;
        for (int d = 0; d <= std::min(most, 4); ++d)
            within += deaths[d];
        return within;
    }
    void add(bool clear, int died, int life) {
        ++played;
        if (!clear) return;
        ++cleared;
        ++deaths[std::min(died, 4)];
        lifeLeft += life;
    }
    std::string line() const {
        char text[160];
        std::snprintf(
            text, sizeof text,
            "%u of %u cleared; deaths 0/1/2/3/4+: %u/%u/%u/%u/%u; life left %d on average", cleared,
            played, deaths[0], deaths[1], deaths[2], deaths[3], deaths[4],
            cleared == 0 ? 0 : lifeLeft / static_cast<int>(cleared));
        return text;
    }
};

std::string bandOf(int reaction) {
    if (reaction < 10) return "1-9";
    if (reaction <= 13) return "10-13";
    if (reaction <= 17) return "14-17";
    if (reaction <= 20) return "18-20";
    return reaction <= 26 ? "21-26" : "27-" + std::to_string(kLongestReaction);
}

class CrowdStageTest : public testing::TestWithParam<StageRule> {};

// Each person's play is printed, with where he died and what took his life by the foe's type,
// for whoever tunes a stage; then the crowd's tally and each band's.
TEST_P(CrowdStageTest, ThePersonsOfTheCrowdClearTheStage) {
    const StageRule rule = GetParam();
    const std::optional<PersonRange> persons = personsAsked();
    ASSERT_TRUE(persons.has_value())
        << "TARVOSS_PLAIN_SEEDS names no person: give one (7) or a range (31-60)";
    const std::optional<Reactions> reactions = reactionsAsked(rule.reactions);
    ASSERT_TRUE(reactions.has_value())
        << "TARVOSS_PLAIN_REACTIONS names no reaction: give one (22) or a range (21-26) of 1 to "
        << kLongestReaction << " frames";
    const bool easy = rule.difficulty == kEasy;
    Tally crowd;
    std::map<std::string, Tally> bands;
    std::map<int, int> lifeLostTo;
    for (unsigned number = persons->first; number <= persons->last; ++number) {
        const Person person(number, *reactions);
        const PlainPlay play = playStage(rule.map, rule.difficulty, person, number, kMostDeaths);
        const bool clear =
            play.cleared && play.standingAtTheExit && (rule.map != kFinalStage || play.bossBeaten);
        crowd.add(clear, play.deaths, play.lifeLeft);
        bands[bandOf(person.reaction())].add(clear, play.deaths, play.lifeLeft);
        std::printf(
            "%s person %u (reaction %d): %s, %d deaths, life %d, %d frames, furthest x "
            "%d%s%s\n",
            playName(rule).c_str(), number, person.reaction(), clear ? "cleared" : "not cleared",
            play.deaths, play.lifeLeft, play.frames, play.furthestX,
            rule.map == kFinalStage ? (play.bossBeaten ? ", warlord beaten" : ", warlord standing")
                                    : "",
            play.deathsSeen.c_str());
        for (const auto& [type, life] : play.lifeLostTo)
            lifeLostTo[type] += life;
        EXPECT_TRUE(clear && play.deaths <= (easy ? 2 : kMostDeaths))
            << playName(rule) << ": person " << number << " (reaction " << person.reaction()
            << ") did not clear with " << (easy ? 2 : kMostDeaths) << " deaths at most";
    }
    for (const auto& [type, life] : lifeLostTo)
        std::printf("%s: life lost to type %d: %d\n", playName(rule).c_str(), type, life);
    std::printf("%s: %s\n", playName(rule).c_str(), crowd.line().c_str());
    for (const auto& [band, tally] : bands)
        std::printf("%s, reaction %s: %s\n", playName(rule).c_str(), band.c_str(),
                    tally.line().c_str());
    if (easy) return;
    // Three in thirty may need more than three deaths.
    EXPECT_LE((crowd.played - crowd.withinDeaths(3)) * 10, crowd.played)
        << playName(rule) << ": persons who needed more than three deaths, of " << crowd.played;
    const Tally& slowest = bands["18-20"];
    EXPECT_GE(slowest.withinDeaths(3) * 10, slowest.played * 8)
        << playName(rule) << ": the slowest persons who cleared with three deaths at most, of "
        << slowest.played;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, CrowdStageTest,
    testing::Values(StageRule{1, kNormal}, StageRule{1, kEasy}, StageRule{1, kEasy, kSlowCrowd},
                    StageRule{2, kNormal}, StageRule{2, kEasy}, StageRule{2, kEasy, kSlowCrowd},
                    StageRule{3, kNormal}, StageRule{3, kEasy}, StageRule{3, kEasy, kSlowCrowd},
                    StageRule{4, kNormal}, StageRule{4, kEasy}, StageRule{4, kEasy, kSlowCrowd},
                    StageRule{5, kNormal}, StageRule{5, kEasy}, StageRule{5, kEasy, kSlowCrowd},
                    StageRule{50, kNormal}, StageRule{50, kEasy}, StageRule{50, kEasy, kSlowCrowd}),
    [](const testing::TestParamInfo<StageRule>& info) {
        return "Map" + std::to_string(info.param.map) +
               (info.param.difficulty == kEasy ? "Easy" : "Normal") +
               (info.param.reactions == kSlowCrowd ? "Slow" : "");
    });

}  // namespace
