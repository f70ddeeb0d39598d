// The whole arcade run played by the real program with the plain player at player 1's keys: from
// the main menu through stages 1-1 to 1-5 and the summit, the statistics screen and the credits
// roll, and back to the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/temp_folder.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "game/plain_player.h"
#include "platform/test_seams.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "support/game_run.h"
#include "support/log_order.h"
#include "support/run_watch.h"
#include "world/trigger_areas.h"

namespace {

namespace fs = std::filesystem;

// What the run's hook keeps between polls: whose stage it is, and where the plain player is.
struct RunWatch {
    // A slow person of the crowd: what the whole run asks of him, it asks of most people.
    PlainHands hands{Person(1, 18)};
    int stage = 0;
    int lastFrame = -1;
    int levelFrame = 0;
    int deaths = 0;
    bool creditsWatched = false;
};

int exitMiddle() {
    const int exit = exitTrigger();
    return exit == 0 ? 0 : triggerX[exit] + triggerW[exit] / 2;
}

// Once per frame of play: a new stage, or the same one again after a death, is looked at
// afresh; then he plays the frame.
void playOn(RunWatch& watch) {
    if (!playing()) {
        watch.hands.letGo();
        return;
    }
    if (flippedFrames() == watch.lastFrame) return;
    watch.lastFrame = flippedFrames();
    const bool again = curMap == watch.stage && frameCounter < watch.levelFrame;
    if (curMap != watch.stage || again) {
        if (again) ++watch.deaths;
        watch.stage = curMap;
        watch.hands.newStage(exitMiddle());
        printLine("plain player on map " + std::to_string(curMap) + " after " +
                  std::to_string(watch.deaths) + " deaths, at x " +
                  std::to_string(static_cast<int>(zx[1])) + " frame " +
                  std::to_string(watch.levelFrame));
    }
    watch.levelFrame = frameCounter;
    watch.hands.playFrame();
}

TEST(PlainPlayerRunTest, PlaysTheWholeRunFromStageOneOverTheSummitToTheMainMenu) {
    contentkit::TempFolder folder;
    copyDemoContent(folder.path());
    const fs::path stats =
        folder.path().parent_path() / (folder.path().filename().string() + "-plain-stats.png");
    const GameRun run = runGame(folder.path(), [&stats] {
        // Play paints no pixels: the run is in the update pass, and painting is most of its time.
        // The end screens are painted, to be seen.
        skipPainting(true);
        chooseStageOne();
        auto watch = std::make_shared<RunWatch>();
        auto statsScreen = std::make_shared<StatsScreenWatch>(stats);
        auto credits = std::make_shared<DrawnTextWatch>();
        auto mainMenu = std::make_shared<ScreenWatch>(kMenuMain);
        setPollHook([=] {
            if (stageCleared == 1 && prevMap == lastStage) {
                skipPainting(false);
                statsScreen->poll();
            } else {
                playOn(*watch);
            }
            if (statsScreen->closed() && !watch->creditsWatched) {
                // A frame of the credits roll, a while after it begins.
                if (credits->poll([](const DrawnText& line) { return !line.text.empty(); })) {
                    watch->creditsWatched = true;
                    printLine("credits watched");
                } else if (flippedFrames() % 120 == 0) {
                    credits->start();
                }
            }
            if (watch->creditsWatched && mainMenu->settled()) {
                printLine("back in the main menu");
                scriptQuit(flippedFrames() + 1);
                setPollHook({});
            }
        });
    });
    fs::remove(stats);
    const std::vector<std::string> log = run.logLines();
    std::string played;
    for (const std::string& line : log)
        if (line.starts_with("plain player")) played += line + "\n";
    ASSERT_EQ(run.status, 0) << run.err << played;
    EXPECT_TRUE(inOrder(
        log, {"plain player on map 1 after 0 deaths, at x 128 frame 0", "file Adv: maps/amap2.dat",
              "file Adv: maps/amap3.dat", "file Adv: maps/amap4.dat", "file Adv: maps/amap5.dat",
              "file Adv: maps/amap50.dat", "credits watched", "back in the main menu"}))
        << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
    int creditLines = 0;
    for (const std::string& line : log)
        creditLines += line.starts_with("drawn at ") ? 1 : 0;
    EXPECT_GT(creditLines, 2) << "lines of the credits roll drawn in one of its frames";
}

}  // namespace
