#pragma once
// The plain player: a scripted player 1 who plays like a person, drawn from a crowd of people.
// Each person sees the screen as it was 10 to 20 frames ago (167 to 333 ms of reaction, drawn
// once for him; a crowd of slower people is drawn from other reactions), and only what the
// camera showed on it. He presses every key a further 0 to 4 frames late, holds it at least 3
// frames, follows one simple way of playing on every stage and never knows the game's dice: his
// own dice are his alone. What he knows of the level beyond the screen he saw is what watching it
// taught him. He never replays or searches: when he is lost he starts again from the last check
// point, as a person does, and plays on. What the stages must allow is measured by the crowd: how
// many persons reach the exit, with how many deaths and how much life left.
#include <deque>
#include <map>
#include <random>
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
    int slot = 0;  // which platform it is, whatever else appears or breaks
    float x = 0.0f;
    float y = 0.0f;
    int w = 0;
    int h = 0;
    bool hazard = false;
    bool liquid = false;
    bool oneWay = false;
    bool moves = false;  // a lift, or a rolling log: drawn as one
};

// A lift as he has come to know it by watching: how far he has seen its plate go, and how long
// he has seen it stand where it stands now.
struct LiftSeen {
    float left = 0.0f;  // the furthest left and right he has seen its ends
    float right = 0.0f;
    float top = 0.0f;  // the highest and lowest he has seen its top
    float bottom = 0.0f;
    float x = 0.0f;  // where he saw it last
    float y = 0.0f;
    int stillFor = 0;         // frames he has seen it stand there
    bool seenMoving = false;  // ... since he saw it come there
};

// One frame of the screen.
struct WorldView {
    SeenFighter hero;
    std::vector<SeenFighter> foes;
    std::vector<SeenMissile> missiles;
    std::vector<SeenPlatform> platforms;
    bool talking = false;  // words on screen, or a scene that attack moves on
};

// What the screen shows now: what lies in the camera's rectangle of the level.
WorldView lookAtScreen();

// The reactions a crowd is drawn from, in frames, both ends included.
struct Reactions {
    int quickest = 10;
    int slowest = 20;
    bool operator==(const Reactions&) const = default;
};

// One person of the crowd: how quickly he answers, and the dice of his own hands.
class Person {
  public:
    static constexpr Reactions kCrowd{};
    static constexpr int kQuickest = kCrowd.quickest;
    static constexpr int kSlowest = kCrowd.slowest;
    // Person `number` of the crowd; the same number is always the same person. A crowd of other
    // reactions is other people: each has dice of his own.
    explicit Person(unsigned number, Reactions reactions = kCrowd);
    // The same person with another reaction.
    Person(unsigned number, int reaction);
    // A person whose hands are never late and who never misses a guard: his way of playing alone.
    static Person steady(int reaction);
    int reaction() const { return reaction_; }
    // Frames a press comes after he means it: 0 to 4.
    int pressLate();
    // Frames after he sees the top of a jump before he presses jump again: 0 to 8.
    int secondJumpLate();
    // A blow or a knife seen coming: one in five he guards late or not at all; the frames late
    // (kNever for not at all).
    static constexpr int kNever = -1;
    int guardLate();

  private:
    int roll(int sides);
    std::mt19937 dice_;
    int reaction_ = kQuickest;
    bool steady_ = false;
};

// The keys as a person's hands press them: a key he means to press goes down a moment later and
// stays down at least three frames.
class Hands {
  public:
    HeldKeys press(const HeldKeys& wanted, Person& person);
    void letGo();

  private:
    HeldKeys held_;
    int heldFor_[6] = {};
    int pressIn_[6] = {};  // frames until a press he has meant lands; 0 when none is coming
};

class PlainPlayer {
  public:
    PlainPlayer(int exitX, Person& person) : exitX_(exitX), person_(&person) {}
    // The keys wanted on this frame from the screen he saw (the latest frame he has taken in, and
    // the one before it, from which he judges how things move).
    HeldKeys next(const WorldView& seen, const WorldView& before);

