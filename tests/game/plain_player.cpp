#include "game/plain_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/fighter_poses.h"
#include "demo/fighters.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "platform/numbers.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/level_run.h"
#include "support/run_watch.h"
#include "world/dialogue.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"

namespace {

constexpr int kLeastHold = 3;  // frames a key stays down once pressed
constexpr int kFramesPerStage = 36000;
constexpr int kCapsLockKey = 20;

constexpr int kNoGround = 1 << 20;
constexpr float kFightReach = 420.0f;   // foes this close along the way are fought
constexpr float kLevelReach = 40.0f;    // ... when they stand on his level
constexpr float kStrikeReach = 66.0f;   // between the feet, close enough for a blow
constexpr float kDangerReach = 150.0f;  // a foe striking this close is guarded against
constexpr float kMissileWarning = 240.0f;
constexpr float kMissileHigh =
    120.0f;                     // a missile this high over the feet or lower is coming at him
constexpr int kBlowEvery = 8;   // frames between two presses of attack, a quick hand
constexpr int kTalkEvery = 30;  // frames between two presses while words are shown
constexpr int kJumpHold = 8;
// A jump pressed leaves the ground within this many frames of his seeing it pressed; until then
// the screen he sees still shows him standing, and he knows better than to press again.
constexpr int kTakeOffSeenWithin = 6;
constexpr int kNoJumpYet = 1000;
constexpr float kLook = 24.0f;    // the ground is looked for this far past the body's edge
constexpr float kStepUp = 10.0f;  // ground higher than this ahead is a wall to jump
constexpr float kHighestStep = 260.0f;
constexpr float kSingleJumpWall = 110.0f;  // a wall higher than this takes the second jump
constexpr float kDeepest = 300.0f;         // ground lower than this ahead is a pit, not a step down
constexpr float kSingleJump = 140.0f;      // a running jump's reach
constexpr float kLongJump = 260.0f;        // a double jump's reach
constexpr float kLowestLanding = 130.0f;
// Coming down, the ground this far under his feet is where he lands.
constexpr float kLandingSoon = 120.0f;
constexpr float kHighestLanding = 120.0f;
constexpr float kRunUpSpeed = 0.8f;  // of the top walking speed, for a jump across a pit
constexpr int kRunUpFrames = 24;
constexpr float kRunUpRoom = 110.0f;
constexpr float kHazardAhead = 80.0f;
constexpr float kLiftLevel = 14.0f;    // a lift this close to the feet's height is boarded
constexpr float kLiftBeside = 40.0f;   // ... when its near end is this close
constexpr int kLiftRestFrames = 4;     // a lift seen still this long has come to its end
constexpr float kLiftCarried = 60.0f;  // a lift that moved him this far has crossed
// A lift seen waiting at the edge longer than this may leave before he is on it.
constexpr int kLiftBoardWithin = 90;
constexpr float kLiftMiddle = 24.0f;  // this near its middle he stands on a lift for good
// A lift standing under him this long goes nowhere: longer than a lift waits at an end of its run.
constexpr int kLiftGoesNowhere = 240;
// A lift he has seen this far ahead, over the ground's end, is the way across the pit there...
constexpr float kLiftLookAcross = 400.0f;
constexpr float kLiftHeight = 320.0f;  // ... when it goes this close to his feet's height

bool foeOfHero(int guy) {
    return zOn[guy] != 0 && zLife[guy] > 0 && zTeam[guy] != zTeam[1];
}

bool enemyMissile(int obj) {
    return objOn[obj] != 0 && objTeam[obj] != zTeam[1] && objDamage[obj] > 0 &&
           objOnGround[obj] == 0 && objHeld[obj] == 0;
}

// The pictures of a blow that is over: the fist or foot coming back, the arm hanging after a
// throw. Whoever shows one is seen to be done, whatever his animation says of itself.
bool blowOverShown(int guy) {
    using namespace demo::frames;
    const demo::FrameRef shown{zImgAni[guy], zImgFrame[guy]};
    for (const demo::FrameRef over :
         {kJabBack, kKickBack, kSweepBack, kFlipBack, kComboBack, kPalmBack, kThrowFollow})
        if (shown == over) return true;
    return false;
}

SeenFighter fighterSeen(int guy) {
    SeenFighter seen;
    seen.slot = guy;
    seen.x = zx[guy];
    seen.y = zy[guy];
    seen.life = zLife[guy];
    seen.face = zface[guy];
    seen.halfWidth = zHalfWidth[guy];
    seen.topSpeed = zWalkMaxSpeed[guy];
    seen.standing = zonPlat[guy] == 1;
    seen.striking =
        zAniState[guy] == kStateAttack && zDoingState[guy] == kDoingMove && !blowOverShown(guy);
    seen.down = zAniState[guy] == kStateHit;
    seen.guarding = zAniState[guy] == kStateBlockHigh || zAniState[guy] == kStateBlockLow;
    seen.jumpUsedTwice = zJump2[guy] != 0;
    seen.hanging = zAniType[guy] == kAniLedgeHang;
    return seen;
}

SeenPlatform platformSeen(int p) {
    SeenPlatform seen;
    seen.slot = p;
    seen.x = platX[p];
    seen.y = platY[p];
    seen.w = platW[p];
    seen.h = platH[p];
    seen.hazard = platHazard[p] != 0;
    seen.liquid = platLiquid[p] != 0;
    seen.oneWay = platOneWay[p] != 0;
    seen.moves = platPointAmount[p] >= 2;
    return seen;
}

// The camera's rectangle of the world on the frame shown.
struct ScreenRect {
    float left = viewLeft;
    float right = viewRight;
    float top = viewTop;
    float bottom = viewBottom;
};

bool fighterShown(int guy, const ScreenRect& screen) {
    const float half = float(zHalfWidth[guy]);
    return zx[guy] + half >= screen.left && zx[guy] - half <= screen.right &&
           zy[guy] >= screen.top && zy[guy] - float(zBoxHeight[guy]) <= screen.bottom;
}

bool pointShown(float x, float y, const ScreenRect& screen) {
    return x >= screen.left && x <= screen.right && y >= screen.top && y <= screen.bottom;
}

// A platform as far as the screen shows it: still ground and hazards end at the screen's edges,
// and a platform of which nothing is shown is not seen. A lift is seen whole as long as any of
// it is shown.
std::optional<SeenPlatform> platformShown(int p, const ScreenRect& screen) {
    SeenPlatform seen = platformSeen(p);
    const float right = seen.x + float(seen.w);
    if (right < screen.left || seen.x > screen.right || seen.y > screen.bottom ||
        seen.y + float(seen.h) < screen.top)
        return std::nullopt;
    if (seen.moves) return seen;
    const float left = std::max(seen.x, screen.left);
    seen.w = static_cast<int>(std::min(right, screen.right) - left);
    seen.x = left;
    return seen;
}

bool isGround(const SeenPlatform& p) {
    return p.w > 0 && !p.hazard && !p.liquid;
}

// The top of the highest ground under x at y or below; kNoGround when there is none.
int groundBelow(const WorldView& view, float x, float y, bool stillOnly = true) {
    int best = kNoGround;
    for (const SeenPlatform& p : view.platforms) {
        if (!isGround(p) || (stillOnly && p.moves)) continue;
        if (x < p.x || x > p.x + float(p.w) || p.y < y) continue;
        best = std::min(best, static_cast<int>(p.y));
    }
    return best;
}

// The top of the highest solid ground at x that stands above the feet: a wall or a step.
int wallAt(const WorldView& view, float x, float feet) {
    int best = kNoGround;
    for (const SeenPlatform& p : view.platforms) {
        if (!isGround(p) || p.oneWay || p.moves) continue;
        if (x < p.x || x > p.x + float(p.w)) continue;
        if (p.y < feet - kStepUp && p.y > feet - kHighestStep)
            best = std::min(best, static_cast<int>(p.y));
    }
    return best;
}

bool pitAt(const WorldView& view, float x, float feet) {
    return groundBelow(view, x, feet - kStepUp) > feet + kDeepest;
}

bool pitBetween(const WorldView& view, float from, float to, float feet) {
    const float dir = to > from ? 1.0f : -1.0f;
    for (float at = from; (to - at) * dir > 0.0f; at += dir * 16.0f)
        if (pitAt(view, at, feet)) return true;
    return false;
}

// Ground lower than his feet somewhere between: a foe on his level beyond it hovers out of reach.
bool dropBetween(const WorldView& view, float from, float to, float feet) {
    const float dir = to > from ? 1.0f : -1.0f;
    for (float at = from; (to - at) * dir > 0.0f; at += dir * 16.0f)
        if (groundBelow(view, at, feet - kStepUp) > feet + kStepUp) return true;
    return false;
}

// A hazard on his level whose near edge lies just ahead: jumped from here, he comes down past it.
bool hazardAhead(const WorldView& view, float x, float feet, float dir) {
    for (const SeenPlatform& p : view.platforms) {
        if (!p.hazard) continue;
        const float nearEdge = dir > 0 ? p.x - x : x - (p.x + float(p.w));
        const bool level = p.y < feet + 10.0f && p.y + float(p.h) > feet - 60.0f;
        if (level && nearEdge > -10.0f && nearEdge < kHazardAhead) return true;
    }
    return false;
}

// The same platform on another frame; none when it was not in play then.
const SeenPlatform* platformIn(const WorldView& view, int slot) {
    for (const SeenPlatform& p : view.platforms)
        if (p.slot == slot) return &p;
    return nullptr;
}

bool stillSince(const SeenPlatform& now, const WorldView& before) {
    const SeenPlatform* was = platformIn(before, now.slot);
    return was != nullptr && now.x == was->x && now.y == was->y;
}

// A moving hazard (a rolling log) about to run into him: its way is read from two frames, and
// it must not reach him before his answer takes effect.
bool hazardComing(const WorldView& seen, const WorldView& before, float x, float feet,
                  int reaction) {
    for (const SeenPlatform& p : seen.platforms) {
        if (!p.hazard || !p.moves) continue;
        const SeenPlatform* was = platformIn(before, p.slot);
        if (was == nullptr) continue;
        const float speed = p.x - was->x;
        if (speed == 0.0f) continue;
        const float gap = speed > 0.0f ? x - (p.x + float(p.w)) : p.x - x;
        const bool level = p.y < feet + 10.0f && p.y + float(p.h) > feet - 60.0f;
        // Coming toward him, and about to reach him once his answer takes effect.
        if (level && gap > -20.0f && gap < std::fabs(speed) * float(reaction) + 40.0f) return true;
    }
    return false;
}

// Ground ahead that a running jump comes down on, no higher than a jump lifts his feet.
bool withinOneJump(const WorldView& view, float x, float feet, float dir) {
    for (float d = 60.0f; d <= kSingleJump; d += 20.0f) {
        if (groundBelow(view, x + dir * d, feet - kHighestLanding) <= feet + kLowestLanding)
            return true;
    }
    return false;
}

// The platform he stands on; none when none is seen under him. His feet stand on one up to half
// his body past its end; of two there, the one nearer their middle.
const SeenPlatform* platformUnder(const WorldView& view) {
    const SeenFighter& hero = view.hero;
    if (!hero.standing) return nullptr;
    const SeenPlatform* best = nullptr;
    float nearest = float(hero.halfWidth);
    for (const SeenPlatform& p : view.platforms) {
        if (p.w <= 0 || std::fabs(p.y - hero.y) > 6.0f) continue;
        const float off = std::max({p.x - hero.x, hero.x - (p.x + float(p.w)), 0.0f});
        if (off > nearest) continue;
        best = &p;
        nearest = off;
    }
    return best;
}

// The foe nearest to him on his level and within reach, with no pit between them; none when
// nobody comes near.
const SeenFighter* foeToFight(const WorldView& view) {
    const SeenFighter* nearest = nullptr;
    float best = kFightReach;
    for (const SeenFighter& foe : view.foes) {
        const float dx = std::fabs(foe.x - view.hero.x);
        if (dx >= best || std::fabs(foe.y - view.hero.y) >= kLevelReach) continue;
        if (dropBetween(view, view.hero.x, foe.x, view.hero.y)) continue;
        best = dx;
        nearest = &foe;
    }
    return nearest;
}

bool facingHim(const SeenFighter& foe, const SeenFighter& hero) {
    return foe.x < hero.x ? foe.face == kFaceRight : foe.face == kFaceLeft;
}

// A foe close by whose blow is on its way, or a knife or rock flying at him.
bool dangerSeen(const WorldView& view) {
    const SeenFighter& hero = view.hero;
    for (const SeenFighter& foe : view.foes) {
        if (foe.striking && facingHim(foe, hero) && std::fabs(foe.x - hero.x) < kDangerReach &&
            std::fabs(foe.y - hero.y) < kLevelReach)
            return true;
    }
    for (const SeenMissile& missile : view.missiles) {
        const float dx = hero.x - missile.x;
        const bool toward = dx * missile.speedX > 0.0f;
        const bool level = missile.y > hero.y - kMissileHigh && missile.y < hero.y + 10.0f;
        const bool dropping = missile.speedY > 0.0f && std::fabs(dx) < 60.0f &&
                              missile.y < hero.y && missile.y > hero.y - 260.0f;
        if ((toward && level && std::fabs(dx) < kMissileWarning) || dropping) return true;
    }
    return false;
}

bool* keyOf(HeldKeys& keys, int i) {
    bool* all[] = {&keys.left, &keys.right, &keys.up, &keys.jump, &keys.attack, &keys.capsLock};
    return all[i];
}

constexpr int kHandKeys = 6;

void sendKeys(const HeldKeys& was, const HeldKeys& now) {
    const int codes[kHandKeys] = {37, 39, 38, 'S', 'A', kCapsLockKey};
    HeldKeys before = was;
    HeldKeys after = now;
    for (int i = 0; i < kHandKeys; ++i) {
        if (*keyOf(before, i) != *keyOf(after, i))
            scriptKey(flippedFrames(), codes[i], *keyOf(after, i));
    }
}

int warlordsDown() {
    int down = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        if (curGuy[guy] == demo::kWarlordType && (zOn[guy] == 0 || zLife[guy] <= 0)) ++down;
    return down;
}

// The area before the summit's gate where every foe still standing falls.
int clearingArea() {
    return findTrigger(kTriggerKillAllEnemies);
}

}  // namespace

