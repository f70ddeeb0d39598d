// The path agent's tries: a simulated body walks, jumps, jumps up or drops from the character's
// place with the character's own speeds, frame by frame against the platforms, and the first
// try whose body lands somewhere useful presses its keys.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "characters/path_agent_steps.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/overlay_shapes.h"
#include "world/collision_geometry.h"
#include "world/platforms.h"

namespace {

// Where the character's type gives no jump of its own.
constexpr float kPlainJumpSpeed = 19.0f;
constexpr float kPlainGravity = 1.0f;
constexpr float kSpikedFallSpeed = 30.0f;
constexpr int kMostDoubleJumpFrames = 60;  // a type of feather-light gravity still ends its try

constexpr int kJumpLanding = 15;  // how deep the feet may be below a top and still land on it
// Landing depth for the walk, jump-up and go-down tries. It is looser than the 15 px of
// simulateJump.
constexpr int kOtherLanding = 20;
// A rising head counts as hitting a ceiling only while it is less than this far above the
// platform's bottom edge. Deeper overlaps are left to the sideways push in bump.
constexpr int kHeadRoom = 20;

constexpr int kWalkAhead = 15;
constexpr int kWalkSink = 50;
constexpr int kWalkStopShort = 10;
constexpr int kEndMargin = 15;
constexpr int kJumpAhead = 10;
constexpr int kJumpUpInset = 10;
constexpr int kJumpUpFrames = 40;
constexpr int kJumpUpSecondFrames = 50;
constexpr int kGoDownFrames = 50;
constexpr int kGoDownAway = 100;
constexpr int kGoDownDrop = 20;
constexpr int kGoDownAhead = 2;
constexpr int kGoDownLookAbove = 50;
constexpr int kPersist = 60;
constexpr int kRejectAcross = 200;
constexpr int kRejectLevel = 100;
constexpr int kCornerNear = 100;

constexpr int kNearbyReach = 1000;  // farther than any body moves within a try's horizon
constexpr size_t kMostNearbyPlatforms = 64;
constexpr int kGoAroundRange = 400;
constexpr int kGoAroundSize = 100;
constexpr int kRoundEndBonus = 6;
constexpr int kRoundTargetBonus = 1;
constexpr int kAboveEnd = 50;
constexpr int kDetourRayAboveFeet = 30;
constexpr int kRayAboveTarget = 20;

constexpr int kStepTextX = 50;
constexpr int kStepTextY = 50;

// Filled by readyAgentSimulation and read by the tries after it. Rules keeps a pointer to this
// vector, so it must not be refilled while a try is running. While it is empty, bodies that use it
// have nothing to land on.
std::vector<int> nearbyPlatforms;

bool standing(int guy) {
    return zonPlat[guy] == 1;
}

float forward(int side) {
    return side == kFaceRight ? 1.0f : -1.0f;
}

float rightEnd(int p) {
    return platX[p] + static_cast<float>(platW[p]);
}

void showStep(const std::string& text) {
    addShapeText(text, kStepTextX, kStepTextY, 1, "yellow", 1);
}

// The upward speed of the first group of the jump animation from `from` on that leaps.
float leapSpeed(int guy, int from, int to, float plain) {
    const int set = zAniSet[guy];
    for (int group = from; group <= to; ++group) {
        // Groups are expected without gaps: the first one outside the tables ends the search, and
        // the plain speed is returned.
        if (!inAnimationTables(set, kAniJump, group)) break;
        const int angle = aniLeapAngle[set][kAniJump][group];
        const int power = aniLeapPower[set][kAniJump][group];
        // Either value being nonzero marks a leap. A group with angle 0 and power 20 therefore
        // returns Sin(0) * 20 = 0, not the plain speed.
        if (angle != 0 || power != 0) return static_cast<float>(Sin(angle) * power);
    }
    return plain;
}

float jumpSpeed(int guy) {
    return leapSpeed(guy, 1, kGroupDoubleJump - 1, kPlainJumpSpeed);
}

float doubleJumpSpeed(int guy) {
    // Zero means no double jump, and doubleJumpAtTop gives up on it. A type that may double jump
    // but has no leaping group for it reuses its first jump's speed.
    if (zNoDoubleJump[guy] != 0) return 0.0f;
    return leapSpeed(guy, kGroupDoubleJump, kMaxAniGroups, jumpSpeed(guy));
}

float gravityOf(int guy) {
    return zGravity[guy] > 0.0f ? zGravity[guy] : kPlainGravity;
}

// The simulated character: its feet, its speeds (v up, vx toward the try's side) and what it
// stands on.
struct Body {
    float x = 0.0f;
    float y = 0.0f;
    float v = 0.0f;
    float vx = 0.0f;
    bool standing = false;
    int under = 0;
    bool fell = false;        // has come down from a rise or a ledge
    bool doubled = false;     // the double jump is spent
    bool leftGround = false;  // stood on nothing for a frame
};

// The speed across is turned to point toward the side tried: a character moving at -3 starts a
// left try with vx = +3 and a right try with vx = -3, so a wrong-way run has to be braked first. A
// double jump already spent stays spent in the simulation.
Body startBody(int guy, int side, float v) {
    Body b;
    b.x = zx[guy];
    b.y = zy[guy];
    b.v = v;
    b.vx = forward(side) * zSpeedX[guy];
    b.standing = standing(guy);
    b.under = zPlatUnder[guy];
    b.doubled = zJump2[guy] == 1;
    return b;
}

// What a try's body collides with and how it lands.
struct Rules {
    const std::vector<int>* platforms = nullptr;
    int landing = kOtherLanding;
};

// The whole width of the body counts, edges included, so a body whose centre is past an end is
// still held while its half width reaches back over the platform.
bool overX(const Body& b, int guy, int p) {
    const float half = static_cast<float>(zHalfWidth[guy]);
    return b.x + half >= platX[p] && b.x - half <= rightEnd(p);
}

// Looks for a top that the feet have reached, and of several takes the highest (smallest y). A
// rising body passes through. Zero can mean "none" because platform numbers start at 1.
void land(Body& b, float oldY, const Rules& r, int guy) {
    if (b.v > 0.0f) return;
    int best = 0;
    for (int p : *r.platforms) {
        if (!overX(b, guy, p)) continue;
        const float top = platY[p];
        const bool reached = b.y >= top - 1.0f;
        // The second half catches falls that step over the landing depth. With a top at 300 and a
        // depth of 15, feet going from 290 to 320 are deeper than 315, but they started above the
        // top and so still land.
        const bool shallow = b.y <= top + static_cast<float>(r.landing) || oldY <= top;
        if (reached && shallow && (best == 0 || top < platY[best])) best = p;
    }
    if (best == 0) return;
    // Feet rest 1 px above the top. The test for `reached` allows that same pixel, so a standing
    // body is found again on the next frame without sinking.
    b.y = platY[best] - 1.0f;
    b.v = 0.0f;
    b.standing = true;
    b.under = best;
}

// Solid platforms stop a rising head and push the body out sideways.
void bump(Body& b, const Rules& r, int guy) {
    const float half = static_cast<float>(zHalfWidth[guy]);
    const float height = static_cast<float>(zBoxHeight[guy]);
    for (int p : *r.platforms) {
        // One-way platforms do not block from below or from the side, and the platform stood on
        // must not push its own body away.
        if (platOneWay[p] != 0 || (b.standing && p == b.under) || !overX(b, guy, p)) continue;
        const float bottom = platY[p] + static_cast<float>(platH[p]);
        const float head = b.y - height;
        // With a bottom edge at 200, a head at 190 is put back just under it and the rise ends. A
        // head at 170 is too deep for this and goes on to the sideways test.
        if (b.v > 0.0f && head < bottom && head > bottom - kHeadRoom) {
            b.y = bottom + height + 1.0f;
            b.v = 0.0f;
            continue;
        }
        // The body overlaps the platform's side, so it leaves by the half its centre is in and
        // loses its speed across. Later platforms in the loop are tested against the moved body.
        if (b.y > platY[p] && head < bottom) {
            const bool leftHalf = b.x < platX[p] + static_cast<float>(platW[p]) / 2.0f;
            b.x = leftHalf ? platX[p] - half - 1.0f : rightEnd(p) + half + 1.0f;
            b.vx = 0.0f;
        }
    }
}

// One simulated frame, the side's key held when `pressing`.
void stepBody(Body& b, int guy, int side, bool pressing, const Rules& r) {
    // Taken before gravity acts, so that the frame in which the rise ends can be recognised and
    // marks the body as having come down.
    const bool rising = b.v > 0.0f;
    const float gravity = gravityOf(guy);
    const float factor = zGravityFactor[guy] > 0.0f ? zGravityFactor[guy] : 1.0f;
    // Gravity acts before the move, and its factor applies only while v is not negative. A jump of
    // 19 with gravity 1 and factor 1 moves 18, 17 and so on down to 0, which is 171 px up in 19
    // frames.
    b.v -= b.v >= 0.0f ? gravity * factor : gravity;
    const float limit = zSpiked[guy] == 1 ? kSpikedFallSpeed : std::fabs(zMaxFallSpeed[guy]);
    b.v = std::max(b.v, -limit);
    if (rising && b.v <= 0.0f) b.fell = true;
    const float oldY = b.y;
    // A standing body is not pulled down: land confirms its platform again below, or it begins to
    // fall on the next frame. Since v points up and y grows downward, v is subtracted.
    if (b.v >= 0.0f || (!b.standing && zNoGravity[guy] == 0)) b.y -= b.v;
    const float accel = zWalkAccel[guy];
    // Holding the key raises the speed toward the side up to the walking speed, and cuts a faster
    // body to that speed at once. Releasing it brakes toward zero from either sign without
    // crossing it.
    if (pressing)
        b.vx = std::min(b.vx + accel, zWalkBaseSpeed[guy]);
    else
        b.vx = b.vx > 0.0f ? std::max(b.vx - accel, 0.0f) : std::min(b.vx + accel, 0.0f);
    b.x += forward(side) * b.vx;
    // `standing` still holds the previous frame's result here, so this marks a frame that began in
    // the air. A walk off a ledge therefore shows one frame after the step over the edge.
    if (!b.standing) b.leftGround = true;
    const bool wasStanding = b.standing;
    b.standing = false;
    land(b, oldY, r, guy);
    if (b.standing && !wasStanding) b.fell = true;
    // Must follow land, because bump spares the platform that `under` names, and that has just
    // been updated.
    bump(b, r, guy);
    agentSimFrames += 1;
    agentPlanFrames += 1;
}

// At the top of its rise a body still below the platform it heads for jumps again, and the
// frames of that second flight are added to the try's horizon.
int doubleJumpAtTop(Body& b, int guy, int plat) {
    // Refused while rising, and also once the feet are level with or above the target platform's
    // top, where the first jump was enough.
    if (b.doubled || b.standing || b.v > 0.0f || b.y <= platY[plat]) return 0;
    const float speed = doubleJumpSpeed(guy);
    if (speed <= 0.0f) return 0;
    b.v = speed;
    b.doubled = true;
    // The time to rise and fall back to the same height: speed 19 with gravity 1 gives 38 frames.
    // As `doubled` allows this once per body, a caller's horizon grows at most once and its loop
    // still ends.
    return std::min(toInt(2.0f * speed / gravityOf(guy)), kMostDoubleJumpFrames);
}

float ahead(const Body& b, int guy, int side) {
    return forward(side) * (b.x - zx[guy]);
}

// The character is not past the platform's end toward the side: going right it must stand 15 px
// short of the right end, going left only right of a point 15 px before the left end, so a plan
// to the left is still taken from under that end.
bool roomOnPlatform(int guy, int side, int p) {
    const float margin = static_cast<float>(kEndMargin);
    return side == kFaceRight ? zx[guy] < rightEnd(p) - margin : zx[guy] > platX[p] - margin;
}

bool pastNearEdge(const Body& b, int side, int p) {
    return side == kFaceRight ? b.x >= platX[p] : b.x <= rightEnd(p);
}

bool targetOnSide(int guy, int side) {
    const float tx = static_cast<float>(agentTargetX[guy]);
    return side == kFaceRight ? tx > zx[guy] : tx < zx[guy];
}

void persist(int guy, int side) {
    // Setting one side clears the other, so the two directions are not held against each other.
    agentPersistRight[guy] = side == kFaceRight ? kPersist : 0;
    agentPersistLeft[guy] = side == kFaceLeft ? kPersist : 0;
}

void keepLanding(int guy, int side, int plat) {
    // Landing back on the platform already stood on is no progress, so the remembered landing is
    // left as it was.
    if (plat == zPlatUnder[guy]) return;
    (side == kFaceRight ? agentLandPlatR : agentLandPlatL)[guy] = plat;
}

// A jump-up plan of one side.
struct JumpUpPlan {
    bool found = false;
    int x = 0;  // landing point
    int y = 0;
    int plat = 0;
    int walkFirst = 0;
};

JumpUpPlan simulateJumpUp(int guy, int side, int attempt) {
    // Attempt 1 jumps from the spot. Attempt 2 walks with the key held until the body has left the
    // ground and landed again, and jumps from there. Each candidate gets a fresh body, and the
    // first that works ends the search.
    const std::vector<int> list = jumpUpCandidates(guy, side);
    const Rules rules{&nearbyPlatforms, kOtherLanding};
    const int frames = attempt == 1 ? kJumpUpFrames : kJumpUpSecondFrames;
    const float startV = attempt == 1 && standing(guy) ? jumpSpeed(guy) : zFallYspeed[guy];
    for (int c : list) {
        if (c == zPlatLast[guy]) continue;
        Body b = startBody(guy, side, startV);
        bool jumped = attempt == 1;
        int horizon = frames;
        for (int f = 0; f < horizon; ++f) {
            // After the jump the key is held only until the body's centre reaches the platform's
            // near end, so it brakes over the platform instead of flying across it.
            const bool outside = side == kFaceRight ? b.x < platX[c] : b.x > rightEnd(c);
            stepBody(b, guy, side, jumped ? outside : true, rules);
            // The landing after the walk is the take-off point. `fell` is cleared because the drop
            // before it must not pass for the descent onto the candidate.
            if (!jumped && b.leftGround && b.standing) {
                b.v = jumpSpeed(guy);
                b.standing = false;
                b.fell = false;
                jumped = true;
                continue;
            }
            if (jumped) horizon += doubleJumpAtTop(b, guy, c);
            if (!b.standing || !jumped) continue;
            const bool inside = b.x >= platX[c] + kJumpUpInset && b.x <= rightEnd(c) - kJumpUpInset;
            // The first landing after the jump decides: the wrong platform, or a spot less than 10
            // px inside either end, gives up this candidate and moves on to the next.
            if (b.under != c || !b.fell || !inside) break;
            if (movesAwayFromTarget(guy, toInt(b.x), toInt(b.y)) != 0) break;
            if (!roomOnPlatform(guy, side, c)) break;
            agentPlanA[guy] = toInt(b.x);
            agentPlanB[guy] = toInt(b.y);
            keepLanding(guy, side, c);
            if (attempt == 2) (side == kFaceRight ? agentJumpUpR : agentJumpUpL)[guy] = 1;
            return {true, toInt(b.x), toInt(b.y), c, attempt == 2 ? 1 : 0};
        }
    }
    return {};
}

JumpUpPlan jumpUpSide(int guy, int side) {
    (side == kFaceRight ? agentJumpUpR : agentJumpUpL)[guy] = 0;
    // A jump from the spot is preferred, and walking first is simulated only when that finds
    // nothing.
    JumpUpPlan plan = simulateJumpUp(guy, side, 1);
    if (!plan.found) plan = simulateJumpUp(guy, side, 2);
    const AgentTarget t = targetOf(guy);
    // Drops a landing that is about level with the target but far to the side. For a target at
    // (500, 300), landing at (250, 260) is 250 across and 40 in height, so it is rejected. Landing
    // at (250, 150) is kept, since it gains height.
    if (plan.found && std::abs(plan.x - t.x) > kRejectAcross &&
        std::abs(plan.y - t.y) < kRejectLevel)
        plan.found = false;
    return plan;
}

void pressJumpUp(int guy, int side, const JumpUpPlan& plan, bool jump) {
    persist(guy, side);
    agentPressKey(guy, sideKey(side), "jump up");
    // A plan that walks first gets only the side key now. The jump is left to a later planning
    // call.
    if (jump && plan.walkFirst == 0) agentPressKey(guy, "jump", "jump up");
    showStep(side == kFaceRight ? "TRY jumpUp>" : "TRY jumpUp<");
}

// Round the end of the blocking surface on the better side: a sub-target beyond it, at
// `aboveTop` above the top (below it when negative).
bool goAround(int guy, int plat, int aboveTop, const std::string& label, int fromY) {
    // Joined platforms are treated as one surface, so the detour leads round the end of the whole
    // run and not into a neighbour.
    const SurfaceEnds ends = followAdjacentPlatforms(plat);
    const AgentTarget t = targetOf(guy);
    const int half = zHalfWidth[guy];
    const int top = toInt(platY[plat]);
    const int midY = toInt(zy[guy]) - zBoxHeight[guy] / 2;
    const auto score = [&](int side) {
        // The end point lies half a body width outside the surface, so that the ray follows a line
        // the body could pass.
        const int endX = side == kFaceRight ? ends.right + half : ends.left - half;
        int total = scoreSideFrom(guy, side, fromY);
        const bool round = rayCast(toInt(zx[guy]), midY, endX, top - kAboveEnd, 1) == 0;
        const bool fromTarget = rayCast(t.x, t.y - 1, endX, top - kAboveEnd, 1) == 0;
        // An end in clear line from both the character and the target earns 6 points, and one
        // clear only from the character earns 1. These are added to the side's own score, and a
        // tie goes left.
        if (round && fromTarget)
            total += kRoundEndBonus;
        else if (round)
            total += kRoundTargetBonus;
        return total;
    };
    const int right = score(kFaceRight);
    const int left = score(kFaceLeft);
    const bool goRight = right > left;
    // The centre is set half the box's size past the end, so the box starts where the surface
    // stops: a right end at 600 gives x = 650, covering 600 to 700.
    const int x = goRight ? ends.right + kGoAroundSize / 2 : ends.left - kGoAroundSize / 2;
    // Has to come before the push: dropSubTargets removes everything in front of the last target
    // and would take the new one too.
    dropSubTargets(label);
    pushSubTarget(x, top - aboveTop, kGoAroundSize, kGoAroundSize, 0);
    showStep(label);
    return true;
}

// The shortest way down needs no detour: the edge of the platform stood on, toward the target,
// is in sight, and the target is in sight from there.
bool edgeLeadsDown(int guy) {
    const int under = zPlatUnder[guy];
    if (!isPlatform(under)) return false;
    const AgentTarget t = targetOf(guy);
    const int half = zHalfWidth[guy];
    // The point is half a body width beyond the edge nearer the target, 50 px above the platform.
    // A target exactly at the character's x counts as right.
    const int edgeX = t.x >= zx[guy] ? toInt(rightEnd(under)) + half : toInt(platX[under]) - half;
    const int edgeY = toInt(platY[under]) - kGoDownLookAbove;
    const int headY = toInt(zy[guy]) - zBoxHeight[guy];
    return rayCast(toInt(zx[guy]), headY, edgeX, edgeY, 1) == 0 &&
           rayCast(edgeX, edgeY, t.x, t.y - t.h - kGoDownLookAbove, 1) == 0;
}

}  // namespace

