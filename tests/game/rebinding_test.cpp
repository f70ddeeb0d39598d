/*
 * Drives a whole game run on a copy of the demo content, rebinding player 1's jump through the
 * controls menu and then checking which key still jumps. A poll hook advances a numbered script
 * one step at a time: each step waits for its screen or game state, acts, and hands over to the
 * next. The jump watches run last, old key before new, and print their results. Once the run has
 * ended, the test reads those lines back from the log and the saved binding from keys.cfg.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/temp_folder.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "platform/clock.h"
#include "platform/test_seams.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "support/game_run.h"
#include "support/little_endian.h"
#include "support/log_order.h"
#include "support/run_watch.h"

namespace {

constexpr int kOldJumpKey = 'S';  // player 1's jump in the demo's keys.cfg
constexpr int kNewJumpKey = 'J';
constexpr int kJumpOffset = 8;  // player 1's keyBindJump, in Int32 from the start of keys.cfg
constexpr int kWaitedMs = 200;  // a menu frame takes one tick of its timer

// Player 1 presses `key` for a few frames from standing; prints how far up they rose.
class JumpWatch {
  public:
    JumpWatch(int key, std::string name) : key_(key), name_(std::move(name)) {}
    // Whether the watch is over.
    bool poll() {
        // The first poll fixes the starting frame and ground height, so it must come while player
        // 1 stands. The key goes down one frame later and up three frames after that.
        if (start_ < 0) {
            start_ = flippedFrames();
            ground_ = zy[1];
            scriptKey(start_ + 1, key_, true);
            scriptKey(start_ + 4, key_, false);
        }
        // Heights grow downward, so the smallest value is the top of the jump. With the ground at
        // 600 and a top of 520, the watch prints "rose 80".
        highest_ = std::min(highest_, zy[1]);
        // The frame limit lets the watch end even when the key does nothing. The ground check
        // keeps it from ending in mid-air, where the next watch would take a wrong ground height.
        if (flippedFrames() < start_ + 40 || zonPlat[1] != 1) return false;
        printLine(name_ + " rose " + std::to_string(int(ground_ - highest_)));
        return true;
    }

  private:
    int key_;
    std::string name_;
    int start_ = -1;
    float ground_ = 0.0f;
    float highest_ = 1.0e9f;
};

// Options, controls, jump row, the new key while the screen waits, back, back, then stage 1-1.
struct RebindRun {
    int step = 0;
    ScreenWatch mainMenu{kMenuMain};
    ScreenWatch options{kMenuOptions};
    ScreenWatch controls{kMenuControls};
    ScreenWatch stageSelect{kMenuStageSelect};
    ScreenWatch difficulty{kMenuDifficulty};
    MenuChoice choice;
    int waitFrame = -1;
    int waitFrameStart = 0;
    int standing = 0;
    JumpWatch oldKey{kOldJumpKey, "old key"};
    JumpWatch newKey{kNewJumpKey, "new key"};

    // Each step gets a fresh choice, so nothing from the previous menu carries over.
    void next() {
        ++step;
        choice = MenuChoice();
    }

    // The screen waits for the key without flipping: the clock runs on within one frame.
    bool waiting() {
        // Any new frame restarts the timer, so only a single frame lasting 200 ms counts as
        // waiting. The frame kept here also tells step 4 when frames have moved on.
        if (flippedFrames() != waitFrame) {
            waitFrame = flippedFrames();
            waitFrameStart = MilliSecs();
        }
        return MilliSecs() - waitFrameStart >= kWaitedMs;
    }

    void poll() {
        switch (step) {
            case 0:
                if (mainMenu.settled() && choice.choose(2)) next();  // OPTIONS
                break;
            case 1:
                if (options.settled() && choice.choose(1)) next();  // CONTROLS
                break;
            case 2:
                if (controls.settled() && choice.choose(10)) next();  // the jump row
                break;
            case 3:
                if (menuOption == kMenuControls && waiting()) {
                    // Timed by the clock because the frame count stands still during the wait: a
                    // press set for a later frame would not come due.
                    scriptKeyAtTime(MilliSecs() + 1, kNewJumpKey, true);
                    scriptKeyAtTime(MilliSecs() + 2, kNewJumpKey, false);
                    next();
                }
                break;
            case 4:
                // Once the screen shows frames again.
                if (flippedFrames() > waitFrame && controls.settled() && choice.choose(14))
                    next();  // back
                break;
            case 5:
                if (options.settled() && choice.choose(4)) next();  // back
                break;
            case 6:
                if (mainMenu.settled() && choice.choose(1)) next();  // ARCADE
                break;
            case 7:
                if (stageSelect.settled() && choice.choose(1)) next();  // 1-1
                break;
            case 8:
                if (difficulty.settled() && choice.choose(2)) next();  // NORMAL
                break;
            case 9:
                // Counts polls in a row; one poll off the ground or out of play starts again from
                // 0.
                standing = playing() && zonPlat[1] == 1 ? standing + 1 : 0;
                if (standing > 30) next();
                break;
            case 10:
                if (oldKey.poll()) next();
                break;
            case 11:
                if (newKey.poll()) {
                    scriptQuit(flippedFrames() + 1);
                    next();
                }
                break;
            default:
                break;
        }
    }
};

TEST(RebindingTest, APlayerRebindsJumpInTheControlsScreenAndJumpsWithTheNewKey) {
    contentkit::TempFolder folder;
    copyDemoContent(folder.path());
    const GameRun run = runGame(folder.path(), [] {
        // Shared ownership keeps the script's state alive in the hook after this setup function
        // returns.
        auto steps = std::make_shared<RebindRun>();
        setPollHook([steps] { steps->poll(); });
    });
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> log = run.logLines();
    // The order matters: the new key must be taken before the stage's map is opened.
    EXPECT_TRUE(
        inOrder(log, {"char code = " + std::to_string(kNewJumpKey), "file Adv: maps/amap1.dat"}));
    const std::vector<int> keys = fileInts(folder.file("keys.cfg"));
    // Stops the test here on a wrong size, before the index below could read past the end.
    ASSERT_EQ(keys.size(), 80u);
    EXPECT_EQ(keys[kJumpOffset], kNewJumpKey);
    EXPECT_EQ(std::stoi(after(log, "old key rose ")), 0);
    EXPECT_GT(std::stoi(after(log, "new key rose ")), 10);
}

}  // namespace