WorldView lookAtScreen() {
    const ScreenRect screen;
    WorldView view;
    view.hero = fighterSeen(1);
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        if (foeOfHero(guy) && fighterShown(guy, screen)) view.foes.push_back(fighterSeen(guy));
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (enemyMissile(obj) && pointShown(xobj[obj], yobj[obj], screen))
            view.missiles.push_back({xobj[obj], yobj[obj], objXspeed[obj], objYspeed[obj]});
    }
    for (int p = 1; p <= lastPlatformSlot(); ++p) {
        if (platOn[p] == 0) continue;
        if (const std::optional<SeenPlatform> shown = platformShown(p, screen))
            view.platforms.push_back(*shown);
    }
    view.talking = dialogScript != 0 || skipShown == 1;
    return view;
}

Person::Person(unsigned number, Reactions reactions) {
    if (reactions == kCrowd) {
        std::seed_seq seed{number, 0x7a75u};
        dice_.seed(seed);
    } else {
        std::seed_seq seed{number, 0x7a75u, static_cast<unsigned>(reactions.quickest),
                           static_cast<unsigned>(reactions.slowest)};
        dice_.seed(seed);
    }
    reaction_ = reactions.quickest + roll(reactions.slowest - reactions.quickest + 1);
}

Person::Person(unsigned number, int reaction) : Person(number) {
    reaction_ = reaction;
}

