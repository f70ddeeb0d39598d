/*
 * Plays stage 1-1 with player 1 steered by the path agent, and checks that he reaches targets
 * above and below him, which inputs a single planning call sets, and what the agent logs and
 * forgets. The usual course is to stand the player on a surface, push a target into agentTargets
 * and run frames until that list is empty, which counts as arrival. The stage, the fighter and the
 * agent live in globals, so the order matters: set-up, standAt, pursue, then frames or planOnce.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "characters/path_agent_steps.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"
#include "world/spawners.h"

namespace {

// Stage 1-1: the ground's top, and the one-way ledge of three planks over it near the start.
constexpr float kGroundTop = 600.0f;
constexpr float kLedgeLeft = 768.0f;
constexpr float kLedgeTop = 450.0f;
constexpr int kLedgeMiddle = 864;
constexpr int kTargetSize = 100;
constexpr int kFrameBound = 240;  // four seconds of play

// Player 1 on stage 1-1, driven by the path agent alone.
class PathAgentPlayTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 0); });
        // The stage's waves would bring fighters that the agent steers to the same target.
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
        // Platform slots count from 1, so 0 means that no active platform has its corner exactly
        // there; the later comparisons with zPlatUnder need a real slot.
        ledge = platformAt(kLedgeLeft, kLedgeTop);
        ASSERT_NE(ledge, 0);
        ASSERT_EQ(platOneWay[ledge], 1);
    }

    static int platformAt(float left, float top) {
        for (int p = 1; p <= platAmount; ++p)
            if (platOn[p] == 1 && platX[p] == left && platY[p] == top) return p;
        return 0;
    }

    // Player 1 stands at x on the surface whose top is `top`.
    void standAt(float x, float top) {
        // Feet rest one pixel above a surface's top, which is why targets on the ledge use y 449
        // for a top of 450.
        placeFighter(1, x, top - 1.0f);
        playFrames(2);
        ASSERT_EQ(zonPlat[1], 1);
        // Raised only after the player has settled: a failed assertion above returns first and
        // leaves the flag as it was.
        showAI = 1;
    }

    static void pursue(int x, int y) {
        agentTargets.push_back(PathTarget::CreateTarget(x, y, kTargetSize, kTargetSize, 1));
    }

    // One call of the agent on the frame's fresh input flags.
    static void planOnce() {
        // Clears what earlier frames pressed, so that the flags checked afterwards come from this
        // one call.
        zRightHold[1] = zLeftHold[1] = zDownHold[1] = zJumpHit[1] = 0;
        updatePathAgent(1);
    }

    // A target's x is its centre and its y its bottom edge. For (864, 449) at size 100 the box
    // spans x 814 to 914 and y 349 to 449; with 16 px allowed on either side, the player counts as
    // inside from x 798 to 930.
    static bool standsIn(const PathTarget& t) {
        const float left = static_cast<float>(t.x - t.w / 2);
        return zonPlat[1] == 1 && zx[1] + 16.0f >= left && zx[1] - 16.0f <= left + t.w &&
               zy[1] <= static_cast<float>(t.y) && zy[1] >= static_cast<float>(t.y - t.h);
    }

    std::vector<std::string> logLines() const {
        // Binary mode keeps the CR LF pairs as written, so the line ends can be checked too.
        std::ifstream in(folder.file("agentLog.txt"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> lines;
        for (size_t from = 0; from < text.size();) {
            const size_t end = text.find("\r\n", from);
            if (end == std::string::npos) {
                // The marker makes an unterminated last line differ from the expected text instead
                // of passing unnoticed.
                lines.push_back(text.substr(from) + " (no CR LF)");
                break;
            }
            lines.push_back(text.substr(from, end - from));
            from = end + 2;
        }
        return lines;
    }

    int ledge = 0;
};

TEST_F(PathAgentPlayTest, FromTheGroundTheAgentJumpsOntoTheLedgeAboveAndLogsItsPlanning) {
    standAt(650.0f, kGroundTop);
    pursue(kLedgeMiddle, static_cast<int>(kLedgeTop) - 1);
    // A copy, because the list is empty by the time the box is compared with the player's
    // position.
    const PathTarget target = agentTargets.front();
    int keptFrames = 0;
    int plannedWhileKept = 0;
    for (int frame = 0; frame < kFrameBound && !agentTargets.empty(); ++frame) {
        // The call counts the jump's persistence down before it looks at it.
        const bool kept = zonPlat[1] == 0 && agentPersistRight[1] > 2;
        // The state is read before the frame and agentPlanFrames after it, so the sum covers just
        // the frames that began with the jump still kept.
        playFrames(1);
        if (!kept) continue;
        ++keptFrames;
        plannedWhileKept += agentPlanFrames;
    }
    ASSERT_TRUE(agentTargets.empty());
    EXPECT_EQ(zPlatUnder[1], ledge);
    EXPECT_TRUE(standsIn(target)) << zx[1] << ", " << zy[1];
    EXPECT_GT(keptFrames, 20) << "the jump is kept in the air";
    EXPECT_EQ(plannedWhileKept, 0) << "without new planning";

    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 5u);
    const std::string prefixes[] = {
        "Average: ", "Highest: ", "Lowest: ", "frames: ", "sub targets: "};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
    const int calls = std::stoi(lines[3].substr(prefixes[3].size()));
    EXPECT_GT(calls, 10);
    EXPECT_LT(calls, kFrameBound);
    EXPECT_EQ(agentTimeMin, kAgentNoTime) << "the statistics start again";
}

TEST_F(PathAgentPlayTest, UnderTheLedgeTheAgentJumpsStraightUpOntoIt) {
    standAt(static_cast<float>(kLedgeMiddle), kGroundTop);
    pursue(kLedgeMiddle, static_cast<int>(kLedgeTop) - 1);
    planOnce();
    EXPECT_EQ(zJumpHit[1], 1);
    EXPECT_EQ(agentPlanB[1], static_cast<int>(kLedgeTop) - 1) << "the jump-up lands on the ledge";
    EXPECT_TRUE(agentLandPlatR[1] == ledge || agentLandPlatL[1] == ledge);
    EXPECT_TRUE(playUntil(kFrameBound, [] { return agentTargets.empty(); }));
    EXPECT_EQ(zPlatUnder[1], ledge);
}

TEST_F(PathAgentPlayTest, OnTheLedgeWithTheTargetBelowTheAgentDropsThroughIt) {
    standAt(static_cast<float>(kLedgeMiddle), kLedgeTop);
    ASSERT_EQ(zPlatUnder[1], ledge);
    // The target's box spans x 664 to 764 and y 499 to 599: wholly left of the ledge's edge at 768
    // and below its top, so standing on the ledge cannot count as arrival.
    pursue(kLedgeMiddle - 150, static_cast<int>(kGroundTop) - 1);
    planOnce();
    EXPECT_EQ(zJumpHit[1], 1);
    EXPECT_EQ(zDownHold[1], 1);
    EXPECT_TRUE(playUntil(kFrameBound, [] { return agentTargets.empty(); }));
    EXPECT_GE(zy[1], kGroundTop - 1.0f);
}

TEST_F(PathAgentPlayTest, TheAgentTakesPlayerOneAlongRoutesOfTheStage) {
    constexpr int kRouteBound = 400;
    const struct {
        const char* what;
        float x, top;  // where player 1 stands
        int targetX, targetY;
    } routes[] = {
        {"from the start deck onto the ledge", 300.0f, 544.0f, kLedgeMiddle, 449},
        {"from the ledge back to the start deck", 864.0f, kLedgeTop, 300, 543},
        {"from the ledge up to the high ledge", 900.0f, kLedgeTop, 1184, 309},
        {"from the high ledge down to the hill", 1184.0f, 310.0f, 1250, 503},
    };
    for (const auto& route : routes) {
        // Each route starts afresh: a target left by a failed route is dropped, and showAI is
        // lowered so that the player settles under the same conditions as on the first route.
        agentTargets.clear();
        showAI = 0;
        standAt(route.x, route.top);
        pursue(route.targetX, route.targetY);
        EXPECT_TRUE(playUntil(kRouteBound, [] { return agentTargets.empty(); }))
            << route.what << ": at " << zx[1] << ", " << zy[1];
        EXPECT_EQ(zonPlat[1], 1) << route.what;
    }
}

TEST_F(PathAgentPlayTest, AStageSetUpAgainForgetsTheTargetsAndTheStatistics) {
    standAt(650.0f, kGroundTop);
    pursue(kLedgeMiddle, static_cast<int>(kLedgeTop) - 1);
    playFrames(3);
    // Gives the statistics a time and a sub target for certain, so that the zeros expected below
    // can only come from the reload.
    recordPlanningTime(7);
    pushSubTarget(700, 500, kTargetSize, kTargetSize, 0);
    printed([] {
        freeMap();
        levelSetup();
    });
    EXPECT_TRUE(agentTargets.empty());
    EXPECT_TRUE(agentFrameTimes.empty());
    // With nothing recorded the average is written as 0 and the lowest time keeps its starting
    // value of 9999. The whole file is compared, so these five lines must also be the only ones
    // logged.
    agentShowStats();
    const std::vector<std::string> expected = {"Average: 0.00000000", "Highest: 0", "Lowest: 9999",
                                               "frames: 0", "sub targets: 0"};
    EXPECT_EQ(logLines(), expected);
}

}  // namespace
