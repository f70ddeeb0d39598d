// The trigger kinds that act on the character (or object) inside the area: chains, leaps,
// patrols and waypoints, forced animations, sticking to a parent, dialogue, scripted keys and
// teams.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "characters/computer_fighter.h"
#include "characters/custom_codes.h"
#include "characters/special_behaviours.h"
#include "gameobjects/object_launch.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/overlap_tests.h"
#include "shared/progress_tables.h"
#include "shared/slot_counts.h"
#include "world/dialogue.h"
#include "world/platforms.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/trigger_firing.h"

namespace {

constexpr int kMaxWormMembers = 20;
constexpr int kWormScanStep = 20;  // the area is searched in columns this wide, left to right
constexpr int kWormColumnWidth = 21;
constexpr int kLeapFlightFrames = 3;      // a leap may still be redirected this early in flight
constexpr int kUpHeldCondition = 5;       // input condition: up held
constexpr int kManipulateDoneGroup = 10;  // the crouch group played by the one who manipulates
constexpr int kPatrolAI = 2;              // zUseSpecialAI of a patrolling character
constexpr int kStickToParent = 1;
constexpr int kUnstick = 2;
constexpr int kPlayersOnly = 1;  // "Dialog script" looks for its listener among human players
constexpr int kSkyLimit = 300;   // mid-air specials keep a character this far below the view top
constexpr int kFloorLimit = 100;
constexpr float kFallPush = 12.0f;
constexpr float kClimbStep = 4.0f;
constexpr int kMidAirRecovery = 60;  // frames in another group before mid-air specials resume
constexpr int kUnforcedOnly = 1;     // P8 of "Force animation"

bool spent(int t) {
    return triggerDone[t] == 1;
}

bool isWormType(int t, int type) {
    return type == triggerP2[t] || type == triggerP3[t] || type == triggerP4[t];
}

// Step 1 of "Build worm": whether the chain is built now. A one-off worm is spent here and sets
// its special value; its sound and event come with the chain, once.
bool wormMayBuild(int t, int guy) {
    if (spent(t)) return false;
    if (triggerP5[t] != 0) return guy != 0 && zWormMember[guy] == 0;
    if (guy != 0 && zWormMember[guy] != 0) return false;
    triggerDone[t] = 1;
    specialEventValue[triggerSetSpecial[t]] = triggerSetSpecialValue[t];
    return true;
}

// The remaining steps of the spawner happen now; 0 names none.
void runSpawnerForward(int t) {
    const int spawner = triggerP1[t];
    if (spawner == 0 || !triggerValueIn(t, spawner, 1, kMaxSpawners, "spawner")) return;
    for (int step = spawnerStep[spawner]; step <= spawnerSteps[spawner]; ++step)
        updateSpawners();
}

std::vector<int> wormCandidates(int t) {
    std::vector<int> candidates;
    const int count = lastCharacterSlot();
    for (int k = 1; k <= count; ++k) {
        if (zOn[k] == 1 && zWormMember[k] == 0 && isWormType(t, curGuy[k])) candidates.push_back(k);
    }
    return candidates;
}

// The candidates in the area, column by column from the left and by slot within a column; a
// character joins once. Only the columns near the candidates are searched, however wide the area.
std::vector<int> collectWormMembers(int t) {
    const std::vector<int> candidates = wormCandidates(t);
    std::vector<int> members;
    if (candidates.empty()) return members;
    const auto [lowest, highest] = std::minmax_element(candidates.begin(), candidates.end(),
                                                       [](int a, int b) { return zx[a] < zx[b]; });
    const std::int64_t left = triggerX[t];
    const std::int64_t nearest = std::int64_t{toInt(zx[*lowest])} - kWormColumnWidth;
    const std::int64_t first =
        nearest > left ? left + (nearest - left) / kWormScanStep * kWormScanStep : left;
    const std::int64_t last = std::min(left + triggerW[t], std::int64_t{toInt(zx[*highest])} + 2);
    for (std::int64_t x = first; x <= last; x += kWormScanStep) {
        for (int k : candidates) {
            if (members.size() == kMaxWormMembers) return members;
            if (std::find(members.begin(), members.end(), k) != members.end()) continue;
            if (rectsOverlap(clampedSum(x, 0), triggerY[t], kWormColumnWidth, triggerH[t],
                             toInt(zx[k]), toInt(zy[k]), 2, 2) == 1)
                members.push_back(k);
        }
    }
    return members;
}

void fillTrail(int guy, int x, int y) {
    for (int k = 0; k <= kMaxCharTrailImages; ++k) {
        zTrailX[guy][k] = x;
        zTrailY[guy][k] = y;
    }
}

// The rightmost member leads; every other one follows the next and starts on the head.
void linkWorm(int t, const std::vector<int>& members) {
    const int head = members.back();
    for (size_t i = 0; i + 1 < members.size(); ++i) {
        const int guy = members[i];
        zWormLeader[guy] = members[i + 1];
        setAnimation(guy, kAniAirborne, 1);
        doAnimation(guy);
        zWormMember[guy] = 1;
    }
    zWormLeader[head] = 0;
    zWormHead[head] = 1;
    zWormMember[head] = 1;
    const int x = toInt(zx[head]);
    const int y = toInt(zy[head]);
    for (size_t i = 0; i + 1 < members.size(); ++i) {
        const int guy = members[i];
        zx[guy] = zOldX[guy] = zx[head];
        zy[guy] = zOldY[guy] = zy[head];
        zWormDelay[guy] = triggerP6[t];
        fillTrail(guy, x, y);
    }
    fillTrail(head, x, y);
}

// The highest slot in play of type P3 within P4 of the area's corner, 0 when none.
int manipulatedCharacter(int t) {
    const int count = lastCharacterSlot();
    for (int k = count; k >= 1; --k) {
        if (zOn[k] != 1 || curGuy[k] != triggerP3[t]) continue;
        const float distance = getDistance(zx[k], zy[k], static_cast<float>(triggerX[t]),
                                           static_cast<float>(triggerY[t]));
        if (distance <= static_cast<float>(triggerP4[t])) return k;
    }
    return 0;
}

void playNow(int guy, int ani, int group) {
    setAnimation(guy, ani, group);
    doAnimation(guy);
}

void copyPatrolPath(int t, int guy, int plat) {
    int points = platPointAmount[plat];
    if (points > kMaxPatrolPoints) {
        warnOnce(t, "patrol keeps " + intText(kMaxPatrolPoints) + " of the " + intText(points) +
                        " points of platform " + intText(plat));
        points = kMaxPatrolPoints;
    }
    zPatrolPointAmount[guy] = std::max(points, 0);
    for (int k = 1; k <= points; ++k) {
        zPatrolX[guy][k] = platPointX[plat][k];
        zPatrolY[guy][k] = platPointY[plat][k];
    }
}

// The area's bottom corners.
void patrolAreaFloor(int t, int guy) {
    zPatrolPointAmount[guy] = 2;
    zPatrolX[guy][1] = triggerX[t];
    zPatrolY[guy][1] = clampedSum(triggerY[t], triggerH[t]);
    zPatrolX[guy][2] = clampedSum(triggerX[t], triggerW[t]);
    zPatrolY[guy][2] = clampedSum(triggerY[t], triggerH[t]);
}

bool facingOk(int t, int facing) {
    if (facing == kFaceRight || facing == kFaceLeft) return true;
    warnOnce(t, "facing " + intText(facing) + " is neither " + intText(kFaceRight) + " nor " +
                    intText(kFaceLeft));
    return false;
}

// The character in the first player slot in play, 0 when none is.
int firstPlayerInPlay() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (zOn[p] == 1) return p;
    }
    return 0;
}

}  // namespace

