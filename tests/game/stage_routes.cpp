/*
 * Reads and writes route files and replays a route's keys on a stage, frame by frame. readRoute
 * turns the text into key changes, marks and a last frame, which followRoute feeds to a StagePlay.
 * Before a frame is played its keys are scripted, and after it player 1's position is held against
 * the mark of that frame. StagePlay works on the game's global tables, so its answers describe the
 * game as it stands at the call.
 */
#include "game/stage_routes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "characters/character_slots.h"
#include "frontend/settings_files.h"
#include "platform/numbers.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/run_watch.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kRouteSeed = 26;  // the random numbers of every play of a route
constexpr int kCapsLockKey = 20;
constexpr int kWayReachX = 96;  // player 1 is on the route's way this close to its mark
constexpr int kWayReachY = 128;

int keyCode(const std::string& name) {
    for (const RouteKeyName& key : kRouteKeys) {
        if (name == key.name) return key.code;
    }
    // 0 stands for an unknown name, so no entry of kRouteKeys may have the code 0: readLine
    // rejects the line on it.
    return 0;
}

std::string keyName(int code) {
    for (const RouteKeyName& key : kRouteKeys) {
        if (code == key.code) return key.name;
    }
    return "?";
}

// One line: "<frame> press <key>", "<frame> release <key>", "<frame> at <x> <y>" or
// "<frame> end"; gives whether it could be read.
bool readLine(const std::string& line, Route& route) {
    std::istringstream in(line);
    int frame = 0;
    std::string what;
    if (!(in >> frame >> what)) return false;
    if (what == "press" || what == "release") {
        std::string name;
        if (!(in >> name) || keyCode(name) == 0) return false;
        route.keys.push_back({frame, keyCode(name), what == "press"});
        return true;
    }
    if (what == "at") {
        WayMark mark{frame, 0, 0};
        if (!(in >> mark.x >> mark.y)) return false;
        route.marks.push_back(mark);
        return true;
    }
    if (what == "end") {
        route.frames = frame;
        return true;
    }
    return false;
}

// Where player 1 stands against the mark: empty while he is on the route's way.
std::string offTheWay(const WayMark& mark) {
    // Both limits are inclusive and compared as floats, while the message cuts positions to whole
    // numbers: against a mark at x 500, 596 is still on the way, but 596.5 is off it and is
    // printed as 596.
    if (std::abs(zx[1] - float(mark.x)) <= kWayReachX &&
        std::abs(zy[1] - float(mark.y)) <= kWayReachY)
        return "";
    return "at frame " + std::to_string(mark.frame) + " the route passes (" +
           std::to_string(mark.x) + ", " + std::to_string(mark.y) + "), player 1 is at (" +
           std::to_string(static_cast<int>(zx[1])) + ", " +
           std::to_string(static_cast<int>(zy[1])) + ")";
}

}  // namespace

std::filesystem::path easyRouteFile(int map) {
    return std::filesystem::path(TARVOSS_ROUTES_DIR) /
           ("map" + std::to_string(map) + "-easy.route");
}

std::filesystem::path routeFile(int map, int difficulty) {
    if (difficulty == kEasy && std::filesystem::exists(easyRouteFile(map)))
        return easyRouteFile(map);
    return std::filesystem::path(TARVOSS_ROUTES_DIR) / ("map" + std::to_string(map) + ".route");
}

Route readRoute(const std::filesystem::path& file, std::string& problem) {
    Route route;
    std::ifstream in(file);
    if (!in) {
        problem = "no route file " + file.string();
        return route;
    }
    std::string line;
    // Skipped lines are counted too, so the number in the message is the line's place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (!readLine(line, route)) {
            problem =
                file.string() + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
            return route;
        }
    }
    // A route without an end line keeps frames at 0, so "0 end" is reported the same way.
    if (route.frames == 0) problem = file.string() + ": no end line";
    return route;
}

