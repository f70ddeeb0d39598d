/*
 * Exercises the path agent by filling the shared game tables, calling an agent function and
 * reading back what it left in the target list, the key flags, the history and the log. The
 * fixture resets the tables before and after each test. The list agentTargets ties the tests
 * together: the main target is appended at the back, while a sub-target goes in at the front and
 * is dealt with first. Coordinates are pixels with y growing downward, so a character standing on
 * a platform whose top is at 600 has its feet at 599.
 */
#include "characters/path_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "characters/character_slots.h"
#include "characters/path_agent_steps.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "support/game_tables.h"
#include "support/program_folder.h"
#include "world/platforms.h"

namespace {

constexpr int kGuy = 1;

class PathAgentTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    // Fills slot p as an upright box with its top left corner at (x, y). platAmount only ever
    // rises to p, so platforms can be added in any order. The corners run top left, top right,
    // bottom right, bottom left.
    static void addPlatform(int p, float x, float y, int w, int h) {
        platAmount = std::max(platAmount, p);
        platOn[p] = 1;
        platX[p] = x;
        platY[p] = y;
        platW[p] = w;
        platH[p] = h;
        const float xs[] = {x, x + w, x + w, x};
        const float ys[] = {y, y, y + h, y + h};
        for (int i = 0; i < 4; ++i) {
            platPolyAX[p][i] = xs[i];
            platPolyAY[p][i] = ys[i];
        }
        // The corners sit at 0 to 3, so this holds the index of the last one, not their number.
        platPolyAmount[p] = 3;
    }

    // A fighter of the demo's build standing on `under` with its feet at (x, y).
    static void stand(float x, float y, int under) {
        // This rewrites the position, the movement values and the on-platform flag, so a test that
        // wants another gravity or a character in the air must set that after the call.
        zzamount = kGuy;
        zOn[kGuy] = 1;
        zx[kGuy] = x;
        zy[kGuy] = y;
        zWidth[kGuy] = 32;
        zHalfWidth[kGuy] = 16;
        zBoxHeight[kGuy] = 96;
        zMaxFallSpeed[kGuy] = 13.0f;
        zWalkBaseSpeed[kGuy] = 4.0f;
        zWalkAccel[kGuy] = 0.5f;
        zGravity[kGuy] = 0.7f;
        zonPlat[kGuy] = 1;
        zPlatUnder[kGuy] = under;
        zPlatLast[kGuy] = under;
    }

    // The trailing 1 marks a main target; the tests read it back as mainOne, which is 0 for a
    // sub-target.
    static void pursue(int x, int y, int w, int h) {
        agentTargets.push_back(PathTarget::CreateTarget(x, y, w, h, 1));
    }

