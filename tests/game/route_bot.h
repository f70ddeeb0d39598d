#pragma once
// The maker of the stage routes: a player who walks to the exit, jumps the pits and the steps,
// waits for the lifts and rides them, jumps over hazards and fights whoever comes near on his
// level, guarding (above all when two close in), stepping back and striking by turns. It reads the
// game's tables before each frame and says which keys player 1 holds in it; the route recorder
// writes those keys down as a route. Only the recorder uses it: the route tests play the routes it
// wrote. Its choices in a fight are drawn from its own seed, so that a recorder that sees it fall
// can try again.
#include <random>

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
    RouteBot(int exitX, unsigned seed)
        : exitX_(exitX),
          dice_(seed),
          missileFrames_(between(kSoonestGuard, kEarliestGuard)),
          counterChance_(between(kLeastCounterChance, kMostCounterChance)),
          pitMargin_(float(between(kLeastPitMargin, kMostPitMargin))) {}
    HeldKeys next();

  private:
    enum class Tactic { Close, Guard, StepBack, Rise };

    HeldKeys choose();
    void raiseGuardSafely(HeldKeys& keys) const;
    HeldKeys fight(int enemy);
    bool awayFromPit(int enemy) const;
    HeldKeys meet(int enemy);
    HeldKeys strike(int enemy);
    void chooseTactic(int enemy);
    bool chance(int percent);
    int between(int low, int high);
    HeldKeys ride(int plat);
    HeldKeys walk();
    HeldKeys fly();
    bool pressJump();

    // A knife or a rock is guarded against from this many frames before it arrives: each maker
    // draws his own, so that a try that falls to knives can be tried again with another.
    static constexpr int kSoonestGuard = 10;
    static constexpr int kEarliestGuard = 26;
    // In percent, a frame's chance to strike back from the guard: one maker bides his time
    // behind it more than another.
    static constexpr int kLeastCounterChance = 10;
    static constexpr int kMostCounterChance = 60;
    // A pit this close behind is too close to fight in front of.
    static constexpr int kLeastPitMargin = 60;
    static constexpr int kMostPitMargin = 200;

    int exitX_;
    int jumpHeld_ = 0;  // frames the jump key has been held
    std::mt19937 dice_;
    int missileFrames_;
    int counterChance_;
    float pitMargin_;
    bool capsHeld_ = false;  // Caps Lock held in the frame before
    Tactic tactic_ = Tactic::Close;
    int tacticFrames_ = 0;   // frames the tactic still holds
    int attackWait_ = 0;     // frames before the next blow
    int stillFrames_ = 0;    // frames the lift under the player has stood still
    int boardedAt_ = 0;      // the x at which the lift ridden was boarded
    int blockedFrames_ = 0;  // frames walked without moving
    float lastX_ = 0.0f;
};