void writeRoute(const std::filesystem::path& file, const Route& route, const std::string& title) {
    std::ofstream out(file);
    out << "# " << title << "\n"
        << "# Player 1's keys by frame of play (press, release), where his feet were (at x y),\n"
        << "# and the frame by which the exit is reached (end).\n";
    // Marks and keys are merged by frame, a mark going before a key of the same frame. Marks at
    // 10, 20 and 40 with keys at 10 and 30 come out as mark 10, key 10, mark 20, key 30, mark 40.
    // Both lists must already be in frame order.
    size_t mark = 0;
    for (const RouteKey& key : route.keys) {
        for (; mark < route.marks.size() && route.marks[mark].frame <= key.frame; ++mark) {
            const WayMark& m = route.marks[mark];
            out << m.frame << " at " << m.x << " " << m.y << "\n";
        }
        out << key.frame << (key.down ? " press " : " release ") << keyName(key.code) << "\n";
    }
    for (; mark < route.marks.size(); ++mark) {
        out << route.marks[mark].frame << " at " << route.marks[mark].x << " "
            << route.marks[mark].y << "\n";
    }
    out << route.frames << " end\n";
}

StagePlay::StagePlay(int map, int difficulty) {
    skipPainting(true);
    printed([&] { runLevel(map, difficulty, 0); });
    // As the menus leave player 1's keys when they start a game: Caps Lock is his special, his
    // block and his pick-up and throw.
    keyBindSpecial[1] = kCapsLockKey;
    keyBindBlock[1] = kCapsLockKey;
    keyBindChange[1] = kCapsLockKey;
    // Seeding comes after runLevel, so numbers drawn before this point do not change those the
    // play gets.
    SeedRnd(kRouteSeed);
    exit_ = exitTrigger();
    // The lives at the start are kept because died() tells a lost life by comparing with them.
    lives_ = zLives[1];
}

StagePlay::~StagePlay() {
    // The switch outlives this object, so it is put back for whatever runs next in the process.
    skipPainting(false);
}

void StagePlay::key(int code, bool down) {
    scriptKey(flippedFrames(), code, down);
}

void StagePlay::playFrame() {
    playFrames(1);
}

int StagePlay::exitX() const {
    return exit_ == 0 ? 0 : triggerX[exit_] + triggerW[exit_] / 2;
}

bool StagePlay::died() const {
    return zLives[1] < lives_ || zLife[1] <= 0 || restartLevel == 1;
}

bool StagePlay::reachedExit() const {
    // The current map must have become the one the exit trigger leads to; a cleared stage alone is
    // not enough.
    return stageCleared == 1 && exit_ != 0 && curMap == triggerP1[exit_] && !died();
}

std::string stageName(int map) {
    return map == 50 ? "the summit" : "1-" + std::to_string(map);
}

std::string followRoute(int map, int difficulty, const Route& route) {
    StagePlay play(map, difficulty);
    if (play.exitX() == 0) return "the stage has no exit";
    size_t key = 0;
    size_t mark = 0;
    int lastOnWay = 0;
    std::string strayed;
    for (int frame = 0; frame <= route.frames && !play.reachedExit(); ++frame) {
        // The index moves on only when the frames are equal, so keys must be in rising frame
        // order; one that comes too late in the list would hold back all those after it. Several
        // keys may share a frame.
        for (; key < route.keys.size() && route.keys[key].frame == frame; ++key)
            StagePlay::key(route.keys[key].code, route.keys[key].down);
        play.playFrame();
        if (play.died()) {
            strayed = "player 1 died at frame " + std::to_string(frame);
            break;
        }
        // Once the stage is left no more keys or marks apply; reachedExit() below decides whether
        // it was left by the exit.
        if (leaveLevel == 1) break;
        // One mark at most is checked in a frame, so no two marks may share one.
        if (mark < route.marks.size() && route.marks[mark].frame == frame) {
            strayed = offTheWay(route.marks[mark++]);
            if (!strayed.empty()) break;
            lastOnWay = frame;
        }
    }
    if (play.reachedExit()) return "";
    return "player 1 was last on the route's way at frame " + std::to_string(lastOnWay) + "; " +
           (strayed.empty() ? "the exit was not reached" : strayed);
}
