#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
// maker plays those stages and writes their route files again. It plays a stretch at a time:
// several tries of the next stretch from where the route so far ends, of which it keeps the one
// that leaves player 1 with the most life, ground gained and foes worn down, and it goes back a
// stretch or more when every try falls. When that search runs out of tries, it plays the
// furthest route again up to a while before its fall and tries other choices from there, going
// further back the more often it falls at the same place, up to a point.

namespace {

constexpr const char* kRecordVariable = "TARVOSS_RECORD_ROUTES";
// The maker's first seed, 1 unless this says another: recorders given different ones search
// apart, side by side.
constexpr const char* kSeedVariable = "TARVOSS_RECORD_SEED";
constexpr int kMarkEvery = 60;     // frames between way marks
constexpr int kMostFrames = 9000;  // a play that has not reached the exit by then has failed
constexpr int kMostTries = 400;
constexpr int kNearer = 64;         // px toward the exit that count as getting further
constexpr int kStuckFrames = 1500;  // a play that gets no nearer the exit for this long has failed
constexpr int kStepBack = 240;      // frames played again before the fall, at first
constexpr int kTriesPerStepBack = 5;  // falls at one place before going further back
constexpr int kFurthestBack = 6;      // ... up to this many steps, then from close by again
constexpr int kExitAllowance = 30;    // frames the route plays after the exit is reached
constexpr int kStretch = 480;         // frames a try of the next stretch plays
constexpr int kKeptOfStretch = 240;   // ... of which the best try's first frames are kept
constexpr int kTriesPerStretch = 16;
constexpr int kStretchTries = 2400;  // tries of stretches before the search by falls takes over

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
    int furthest = 0;  // how far toward the exit it ever got
    bool fell = false;
    int foesLife = 0;  // the life the enemies in play had left then
    int toGo = 0;      // from player 1 to the exit then
    int wholeWay = 1;  // from the start point to the exit
};

int foesLifeInPlay() {
    int life = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        if (zOn[guy] != 0 && zLife[guy] > 0 && zTeam[guy] != zTeam[1]) life += zLife[guy];
    return life;
}

// Plays `kept` up to frame `from`, then lets the maker play on with its own dice, up to frame
// `until` at most.
Attempt attempt(int map, int difficulty, const Route& kept, int from, unsigned seed,
                int until = kMostFrames) {
    StagePlay play(map, difficulty);
    Attempt a;
    RouteBot bot(play.exitX(), seed);
    KeyState keys;
    size_t next = 0;
    int frame = 0;
    float furthest = 0.0f;  // toward the exit
    int furthestAt = 0;
    const float toExit = play.exitX() > zx[1] ? 1.0f : -1.0f;
    a.wholeWay = std::max(1, static_cast<int>(std::fabs(float(play.exitX()) - zx[1])));
    for (; frame < until && !play.reachedExit() && leaveLevel == 0; ++frame) {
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
        }
        // Stuck: counted as a fall where it last got further.
        if (play.died() || frame - furthestAt > kStuckFrames) break;
    }
    const bool stuck = !play.died() && frame - furthestAt > kStuckFrames;
    if (stuck) frame = furthestAt;
    a.reached = play.reachedExit();
    a.fell = !a.reached && (play.died() || stuck || frame >= kMostFrames || leaveLevel != 0);
    a.foesLife = foesLifeInPlay();
    a.lastFrame = frame;
    a.x = static_cast<int>(zx[1]);
    a.y = static_cast<int>(zy[1]);
    a.life = zLife[1];
    a.furthest = static_cast<int>(furthest);
    a.toGo = static_cast<int>(std::fabs(float(play.exitX()) - zx[1]));
    a.route.frames = frame + kExitAllowance;
    return a;
}

// A play gets further than another when it comes nearer the exit, or as near and falls later.
bool further(const Attempt& a, const Attempt& than) {
    if (a.furthest > than.furthest + kNearer) return true;
    return a.furthest >= than.furthest - kNearer && a.lastFrame > than.lastFrame;
}

unsigned firstSeed() {
    const char* given = std::getenv(kSeedVariable);
    const unsigned long seed = given == nullptr ? 1 : std::strtoul(given, nullptr, 10);
    return seed == 0 ? 1 : static_cast<unsigned>(seed);
}

