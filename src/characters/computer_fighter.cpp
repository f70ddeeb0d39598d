#include "characters/computer_fighter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/constant_tables.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "shared/versus_settings.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"
#include "world/zones.h"

namespace {

constexpr int kFarAway = 99999;           // a search starts from this distance
constexpr int kTargetMargin = 100;        // targets are looked for this far outside the view
constexpr int kSpecialForwardRoom = 200;  // a lunge carries the fighter this far ahead
constexpr int kLungeDepth = 20;           // ... and is tested this far below its feet
constexpr int kVsHoldFrames = 10;         // both versus buttons held this long: down + special
constexpr int kMoveChoiceChance = 30;     // a new move when Rand(1, 30) is above 25
constexpr int kMoveChoiceDraw = 25;
constexpr int kTargetSearchPhase = 2;  // framePhase9 of the target search
constexpr int kTopLevel = 5;
constexpr int kLevelOneTop = 4;       // level 1 fighters roll up to 4 only
constexpr int kFallingOnly = 2;       // aiZoneOn and jumpZoneKind: only while falling
constexpr int kHazardLookDown = 150;  // a climb looks for a hazard this far below the feet
constexpr int kJumpAtOnce = 5;        // jump height of a zone that jumps whenever it may
constexpr int kDoubleJumpFrom = 3;    // groups of the jump after which a second jump helps
constexpr int kWallJumpFrom = 4;
constexpr float kHazardAbove = 30.0f;     // a hazard this far above the feet is in the way
constexpr float kHazardBelow = 10.0f;     // ... and this far below its bottom
constexpr float kHazardHeadroom = 50.0f;  // a falling hazard is dodged from this far below it
constexpr float kChaseDistance = 100.0f;  // closer than this the fighter stops walking to it
constexpr float kDropReach = 260.0f;      // a target below within this in x is dropped to
constexpr float kStepOffReach = 50.0f;    // a target below within this in x is stepped down to
constexpr int kDodgeRange = 160;          // projectiles this close are dodged
constexpr int kUnblockableRange = 230;
constexpr int kDodgeDashChance = 40;   // 1 in 40 a dodge is a dash
constexpr float kClimbReach = 300.0f;  // targets higher than a body and this are left alone
constexpr int kJumpToRise = 200;       // a target higher than this is jumped to
constexpr float kHighReach = 200.0f;   // a target above within this in x is struck from below
constexpr int kReachSlack = 10;        // fighters below level 5 close in this much further
constexpr float kFeetBelow = 20.0f;    // a target's feet this far below its own are in reach
constexpr int kAirDownChance = 5;
constexpr int kReachFallback = 25;  // added to a group 1 reach when the sum comes to 0

// What the fighter knows this frame.
struct Decision {
    int guy = 0;
    int target = 0;
    int aiZone = 0;     // the last AI zone holding it, 0 = none
    int jumpZone = 0;   // the first jump zone holding it, 0 = none
    bool gateA = true;  // chase, climb and strike
    bool gateB = true;  // zones, hazards and dodges
};

bool standing(int guy) {
    return zonPlat[guy] == 1;
}

bool falling(int guy) {
    return zFallYspeed[guy] < 0.0f && !standing(guy);
}

bool attackable(int target) {
    return isCharacter(target) && zOn[target] != 0 && zInvulnerable[target] == 0;
}

bool simpleVersus() {
    return gameMode == kVersusBattleMode && vsSimple == 1;
}

float dx(const Decision& d) {
    return zx[d.target] - zx[d.guy];
}

void hold(int guy, int dir) {
    if (dir == kFaceRight) zRightHold[guy] = 1;
    if (dir == kFaceLeft) zLeftHold[guy] = 1;
}

// A dash toward dir: the direction held with its press buffer full, as a double tap leaves it.
void dash(int guy, int dir) {
    hold(guy, dir);
    if (dir == kFaceRight) zRightHitBuf[guy] = kInputBufferFull;
    if (dir == kFaceLeft) zLeftHitBuf[guy] = kInputBufferFull;
}

// A tap toward dir: a dash that also presses the direction this frame.
void tap(int guy, int dir) {
    dash(guy, dir);
    if (dir == kFaceRight) zRightHit[guy] = 1;
    if (dir == kFaceLeft) zLeftHit[guy] = 1;
}

void releaseSides(int guy) {
    zLeftHold[guy] = zRightHold[guy] = zLeftHit[guy] = zRightHit[guy] = 0;
}

int towardTarget(int guy, int target) {
    return zx[target] >= zx[guy] ? kFaceRight : kFaceLeft;
}

// Up + special leaps up; a type without that move attacks instead.
void pressUpSpecial(int guy) {
    if (zNoUpSpecial[guy] == 1) {
        zAttackHit[guy] = 1;
        return;
    }
    zUpHold[guy] = 1;
    zSpecialHit[guy] = 1;
}

void pressSpecialOrAttack(int guy) {
    if (zAiNoSpecial[guy] == 1)
        zAttackHit[guy] = 1;
    else
        zSpecialHit[guy] = 1;
}

bool strictlyInside(float x, float y, int left, int right, int top, int height) {
    return static_cast<float>(left) < x && x < static_cast<float>(right) &&
           static_cast<float>(top) < y && y < static_cast<float>(top) + static_cast<float>(height);
}

bool inAiZoneRect(int z, float x, float y) {
    return strictlyInside(x, y, aiZoneLeft[z], aiZoneRight[z], aiZoneY[z], aiZoneH[z]);
}

bool inJumpZoneRect(int z, float x, float y) {
    return strictlyInside(x, y, jumpZoneLeft[z], jumpZoneRight[z], jumpZoneY[z], jumpZoneH[z]);
}

int aiZoneCount() {
    return std::clamp(aiZoneAmount, 0, kMaxZones);
}

int jumpZoneCount() {
    return std::clamp(jumpZoneAmount, 0, kMaxZones);
}

int lastAiZoneHolding(int guy) {
    for (int z = aiZoneCount(); z >= 1; --z)
        if (inAiZoneRect(z, zx[guy], zy[guy])) return z;
    return 0;
}

void reportOutOfTables(int guy, const char* what, int set, int ani, int group) {
    Print("fighterAI: #" + intText(guy) + " " + what + " set " + intText(set) + " animation " +
          intText(ani) + " group " + intText(group) + " is not in the animation tables");
}

// The reach of the fighter's next move toward the target's body; none when its type lacks the
// move (animation 0).
std::optional<int> blowReach(const Decision& d) {
    const int g = d.guy;
    if (nextBlowAni[g] == 0) return std::nullopt;
    if (!inAnimationTables(zAniSet[g], nextBlowAni[g], 1)) {
        reportOutOfTables(g, "next move", zAniSet[g], nextBlowAni[g], 1);
        return std::nullopt;
    }
    return aniReach[zAniSet[g]][nextBlowAni[g]][1] + zHalfWidth[d.target];
}

// In simple versus the player's two buttons open the fighter's decisions: A chasing, climbing and
// striking, B zones, hazards and dodges; both held a while give down + special.
bool simpleVersusHold(Decision& d) {
    if (!simpleVersus()) return false;
    const int g = d.guy;
    d.gateA = zVsButtonA[g] == 1;
    d.gateB = zVsButtonB[g] == 1;
    if (!d.gateA || !d.gateB) return false;
    aiVsHoldSeq[g] += 1;
    if (aiVsHoldSeq[g] < kVsHoldFrames) return false;
    zDownHold[g] = 1;
    zSpecialHit[g] = 1;
    aiVsHoldSeq[g] = 0;
    return true;
}

// Now and then a new level of play for the moment and a new move.
void chooseMove(int guy) {
    if (framePhase3 != 1 || Rand(1, kMoveChoiceChance) <= kMoveChoiceDraw) return;
    aiCurLevel[guy] = Rand(aiLevel[guy], aiLevel[guy] == 1 ? kLevelOneTop : kTopLevel);
    int blow = aiBlowTable[Rand(1, kAiBlowRows)];
    const int ahead = zface[guy] == kFaceRight ? kSpecialForwardRoom : -kSpecialForwardRoom;
    // A lunge toward an edge zone would carry it out of the arena: it strikes where it stands.
    if (blow == SPECIAL_FORWARD &&
        inAiZone(toInt(zx[guy]) + ahead, toInt(zy[guy]) + kLungeDepth) == 1)
        blow = ATTACK_FORWARD;
    nextBlow[guy] = blow;
    pickBlowAni(guy, blow);
}

// Hanging from a ledge it climbs up with an attack.
bool climbFromLedge(const Decision& d) {
    const int g = d.guy;
    if (zLedgePlat[g] <= 0) return false;
    if (simpleVersus() && d.gateB) {
        zBlockHold[g] = 1;
    } else {
        zAttackHit[g] = 1;
        zAttackHitBuf[g] = kInputBufferFull;
    }
    return true;
}

bool hazardBelow(int guy) {
    const int plat = platformInRect(toInt(zx[guy]), toInt(zy[guy]) + kHazardLookDown, 2, 2, 0);
    return isPlatform(plat) && platHazard[plat] > 0;
}

// A jump zone leads it on toward its direction and up to a ledge, and lets it jump to a target
// standing higher.
bool useJumpZone(const Decision& d) {
    const int g = d.guy;
    const int z = d.jumpZone;
    if (z == 0 || !d.gateB) return false;
    const int kind = jumpZoneKind[z];
    if (kind > 0 && (kind != kFallingOnly || falling(g))) {
        const int dir = jumpZoneDir[z];
        hold(g, dir);
        const float farEdge = dir == kFaceRight ? static_cast<float>(jumpZoneRight[z]) - zx[g]
                                                : zx[g] - static_cast<float>(jumpZoneLeft[z]);
        const float height = zy[g] - static_cast<float>(jumpZoneY[z]);
        if (farEdge <= static_cast<float>(zJumpReachX[g]) &&
            height >= static_cast<float>(zJumpMinHeight[g]) &&
            height <= static_cast<float>(zJumpReachY[g])) {
            pressUpSpecial(g);
            return true;
        }
        if (hazardBelow(g)) pressUpSpecial(g);
    }
    const int jumpHeight = jumpZoneHeight[z];
    if (jumpHeight > 0 && standing(g) && d.target != 0) {
        const int t = d.target;
        const bool targetAbove = zy[t] < zy[g] - static_cast<float>(jumpHeight) && standing(t);
        if (jumpHeight == kJumpAtOnce || targetAbove) zJumpHit[g] = 1;
    }
    return false;
}

bool behindAndLeaving(int guy, int plat) {
    const float left = zx[guy] - static_cast<float>(zHalfWidth[guy]);
    const float right = zx[guy] + static_cast<float>(zHalfWidth[guy]);
    const float platRight = platX[plat] + static_cast<float>(platW[plat]);
    return (right < platX[plat] && platXspeed[plat] > 0.0f) ||
           (left > platRight && platXspeed[plat] < 0.0f);
}

bool inHazardColumn(int guy, int plat) {
    const float reach = static_cast<float>(zWidth[guy]);
    return zx[guy] >= platX[plat] - reach &&
           zx[guy] <= platX[plat] + static_cast<float>(platW[plat]) + reach;
}

// A hazard sweeping sideways is jumped over, with the second jump or the leap when aloft.
bool jumpOverHazard(int guy, int plat) {
    const float top = platY[plat];
    const float bottom = platY[plat] + static_cast<float>(platH[plat]);
    if (!inHazardColumn(guy, plat) || zy[guy] < top - kHazardAbove ||
        zy[guy] > bottom + kHazardBelow)
        return false;
    if (standing(guy) ||
        (zAniType[guy] == kAniJump && zCurGroup[guy] > kDoubleJumpFrom && zJump2[guy] == 0)) {
        zJumpHit[guy] = 1;
        return true;
    }
    if (zJump2[guy] == 1) {
        pressUpSpecial(guy);
        return true;
    }
    return false;
}

// A hazard moving up and down over the fighter is walked out from under.
bool leaveHazardShadow(int guy, int plat) {
    const float underside = platY[plat] + static_cast<float>(platH[plat]);
    const float head = zy[guy] - static_cast<float>(zBaseHeight[guy]);
    if (!inHazardColumn(guy, plat) || zy[guy] < platY[plat] - kHazardAbove ||
        head > underside + kHazardHeadroom)
        return false;
    const float right = platX[plat] + static_cast<float>(platW[plat]);
    if (zx[guy] <= platX[plat]) {
        zLeftHold[guy] = 1;
    } else if (zx[guy] >= right) {
        zRightHold[guy] = 1;
    } else {
        zBlockHold[guy] = 1;
        const float middle = platX[plat] + static_cast<float>(platW[plat] / 2);
        tap(guy, zx[guy] <= middle ? kFaceLeft : kFaceRight);
    }
    return true;
}

const std::vector<TPlat>* cellUnder(int guy) {
    const int column = platformCellX(toInt(zx[guy]));
    const int row = platformCellY(toInt(zy[guy]));
    if (column < 1 || column > kGridColumns || row < 1 || row > kGridRows) return nullptr;
    return &platGrid[column][row];
}

// Moving hazards in its grid cell, once it plays above the lowest level.
bool avoidHazards(const Decision& d) {
    const int g = d.guy;
    if (!d.gateB || aiCurLevel[g] <= 1) return false;
    const std::vector<TPlat>* cell = cellUnder(g);
    if (cell == nullptr) return false;
    for (const TPlat& entry : *cell) {
        const int plat = entry.num;
        if (!isPlatform(plat) || platHazard[plat] <= 0 || platOn[plat] != 1) continue;
        if (behindAndLeaving(g, plat)) continue;
        if (platXspeed[plat] != 0.0f && jumpOverHazard(g, plat)) return true;
        if (platYspeed[plat] != 0.0f && leaveHazardShadow(g, plat)) return true;
    }
    return false;
}

// An enabled AI zone sends the fighter out of it the way the zone points, and it does nothing
// else there.
bool jumpOutOfZone(const Decision& d) {
    const int g = d.guy;
    const int z = d.aiZone;
    if (z == 0 || !d.gateB || aiZoneOn[z] <= 0) return false;
    if (aiZoneOn[z] == kFallingOnly && !falling(g)) return false;
    const int dir = aiZoneJumpDir[z];
    if (dir == kFaceRight || dir == kFaceLeft) {
        hold(g, dir);
        zJumpHit[g] = 1;
    }
    return true;
}

// A held victim is thrown.
bool throwVictim(int guy) {
    if (zHolding[guy] != 1 || aiCurLevel[guy] <= 3) return false;
    zAttackHit[guy] = 1;
    zBlockHold[guy] = 0;
    return true;
}

// It walks to its target, faces it and jumps over the walls in its way.
void chase(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    if (!d.gateA || d.aiZone == 0 || aiCurLevel[g] <= 3 || !attackable(t)) return;
    const float apart = dx(d);
    if (apart >= kChaseDistance) zRightHold[g] = 1;
    if (apart <= -kChaseDistance) zLeftHold[g] = 1;
    const int toward = towardTarget(g, t);
    if (zface[g] != toward) hold(g, toward);
    if (zOnWall[g] != 1) return;
    if (standing(g) || (zAniType[g] == kAniJump && zCurGroup[g] > kWallJumpFrom)) zJumpHit[g] = 1;
}

int platformStoodOn(int guy) {
    const int plat = zPlatUnder[guy];
    return isPlatform(plat) ? plat : 0;
}

// Through a one-way floor to a target below.
bool dropToTarget(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    const int plat = platformStoodOn(g);
    if (!d.gateA || !standing(g) || zOnSolidPlat[g] != 0 || plat == 0 || platNoDrop[plat] > 0)
        return false;
    if (std::abs(dx(d)) > kDropReach || !standing(t) ||
        zy[t] - zy[g] <= static_cast<float>(zStepHeight[t]))
        return false;
    zDownHold[g] = 1;
    zJumpHit[g] = 1;
    return true;
}

// Off a solid ledge onto a target below.
bool stepOffToTarget(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    if (!standing(g) || zOnSolidPlat[g] != 1 || !standing(t)) return false;
    if (zy[g] >= zy[t] - static_cast<float>(zBoxHeight[t]) || std::abs(dx(d)) > kStepOffReach)
        return false;
    zDownHold[g] = 0;
    const int toward = towardTarget(g, t);
    if (toward == kFaceRight) zLeftHold[g] = 0;
    if (toward == kFaceLeft) zRightHold[g] = 0;
    tap(g, toward);
    return true;
}

// What makes an object a threat to anyone: in play, hurting and not a ghost to characters.
bool harmful(int obj) {
    return objOn[obj] == 1 && objGhostToPlayer[obj] == 0 && objDamage[obj] > 0 && objHurt[obj] == 1;
}

bool threatens(int guy, int obj, int range) {
    if (!harmful(obj)) return false;
    const float r = static_cast<float>(range);
    if (std::abs(xobj[obj] - zx[guy]) > r) return false;
    if (yobj[obj] < zy[guy] - (r + static_cast<float>(zBoxHeight[guy])) || yobj[obj] > zy[guy] + r)
        return false;
    const int owner = objOwner[obj];
    const int ownerTeam = isCharacter(owner) ? zTeam[owner] : 0;
    if (ownerTeam == zTeam[guy]) return false;
    return !(zImmuneClass[guy] > 0 && zImmuneClass[guy] == objClass[obj]);
}

// The harmful objects in slot order and the first slot holding an unblockable object, listed at
// the first dodge while the list is open.
struct Threats {
    bool open = false;
    bool listed = false;
    std::vector<int> harmful;
    int firstUnblockable = 0;  // past the last slot when none
};

Threats threats;

void listThreats() {
    threats.harmful.clear();
    const int count = lastObjectSlot();
    threats.firstUnblockable = count + 1;
    for (int obj = count; obj >= 1; --obj) {
        if (objUnblockable[obj] == 1) threats.firstUnblockable = obj;
    }
    for (int obj = 1; obj <= count; ++obj) {
        if (harmful(obj)) threats.harmful.push_back(obj);
    }
    threats.listed = true;
}

void dodgeObject(int g, int obj) {
    zLeftHit[g] = zRightHit[g] = 0;
    if (objUnblockable[obj] > 0 || Rand(1, kDodgeDashChance) == 1) tap(g, zface[g]);
}

// Once the fighter's scan has passed an unblockable object, it looks out as far for the rest.
int dodgeRange(int g, bool unblockableSeen) {
    return unblockableSeen && aiLevel[g] > 2 ? kUnblockableRange : kDodgeRange;
}

bool dodgeListedThreat(int g) {
    if (!threats.listed) listThreats();
    for (const int obj : threats.harmful) {
        if (!threatens(g, obj, dodgeRange(g, threats.firstUnblockable <= obj))) continue;
        dodgeObject(g, obj);
        return true;
    }
    return false;
}

bool dodgeThreat(int g) {
    bool unblockableSeen = false;
    for (int obj = 1; obj <= lastObjectSlot(); ++obj) {
        if (objUnblockable[obj] == 1) unblockableSeen = true;
        if (!threatens(g, obj, dodgeRange(g, unblockableSeen))) continue;
        dodgeObject(g, obj);
        return true;
    }
    return false;
}

// A projectile of an enemy coming close is dodged, now and then with a dash; an unblockable one
// is seen from further off by the better fighters, and always dashed from.
bool dodge(const Decision& d) {
    const int g = d.guy;
    if (!d.gateB || aiCurLevel[g] <= 3 || zInvincible[g] != 0) return false;
    return threats.open ? dodgeListedThreat(g) : dodgeThreat(g);
}

// How far the target's move reaches, as the fighter reckons it.
void reckonReach(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    const int set = zAniSet[t];
    const int ani = zAniType[t];
    if (!inAnimationTables(set, ani, zCurGroup[t])) {
        reportOutOfTables(g, "target", set, ani, zCurGroup[t]);
        return;
    }
    aiReach[g] = aniReach[set][ani][zCurGroup[t]] + zWidth[g];
    if (aiReach[g] == 0) aiReach[g] = aniReach[set][ani][1] + kReachFallback;
}

// A target on a ledge above is jumped to or struck from below.
bool strikeUpward(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    if (!d.gateA || aiCurLevel[g] <= 4 || std::abs(dx(d)) > kHighReach) return false;
    const float rise = zy[g] - zy[t];
    const float body = static_cast<float>(zBoxHeight[g]);
    if (rise <= body || rise >= body + kClimbReach) return false;
    if (toInt(rise) > kJumpToRise) {
        zJumpHit[g] = 1;
        return true;
    }
    zUpHold[g] = 1;
    if (standing(t)) {
        if (Rand(1, 3) == 1)
            zAttackHit[g] = 1;
        else
            pressSpecialOrAttack(g);
        return true;
    }
    switch (Rand(1, 3)) {
        case 1:
            zAttackHit[g] = 1;
            break;
        case 2:
            pressSpecialOrAttack(g);
            break;
        default:
            zBlockHold[g] = 1;
            zUpHold[g] = zDownHold[g] = 0;
            releaseSides(g);
            break;
    }
    return true;
}

// The target stands in front, within the reach of the next move.
bool targetInReach(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    if (!d.gateA || aiCurLevel[g] <= 3 || d.aiZone == 0) return false;
    if (zface[g] != kFaceRight && zface[g] != kFaceLeft) return false;
    std::optional<int> reach = blowReach(d);
    if (!reach) return false;
    if (aiLevel[g] < kTopLevel) *reach -= kReachSlack;
    const float ahead = zface[g] == kFaceRight ? dx(d) : -dx(d);
    if (ahead < 0.0f || ahead > static_cast<float>(*reach)) return false;
    return zy[t] >= zy[g] - static_cast<float>(zBoxHeight[g]) && zy[t] <= zy[g] + kFeetBelow;
}

// A target below is struck from the air.
bool airAttack(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    if (!d.gateA || aiCurLevel[g] <= 3 || standing(g) || d.aiZone == 0 || d.jumpZone != 0)
        return false;
    const std::optional<int> reach = blowReach(d);
    if (!reach || std::abs(dx(d)) > static_cast<float>(*reach)) return false;
    const float above = zy[t] - zy[g];
    const float body = static_cast<float>(zBoxHeight[t]);
    if (above < body || above > 3.0f * body) return false;
    zAttackHit[g] = 1;
    if (Rand(1, kAirDownChance) == 1) zDownHold[g] = 1;
    return true;
}

// The inputs of the chosen move.
void strike(const Decision& d) {
    const int g = d.guy;
    const int t = d.target;
    releaseSides(g);
    zAttackHitBuf[g] = kInputBufferFull;
    zSpecialHitBuf[g] = kInputBufferFull;
    switch (nextBlow[g]) {
        case ATTACK_FORWARD:
            zAttackHit[g] = 1;
            dashTowardTarget(g, t);
            break;
        case ATTACK_UP:
            zAttackHit[g] = zUpHold[g] = 1;
            break;
        case ATTACK_DOWN:
            zAttackHit[g] = zDownHold[g] = 1;
            break;
        case SPECIAL_STILL:
        case SPECIAL_SUPER:
            zSpecialHit[g] = 1;
            break;
        case SPECIAL_FORWARD:
            zSpecialHit[g] = 1;
            pressTowardTarget(g, t);
            break;
        case SPECIAL_UP:
            zSpecialHit[g] = zUpHold[g] = 1;
            break;
        case SPECIAL_DOWN:
            zSpecialHit[g] = zDownHold[g] = 1;
            break;
        default:
            zAttackHit[g] = 1;
            break;
    }
}

// The decisions of the frame in their order, up to the first that settles it.
void decide(Decision& d) {
    const int g = d.guy;
    if (climbFromLedge(d) || useJumpZone(d) || avoidHazards(d) || jumpOutOfZone(d)) return;
    if (d.target == 0 || throwVictim(g)) return;
    chase(d);
    if (dropToTarget(d) || stepOffToTarget(d) || dodge(d)) return;
    if (!attackable(d.target)) return;
    reckonReach(d);
    if (strikeUpward(d)) return;
    const bool inReach = targetInReach(d);
    if (airAttack(d)) return;
    if (inReach) strike(d);
}

// A lost target is replaced; a helper's life span runs out into its death.
void epilogue(const Decision& d) {
    const int g = d.guy;
    if (!attackable(d.target)) nearestEnemyOnScreen(g, kTargetMargin);
    if (zIsHelper[g] != 1 || zLifeTime[g] <= 0) return;
    zLifeSeq[g] += 1;
    if (zLifeSeq[g] <= zLifeTime[g]) return;
    if (zAniType[g] == kAniTumble && zCurGroup[g] >= kDeathGroup) return;
    setAnimation(g, kAniTumble, kDeathGroup);
}

// The team that looks for enemies, and the character that is never one of them.
struct Searcher {
    int team = 0;
    int self = 0;
};

Searcher searcherOf(int who, int whoIsObject) {
    if (whoIsObject == 1) {
        if (who < 0 || who > kMaxObjects) return {};
        const int owner = objOwner[who];
        return {objTeam[who], isCharacter(owner) ? owner : 0};
    }
    if (who < 0 || who > kMaxCharacters) return {};
    return {zTeam[who], who};
}

bool isCandidate(int guy, int guyType) {
    return zOn[guy] == 1 && zLife[guy] > 0 && zNotTarget[guy] == 0 &&
           (guyType == 0 || curGuy[guy] == guyType);
}

int distanceToMiddle(int guy, int x, int y) {
    const float middleY = zy[guy] - static_cast<float>(zBoxHeight[guy] / 2);
    return toInt(getDistance(static_cast<float>(x), static_cast<float>(y), zx[guy], middleY));
}

// The nearest candidate to (x, y) that accepts; ties go to the lower slot.
template <typename Accepts>
int nearestTo(int x, int y, int guyType, Accepts accepts) {
    int nearest = 0;
    int best = kFarAway;
    for (int guy = 1; guy <= lastCharacterSlot(); ++guy) {
        if (!isCandidate(guy, guyType) || !accepts(guy)) continue;
        const int distance = distanceToMiddle(guy, x, y);
        if (distance < best) {
            best = distance;
            nearest = guy;
        }
    }
    return nearest;
}

bool inViewGrownBy(int guy, float margin) {
    return viewLeft - margin < zx[guy] && zx[guy] < viewRight + margin &&
           viewTop - margin < zy[guy] && zy[guy] < viewBottom + margin;
}

}  // namespace