void fireBuildWorm(int t) {
    if (!wormMayBuild(t, triggerCharacter(t))) return;
    runSpawnerForward(t);
    const std::vector<int> members = collectWormMembers(t);
    if (members.empty()) {
        Print("<index ===" + intText(0));
        Print("coisa index=" + intText(0));
    } else {
        linkWorm(t, members);
    }
    playTriggerSound(t);
    toggleEvent(triggerEvent[t]);
}

void fireLeap(int t) {
    const int obj = triggerObject[t];
    if (isObject(obj)) {
        launchObjectAtAngle(obj, static_cast<float>(triggerP1[t]), static_cast<float>(triggerP2[t]),
                            triggerP7[t]);
        playTriggerSound(t);
    }
    const int guy = triggerCharacter(t);
    if (guy == 0) return;
    if (!(zHit[guy] == 0 || (zHit[guy] == 1 && zLeapSeq[guy] < kLeapFlightFrames))) return;
    leapWithAngle(guy, triggerP1[t], triggerP2[t], triggerP7[t]);
    if (triggerP5[t] > 0)
        spawnObject(0, clampedSum(triggerX[t], triggerW[t] / 2, triggerExtraX[t]),
                    clampedSum(triggerY[t], triggerExtraY[t]), triggerP6[t], triggerP5[t], 0);
    if (triggerP3[t] > 0 && triggerAnimationOk(t, guy, triggerP3[t], triggerP4[t]))
        setAnimation(guy, triggerP3[t], triggerP4[t]);
    playTriggerSound(t);
}