Person Person::steady(int reaction) {
    Person person(1, reaction);
    person.steady_ = true;
    return person;
}

int Person::roll(int sides) {
    if (steady_) return 0;
    return static_cast<int>(dice_() % static_cast<unsigned>(sides));
}

int Person::pressLate() {
    return roll(5);
}

int Person::secondJumpLate() {
    return roll(9);
}

int Person::guardLate() {
    if (roll(5) != 4) return 0;
    return roll(2) == 0 ? kNever : 4 + roll(7);
}

// A press he means lands once its lateness has passed, whatever he means by then: the finger is
// on its way. A key let go comes up at once, once it has been down long enough.
HeldKeys Hands::press(const HeldKeys& wanted, Person& person) {
    HeldKeys want = wanted;
    for (int i = 0; i < kHandKeys; ++i) {
        bool& now = *keyOf(held_, i);
        if (now && heldFor_[i] < kLeastHold) {
            ++heldFor_[i];
            continue;
        }
        if (!now && *keyOf(want, i) && pressIn_[i] == 0) pressIn_[i] = 1 + person.pressLate();
        if (!now && pressIn_[i] > 0 && --pressIn_[i] == 0) {
            now = true;
            heldFor_[i] = 1;
            continue;
        }
        if (now && *keyOf(want, i)) ++heldFor_[i];
        if (now && !*keyOf(want, i)) now = false;
    }
    return held_;
}