void readyAgentSimulation(int guy) {
    // Cleared before the check, so a call for an invalid character leaves an empty list instead of
    // the previous character's platforms.
    nearbyPlatforms.clear();
    if (!isCharacter(guy)) return;
    const float reach = static_cast<float>(kNearbyReach);
    for (int p = 1; p <= std::min(platAmount, kMaxPlatforms); ++p) {
        if (platOn[p] != 1 || platIgnore[p] == 1) continue;
        const bool near = rightEnd(p) >= zx[guy] - reach && platX[p] <= zx[guy] + reach &&
                          platY[p] + static_cast<float>(platH[p]) >= zy[guy] - reach &&
                          platY[p] <= zy[guy] + reach;
        if (near) nearbyPlatforms.push_back(p);
    }
    // Every simulated frame tests the body against these: on a crowded map the nearest ones
    // keep a planning call's cost bounded.
    if (nearbyPlatforms.size() <= kMostNearbyPlatforms) return;
    // Measured to the nearest point of the platform, not its centre, so a long floor underfoot
    // counts as near however far it stretches.
    const auto distance = [guy](int p) {
        const float x = nearestInSpan(zx[guy], platX[p], rightEnd(p));
        const float y = nearestInSpan(zy[guy], platY[p], platY[p] + static_cast<float>(platH[p]));
        return std::hypot(x - zx[guy], y - zy[guy]);
    };
    // Only splits the list: the 64 nearest come first, in no particular order. That is enough for
    // the cut below and cheaper than a full sort.
    std::nth_element(nearbyPlatforms.begin(), nearbyPlatforms.begin() + kMostNearbyPlatforms,
                     nearbyPlatforms.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    nearbyPlatforms.resize(kMostNearbyPlatforms);
}

bool simulateWalk(int guy, int side, int frames) {
    if (!standing(guy)) return false;
    const Rules rules{&nearbyPlatforms, kOtherLanding};
    for (int c : walkCandidates(guy, side)) {
        // Starts at full falling speed. On the ground, land resets it to zero in the first frame,
        // but a body whose first step leaves the ledge drops at that speed.
        Body b = startBody(guy, side, -std::fabs(zMaxFallSpeed[guy]));
        const float stop =
            side == kFaceRight ? rightEnd(c) - kWalkStopShort : platX[c] + kWalkStopShort;
        for (int f = 0; f < frames; ++f) {
            const bool shortOfStop = side == kFaceRight ? b.x < stop : b.x > stop;
            stepBody(b, guy, side, shortOfStop, rules);
            if (b.y > platY[c] + kWalkSink) break;
            // Not yet good enough, but the walk goes on: the body may still be crossing another
            // platform or be less than 15 px from its start.
            if (!b.standing || b.under != c || ahead(b, guy, side) < kWalkAhead) continue;
            if (movesAwayFromTarget(guy, toInt(b.x), toInt(b.y)) != 0) continue;
            // This depends on the character's real place and the candidate, not on the simulated
            // body, so later frames could not change the answer.
            if (!roomOnPlatform(guy, side, c)) break;
            agentPressKey(guy, sideKey(side), "walk");
            showStep(side == kFaceRight ? "startSimulateWalk>" : "startSimulateWalk<");
            return true;
        }
    }
    return false;
}

bool simulateJump(int guy, int side, int frames) {
    const std::vector<int> list = jumpCandidates(guy, side);
    // The body meets only the candidates here, not all nearby platforms, so others neither stop
    // nor catch it. `rules` points at `list`, which must live as long as it does.
    const Rules rules{&list, kJumpLanding};
    // In the air the simulation carries on from the current vertical speed, so this try also
    // steers a jump already under way.
    const float startV = standing(guy) ? jumpSpeed(guy) : zFallYspeed[guy];
    for (int c : list) {
        if (c == zPlatLast[guy]) continue;
        Body b = startBody(guy, side, startV);
        b.standing = false;
        int horizon = frames;
        for (int f = 0; f < horizon; ++f) {
            stepBody(b, guy, side, !pastNearEdge(b, side, c), rules);
            horizon += doubleJumpAtTop(b, guy, c);
            if (!b.standing) continue;
            if (b.under != c || !b.fell || ahead(b, guy, side) < kJumpAhead) break;
            // A landing that counts as moving away is still accepted when the target is in sight
            // and lies on this side.
            const bool useful = movesAwayFromTarget(guy, toInt(b.x), toInt(b.y)) == 0 ||
                                (canSeeTarget(guy) == 1 && targetOnSide(guy, side));
            if (!useful || !roomOnPlatform(guy, side, c)) break;
            keepLanding(guy, side, c);
            agentPressKey(guy, sideKey(side), "jump");
            // In the air only the side key is pressed, since the jump has already happened.
            if (standing(guy)) {
                agentPressKey(guy, "jump", "jump");
                persist(guy, side);
            }
            showStep(side == kFaceRight ? "startSimulateJump>" : "startSimulateJump<");
            return true;
        }
    }
    return false;
}

bool simulateGoDown(int guy, int side) {
    // A clear way over the edge needs neither this try nor the detour below, so both are skipped.
    if (standing(guy) && edgeLeadsDown(guy)) return false;
    const std::vector<int> list = goDownCandidates(guy);
    const Rules rules{&nearbyPlatforms, kOtherLanding};
    Body b = startBody(guy, side, -std::fabs(zMaxFallSpeed[guy]));
    const float fromX = b.x;
    const float fromY = b.y;
    for (int f = 0; f < kGoDownFrames && !list.empty(); ++f) {
        // One body serves all candidates. The key is held only on the ground, so it walks to the
        // edge and then brakes while it drops.
        stepBody(b, guy, side, b.standing, rules);
        if (!b.standing || b.under == zPlatUnder[guy]) continue;
        if (std::find(list.begin(), list.end(), b.under) == list.end()) continue;
        const bool far = std::hypot(b.x - fromX, b.y - fromY) > kGoDownAway;
        // A landing 60 px across and 90 px down is about 108 px away and passes the 100 px test.
        // One that fails does not end the try, because the body can walk on to the next edge.
        if (!far || b.y <= fromY + kGoDownDrop || ahead(b, guy, side) < kGoDownAhead) continue;
        if (movesAwayFromTarget(guy, toInt(b.x), toInt(b.y)) != 0) continue;
        if (standing(guy)) agentPressKey(guy, sideKey(side), "go down");
        showStep(side == kFaceRight ? "TRY goDown>" : "TRY goDown<");
        return true;
    }
    // When no simulated drop works, or there are no candidates, the answer is that of the detour
    // round the platform's end.
    return goAroundBottom(guy);
}

bool preStartSimulateJumpUp(int guy) {
    if (!standing(guy)) return false;
    const JumpUpPlan right = jumpUpSide(guy, kFaceRight);
    const JumpUpPlan left = jumpUpSide(guy, kFaceLeft);
    if (!right.found && !left.found) return false;
    if (right.found != left.found) {
        const int side = right.found ? kFaceRight : kFaceLeft;
        pressJumpUp(guy, side, right.found ? right : left, true);
        return true;
    }
    // Both sides work, so the score decides, and equal scores go left.
    const bool rightWins = scoreAgentSide(guy, kFaceRight) > scoreAgentSide(guy, kFaceLeft);
    const int side = rightWins ? kFaceRight : kFaceLeft;
    const JumpUpPlan& plan = rightWins ? right : left;
    const float cornerX = rightWins ? platX[plan.plat] : rightEnd(plan.plat);
    // Close under the platform's near corner only the side key is pressed. A corner 60 px across
    // and 70 px up is about 92 px away, so the jump is held back.
    const bool farFromCorner =
        std::hypot(cornerX - zx[guy], platY[plan.plat] - zy[guy]) > kCornerNear;
    pressJumpUp(guy, side, plan, farFromCorner);
    return true;
}

bool goAroundUp(int guy) {
    const AgentTarget t = targetOf(guy);
    const float head = zy[guy] - static_cast<float>(zBoxHeight[guy]);
    if (static_cast<float>(t.y) >= zy[guy]) return false;
    int blocking = 0;
    for (int p : nearbyPlatforms) {
        if (platOneWay[p] != 0) continue;
        const float bottom = platY[p] + static_cast<float>(platH[p]);
        const bool overGuy = zx[guy] >= platX[p] && zx[guy] <= rightEnd(p);
        const float tx = static_cast<float>(t.x);
        const bool overTarget = tx >= platX[p] && tx <= rightEnd(p);
        if (!overGuy || !overTarget || bottom > head || bottom < static_cast<float>(t.y)) continue;
        // Of the solid platforms that cover both the character and the target between their
        // heights, the lowest is the first obstacle overhead. With bottoms at 200 and 300 above a
        // head at 400, the one at 300 is chosen.
        if (blocking == 0 || bottom > platY[blocking] + static_cast<float>(platH[blocking]))
            blocking = p;
    }
    if (blocking == 0) return false;
    return goAround(guy, blocking, 1, "go around TOP", t.y - kRayAboveTarget);
}

bool goAroundBottom(int guy) {
    const AgentTarget t = targetOf(guy);
    const int under = zPlatUnder[guy];
    if (!standing(guy) || !isPlatform(under) || static_cast<float>(t.y) <= zy[guy]) return false;
    // The detour is for targets close by: beyond 400 px in a straight line it is not taken.
    if (std::hypot(static_cast<float>(t.x) - zx[guy], static_cast<float>(t.y) - zy[guy]) >
        kGoAroundRange)
        return false;
    const int fromY = toInt(zy[guy]) - kDetourRayAboveFeet;
    // The negative height puts the sub-target 100 px below the platform's top, beside its end, so
    // that the character is led over the edge.
    return goAround(guy, under, -kGoAroundSize, "go around BOTTOM", fromY);
}
