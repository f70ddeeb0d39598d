#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "game/route_bot.h"
#include "game/stage_routes.h"
#include "shared/game_state.h"

// Not in the default suite: with TARVOSS_RECORD_ROUTES set to map numbers ("1 2 50"), the route
// maker plays those stages and writes their route files again. When it falls, it plays the
// route again up to a while before the fall and tries other choices from there, going further
// back the more often it falls at the same place, up to a point.

namespace {

constexpr const char* kRecordVariable = "TARVOSS_RECORD_ROUTES";
// The maker's first seed, so that recorders run side by side search apart ("1000", ...).
constexpr const char* kSeedVariable = "TARVOSS_RECORD_SEED";
// Set to "easy", the recorder makes the EASY routes alone, beside a recorder of the NORMAL ones.
constexpr const char* kEasyOnlyVariable = "TARVOSS_RECORD_DIFFICULTY";
constexpr int kMarkEvery = 60;     // frames between way marks
constexpr int kMostFrames = 9000;  // a play that has not reached the exit by then has failed
constexpr int kMostTries = 1500;
constexpr int kMoreLife = 10;       // life that makes a play as far as another a better one
constexpr int kNearer = 64;         // px toward the exit that count as getting further
constexpr int kStuckFrames = 1500;  // a play that gets no nearer the exit for this long has failed
constexpr int kStepBack = 240;      // frames played again before the fall, at first
constexpr int kTriesPerStepBack = 5;  // falls at one place before going further back
constexpr int kFurthestBack = 12;     // ... up to this many steps, then from close by again
constexpr int kExitAllowance = 30;    // frames the route plays after the exit is reached

struct KeyState {
    HeldKeys held;

    // Plays `want`'s changes against what is held, into the route.
    void press(const HeldKeys& want, int frame, Route& route) {
        change(held.left, want.left, 37, frame, route);
        change(held.up, want.up, 38, frame, route);
        change(held.right, want.right, 39, frame, route);
        change(held.jump, want.jump, 'S', frame, route);
        change(held.attack, want.attack, 'A', frame, route);
        change(held.capsLock, want.capsLock, 20, frame, route);
    }

    // What the route's own key leaves held.
    void follow(const RouteKey& key) {
        bool* flags[] = {&held.left, &held.up,     &held.right,
                         &held.jump, &held.attack, &held.capsLock};
        const int codes[] = {37, 38, 39, 'S', 'A', 20};
        for (int i = 0; i < 6; ++i)
            if (codes[i] == key.code) *flags[i] = key.down;
    }

