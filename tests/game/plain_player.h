#pragma once
// The plain player: a scripted player 1 who plays like a person. He sees the screen as it was
// 12 frames ago (a person's 200 ms of reaction), holds every key for at least 3 frames, follows
// one simple way of playing on every stage and never knows the dice. He never replays or
// searches: when he is lost he starts again from the last check point, as a person does, and
// plays on. What the stages must allow is measured by him: how many plays reach the exit, with
// how many deaths and how much life left.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/route_bot.h"

// A fighter as the screen shows him.
struct SeenFighter {
    int slot = 0;
    float x = 0.0f;  // the feet
    float y = 0.0f;
    int life = 0;
    int face = 0;
    int halfWidth = 0;
    float topSpeed = 0.0f;  // his walking speed, which he knows
    bool standing = false;  // on a platform
    bool striking = false;  // a blow of his is on its way
    bool down = false;      // knocked down or reeling from a hit
    bool guarding = false;
    bool jumpUsedTwice = false;
    bool hanging = false;  // from a ledge's end by his hands
};

// A knife or a rock of the enemies' in flight.
struct SeenMissile {
    float x = 0.0f;
    float y = 0.0f;
    float speedX = 0.0f;
    float speedY = 0.0f;
};

struct SeenPlatform {
    float x = 0.0f;
    float y = 0.0f;
    int w = 0;
    int h = 0;
    bool hazard = false;
    bool liquid = false;
    bool oneWay = false;
    bool moves = false;
    // The ends of a moving platform's way: its leftmost and rightmost x, its highest and lowest y.
    int wayLeft = 0;
    int wayRight = 0;
};

// One frame of the screen.
struct WorldView {
    SeenFighter hero;
    std::vector<SeenFighter> foes;
    std::vector<SeenMissile> missiles;
    std::vector<SeenPlatform> platforms;
    bool talking = false;  // words on screen, or a scene that attack moves on
};

// What the screen shows now.
WorldView lookAtScreen();

// The keys as a person's hands press them: a key pressed stays down at least three frames.
class Hands {
  public:
    HeldKeys press(const HeldKeys& wanted);
    void letGo();

  private:
    HeldKeys held_;
    int heldFor_[6] = {};
};

class PlainPlayer {
  public:
    explicit PlainPlayer(int exitX) : exitX_(exitX) {}
    // The keys wanted on this frame from the screen he saw (the latest frame he has taken in, and
    // the one before it, from which he judges how things move).
    HeldKeys next(const WorldView& seen, const WorldView& before);

  private:
    HeldKeys talk();
    HeldKeys steer(const SeenFighter& hero) const;
    HeldKeys startJump(const SeenFighter& hero, bool twice);
    HeldKeys secondJump(const SeenFighter& hero);
    HeldKeys fly(const WorldView& seen, const WorldView& before);
    HeldKeys fight(const WorldView& seen, const SeenFighter& foe);
    HeldKeys ride(const WorldView& seen, const WorldView& before, int plat);
    HeldKeys walk(const WorldView& seen, const WorldView& before, float ahead);
    HeldKeys waitForLift(const WorldView& seen, const WorldView& before, int lift, float ahead);
    bool tap(int& wait, int every);

    int exitX_;
    int attackWait_ = 0;
    int talkWait_ = 0;
    int jumpKeyFor_ = 0;      // frames the jump key stays down
    int sinceJump_ = 1000;    // frames since the last jump from the ground
    bool secondDue_ = false;  // a long jump: the second jump comes at the top of the first
    bool secondDone_ = false;
    int runUp_ = 0;          // frames still to back off for a run at a pit
    int liftStill_ = 0;      // frames the lift under him has been seen standing still
    int liftWaited_ = 0;     // frames the lift he waits for has been seen waiting at his edge
    float boardedX_ = 0.0f;  // where the lift stood when he boarded it
    float boardedY_ = 0.0f;
    bool riding_ = false;
};

// The plain player at the keys of player 1: before each frame of play he takes in the screen,
// answers what he saw 12 frames ago, and his hands press the keys.
class PlainHands {
  public:
    // A stage begins, or begins again from its check point: he looks afresh.
    void newStage(int exitX);
    // The keys his hands hold on this frame, for the screen shown now.
    HeldKeys answer(const WorldView& shown);
    // Looks at the screen and presses the keys of his answer.
    void playFrame();
    void letGo();

  private:
    PlainPlayer player_{0};
    Hands hands_;
    std::deque<WorldView> screen_;
    HeldKeys down_;
};

// The result of one play of a stage.
struct PlainPlay {
    bool cleared = false;
    int deaths = 0;
    int lifeLeft = 0;
    int frames = 0;
    int furthestX = 0;
    bool bossBeaten = false;        // a foe of the warlord's type fell before the gate's clearing
    std::string deathsSeen;         // where each death came, and whether he fell or was beaten
    std::map<int, int> lifeLostTo;  // by the character type of whoever hit him last
};

// Plays the stage as a person from its start, restarting from its check points when he is lost,
// until its exit is reached, `giveUpAfter` deaths have come, or the frames run out.
PlainPlay playStage(int map, int difficulty, unsigned seed, int giveUpAfter = 8);
