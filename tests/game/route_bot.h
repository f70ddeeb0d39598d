#pragma once
// The maker of the stage routes: a player who walks to the exit, jumps the pits and the steps,
// waits for the lifts and rides them, jumps over hazards and fights whoever comes near on his
// level, guarding (above all when two close in), stepping back and striking by turns. It reads the
// game's tables before each frame and says which keys player 1 holds in it; the route recorder
// writes those keys down as a route. Only the recorder uses it: the route tests play the routes it
// wrote. Its choices in a fight are drawn from its own seed, so that a recorder that sees it fall
// can try again.
#include <random>
#include <vector>

// The keys player 1 holds in a frame.
struct HeldKeys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool jump = false;
    bool attack = false;
    bool capsLock = false;  // special, block and throw
};

class RouteBot {
  public:
    RouteBot(int exitX, unsigned seed) : exitX_(exitX), dice_(seed) {}
    HeldKeys next();

  private:
    enum class Tactic { Close, Guard, StepBack, Rise };

    bool dodge(HeldKeys& keys);
    int throwerToMeet();
    void raiseGuard(HeldKeys& keys);
    bool hazardComing();
    HeldKeys advance(int thrower);
    bool leaveBehind(int enemy) const;
    HeldKeys fight(int enemy);
    HeldKeys meet(int enemy);
    HeldKeys strike(int enemy);
    void chooseTactic(int enemy);
    bool chance(int percent);
    int between(int low, int high);
    HeldKeys ride(int plat);
    HeldKeys walk();
    HeldKeys fly();
    bool pressJump();

    int exitX_;
    int jumpHeld_ = 0;  // frames the jump key has been held
    std::mt19937 dice_;
    Tactic tactic_ = Tactic::Close;
    int tacticFrames_ = 0;   // frames the tactic still holds
    int attackWait_ = 0;     // frames before the next blow
    int stillFrames_ = 0;    // frames the lift under the player has stood still
    int boardedAt_ = 0;      // the x at which the lift ridden was boarded
    int blockedFrames_ = 0;  // frames walked without moving
    int runUpFrames_ = 0;    // frames still to back off for a run at a pit
    float lastX_ = 0.0f;
    bool guarding_ = false;  // Caps Lock held in the frame before
    bool dashPressed_ = false;
    int thrower_ = 0;             // the enemy who threw last
    int throwerFrames_ = 0;       // frames he is still remembered
    std::vector<float> hazardX_;  // where each moving hazard was the frame before, by platform
};