void report(int map, unsigned seed, int from, const Attempt& a) {
    std::printf("%s try %u from frame %d: %s at frame %d at (%d, %d), life %d\n",
                stageName(map).c_str(), seed, from,
                a.reached ? "exit"
                : a.fell  ? "fell"
                          : "stood",
                a.lastFrame, a.x, a.y, a.life);
}

// What a stretch leaves player 1 with: the more life, ground and worn-down foes, the better.
int standing(const Attempt& a) {
    constexpr int kLifeWorth = 3;
    constexpr int kPixelsPerPoint = 8;
    return a.life * kLifeWorth + a.furthest / kPixelsPerPoint - a.foesLife;
}

// A stretch that leaves player 1 less life than this for the way still to go has spent too much:
// the fights ahead want a share of the life he started with for every pixel to the exit.
bool spentTooMuch(const Attempt& a) {
    constexpr float kShareOfLife = 0.3f;
    constexpr float kStartLife = 100.0f;
    return float(a.life) < kShareOfLife * kStartLife * float(a.toGo) / float(a.wholeWay);
}

// Stretch by stretch, the best of a few tries of each kept; when every try of a stretch falls,
// it goes back further each time it falls at the same place. Gives the route that reaches the
// exit, or the furthest try.
Attempt recordByStretches(int map, int difficulty, unsigned& seed) {
    Attempt kept;
    Attempt furthest = attempt(map, difficulty, {}, 0, seed++);
    if (furthest.reached) return furthest;
    int from = 0;
    int frontier = 0;  // the furthest frame the kept route has reached
    int fallsAtFrontier = 0;
    for (int tries = 0; tries < kStretchTries;) {
        Attempt best;
        bool found = false;
        for (int k = 0; k < kTriesPerStretch; ++k, ++tries) {
            Attempt a = attempt(map, difficulty, kept.route, from, seed, from + kStretch);
            report(map, seed++, from, a);
            if (a.reached) return a;
            if (further(a, furthest)) furthest = a;
            const bool spent = spentTooMuch(a);
            if (!a.fell && !spent && (!found || standing(a) > standing(best))) {
                best = a;
                found = true;
            }
        }
        if (found) {
            kept = best;
            from += kKeptOfStretch;
            if (from > frontier) {
                frontier = from;
                fallsAtFrontier = 0;
            }
        } else {
            ++fallsAtFrontier;
            from = std::max(0, from - kKeptOfStretch * fallsAtFrontier);
        }
    }
    return furthest;
}

// The route that reaches the exit, or the furthest play when none does.
Attempt record(int map, int difficulty) {
    unsigned seed = firstSeed();
    Attempt best = recordByStretches(map, difficulty, seed);
    int fallsHere = 0;
    for (const unsigned last = seed + kMostTries; seed <= last && !best.reached; ++seed) {
        const int back = kStepBack * (1 + fallsHere / kTriesPerStepBack % kFurthestBack);
        const int from = std::max(0, best.lastFrame - back);
        Attempt a = attempt(map, difficulty, best.route, from, seed);
        report(map, seed, from, a);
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

std::vector<int> mapsToRecord() {
    std::vector<int> maps;
    std::istringstream in(std::getenv(kRecordVariable));
    for (int map = 0; in >> map;)
        maps.push_back(map);
    return maps;
}

TEST(StageRouteRecording, RecordsTheRoutesOfTheMapsNamed) {
    if (std::getenv(kRecordVariable) == nullptr) GTEST_SKIP() << kRecordVariable << " is not set";
    for (int map : mapsToRecord()) {
        const Attempt normal = record(map, kNormal);
        ASSERT_TRUE(normal.reached)
            << stageName(map) << " NORMAL: fell at frame " << normal.lastFrame;
        ASSERT_TRUE(reaches(map, kNormal, normal.route));
        const std::string title = "Stage " + stageName(map) + ", played from its start to its exit";
        writeRoute(routeFile(map, kNormal), normal.route, title + " on NORMAL and EASY");
        std::filesystem::remove(easyRouteFile(map));
        if (reaches(map, kEasy, normal.route)) continue;
        const Attempt easy = record(map, kEasy);
        ASSERT_TRUE(easy.reached) << stageName(map) << " EASY: fell at frame " << easy.lastFrame;
        writeRoute(routeFile(map, kNormal), normal.route, title + " on NORMAL");
        writeRoute(easyRouteFile(map), easy.route, title + " on EASY");
    }
}

}  // namespace