void Hands::letGo() {
    held_ = {};
    std::fill(std::begin(heldFor_), std::end(heldFor_), 0);
    std::fill(std::begin(pressIn_), std::end(pressIn_), 0);
}

bool PlainPlayer::tap(int& wait, int every) {
    if (wait > 0) return false;
    wait = every;
    return true;
}

HeldKeys PlainPlayer::next(const WorldView& seen, const WorldView& before) {
    for (int* wait : {&attackWait_, &talkWait_, &jumpKeyFor_, &runUpShownIn_})
        if (*wait > 0) --*wait;
    ++sinceJump_;
    if (seen.talking) return talk();
    const SeenFighter& hero = seen.hero;
    const int reaction = person_->reaction();
    // Where his feet are by now: he knows how he has been moving.
    const float ahead = hero.x + (hero.x - before.hero.x) * float(reaction);
    HeldKeys keys;
    watchLifts(seen);
    if (!hero.standing) airborneSeen_ = true;
    if (jumpKeyFor_ > 0) {
        // The jump key is held for the whole rise, the way he steers kept.
        keys = steer(hero);
        keys.jump = true;
        return keys;
    }
    if (secondJumpNow(seen, before)) return secondJump(hero);
    // Hanging from a ledge, he pulls himself up.
    if (hero.hanging && sinceJump_ >= reaction) return startJump(hero, false);
    // He knows he has pressed jump: until he sees himself leave the ground, he is on his way up.
    const bool takingOff = sinceJump_ < reaction + kTakeOffSeenWithin && !airborneSeen_;
    if (!hero.standing || takingOff) return fly(seen, before);
    secondDone_ = false;  // seen landed: the next fall may take the second jump
    if (hero.down) return keys;
    if (guardNow(seen)) {
        keys.capsLock = true;
        return keys;
    }
    if (hazardComing(seen, before, hero.x, hero.y, reaction)) return startJump(hero, false);
    if (const SeenFighter* foe = foeToFight(seen)) return fight(seen, *foe);
    const SeenPlatform* under = platformUnder(seen);
    if (under != nullptr && under->moves) return ride(seen, before, *under, ahead);
    riding_ = false;
    return walk(seen, before, ahead);
}

