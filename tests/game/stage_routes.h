#pragma once
// A route through a stage: player 1's key presses and releases by frame of play, and the marks
// of where he was along the way when the route was made, read from and written to the route
// files in tests/game/routes/.
#include <filesystem>
#include <string>
#include <vector>

#include "support/level_run.h"

// Player 1's keys in the demo's keys.cfg, as the menus leave them, by their names in a route.
struct RouteKeyName {
    const char* name;
    int code;
};
inline constexpr RouteKeyName kRouteKeys[] = {{"left", 37},    {"up", 38},      {"right", 39},
                                              {"down", 40},    {"attack", 'A'}, {"jump", 'S'},
                                              {"capslock", 20}};

struct RouteKey {
    int frame = 0;  // of play, from 0
    int code = 0;
    bool down = false;
};

// Where player 1's feet were at a frame of play.
struct WayMark {
    int frame = 0;
    int x = 0;
    int y = 0;
};

struct Route {
    std::vector<RouteKey> keys;  // by frame
    std::vector<WayMark> marks;  // by frame
    int frames = 0;              // the frames the route plays, its exit reached within them
};

// The route file of a map on a difficulty: tests/game/routes/map<N>.route, or
// map<N>-easy.route on EASY when the stage's EASY fights need a route of their own.
std::filesystem::path routeFile(int map, int difficulty);
// The route file EASY plays when it has one of its own.
std::filesystem::path easyRouteFile(int map);
// Reads a route file; a line it cannot read is the test's failure, named in `problem`.
Route readRoute(const std::filesystem::path& file, std::string& problem);
void writeRoute(const std::filesystem::path& file, const Route& route, const std::string& title);

// A stage played from its start point by player 1's keys alone, the random numbers seeded alike
// for every play of it, and the frames not painted: a route reads only the game's tables.
class StagePlay {
  public:
    StagePlay(int map, int difficulty);
    ~StagePlay();
    StagePlay(const StagePlay&) = delete;
    StagePlay& operator=(const StagePlay&) = delete;

    // The key goes down or up on the frame about to be played.
    static void key(int code, bool down);
    void playFrame();
    int exitX() const;
    bool died() const;
    bool reachedExit() const;

  private:
    DemoFolder folder_;
    int exit_ = 0;
    int lives_ = 0;
};

// The name a stage goes by in the test's messages: "1-3", or "the summit".
std::string stageName(int map);

// Plays the route on the stage from its start: empty when player 1 reaches the exit without a
// death, else where he was last on the route's way and what went wrong.
std::string followRoute(int map, int difficulty, const Route& route);
