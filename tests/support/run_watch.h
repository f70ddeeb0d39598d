#pragma once
// Steering a whole-program run of the demo content from inside it: a poll hook (see
// setPollHook) watches the game's tables, puts player 1 where a test wants it, scripts the keys
// it presses and prints what it saw for the test to read in the run's log.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/draw_log.h"

inline constexpr int kEnterKey = 13;
inline constexpr int kEscapeKey = 27;
inline constexpr int kUpArrowKey = 38;
inline constexpr int kRightArrowKey = 39;
inline constexpr int kDownArrowKey = 40;
inline constexpr int kAttackKey = 'A';  // player 1's attack in the demo's keys.cfg

// Key presses, one every other frame from the frame given, each let go in the frame it was
// pressed; gives the frame after the last.
int press(int frame, std::initializer_list<int> keys);
// The menus from their first frame to stage 1-1: "ARCADE", "1-1", "NORMAL".
void chooseStageOne();

// A frame of play has begun: the level is set up, and neither left nor on its way out (a level
// left through its exit plays on under the wipe).
bool playing();
// No menu screen runs; the menus leave none of theirs behind when a game starts.
bool outsideMenus();

// The first trigger of the map of `kind` that `fits`; 0 when there is none.
int findTrigger(int kind, const std::function<bool(int)>& fits = {});
// The map's way on: its "Go to level" area entered by walking in, other than a door to the
// crossroads.
int exitTrigger();
// The surface an area on the ground stands on: its bottom edge.
int surfaceUnder(int t);
// Player 1 stands still at (x, surface).
void putPlayer(int x, int surface);
// Player 1 is put left of the area and walks in, holding the right arrow.
void walkInto(int t);

// A line in the run's log, for the test.
void printLine(const std::string& line);
// The rest of the first log line that starts with `prefix`; "(none)" when none does.
std::string after(const std::vector<std::string>& log, const std::string& prefix);

// The arcade run's last exit has been taken and its closing bars have closed: the statistics
// screen shows, or the level is about to be left for it.
bool statsScreenShows();

// The statistics screen is shown frame after frame while it waits for a key: once it has
// waited past its pause, the frame it shows is saved as `picture` and Enter closes it.
class StatsScreenWatch {
  public:
    explicit StatsScreenWatch(std::filesystem::path picture) : picture_(std::move(picture)) {}
    void poll();
    bool closed() const { return closed_; }

  private:
    std::filesystem::path picture_;
    int since_ = -1;
    bool closed_ = false;
};

// A menu screen has run a few frames: keys pressed now are not forgotten by the menus' start,
// and its items are laid out.
class ScreenWatch {
  public:
    explicit ScreenWatch(int screen) : screen_(screen) {}
    bool settled();

  private:
    int screen_;
    int since_ = -1;
};

// On a settled menu screen, one key every other frame moves the cursor onto `item` and Enter
// chooses it; whether it was chosen.
class MenuChoice {
  public:
    bool choose(int item);

  private:
    int next_ = 0;
};

// The bitmap-font lines one frame draws, printed as "drawn at x,y-right: text".
class DrawnTextWatch {
  public:
    // The frame being played is watched.
    void start();
    // Once that frame is over: prints the lines `wanted` picks; whether it is over.
    bool poll(const std::function<bool(const DrawnText&)>& wanted);

  private:
    int frame_ = -1;
};
