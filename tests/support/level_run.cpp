/*
 * Plays a level inside the test process by calling the game's own steps in order. runLevel goes
 * through start-up, the menu choices, startGame and levelSetup before playFrames steps the loop. A
 * DemoFolder should exist first, so that there is content to load.
 */
#include "support/level_run.h"

#include "characters/character_slots.h"
#include "main/level_loop.h"
#include "main/level_setup.h"
#include "main/start_up.h"
#include "shared/chosen_players.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/versus_settings.h"
#include "support/game_run.h"

namespace {

constexpr int kMenuLives = 3;

// What the menus leave behind when an arcade game starts.
void chooseArcadeGame(int map, int difficulty) {
    zzamount = kMaxPlayers;
    for (int p = 1; p <= kMaxPlayers; ++p) {
        zOn[p] = menuPlayerOn[p];
        zai[p] = menuPlayerCpu[p];
    }
    vsLives = kMenuLives;
    gameMode = kArcadeMode;
    DIFFICULTY = difficulty;
    curMap = map;
}

}  // namespace

DemoFolder::DemoFolder() {
    copyDemoContent(path());
}

int runLevel(int map, int difficulty, int frames, const std::function<void()>& script) {
    if (script) script();
    runStartUpSteps();
    chooseArcadeGame(map, difficulty);
    startGame();
    levelSetup();
    return playFrames(frames);
}

int playFrames(int frames) {
    int played = 0;
    // Checked before each frame, so the frame that leaves the level is still counted and a level
    // already left gives 0.
    while (played < frames && leaveLevel != 1) {
        frameStep();
        ++played;
    }
    return played;
}