// The top of the jump as the screen he saw shows it: he is seen rising no more. That screen is
// his reaction's frames behind, and he does not make up for it: he has not worked out his jump to
// the frame, he watches it.
bool PlainPlayer::topOfJumpSeen(const SeenFighter& seen, const SeenFighter& before) {
    return !seen.standing && seen.y >= before.y;
}

// The second jump of a long jump: once he sees the top of the first, a moment later.
bool PlainPlayer::secondJumpNow(const WorldView& seen, const WorldView& before) {
    if (!secondDue_ || !airborneSeen_) return false;
    if (secondIn_ < 0 && topOfJumpSeen(seen.hero, before.hero))
        secondIn_ = person_->secondJumpLate();
    if (secondIn_ < 0 || secondIn_-- > 0) return false;
    secondDue_ = false;
    return true;
}

// A blow or a knife seen coming is guarded against, now and then late or not at all.
bool PlainPlayer::guardNow(const WorldView& seen) {
    const bool danger = dangerSeen(seen);
    if (danger && !dangerWas_) guardIn_ = person_->guardLate();
    dangerWas_ = danger;
    if (!danger || guardIn_ == Person::kNever) return false;
    if (guardIn_ > 0) {
        --guardIn_;
        return false;
    }
    return true;
}

HeldKeys PlainPlayer::talk() {
    HeldKeys keys;
    keys.attack = tap(talkWait_, kTalkEvery);
    return keys;
}

HeldKeys PlainPlayer::steer(const SeenFighter& hero) const {
    HeldKeys keys;
    const float dir = float(exitX_) > hero.x ? 1.0f : -1.0f;
    keys.right = dir > 0;
    keys.left = dir < 0;
    return keys;
}

HeldKeys PlainPlayer::startJump(const SeenFighter& hero, bool twice) {
    HeldKeys keys = steer(hero);
    keys.jump = true;
    ranUp_ = false;
    jumpKeyFor_ = kJumpHold;
    sinceJump_ = 0;
    airborneSeen_ = false;
    secondDue_ = twice;
    secondDone_ = false;
    secondIn_ = -1;
    return keys;
}

HeldKeys PlainPlayer::secondJump(const SeenFighter& hero) {
    HeldKeys keys = steer(hero);
    keys.jump = true;
    jumpKeyFor_ = kJumpHold;
    secondDone_ = true;
    return keys;
}

// In the air he steers for the exit, and takes the second jump as he sees himself falling short.
// Coming down onto a narrow plate, he lets go of the way before he runs off its far end.
HeldKeys PlainPlayer::fly(const WorldView& seen, const WorldView& before) {
    const SeenFighter& hero = seen.hero;
    const bool overPit = groundBelow(seen, hero.x, hero.y - 5.0f, false) > hero.y + kDeepest;
    if (!secondDone_ && !secondDue_ && !hero.jumpUsedTwice && !hero.down && overPit &&
        topOfJumpSeen(hero, before.hero)) {
        // Falling short: the second jump he had not planned, as soon as he sees the need.
        secondDue_ = true;
        secondIn_ = -1;
    }
    HeldKeys keys = steer(hero);
    const bool falling = hero.y > before.hero.y;
    const float ahead = hero.x + (hero.x - before.hero.x) * float(person_->reaction());
    const float dir = keys.right ? 1.0f : -1.0f;
    const int under = groundBelow(seen, hero.x, hero.y - 5.0f, false);
    const bool landing = falling && under != kNoGround && float(under) < hero.y + kLandingSoon;
    if (landing && groundBelow(seen, ahead + dir * float(hero.halfWidth), float(under) - 5.0f,
                               false) > under + kStepUp)
        keys = {};
    return keys;
}