  private:
    static void change(bool& was, bool now, int code, int frame, Route& route) {
        if (was == now) return;
        route.keys.push_back({frame, code, now});
        StagePlay::key(code, now);
        was = now;
    }
};

struct Attempt {
    Route route;
    int lastFrame = 0;  // the frame it fell at, or reached the exit by
    bool reached = false;
    int x = 0;  // where player 1 was then
    int y = 0;
    int life = 0;
    int furthest = 0;               // how far toward the exit it ever got
    std::vector<int> lifeOnTheWay;  // his life when he first got kNearer px further, and further
};

// Plays `kept` up to frame `from`, then lets the maker play on with its own dice.
Attempt attempt(int map, int difficulty, const Route& kept, int from, unsigned seed) {
    StagePlay play(map, difficulty);
    Attempt a;
    RouteBot bot(play.exitX(), seed);
    KeyState keys;
    size_t next = 0;
    int frame = 0;
    float furthest = 0.0f;  // toward the exit
    int furthestAt = 0;
    const float toExit = play.exitX() > zx[1] ? 1.0f : -1.0f;
    for (; frame < kMostFrames && !play.reachedExit() && leaveLevel == 0; ++frame) {
        if (frame < from) {
            for (; next < kept.keys.size() && kept.keys[next].frame == frame; ++next) {
                StagePlay::key(kept.keys[next].code, kept.keys[next].down);
                keys.follow(kept.keys[next]);
                a.route.keys.push_back(kept.keys[next]);
            }
        } else {
            keys.press(bot.next(), frame, a.route);
        }
        play.playFrame();
        if (frame % kMarkEvery == 0)
            a.route.marks.push_back({frame, static_cast<int>(zx[1]), static_cast<int>(zy[1])});
        if (zx[1] * toExit > furthest || frame == 0) {
            furthest = zx[1] * toExit;
            furthestAt = frame;
            const size_t step = static_cast<size_t>(std::max(0.0f, furthest) / kNearer);
            if (a.lifeOnTheWay.size() <= step) a.lifeOnTheWay.resize(step + 1, zLife[1]);
        }
        // Stuck: counted as a fall where it last got further.
        if (play.died() || frame - furthestAt > kStuckFrames) break;
    }
    if (!play.died() && frame - furthestAt > kStuckFrames) frame = furthestAt;
    a.reached = play.reachedExit();
    a.lastFrame = frame;
    a.x = static_cast<int>(zx[1]);
    a.y = static_cast<int>(zy[1]);
    a.life = zLife[1];
    a.furthest = static_cast<int>(furthest);
    a.route.frames = frame + kExitAllowance;
    return a;
}

int lifeReaching(const Attempt& a, int furthest) {
    const size_t step = static_cast<size_t>(std::max(0, furthest) / kNearer);
    return step < a.lifeOnTheWay.size() ? a.lifeOnTheWay[step] : 0;
}

// A play gets further than another when it comes nearer the exit; as near, when it came there
// with clearly more life (the fights before went better), or else when it falls later.
bool further(const Attempt& a, const Attempt& than) {
    if (a.furthest > than.furthest + kNearer) return true;
    if (a.furthest < than.furthest - kNearer) return false;
    const int at = std::min(a.furthest, than.furthest) - kNearer;
    const int life = lifeReaching(a, at);
    const int thanLife = lifeReaching(than, at);
    if (life > thanLife + kMoreLife) return true;
    if (life + kMoreLife < thanLife) return false;
    return a.lastFrame > than.lastFrame;
}

unsigned firstSeed() {
    const char* value = std::getenv(kSeedVariable);
    return value == nullptr ? 1u : static_cast<unsigned>(std::strtoul(value, nullptr, 10));
}

// The route that reaches the exit, or the furthest play when none does.
Attempt record(int map, int difficulty) {
    const unsigned first = firstSeed();
    Attempt best = attempt(map, difficulty, {}, 0, first);
    int fallsHere = 0;
    for (unsigned seed = first + 1; seed < first + kMostTries && !best.reached; ++seed) {
        const int back = kStepBack * (1 + fallsHere / kTriesPerStepBack % kFurthestBack);
        const int from = std::max(0, best.lastFrame - back);
        Attempt a = attempt(map, difficulty, best.route, from, seed);
        std::printf("%s try %u from frame %d: %s at frame %d at (%d, %d), life %d, best x %d\n",
                    stageName(map).c_str(), seed, from, a.reached ? "exit" : "fell", a.lastFrame,
                    a.x, a.y, a.life, best.furthest);
        if (a.reached || further(a, best)) {
            best = a;
            fallsHere = 0;
        } else {
            ++fallsHere;
        }
    }
    return best;
}

// Whether the route, played as the route test plays it, reaches the exit on its way.
bool reaches(int map, int difficulty, const Route& route) {
    return followRoute(map, difficulty, route).empty();
}

// Whether the route file the route test plays on the difficulty still reaches the exit.
bool reachesByItsFile(int map, int difficulty) {
    std::string problem;
    const Route route = readRoute(routeFile(map, difficulty), problem);
    return problem.empty() && reaches(map, difficulty, route);
}

std::vector<int> mapsToRecord() {
    std::vector<int> maps;
    std::istringstream in(std::getenv(kRecordVariable));
    for (int map = 0; in >> map;)
        maps.push_back(map);
    return maps;
}

bool easyOnly() {
    const char* value = std::getenv(kEasyOnlyVariable);
    return value != nullptr && std::string(value) == "easy";
}

TEST(StageRouteRecording, RecordsTheRoutesOfTheMapsNamed) {
    if (std::getenv(kRecordVariable) == nullptr) GTEST_SKIP() << kRecordVariable << " is not set";
    for (int map : mapsToRecord()) {
        const std::string title = "Stage " + stageName(map) + ", played from its start to its exit";
        if (easyOnly()) {
            const Attempt easy = record(map, kEasy);
            ASSERT_TRUE(easy.reached)
                << stageName(map) << " EASY: fell at frame " << easy.lastFrame;
            writeRoute(easyRouteFile(map), easy.route, title + " on EASY");
            continue;
        }
        const Attempt normal = record(map, kNormal);
        ASSERT_TRUE(normal.reached)
            << stageName(map) << " NORMAL: fell at frame " << normal.lastFrame;
        ASSERT_TRUE(reaches(map, kNormal, normal.route));
        if (reaches(map, kEasy, normal.route)) {
            writeRoute(routeFile(map, kNormal), normal.route, title + " on NORMAL and EASY");
            std::filesystem::remove(easyRouteFile(map));
            continue;
        }
        writeRoute(routeFile(map, kNormal), normal.route, title + " on NORMAL");
        if (std::filesystem::exists(easyRouteFile(map)) && reachesByItsFile(map, kEasy)) continue;
        const Attempt easy = record(map, kEasy);
        ASSERT_TRUE(easy.reached) << stageName(map) << " EASY: fell at frame " << easy.lastFrame;
        writeRoute(easyRouteFile(map), easy.route, title + " on EASY");
    }
}

}  // namespace