void fighterAI(int guy, int target) {
    if (!isCharacter(guy)) return;
    Decision d{guy, isCharacter(target) ? target : 0};
    if (simpleVersusHold(d)) {
        epilogue(d);
        return;
    }
    if (aiLevel[guy] == 0) return;
    zAnyKey[guy] = 1;
    chooseMove(guy);
    if (framePhase9 == kTargetSearchPhase && nearestEnemyOnScreen(guy, kTargetMargin) == 1)
        d.target = aiTarget[guy];
    d.aiZone = lastAiZoneHolding(guy);
    d.jumpZone = firstJumpZoneHolding(guy);
    decide(d);
    epilogue(d);
}

void openThreatList() {
    threats.open = true;
    threats.listed = false;
}

void closeThreatList() {
    threats.open = false;
}

int nearestEnemy(int who, int x, int y, int guyType, int whoIsObject) {
    const Searcher searcher = searcherOf(who, whoIsObject);
    return nearestTo(x, y, guyType, [&searcher](int guy) {
        return guy != searcher.self && zTeam[guy] != searcher.team;
    });
}

int nearestPlayerEnemy(int who, int x, int y, int guyType, int whoIsObject) {
    const Searcher searcher = searcherOf(who, whoIsObject);
    return nearestTo(x, y, guyType, [&searcher](int guy) {
        return guy != searcher.self && zTeam[guy] != searcher.team && zai[guy] == 0;
    });
}