HeldKeys PlainPlayer::fight(const WorldView& seen, const SeenFighter& foe) {
    HeldKeys keys;
    ranUp_ = false;  // a fight ends any run at a pit
    const SeenFighter& hero = seen.hero;
    const bool toRight = foe.x > hero.x;
    const float dist = std::fabs(foe.x - hero.x);
    const bool facing = toRight ? hero.face == kFaceRight : hero.face == kFaceLeft;
    if (dist > kStrikeReach || !facing) {
        const float dir = toRight ? 1.0f : -1.0f;
        const bool edge = pitAt(seen, hero.x + dir * (float(hero.halfWidth) + kLook), hero.y);
        keys.right = toRight && (!edge || !facing);
        keys.left = !toRight && (!edge || !facing);
        if (facing || dist > kStrikeReach) return keys;
    }
    keys.attack = tap(attackWait_, kBlowEvery);
    return keys;
}

// Every lift on the screen he saw: how far he has now seen it go, and how long it has stood.
void PlainPlayer::watchLifts(const WorldView& seen) {
    for (const SeenPlatform& p : seen.platforms) {
        if (!p.moves || p.hazard) continue;
        const float right = p.x + float(p.w);
        const auto [known, first] =
            liftsSeen_.try_emplace(p.slot, LiftSeen{p.x, right, p.y, p.y, p.x, p.y});
        if (first) continue;
        LiftSeen& lift = known->second;
        lift.left = std::min(lift.left, p.x);
        lift.right = std::max(lift.right, right);
        lift.top = std::min(lift.top, p.y);
        lift.bottom = std::max(lift.bottom, p.y);
        const bool still = p.x == lift.x && p.y == lift.y;
        if (!still) lift.seenMoving = true;
        lift.stillFor = still ? lift.stillFor + 1 : 0;
        lift.x = p.x;
        lift.y = p.y;
    }
}

// A lift he has seen in the pit ahead of x, near his level: the way across it (0 for none).
int PlainPlayer::liftOverPit(float x, float feet, float dir) const {
    const float from = std::min(x, x + dir * kLiftLookAcross);
    const float to = std::max(x, x + dir * kLiftLookAcross);
    for (const auto& [slot, lift] : liftsSeen_) {
        if (lift.right < from || lift.left > to) continue;
        if (lift.top < feet + kLiftHeight && lift.bottom > feet - kLiftHeight) return slot;
    }
    return 0;
}

// On a lift he steps on as far as its middle while it stands, then stands still, trying Up, as a
// lift that waits for its rider goes where he sends it, until it has carried him across and
// stopped; one that stands under him longer than any lift waits goes nowhere, and he steps off
// toward the exit.
HeldKeys PlainPlayer::ride(const WorldView& seen, const WorldView& before, const SeenPlatform& lift,
                           float ahead) {
    HeldKeys keys;
    if (!riding_) {
        riding_ = true;
        boardedX_ = lift.x;
        boardedY_ = lift.y;
        liftStill_ = 0;
        onItsMiddle_ = false;
    }
    const bool still = stillSince(lift, before);
    liftStill_ = still ? liftStill_ + 1 : 0;
    keys.up = true;
    const float carried = std::max(std::fabs(lift.x - boardedX_), std::fabs(lift.y - boardedY_));
    const float toMiddle = lift.x + float(lift.w) / 2.0f - ahead;
    onItsMiddle_ = onItsMiddle_ || carried >= kLiftCarried || std::fabs(toMiddle) < kLiftMiddle;
    if (!onItsMiddle_) {
        keys.right = still && toMiddle > 0.0f;
        keys.left = still && toMiddle < 0.0f;
        return keys;
    }
    const bool across = liftStill_ >= kLiftRestFrames && carried >= kLiftCarried;
    return across || liftStill_ >= kLiftGoesNowhere ? stepOff(seen) : keys;
}

// Off a lift toward the exit: a wall or a pit just past its end he jumps.
HeldKeys PlainPlayer::stepOff(const WorldView& seen) {
    const SeenFighter& hero = seen.hero;
    HeldKeys keys = steer(hero);
    const float dir = keys.right ? 1.0f : -1.0f;
    const float edge = hero.x + dir * (float(hero.halfWidth) + kLook + 40.0f);
    if (wallAt(seen, edge, hero.y) != kNoGround) return startJump(hero, false);
    if (pitAt(seen, edge, hero.y))
        return startJump(hero, !withinOneJump(seen, hero.x, hero.y, dir));
    return keys;
}