void fireBehavior(int t) {
    const int guy = triggerCharacter(t);
    if (guy == 0 || zai[guy] == 0 || zPatrolAlerted[guy] == 1 || zUseSpecialAI[guy] == kPatrolAI)
        return;
    const int plat = triggerP1[t];
    if (plat != 0 && !triggerValueIn(t, plat, 1, kMaxPlatforms, "platform")) return;
    zSavedAI[guy] = zUseSpecialAI[guy];
    zUseSpecialAI[guy] = kPatrolAI;
    if (plat != 0) {
        copyPatrolPath(t, guy, plat);
    } else {
        patrolAreaFloor(t, guy);
    }
    zPatrolPoint[guy] = 1;
    zPatrolWaitTime[guy] = triggerP2[t];
    zPatrolWaitSeq[guy] = 0;
}

void fireManipulate(int t) {
    const int guy = triggerCharacter(t);
    if (spent(t) || guy == 0 || checkInputCondition(guy, kUpHeldCondition, 0) != 1) return;
    if (triggerP1[t] > 0) {
        const int other = manipulatedCharacter(t);
        if (other == 0 || !triggerAnimationOk(t, other, triggerP1[t], triggerP2[t])) return;
        zTriggerObjType[other] = triggerP5[t];
        zTriggerEvent[other] = triggerP6[t];
        playNow(other, triggerP1[t], triggerP2[t]);
    }
    triggerDone[t] = 1;
    playNow(guy, kAniCrouch, kManipulateDoneGroup);
    runTriggerTail(t);
}

void fireForceAnimation(int t) {
    if (spent(t) && triggerRepeat[t] != 1) return;
    const int guy = triggerCharacter(t);
    if (guy == 0 || !triggerEventOn(t, triggerP5[t])) return;
    const bool unforcedOnly = triggerP8[t] == static_cast<float>(kUnforcedOnly);
    if (unforcedOnly && zForcedAni[guy] > 0) return;
    if (triggerP3[t] != 0 && curGuy[guy] != triggerP3[t]) return;
    if (!triggerAnimationOk(t, guy, triggerP1[t], triggerP2[t])) return;
    triggerDone[t] = 1;
    const int facing = triggerP4[t];
    if (facing > 0 && facingOk(t, facing)) zAniFace[guy] = zface[guy] = facing;
    if (triggerP6[t] != 0) zx[guy] += static_cast<float>(triggerP6[t]);
    if (triggerP7[t] != 0) zy[guy] += static_cast<float>(triggerP7[t]);
    zAniType[guy] = triggerP1[t];
    zCurGroup[guy] = triggerP2[t];
    playNow(guy, triggerP1[t], triggerP2[t]);
    if (unforcedOnly || (triggerP8[t] == 0.0f && triggerRepeat[t] == 0)) runTriggerTail(t);
    zForcedAni[guy] = 1;
}

