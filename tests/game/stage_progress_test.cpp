// What a player keeps on the way through the stages, played by the real program from its main
// menu: the check point a restart puts player 1 back at, and a secret found in a stage shown on
// the crossroads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/temp_folder.h"
#include "platform/test_seams.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "support/game_run.h"
#include "support/little_endian.h"
#include "support/log_order.h"
#include "support/run_watch.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"

namespace {

constexpr int kCrossroadsMap = 800;
constexpr std::size_t kSaveInts = 3920 / 4;  // save.dat with the empty name
constexpr std::size_t kHubReturnX = 2804 / 4;

int openMapInSave(const std::vector<int>& save, int map) {
    return save.at(static_cast<std::size_t>(1 + (map - 1) * 7));
}

class StageProgressTest : public testing::Test {
  protected:
    void SetUp() override { copyDemoContent(folder.path()); }
    contentkit::TempFolder folder;
};

TEST_F(StageProgressTest, RestartFromThePauseMenuAfterACheckPointPutsThePlayerAtTheCheckPoint) {
    const GameRun run = runGame(folder.path(), [] {
        chooseStageOne();
        auto step = std::make_shared<int>(0);
        setPollHook([=] {
            if (*step == 0 && playing()) {
                walkInto(findTrigger(kTriggerCheckPoint));
                *step = 1;
            } else if (*step == 1 && checkPointX != 0) {
                // Past the check point: Escape, then the pause menu's "RESTART".
                scriptKey(flippedFrames(), kRightArrowKey, false);
                press(flippedFrames() + 1, {kEscapeKey, kDownArrowKey, kEnterKey});
                *step = 2;
            } else if (*step == 2 && outsideMenus() && leaveLevel == 0 && frameCounter == 0) {
                printLine("restarted at " + std::to_string(int(zx[1])) + " " +
                          std::to_string(int(zy[1])));
                printLine("check point at " + std::to_string(checkPointX) + " " +
                          std::to_string(checkPointY));
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(inOrder(log, {"CLICK RESTART!", "will restart...", "file Adv: maps/amap1.dat"}));
    EXPECT_NE(after(log, "check point at "), "0 0");
    EXPECT_EQ(after(log, "restarted at "), after(log, "check point at "));
}

// Onto the ledge of 1-1's secret, through the door to the crossroads, into the door of 1-1
// there, and through it with the attack key.
TEST_F(StageProgressTest, ASecretFoundInAStageShowsOnTheCrossroadsLineOfItsDoor) {
    const GameRun run = runGame(folder.path(), [] {
        chooseStageOne();
        auto step = std::make_shared<int>(0);
        auto wait = std::make_shared<int>(0);
        auto texts = std::make_shared<DrawnTextWatch>();
        setPollHook([=] {
            if (!playing()) return;
            const int now = flippedFrames();
            if (*step == 0 && curMap == 1) {
                const int secret = findTrigger(kTriggerSecretArea);
                putPlayer(triggerX[secret] + triggerW[secret] / 2, surfaceUnder(secret));
                *wait = frameCounter + 20;
                *step = 1;
            } else if (*step == 1 && frameCounter >= *wait) {
                const int door = findTrigger(kTriggerGoToLevel,
                                             [](int t) { return triggerP1[t] == kCrossroadsMap; });
                putPlayer(triggerX[door] + triggerW[door] / 2, surfaceUnder(door));
                // Up held a few frames: the door wants it held and pressed while standing.
                scriptKey(now + 3, kUpArrowKey, true);
                scriptKey(now + 8, kUpArrowKey, false);
                *step = 2;
            } else if (*step == 2 && curMap == kCrossroadsMap) {
                walkInto(findTrigger(kTriggerGoToLevel, [](int t) { return triggerP1[t] == 1; }));
                *step = 3;
            } else if (*step == 3 && zStageDoor[1] == 1) {
                scriptKey(now, kRightArrowKey, false);
                texts->start();
                *step = 4;
            } else if (*step == 4 &&
                       texts->poll([](const DrawnText& line) { return line.y > 700; })) {
                press(now + 1, {kAttackKey});
                *step = 5;
            } else if (*step == 5 && curMap == 1) {
                scriptQuit(now + 1);
                setPollHook({});
            }
        });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    EXPECT_TRUE(
        inOrder(log, {"file Adv: maps/amap800.dat", "SAVE FILE OK!", "file Adv: maps/amap1.dat"}));
    const std::string line = after(log, "drawn at 10,718-");
    EXPECT_EQ(line.substr(line.find(": ") + 2), "Stage# 1 - secrets: 1 / 1") << line;
    // Leaving through the door keeps where player 1 stood in it.
    const std::vector<int> save = fileInts(folder.file("save.dat"));
    ASSERT_EQ(save.size(), kSaveInts);
    const int door = 400;
    EXPECT_NEAR(save[kHubReturnX], door, 50);
    EXPECT_EQ(openMapInSave(save, 1), 1);
}

}  // namespace