// At a pit a lift crosses he waits at the edge until he sees the lift come alongside and stop
// there, then steps on as far as its middle while it waits; one that has waited long already
// may leave under his feet, and he lets it go. One he has never seen move he takes for a lift
// that waits for its rider once it has stood there longer than any lift waits.
HeldKeys PlainPlayer::waitForLift(const WorldView& seen, int lift, float ahead) {
    HeldKeys keys;
    const SeenPlatform* shown = platformIn(seen, lift);
    if (shown == nullptr) return keys;
    const SeenPlatform& plate = *shown;
    const LiftSeen& known = liftsSeen_.at(lift);
    const SeenFighter& hero = seen.hero;
    const float dir = float(exitX_) > hero.x ? 1.0f : -1.0f;
    const float nearEnd = dir > 0 ? plate.x : plate.x + float(plate.w);
    const float middle = plate.x + float(plate.w) / 2.0f;
    const bool alongside = std::fabs(plate.y - hero.y) < kLiftLevel &&
                           std::fabs(nearEnd - hero.x) < float(hero.halfWidth) + kLiftBeside;
    const bool justCome = known.seenMoving && known.stillFor < kLiftBoardWithin;
    const bool waitsForHim = !known.seenMoving && known.stillFor >= kLiftGoesNowhere;
    const bool boarding = (middle - hero.x) * dir < 0.0f;
    const bool waiting = known.stillFor > 0 && (justCome || waitsForHim || boarding);
    const bool shortOfMiddle = (middle - ahead) * dir > 0.0f;
    keys.right = alongside && waiting && shortOfMiddle && dir > 0;
    keys.left = alongside && waiting && shortOfMiddle && dir < 0;
    return keys;
}

HeldKeys PlainPlayer::walk(const WorldView& seen, const WorldView& before, float ahead) {
    HeldKeys keys;
    const SeenFighter& hero = seen.hero;
    const float dir = float(exitX_) > hero.x ? 1.0f : -1.0f;
    if (runUp_ > 0) {
        --runUp_;
        keys.right = dir < 0;
        keys.left = dir > 0;
        return keys;
    }
    keys.right = dir > 0;
    keys.left = dir < 0;
    const float front = ahead + dir * float(hero.halfWidth);
    const float edge = front + dir * kLook;
    const int wall = wallAt(seen, edge, hero.y);
    // A pit he jumps as the front of his body comes to the ground's end, to carry furthest, a wall
    // or a hazard a little before he comes to it. Backed off for a run at a pit, he judges it
    // again once the screen shows him running at it.
    const bool pit = wall == kNoGround && runUpShownIn_ == 0 && pitAt(seen, front, hero.y);
    bool jump = wall != kNoGround || hazardAhead(seen, front, hero.y, dir);
    bool twice = wall != kNoGround && hero.y - float(wall) > kSingleJumpWall;
    if (pit) {
        const bool nearSide = withinOneJump(seen, ahead, hero.y, dir);
        const int lift = liftOverPit(ahead, hero.y, dir);
        if (lift != 0 && !nearSide) return waitForLift(seen, lift, ahead);
        const float seenSpeed = std::fabs(ahead - hero.x) / float(person_->reaction());
        const bool slow = seenSpeed < kRunUpSpeed * hero.topSpeed;
        // One run-up at a time: from one that did not bring him up to speed he jumps as he is.
        if (slow && !ranUp_ && !pitBetween(seen, hero.x, hero.x - dir * kRunUpRoom, hero.y)) {
            runUp_ = kRunUpFrames;
            runUpShownIn_ = kRunUpFrames + person_->reaction();
            ranUp_ = true;
            return walk(seen, before, ahead);
        }
        jump = true;
        twice = twice || !nearSide;
    }
    return jump ? startJump(hero, twice) : keys;
}