// Keeps a character inside the view while it flies, steered by up and down.
void fireMidAirSpecials(int t) {
    const int guy = triggerCharacter(t);
    if (guy == 0 || zAniState[guy] == kStateHit) return;
    if (zy[guy] < viewTop + kSkyLimit) zy[guy] += kFallPush;
    if (zy[guy] > viewBottom - kFloorLimit) zy[guy] -= kClimbStep;
    if (zAniType[guy] == kAniAirborne && zUpHold[guy] == 1) {
        zy[guy] -= kClimbStep;
    } else if (zAniType[guy] == kAniAirborne && zDownHold[guy] == 1) {
        zy[guy] += kClimbStep;
    }
    if (zAniType[guy] != kAniAirborne && zGroupSeq[guy] > kMidAirRecovery && zHolding[guy] == 0 &&
        zAniState[guy] != kStateAttack)
        setAnimation(guy, kAniAirborne, 0);
}

void fireStick(int t) {
    const int guy = triggerCharacter(t);
    if (guy == 0) return;
    if (triggerP1[t] == kStickToParent && zStickParent[guy] == 0) {
        // A character is never its own parent.
        const int parent = nearestCharOfType(toInt(zx[guy]), toInt(zy[guy]), triggerP2[t], guy);
        if (parent == 0) return;
        zStickParent[guy] = parent;
        zStickOffsetX[guy] = triggerP5[t];
        zStickOffsetY[guy] = triggerP6[t];
    } else if (triggerP1[t] == kUnstick && zStickParent[guy] != 0) {
        zStickParent[guy] = 0;
    } else {
        return;
    }
    if (triggerP3[t] > 0 && triggerAnimationOk(t, guy, triggerP3[t], triggerP4[t]))
        setAnimation(guy, triggerP3[t], triggerP4[t]);
}

void fireDialogScript(int t) {
    if (spent(t)) return;
    const int guy = triggerCharacter(t);
    const int listener = triggerP1[t] == kPlayersOnly
                             ? nearestPlayerEnemy(guy, triggerX[t], triggerY[t], triggerP2[t], 0)
                             : nearestEnemy(guy, triggerX[t], triggerY[t], triggerP2[t], 0);
    if (listener == 0 && triggerP4[t] == 0) return;
    triggerDone[t] = 1;
    dialogScript = triggerP3[t];
    dialogLine = 0;
    // A dialogue that is not used up must not leave an earlier one's trigger to be spent.
    dialogTrigger = triggerP5[t] == 1 ? t : 0;
    startDialogScript(guy, listener, t);
    if (triggerP6[t] == 1) inputLocked = 1;
    dialogEndEvent = triggerValueIn(t, triggerP7[t], 0, kMaxEvents, "event") ? triggerP7[t] : 0;
    runTriggerTail(t);
}

// Spent at once, after its frames, or never; the keys are pressed in every call until then.
void fireKeyPresses(int t) {
    if (spent(t) || !triggerEventOn(t, triggerP6[t])) return;
    if (triggerP1[t] == 1 && triggerP3[t] == 0) {
        triggerDone[t] = 1;
        runTriggerTail(t);
    }
    if (triggerP3[t] > 0) {
        triggerCount[t] += 1;
        if (triggerCount[t] > triggerP3[t]) {
            triggerDone[t] = 1;
            runTriggerTail(t);
        }
    }
    const int guy = triggerCharacter(t);
    if (guy == 0) return;
    if (triggerP2[t] > 0) zScriptKey1[guy] = triggerP2[t];
    if (triggerP4[t] > 0) zScriptKey2[guy] = triggerP4[t];
    if (triggerP5[t] > 0) zScriptKey3[guy] = triggerP5[t];
}

void fireChangeTeam(int t) {
    if (spent(t) || !triggerEventOn(t, triggerP4[t])) return;
    const int guy = triggerCharacter(t);
    const int player = firstPlayerInPlay();
    if (triggerP1[t] == 1 && guy != 0 && player != 0) zTeam[guy] = zTeam[player];
    triggerDone[t] = 1;
    runTriggerTail(t);
}

// The waypoint the pattern flyers fly to; their behaviour reads it.
void fireActionPoint(int t) {
    if (spent(t)) return;
    triggerCount[t] += 1;
    const int guy = triggerCharacter(t);
    if (guy != 0) headForWaypoint(guy, t);
    triggerDone[t] = 1;
    runTriggerTail(t);
}