  private:
    HeldKeys talk();
    HeldKeys steer(const SeenFighter& hero) const;
    HeldKeys startJump(const SeenFighter& hero, bool twice);
    HeldKeys secondJump(const SeenFighter& hero);
    static bool topOfJumpSeen(const SeenFighter& seen, const SeenFighter& before);
    bool secondJumpNow(const WorldView& seen, const WorldView& before);
    bool guardNow(const WorldView& seen);
    HeldKeys fly(const WorldView& seen, const WorldView& before);
    HeldKeys fight(const WorldView& seen, const SeenFighter& foe);
    void watchLifts(const WorldView& seen);
    int liftOverPit(float x, float feet, float dir) const;
    HeldKeys ride(const WorldView& seen, const WorldView& before, const SeenPlatform& lift,
                  float ahead);
    HeldKeys stepOff(const WorldView& seen);
    HeldKeys walk(const WorldView& seen, const WorldView& before, float ahead);
    HeldKeys waitForLift(const WorldView& seen, int lift, float ahead);
    bool tap(int& wait, int every);

    int exitX_;
    Person* person_;
    int attackWait_ = 0;
    int talkWait_ = 0;
    int jumpKeyFor_ = 0;         // frames the jump key stays down
    int sinceJump_ = 1000;       // frames since the last jump from the ground
    bool airborneSeen_ = false;  // since that jump, he has seen himself leave the ground
    bool secondDue_ = false;     // a long jump: the second jump comes at the top of the first
    bool secondDone_ = false;
    int secondIn_ = -1;       // frames until the second jump, once he has seen the top
    bool dangerWas_ = false;  // a blow or a knife was coming in the last frame he saw
    int guardIn_ = 0;         // frames until he guards against what he sees coming
    int runUp_ = 0;           // frames still to back off for a run at a pit
    int runUpShownIn_ = 0;    // frames until the screen shows him done backing off
    bool ranUp_ = false;      // he has backed off for a run since he last jumped or fought
    int liftStill_ = 0;       // frames the lift under him has been seen standing still
    float boardedX_ = 0.0f;   // where the lift stood when he boarded it
    float boardedY_ = 0.0f;
    bool riding_ = false;
    bool onItsMiddle_ = false;  // he has stepped on as far as the middle of the lift he rides
    std::map<int, LiftSeen> liftsSeen_;  // by platform slot
};

// A person of the crowd at the keys of player 1: before each frame of play he takes in the
// screen, answers what he saw his reaction's frames ago, and his hands press the keys.
class PlainHands {
  public:
    explicit PlainHands(Person person) : person_(person) {}
    // His player holds on to him: he is not to be copied from under it.
    PlainHands(const PlainHands&) = delete;
    PlainHands& operator=(const PlainHands&) = delete;
    // A stage begins, or begins again from its check point: he looks afresh.
    void newStage(int exitX);
    // The keys his hands hold on this frame, for the screen shown now.
    HeldKeys answer(const WorldView& shown);
    // Looks at the screen and presses the keys of his answer.
    void playFrame();
    void letGo();

  private:
    Person person_;
    PlainPlayer player_{0, person_};
    Hands hands_;
    std::deque<WorldView> screen_;
    HeldKeys down_;
};

// The result of one play of a stage.
struct PlainPlay {
    bool cleared = false;
    bool exitReached = false;
    // He still had life as the frame in which the exit took him began: a blow landing in that
    // frame after the exit, or during the wipe that follows, leaves him no less through.
    bool standingAtTheExit = false;
    int deaths = 0;
    int lifeLeft = 0;
    int frames = 0;
    int furthestX = 0;
    bool bossBeaten = false;        // a foe of the warlord's type fell before the gate's clearing
    std::string deathsSeen;         // where each death came, and whether he fell or was beaten
    std::map<int, int> lifeLostTo;  // by the character type of whoever hit him last
};

// Plays the stage as the person from its start, restarting from its check points when he is
// lost, until its exit is reached, `giveUpAfter` deaths have come, or the frames run out. The
// game's own dice are seeded with `seed`.
PlainPlay playStage(int map, int difficulty, const Person& person, unsigned seed,
                    int giveUpAfter = 8);