namespace {

// TARVOSS_PLAIN_TRACE="<first frame> <last frame>" prints player 1's state and the keys held, by
// frame of the level.
void traceFrame(const HeldKeys& keys) {
    const int frame = frameCounter;
    static const char* range = std::getenv("TARVOSS_PLAIN_TRACE");
    if (range == nullptr) return;
    int first = 0;
    int last = 0;
    if (std::sscanf(range, "%d %d", &first, &last) != 2 || frame < first || frame > last) return;
    std::fprintf(
        stderr,
        "%d x %.1f y %.1f ani %d/%d state %d doing %d plat %d hit %d life %d  %s%s%s%s%s%s\n",
        frame, zx[1], zy[1], zAniType[1], zCurGroup[1], zAniState[1], zDoingState[1], zonPlat[1],
        zHit[1], zLife[1], keys.left ? "L" : "", keys.right ? "R" : "", keys.up ? "U" : "",
        keys.jump ? "J" : "", keys.attack ? "A" : "", keys.capsLock ? "C" : "");
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy) {
        if (!foeOfHero(guy) || std::fabs(zx[guy] - zx[1]) > 500.0f) continue;
        std::fprintf(stderr, "    foe %d type %d x %.0f y %.0f ani %d/%d state %d life %d\n", guy,
                     curGuy[guy], zx[guy], zy[guy], zAniType[guy], zCurGroup[guy], zAniState[guy],
                     zLife[guy]);
    }
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (!enemyMissile(obj)) continue;
        std::fprintf(stderr, "    missile %d x %.0f y %.0f speed %.1f %.1f\n", obj, xobj[obj],
                     yobj[obj], objXspeed[obj], objYspeed[obj]);
    }
}

int exitX() {
    const int exit = exitTrigger();
    return exit == 0 ? 0 : triggerX[exit] + triggerW[exit] / 2;
}

// One play from the stage's start; the game's log is the caller's to catch.
PlainPlay play(int map, int difficulty, const Person& person, unsigned seed, int giveUpAfter) {
    runLevel(map, difficulty, 0);
    // As the menus leave player 1's keys when a game starts: Caps Lock is his special, his block
    // and his pick-up and throw.
    keyBindSpecial[1] = kCapsLockKey;
    keyBindBlock[1] = kCapsLockKey;
    keyBindChange[1] = kCapsLockKey;
    SeedRnd(static_cast<int>(seed));
    const int clearing = clearingArea();
    PlainHands hands(person);
    hands.newStage(exitX());
    PlainPlay result;
    int lifeBefore = zLife[1];
    while (result.frames < kFramesPerStage) {
        if (leaveLevel == 1) {
            if (stageCleared == 1) {
                result.cleared = true;
                break;
            }
            if (restartLevel != 1) break;
            result.deathsSeen += (zLife[1] > 0 ? " fell at x " : " beaten at x ") +
                                 std::to_string(static_cast<int>(zx[1])) + ";";
            if (++result.deaths > giveUpAfter) break;
            hands.letGo();
            freeMap();
            levelSetup();
            hands.newStage(exitX());
            lifeBefore = zLife[1];
            continue;
        }
        const int lifeEntering = zLife[1];
        hands.playFrame();
        playFrames(1);
        ++result.frames;
        // The exit takes him as the wipe begins; what the wipe's frames bring he is through.
        if (stageCleared == 1 && !result.exitReached) {
            result.exitReached = true;
            result.standingAtTheExit = lifeEntering > 0;
        }
        if (zLife[1] < lifeBefore) {
            const int hitter = zLastHitter[1];
            result.lifeLostTo[hitter > 0 ? curGuy[hitter] : 0] += lifeBefore - zLife[1];
        }
        lifeBefore = zLife[1];
        result.furthestX = std::max(result.furthestX, static_cast<int>(zx[1]));
        if (clearing != 0 && triggerDone[clearing] == 0 && warlordsDown() > 0)
            result.bossBeaten = true;
    }
    result.lifeLeft = zLife[1];
    hands.letGo();
    return result;
}

}  // namespace

void PlainHands::newStage(int exitX) {
    player_ = PlainPlayer(exitX, person_);
    letGo();
    screen_.clear();
}

HeldKeys PlainHands::answer(const WorldView& shown) {
    const size_t behind = static_cast<size_t>(person_.reaction());
    screen_.push_back(shown);
    if (screen_.size() > behind + 2) screen_.pop_front();
    HeldKeys wanted;
    if (screen_.size() > behind + 1) wanted = player_.next(screen_[1], screen_[0]);
    return hands_.press(wanted, person_);
}

void PlainHands::playFrame() {
    const HeldKeys keys = answer(lookAtScreen());
    sendKeys(down_, keys);
    traceFrame(keys);
    down_ = keys;
}

void PlainHands::letGo() {
    sendKeys(down_, {});
    down_ = {};
    hands_.letGo();
}

PlainPlay playStage(int map, int difficulty, const Person& person, unsigned seed, int giveUpAfter) {
    const DemoFolder folder;
    skipPainting(true);
    PlainPlay result;
    printed([&] { result = play(map, difficulty, person, seed, giveUpAfter); });
    skipPainting(false);
    return result;
}
