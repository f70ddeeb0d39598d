#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "frontend/versus_layout.h"
#include "frontend/versus_results.h"
#include "frontend/versus_setup.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/menu_loop.h"
#include "main/start_up.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/level_run.h"
#include "support/run_watch.h"

namespace {

constexpr int kArena = 90;

struct Rgb {
    int r;
    int g;
    int b;
};

Rgb at(const Pixmap& frame, int x, int y) {
    const std::uint32_t p = frame.pixel(x, y);
    return {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff)};
}

int centreX(int item) {
    return menuItemX[item] + menuItemW[item] / 2;
}

int centreY(int item) {
    return menuItemY[item] + menuItemH[item] / 2;
}

// A click on the setup item, on the frame about to be shown.
void click(int item) {
    const int frame = flippedFrames();
    scriptMouseMove(frame, float(centreX(item)), float(centreY(item)));
    scriptMouseButton(frame, 1, true);
    scriptMouseButton(frame + 1, 1, false);
}

// The poll hook runs many times a frame: each frame counts once, from the first one polled.
class FrameCount {
  public:
    // The frames since the first poll; -1 when this frame has been counted already.
    int next() {
        const int frame = flippedFrames();
        if (frame == counted_) return -1;
        counted_ = frame;
        if (first_ < 0) first_ = frame;
        return frame - first_;
    }

  private:
    int first_ = -1;
    int counted_ = -1;
};

// Frames of the setup screen: player 2 becomes the computer, then the game starts.
class SetupScript {
  public:
    void poll() {
        const int since = count_.next();
        if (since == 2) click(2);
        if (since == 5) shown = lastFlippedFrame();
        if (since == 6) click(kVsStartItem);
    }
    Pixmap shown;

  private:
    FrameCount count_;
};

class ResultScript {
  public:
    void poll() {
        const int since = count_.next();
        if (since < 0) return;
        if (since == 40) shown = lastFlippedFrame();
        if (since == 41) {
            scriptKey(flippedFrames(), kAttackKey, true);
            scriptKey(flippedFrames() + 1, kAttackKey, false);
        }
        frames = since;
    }
    Pixmap shown;
    int frames = 0;

  private:
    FrameCount count_;
};

TEST(VersusMatchTest, TheSetupScreenStartsADeathMatchOnAnArenaAndTheResultScreenRanksIt) {
    DemoFolder folder;
    printed(runStartUpSteps);
    setCaptureOnFlip(true);
    curMap = kArena;
    menuOption = kMenuSelectPlayer;

    SetupScript setup;
    setPollHook([&setup] { setup.poll(); });
    const std::string setupLog = printed([] { EXPECT_EQ(vsSetupScreen(), 0); });
    EXPECT_NE(setupLog.find("setting gameMode to 5"), std::string::npos);
    EXPECT_EQ(menuOption, kMenuStageSelect);
    EXPECT_EQ(menuItemText[1], "human");
    EXPECT_EQ(menuItemText[2], "cpu");
    EXPECT_EQ(menuItemText[kVsModeItem], "death match");
    EXPECT_EQ((std::vector<int>{zOn[1], zai[1], zOn[2], zai[2], zOn[3], zOn[4]}),
              (std::vector<int>{1, 0, 1, 1, 0, 0}));
    ASSERT_EQ(setup.shown.width, 1024);
    // The start button is painted ember red.
    const Rgb start = at(setup.shown, centreX(kVsStartItem), centreY(kVsStartItem) + 12);
    EXPECT_GT(start.r, start.g + 40);
    // Player 2's level button shows now he is a computer; player 1's stays away.
    EXPECT_GT(menuItemX[6], 0);
    EXPECT_EQ(menuItemX[5], kHiddenItemX);

    setPollHook({});
    printed([] {
        leaveMenus();
        startGame();
        levelSetup();
    });
    EXPECT_EQ(gameMode, kDeathMatchMode);
    EXPECT_EQ(curMap, kArena);
    EXPECT_EQ((std::vector<int>{zOnAtStart[1], zOnAtStart[2], zOnAtStart[3]}),
              (std::vector<int>{1, 1, 0}));
    // Player 1 swings away while the computer closes in, until one of them is knocked back.
    for (int frame = 0; frame < 900 && zTimesLaunched[1] + zTimesLaunched[2] == 0; ++frame) {
        scriptKey(flippedFrames(), kAttackKey, frame % 20 == 0);
        printed([] { playFrames(1); });
    }
    EXPECT_GT(zTimesLaunched[1] + zTimesLaunched[2], 0) << "a fight took place";
    printed([] { playFrames(60); });
    EXPECT_EQ(gameMode, kDeathMatchMode) << "the battle goes on";

    ResultScript result;
    setPollHook([&result] { result.poll(); });
    printed(vsResultScreen);
    setPollHook({});
    setCaptureOnFlip(false);
    EXPECT_LT(result.frames, 60) << "player 1's attack, the only human's, closed the screen";
    ASSERT_EQ(result.shown.width, 1024);
    EXPECT_EQ(vsRank[3], 0);
    EXPECT_GE(vsRank[1], 1);
    EXPECT_GE(vsRank[2], 1);
    EXPECT_EQ(vsRank[1] == vsRank[2], zKills[1] - zDeaths[1] == zKills[2] - zDeaths[2]);
    // The winner's gold medal hangs over player 1's column, centred in it.
    if (vsRank[1] == 1) {
        const Rgb medal = at(result.shown, 108, 128);
        EXPECT_GT(medal.r, medal.b + 60) << "gold, not the night-blue column behind it";
        EXPECT_GT(medal.g, medal.b);
    }
    // Each box, 290 px wide from 15 px left of its column, waits for its player's attack in
    // red: player 1's from before his column, player 2's on past his column's right edge.
    const int boxY = 748;
    for (const int x : {layoutPieceX(1, 0) - 10, 36, layoutPieceX(2, 0) + 260}) {
        const Rgb box = at(result.shown, x, boxY);
        EXPECT_EQ(box.r, 150) << "at x " << x;
        EXPECT_EQ(box.g, 0) << "at x " << x;
    }
}

}  // namespace
