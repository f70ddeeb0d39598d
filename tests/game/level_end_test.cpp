#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/map_writer.h"
#include "contentkit/trigger_builder.h"
#include "frontend/credit_text.h"
#include "frontend/progress_file.h"
#include "main/level_loop.h"
#include "platform/test_seams.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "shared/music_tables.h"
#include "support/captured_output.h"
#include "support/draw_log.h"
#include "support/level_run.h"
#include "support/log_order.h"
#include "support/run_watch.h"

namespace {

using contentkit::GoToLevel;
using contentkit::trigger;
using contentkit::TriggerMode;

constexpr int kBeforeLast = 49;

class LevelEndTest : public testing::Test {
  protected:
    // A map whose exit to `target` covers player 1's start point, with music 1 in slot 1.
    void writeExitMap(int map, int target) {
        contentkit::MapData data;
        data.music[0] = 1;
        data.triggers = {
            trigger({-100, 300, 200, 300}, TriggerMode::presence, GoToLevel{.map = target})};
        contentkit::writeMapData(folder.file("maps/amap" + std::to_string(map) + ".dat"), data);
    }

    DemoFolder folder;
};

TEST_F(LevelEndTest, AnExitLoadsItsMapAtOnceAndTheLastStageEndsTheRun) {
    writeExitMap(kBeforeLast, lastStage);
    writeExitMap(lastStage, 1);
    std::filesystem::remove(folder.file("save.dat"));
    runLevel(kBeforeLast, kNormal, 0);
    cfgMusic = 1;
    // On each map two loading screens and the exit's frame with the 20 more of the closing
    // bars; then the statistics, shown frame by frame until attack closes them ten frames on,
    // and the credits, rolled until their last line is above -20.
    const int flipsBefore = flippedFrames();
    constexpr int kStatsFrames = 11;
    scriptKey(flipsBefore + 2 * (2 + 21) + kStatsFrames, kAttackKey, true);
    const std::vector<std::string> log = linesOf(printed([] { levelLoop(); }));
    EXPECT_TRUE(
        inOrder(log, {"file Adv: maps/amap49.dat", "FREE MAP!!", "file Adv: maps/amap50.dat",
                      "FREE MAP!!", "go to menu select player", "RESTART!"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "FREE MAP!!"), 2);
    int lastLineY = kCreditStartY;
    for (int line = 0; line < kCreditLines; ++line)
        lastLineY += creditGap[line];
    EXPECT_EQ(flippedFrames() - flipsBefore, 2 * (2 + 21) + kStatsFrames + lastLineY + 20 + 1);
    EXPECT_EQ(curMap, 1);
    EXPECT_EQ(menuOption, 1);
    for (int slot = 1; slot <= kMaxMusicSlots; ++slot)
        EXPECT_EQ(musicChannel[slot], 0);

    ASSERT_TRUE(std::filesystem::exists(folder.file("save.dat")));
    setOpenMap(lastStage, 0);
    readSaveFile();
    EXPECT_EQ(openMapOf(lastStage), 1);
}

// The HUD's stage label names the stage on the screen: over 1-1's gate and the closing bars that
// follow it, 1-1, although the gate has already made 1-2 the map to load.
TEST_F(LevelEndTest, TheStageLabelNamesTheStageLeftUntilTheBarsHaveClosed) {
    printed([] { runLevel(1, kNormal, 5); });
    walkInto(exitTrigger());
    std::vector<std::string> labels;
    printed([&labels] {
        while (leaveLevel != 1 && labels.size() < 600) {
            clearDrawLog();
            setDrawLogEnabled(true);
            const bool leaving = stageCleared == 1;
            playFrames(1);
            setDrawLogEnabled(false);
            if (!leaving && stageCleared == 0) continue;
            std::string label = "(none)";
            for (const DrawnText& text : bitmapTexts()) {
                if (text.x == 585 && text.y == 78) label = text.text;
            }
            labels.push_back(label);
        }
    });
    ASSERT_EQ(curMap, 2);
    EXPECT_EQ(transitionSeq, 0);
    EXPECT_EQ(labels, std::vector<std::string>(21, "1-1"))
        << "the gate's frame and the 20 of the bars";
}

}  // namespace