int nearestCharOfType(int x, int y, int guyType, int skipped) {
    return nearestTo(x, y, guyType, [skipped](int guy) { return guy != skipped; });
}

int nearestEnemyOnScreen(int guy, int margin) {
    if (!isCharacter(guy)) return 0;
    aiTarget[guy] = 0;
    if (zIntangible[guy] == 1) return 0;
    const float grown = static_cast<float>(margin);
    int best = kFarAway;
    for (int i = 1; i <= lastCharacterSlot(); ++i) {
        if (i == guy || zTeam[i] == zTeam[guy] || zOn[i] == 0 || zNotTarget[i] != 0 ||
            zIsHelper[i] != 0 || zLife[i] <= 0 || !inViewGrownBy(i, grown))
            continue;
        const int distance = toInt(getDistance(zx[guy], zy[guy], zx[i], zy[i]));
        if (distance < best) {
            best = distance;
            aiTarget[guy] = i;
        }
    }
    return aiTarget[guy] != 0 ? 1 : 0;
}

void pickBlowAni(int guy, int blow) {
    if (!isCharacter(guy)) return;
    int ani = zAniAttackStill[guy];
    switch (blow) {
        case ATTACK_FORWARD:
            ani = zAniAttackForward[guy];
            break;
        case ATTACK_UP:
            ani = zAniAttackUp[guy];
            break;
        case ATTACK_DOWN:
            ani = zAniAttackDown[guy];
            break;
        case AIR_STILL:
            ani = zAniAirStill[guy];
            break;
        case SPECIAL_STILL:
            ani = zAniSpecialStill[guy];
            break;
        case SPECIAL_FORWARD:
            ani = zAniSpecialForward[guy];
            break;
        case SPECIAL_UP:
            ani = zAniSpecialUp[guy];
            break;
        case SPECIAL_DOWN:
            ani = zAniSpecialDown[guy];
            break;
        case SPECIAL_SUPER:
            ani = zAniSpecialSuper[guy];
            break;
        default:
            break;
    }
    // A move table entry outside the animations is a move the fighter cannot use.
    if (ani < 0 || ani > kMaxAnimations) {
        Print("fighterAI: #" + intText(guy) + " move " + intText(blow) + " names animation " +
              intText(ani) + ", which its type cannot have");
        ani = 0;
    }
    nextBlowAni[guy] = ani;
}

void pressTowardTarget(int guy, int target) {
    if (!isCharacter(guy) || !isCharacter(target)) return;
    hold(guy, towardTarget(guy, target));
}

void dashTowardTarget(int guy, int target) {
    if (!isCharacter(guy) || !isCharacter(target)) return;
    dash(guy, towardTarget(guy, target));
}

int firstJumpZoneHolding(int guy) {
    for (int z = 1; z <= jumpZoneCount(); ++z)
        if (inJumpZoneRect(z, zx[guy], zy[guy])) return z;
    return 0;
}

int inAiZone(int x, int y) {
    for (int z = 1; z <= aiZoneCount(); ++z)
        if (aiZoneOn[z] > 0 && inAiZoneRect(z, static_cast<float>(x), static_cast<float>(y)))
            return 1;
    return 0;
}