    // Binary mode keeps the \r\n line ends that the tests compare. A log that has not been written
    // yet reads as an empty string, which the first test relies on.
    std::string log() const {
        std::ifstream in(folder.file("agentLog.txt"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    ProgramFolder folder;
};

TEST_F(PathAgentTest, AMainTargetTouchedInTheAirIsKeptUntilTheCharacterStandsInIt) {
    stand(100.0f, 100.0f, 0);
    zonPlat[kGuy] = 0;
    pursue(100, 100, 40, 40);
    updatePathAgent(kGuy);
    ASSERT_EQ(agentTargets.size(), 1u) << "in the air";
    EXPECT_TRUE(log().empty());

    // A sub-target is done at the touch, in the air or not.
    pushSubTarget(110, 60, 40, 40, 0);
    updatePathAgent(kGuy);
    ASSERT_EQ(agentTargets.size(), 1u);
    EXPECT_EQ(agentTargets.front().mainOne, 1);

    // The test changes nothing but this flag before the next call, so it is the landing that
    // completes the main target.
    zonPlat[kGuy] = 1;
    updatePathAgent(kGuy);
    EXPECT_TRUE(agentTargets.empty()) << "standing in it";
    // rfind with start 0 can match only at the very beginning, so this checks the log's first
    // word: completing the main target writes the statistics.
    EXPECT_EQ(log().rfind("Average: ", 0), 0u);
}

TEST_F(PathAgentTest, EachKeyNameSetsItsOwnInputFlag) {
    const struct {
        const char* key;
        int* flag;
    } cases[] = {
        {"right", zRightHold}, {"left", zLeftHold}, {"jump", zJumpHit}, {"down", zDownHold}};
    for (const auto& c : cases) {
        resetGameTables();
        agentPressKey(kGuy, c.key, "test");
        EXPECT_EQ(c.flag[kGuy], 1) << c.key;
        // With this flag already known to be 1, a sum of 1 shows that none of the other three was
        // set along with it.
        EXPECT_EQ(zRightHold[kGuy] + zLeftHold[kGuy] + zJumpHit[kGuy] + zDownHold[kGuy], 1)
            << c.key;
    }
    resetGameTables();
    agentPressKey(kGuy, "up", "test");
    agentPressKey(kGuy, "Right", "test");
    EXPECT_EQ(zUpHold[kGuy] + zRightHold[kGuy], 0) << "other names press nothing";
}

TEST_F(PathAgentTest, SubTargetsGoInFrontOfTheMainTargetAndAreRemembered) {
    pursue(500, 500, 40, 40);
    pushSubTarget(100, 200, 100, 100, 0);
    pushSubTarget(300, 400, 100, 100, 0);
    ASSERT_EQ(agentTargets.size(), 3u);
    EXPECT_EQ(agentTargets.front().x, 300);
    EXPECT_EQ(agentSubTargetCount, 2);
    EXPECT_EQ(agentHistory.size(), 2u);

    dropSubTargets("");
    ASSERT_EQ(agentTargets.size(), 1u);
    EXPECT_EQ(agentTargets.front().mainOne, 1);
    EXPECT_EQ(agentHistory.size(), 2u) << "the history keeps what was dropped";

    // An offset of 9 px on both axes is still near and 11 px on one axis is not. (500, 500) is the
    // main target, which never entered the history.
    const struct {
        int x, y, near;
    } cases[] = {{100, 200, 1}, {109, 209, 1}, {111, 200, 0}, {300, 389, 0}, {500, 500, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(isNearOldSubTarget(c.x, c.y), c.near) << c.x << ", " << c.y;
}

TEST_F(PathAgentTest, TheHistoryAndTheVisitedSpotsDropTheirOldestEntriesOnceFull) {
    stand(0.0f, 0.0f, 0);
    // The pushes carry x 1, 2, 3 and so on, ten more than fit, so 1 to 10 fall out and 11 becomes
    // the oldest. The visited spots below work alike: five too many leave 6 in front.
    for (int i = 1; i <= kAgentHistoryMax + 10; ++i)
        pushSubTarget(i, 0, 100, 100, 0);
    EXPECT_EQ(static_cast<int>(agentHistory.size()), kAgentHistoryMax);
    EXPECT_EQ(agentHistory.front().x, 11);
    EXPECT_EQ(agentHistory.back().x, kAgentHistoryMax + 10);

    for (int i = 1; i <= kAgentInfosMax + 5; ++i) {
        zx[kGuy] = static_cast<float>(i);
        agentMarkSpot(kGuy, 1);
    }
    EXPECT_EQ(static_cast<int>(agentInfos.size()), kAgentInfosMax);
    EXPECT_EQ(agentInfos.front().x, 6);

    for (int i = 0; i < kAgentFrameTimesMax + 5; ++i)
        recordPlanningTime(2);
    EXPECT_EQ(static_cast<int>(agentFrameTimes.size()), kAgentFrameTimesMax);
    EXPECT_EQ(agentPlanCalls, kAgentFrameTimesMax + 5) << "every call still counts";
}

TEST_F(PathAgentTest, TheLogHoldsFiveLinesAndTheStatisticsStartAgain) {
    agentShowStats();
    EXPECT_EQ(
        log(),
        "Average: 0.00000000\r\nHighest: 0\r\nLowest: 9999\r\nframes: 0\r\nsub targets: 0\r\n")
        << "no time recorded: the average is 0";

    for (int ms : {1, 2, 6})
        recordPlanningTime(ms);
    pushSubTarget(0, 0, 100, 100, 0);
    agentShowStats();
    // The average is (1 + 2 + 6) / 3 = 3. The exact match also shows that the second call replaced
    // the five lines of the first instead of adding to them.
    EXPECT_EQ(log(),
              "Average: 3.00000000\r\nHighest: 6\r\nLowest: 1\r\nframes: 3\r\nsub targets: 1\r\n");
    EXPECT_TRUE(agentFrameTimes.empty());
    EXPECT_EQ(agentTimeMax, 0);
    EXPECT_EQ(agentTimeMin, kAgentNoTime);
    EXPECT_EQ(agentSubTargetCount, 0);
}

TEST_F(PathAgentTest, CandidateWindowsOfEachKind) {
    addPlatform(1, 100.0f, 100.0f, 50, 10);  // x 100 to 150, y 100 to 110
    stand(0.0f, 0.0f, 0);
    const struct {
        int kind, px, py, w, h, targetY;
        bool listed;
    } cases[] = {
        {0, 90, 90, 20, 20, 0, true},     {0, 160, 90, 20, 20, 0, false},
        {1, 200, 150, 100, 100, 0, true}, {1, 230, 150, 100, 100, 0, false},
        {2, 230, 150, 100, 100, 0, true}, {3, 230, 95, 100, 50, 0, true},
        {4, 230, 95, 100, 50, 0, false},  {4, 60, 95, 50, 50, 0, true},
        {1, 120, 300, 10, 0, 150, false},  // h 0: the 150 px down to the target
        {1, 120, 300, 10, 0, 290, true},   // h 0, the target nearly level: 200 px
        {7, 90, 90, 20, 20, 0, false},
    };
    // With h 0 and the point at y 300, a target at 150 gives a window reaching up to 150, short of
    // the platform. A target at 290 gives 200 px, which reaches the platform's top at 100.
    for (const auto& c : cases) {
        agentTargetY[kGuy] = c.targetY;
        // Wherever a platform is listed, this entry must be gone: the list then holds just the
        // platform's number as text.
        agentCandidates = {"stale"};
        collectCandidatePlatforms(c.kind, kGuy, c.px, c.py, c.w, c.h);
        const bool listed = agentCandidates.size() == 1 && agentCandidates.front() == "1";
        EXPECT_EQ(listed, c.listed) << "kind " << c.kind << " at " << c.px << ", " << c.py;
        EXPECT_LE(agentCandidates.size(), 1u);
    }
}

TEST_F(PathAgentTest, APointLosesGroundOnTheTargetOnlyWhenTheCharacterIsNearerByEnough) {
    stand(0.0f, 0.0f, 0);
    const struct {
        int targetX, pointX, stuck, away;
    } cases[] = {
        {50, 400, 0, 0},    // the character is within 100 px of the target
        {150, 190, 0, 0},   // the point is nearer
        {150, -100, 0, 1},  // nearer than the point, within 200 px
        {150, -100, 5, 0},  // an escape is running
        {500, -150, 0, 1},  // nearer by more than 100 px
        {500, -50, 0, 0},   // nearer by less
    };
    // The character stands at x 0, so targetX is also its distance. For the target at 500, the
    // point at -150 is 650 away, 150 more than the character, while -50 is 550 away, only 50 more.
    for (const auto& c : cases) {
        agentTargetX[kGuy] = c.targetX;
        agentStuckSeq[kGuy] = c.stuck;
        EXPECT_EQ(movesAwayFromTarget(kGuy, c.pointX, 0), c.away)
            << "target " << c.targetX << ", point " << c.pointX;
    }
}

TEST_F(PathAgentTest, AWalkIsTakenOnlyWhileTheCharacterIsShortOfThePlatformsEnd) {
    addPlatform(1, 0.0f, 600.0f, 400, 20);
    const struct {
        int side;
        float x, speed;
        bool walks;
    } cases[] = {
        {kFaceRight, 384.0f, 4.0f, true},
        {kFaceRight, 385.0f, 4.0f, false},  // 15 px short of the right end
        {kFaceLeft, 15.0f, -4.0f, true},    // going left, 15 px past the left end still counts
    };
    // The platform ends at x 400, so 384 is 16 px short of the end and still walks, while one
    // pixel further does not.
    for (const auto& c : cases) {
        stand(c.x, 599.0f, 1);
        zSpeedX[kGuy] = c.speed;
        agentTargetX[kGuy] = c.side == kFaceRight ? 2000 : -2000;
        agentTargetY[kGuy] = 599;
        readyAgentSimulation(kGuy);
        EXPECT_EQ(simulateWalk(kGuy, c.side, 20), c.walks) << "at " << c.x;
    }
}

TEST_F(PathAgentTest, AWallOnTheFloorIsJumpedRatherThanWalkedThrough) {
    addPlatform(1, 0.0f, 600.0f, 1000, 20);
    addPlatform(2, 300.0f, 540.0f, 40, 60);  // standing on the floor just right of the character
    // The half width is 16, so the character's right edge is at 297, 3 px before the wall. The
    // wall's top is 60 px above the floor, and the landing platform recorded for the right side
    // must be the wall itself.
    stand(281.0f, 599.0f, 1);
    zGravity[kGuy] = 1.0f;  // a jump that comes down on the wall within the try's frames
    pursue(600, 599, 40, 40);
    updatePathAgent(kGuy);
    EXPECT_EQ(zRightHold[kGuy], 1);
    EXPECT_EQ(zJumpHit[kGuy], 1);
    EXPECT_EQ(agentLandPlatR[kGuy], 2);
}

TEST_F(PathAgentTest, AfterElevenFailedFramesStandingASubTargetIsPushedOnAPlatformTowardTheTarget) {
    addPlatform(1, 0.0f, 600.0f, 200, 200);   // the floor, the character at its right end
    addPlatform(2, 600.0f, 300.0f, 100, 10);  // out of every try's reach
    stand(190.0f, 599.0f, 1);
    pursue(1500, 0, 40, 40);
    for (int frame = 1; frame <= 10; ++frame) {
        // The keys are cleared by hand each frame, so the sum below tells of this frame's presses
        // alone.
        zRightHold[kGuy] = zLeftHold[kGuy] = zJumpHit[kGuy] = 0;
        updatePathAgent(kGuy);
        ASSERT_EQ(zRightHold[kGuy] + zLeftHold[kGuy] + zJumpHit[kGuy], 0) << "frame " << frame;
        ASSERT_EQ(agentTargets.size(), 1u) << "frame " << frame;
    }
    updatePathAgent(kGuy);
    ASSERT_EQ(agentTargets.size(), 2u);
    const PathTarget sub = agentTargets.front();
    EXPECT_EQ(sub.mainOne, 0);
    EXPECT_EQ(sub.w, 100);
    // Either platform is accepted. Both spots are the middle of a top, one pixel above it: 0 + 200
    // / 2 = 100 and 600 + 100 / 2 = 650.
    const bool onAPlatform = (sub.x == 100 && sub.y == 599) || (sub.x == 650 && sub.y == 299);
    EXPECT_TRUE(onAPlatform) << sub.x << ", " << sub.y;
    EXPECT_EQ(agentFailRounds, 1);
    EXPECT_EQ(agentWaitSeq[kGuy], 29);
    EXPECT_EQ(agentStuckSeq[kGuy], 299) << "the target lies above";
}

TEST_F(PathAgentTest, TheFarthestCandidateAndTheNearestPlatformWithRoomAbove) {
    addPlatform(1, 0.0f, 500.0f, 100, 10);
    addPlatform(2, 400.0f, 500.0f, 100, 10);
    addPlatform(3, 900.0f, 500.0f, 100, 10);
    addPlatform(4, 400.0f, 420.0f, 100, 10);  // a roof just over platform 2
    stand(0.0f, 0.0f, 0);
    // Platform 4 is left out, so it cannot be picked by the farthest search, which goes through
    // this list.
    agentCandidates = {"1", "2", "3"};
    EXPECT_EQ(farthestCandidatePlatform(50, 500, 0, 0, 0), 3);
    EXPECT_EQ(farthestCandidatePlatform(950, 500, 0, 0, 0), 1);
    // Platform 3 starts at 900, beyond the range, so platform 2, starting at 400, is the farthest
    // left.
    EXPECT_EQ(farthestCandidatePlatform(0, 500, 0, 100, 500), 2) << "starts by x + range";

    // The roof's underside is at 430, which leaves 70 px above platform 2, less than the 96 px box
    // height that stand() gives.
    EXPECT_EQ(nearestFreePlatform(kGuy, 450, 500), 4) << "the roof over platform 2 leaves no room";
    EXPECT_EQ(nearestFreePlatform(kGuy, 700, 500), 3);
}

}  // namespace
