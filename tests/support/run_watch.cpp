#include "support/run_watch.h"

#include <cstdio>

#include "characters/character_slots.h"
#include "frontend/menu_screens.h"
#include "frontend/menu_tables.h"
#include "main/level_loop.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/level_exit_wipe.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kCrossroadsMap = 800;
constexpr int kApproach = 100;  // pixels left of an area that player 1 starts walking from
// Frames the statistics screen shows before a key is pressed: it listens after its pause of
// 200 ms, which takes no frames.
constexpr int kStatsFramesToWait = 5;
constexpr int kMenuFramesToSettle = 3;

int now() {
    return flippedFrames();
}

}  // namespace

int press(int frame, std::initializer_list<int> keys) {
    for (int key : keys) {
        scriptKey(frame, key, true);
        scriptKey(frame, key, false);
        frame += 2;
    }
    return frame;
}

void chooseStageOne() {
    press(1, {kDownArrowKey, kEnterKey, kEnterKey, kEnterKey});
}

bool outsideMenus() {
    return menuOption < kMenuSelectPlayer && gamePaused == 0;
}

bool playing() {
    return outsideMenus() && leaveLevel == 0 && stageCleared == 0 && frameCounter >= 2;
}

int findTrigger(int kind, const std::function<bool(int)>& fits) {
    for (int t = 1; t <= triggerAmount; ++t) {
        if (triggerKind[t] == kind && (!fits || fits(t))) return t;
    }
    return 0;
}

int exitTrigger() {
    return findTrigger(kTriggerGoToLevel, [](int t) {
        return triggerOnEnter[t] != 0 && triggerP1[t] != kCrossroadsMap;
    });
}

int surfaceUnder(int t) {
    return triggerY[t] + triggerH[t];
}

void putPlayer(int x, int surface) {
    zx[1] = zOldX[1] = static_cast<float>(x);
    zy[1] = zOldY[1] = static_cast<float>(surface - 1);
    zCamX[1] = zx[1];
    zCamY[1] = zy[1];
    zFallYspeed[1] = 0.0f;
    zSpeedX[1] = 0.0f;
    zHit[1] = 0;
}

void walkInto(int t) {
    if (t == 0) return;
    putPlayer(triggerX[t] - kApproach, surfaceUnder(t));
    scriptKey(now(), kRightArrowKey, true);
}

void printLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string after(const std::vector<std::string>& log, const std::string& prefix) {
    for (const std::string& line : log) {
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    return "(none)";
}

// After the arcade run's last exit the closing bars run; once they have closed, the level stays
// left and the statistics show, until their wipe step starts the bars again. The exit's own
// frame looks the same until its first step of the bars.
bool statsScreenShows() {
    return stageCleared == 1 && prevMap == lastStage && leaveLevel == 1 && transitionSeq == 0;
}

void StatsScreenWatch::poll() {
    if (closed_) return;
    if (!statsScreenShows()) {
        since_ = -1;
        return;
    }
    if (since_ < 0) since_ = now();
    if (now() < since_ + kStatsFramesToWait) return;
    SavePixmapPNG(lastFlippedFrame(), picture_.string(), 6);
    setCaptureOnFlip(false);
    scriptKey(now(), kEnterKey, true);
    scriptKey(now(), kEnterKey, false);
    closed_ = true;
}

bool ScreenWatch::settled() {
    if (menuOption != screen_) {
        since_ = -1;
        return false;
    }
    if (since_ < 0) since_ = now();
    return now() >= since_ + kMenuFramesToSettle;
}

bool MenuChoice::choose(int item) {
    if (now() < next_) return false;
    next_ = now() + 2;
    if (menuCursor == item) {
        press(now(), {kEnterKey});
        return true;
    }
    // Nothing is highlighted before the first press; down then goes to the first item.
    press(now(), {menuCursor > item ? kUpArrowKey : kDownArrowKey});
    return false;
}

void DrawnTextWatch::start() {
    clearDrawLog();
    setDrawLogEnabled(true);
    frame_ = now();
}

bool DrawnTextWatch::poll(const std::function<bool(const DrawnText&)>& wanted) {
    if (frame_ < 0 || now() == frame_) return false;
    setDrawLogEnabled(false);
    for (const DrawnText& line : bitmapTexts()) {
        if (!wanted(line)) continue;
        printLine("drawn at " + std::to_string(int(line.x)) + "," + std::to_string(int(line.y)) +
                  "-" + std::to_string(int(line.right)) + ": " + line.text);
    }
    frame_ = -1;
    return true;
}
