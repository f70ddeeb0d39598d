#include "world/trigger_areas.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/progress_tables.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/platforms.h"
#include "world/trigger_firing.h"

namespace {

// Values of triggerWho besides 0, the player slots.
constexpr int kWhoEveryone = 1;
constexpr int kWhoOfType = 2;
constexpr int kWhoAllPlayers = 3;

int triggerNeeded = kMaxPlayers;  // character slots the presence and up tests visit

// The far edge is reckoned wide, so no map's rectangle can overflow it.
bool between(double low, double extent, float value) {
    return low <= value && value <= low + extent;
}

bool insideHorizontally(int t, float x) {
    return between(triggerX[t], triggerW[t], x);
}

bool insideVertically(int t, float y) {
    return between(triggerY[t], triggerH[t], y);
}

bool inside(int t, float x, float y) {
    return insideHorizontally(t, x) && insideVertically(t, y);
}

// A filter of 0 accepts every type.
bool typeAccepted(int t, int type) {
    return triggerWho[t] != kWhoOfType || triggerTypeFilter[t] == 0 || triggerTypeFilter[t] == type;
}

void rideParentPlatform(int t) {
    const int plat = triggerPlat[t];
    if (!isPlatform(plat)) return;
    triggerX[t] = toInt(platX[plat] + static_cast<float>(triggerPlatX[t]));
    triggerY[t] = toInt(platY[plat] + static_cast<float>(triggerPlatY[t]));
}

// Every character slot for "everyone" and typed triggers; the player slots for the rest, so a
// value the game does not know asks for a player.
void countNeededSlots(int t) {
    const int who = triggerWho[t];
    triggerNeeded = who == kWhoEveryone || who == kWhoOfType ? lastCharacterSlot() : kMaxPlayers;
}

void firePresence(int t) {
    triggerChar[t] = 0;
    if (triggerKind[t] == kTriggerToggleSwitch) EventN[triggerEvent[t]] = 0;
    int playersInside = 0;
    for (int k = 1; k <= triggerNeeded; ++k) {
        if (!insideHorizontally(t, zx[k]) || zOn[k] != 1 || !insideVertically(t, zy[k])) continue;
        if (triggerWho[t] == kWhoOfType && !typeAccepted(t, curGuy[k])) continue;
        if (triggerWho[t] == kWhoAllPlayers) {
            playersInside += 1;
            if (playersInside < playerAmount) continue;
        }
        triggerChar[t] = k;
        fireTrigger(t);
    }
}

void fireUp(int t) {
    triggerChar[t] = 0;
    const bool holdUp = triggerKind[t] == kTriggerHoldUp;
    if (holdUp) EventN[triggerEvent[t]] = triggerLinkValue[t];
    for (int j = 1; j <= triggerNeeded; ++j) {
        if (zUpHold[j] != 1 || !insideHorizontally(t, zx[j]) || zonPlat[j] != 1 || zOn[j] != 1 ||
            !insideVertically(t, zy[j]))
            continue;
        if (!holdUp && zUpHit[j] == 0) continue;
        if (!typeAccepted(t, curGuy[j])) continue;
        triggerChar[t] = j;
        fireTrigger(t);
    }
}

// What an object needs to set off any trigger: to be in play with weight, and neither a ghost to
// platforms nor kept from triggers.
bool maySetOffTriggers(int j) {
    return objOn[j] == 1 && objGhostToPlat[j] == 0 && objWeight[j] > 0 && objNoTrigger[j] == 0;
}

// The objects that may set off triggers, in slot order, listed at the first object test of a
// frame's scan over the object slots up to `triggeringCount`: few of a crowd of objects do, and
// only a firing can change which. A firing of any kind but those that set events alone drops
// the list.
std::vector<int> triggeringObjects;
bool triggeringListed = false;
int triggeringCount = 0;

// Kinds that set events, special values and sounds, and leave every object as it was.
bool leavesObjectsAlone(int t) {
    return triggerKind[t] == kTriggerOnce || triggerKind[t] == kTriggerToggleSwitch;
}

void listTriggeringObjects(int count) {
    triggeringObjects.clear();
    for (int j = 1; j <= count; ++j) {
        if (maySetOffTriggers(j)) triggeringObjects.push_back(j);
    }
    triggeringCount = count;
    triggeringListed = true;
}

void fireObject(int t, int j) {
    triggerObject[t] = j;
    if (typeAccepted(t, objType[j])) fireTrigger(t);
}

void fireObjectsFrom(int t, int first, int count) {
    for (int j = first; j <= count; ++j) {
        if (maySetOffTriggers(j) && inside(t, xobj[j], yobj[j])) fireObject(t, j);
    }
}

// Once a firing has dropped the list, the slots after the one that fired are tested one by one.
void fireObjects(int t) {
    triggerObject[t] = 0;
    const int count = lastObjectSlot();
    if (!triggeringListed || triggeringCount != count) listTriggeringObjects(count);
    for (std::size_t k = 0; k < triggeringObjects.size(); ++k) {
        const int j = triggeringObjects[k];
        if (!inside(t, xobj[j], yobj[j])) continue;
        fireObject(t, j);
        if (triggeringListed) continue;
        fireObjectsFrom(t, j + 1, count);
        return;
    }
}

void scanTrigger(int t) {
    triggerChar[t] = 0;
    triggerObject[t] = 0;
    rideParentPlatform(t);
    countNeededSlots(t);
    if (triggerAuto[t] == 1 && triggerDone[t] == 0) fireTrigger(t);
    if (triggerOnEnter[t] != 0) firePresence(t);
    if (triggerOnUp[t] != 0) fireUp(t);
    if (triggerOnObject[t] != 0 && triggerDone[t] == 0) fireObjects(t);
}

bool conditionsHold(int t) {
    const int event = triggerCondEvent[t];
    if (event > 0 && EventN[event] != triggerCondEventValue[t]) return false;
    const int special = triggerCondSpecial[t];
    return special <= 0 || specialEventValue[special] == triggerCondSpecialValue[t];
}

void runKind(int t) {
    switch (triggerKind[t]) {
        case kTriggerOnce:
            fireOnceTrigger(t);
            break;
        case kTriggerToggleSwitch:
            fireToggleSwitch(t);
            break;
        case kTriggerHoldUp:
            fireHoldUp(t);
            break;
        case kTriggerNextMusic:
            fireNextMusic(t);
            break;
        case kTriggerGoToLevel:
            fireGoToLevel(t);
            break;
        case kTriggerBuildWorm:
            fireBuildWorm(t);
            break;
        case kTriggerLeap:
            fireLeap(t);
            break;
        case kTriggerCameraZoom:
            fireCameraZoom(t);
            break;
        case kTriggerBehavior:
            fireBehavior(t);
            break;
        case kTriggerManipulate:
            fireManipulate(t);
            break;
        case kTriggerCameraDirection:
            fireCameraDirection(t);
            break;
        case kTriggerQuake:
            fireQuake(t);
            break;
        case kTriggerPlatformSwitch:
            firePlatformSwitch(t);
            break;
        case kTriggerSecretArea:
            fireSecretArea(t);
            break;
        case kTriggerForceAnimation:
            fireForceAnimation(t);
            break;
        case kTriggerToggleInput:
            fireToggleInput(t);
            break;
        case kTriggerKillAllEnemies:
            fireKillAllEnemies(t);
            break;
        case kTriggerEventsOn:
            fireEventsOn(t);
            break;
        case kTriggerMoveScreen:
            fireMoveScreen(t);
            break;
        case kTriggerMidAirSpecials:
            fireMidAirSpecials(t);
            break;
        case kTriggerCheckPoint:
            fireCheckPoint(t);
            break;
        case kTriggerStick:
            fireStick(t);
            break;
        case kTriggerDialogScript:
            fireDialogScript(t);
            break;
        case kTriggerSkipButton:
            fireSkipButton(t);
            break;
        case kTriggerKeyPresses:
            fireKeyPresses(t);
            break;
        case kTriggerEventConditions:
            fireEventConditions(t);
            break;
        case kTriggerCamIds:
            fireCamIds(t);
            break;
        case kTriggerChangeTeam:
            fireChangeTeam(t);
            break;
        case kTriggerActionPoint:
            fireActionPoint(t);
            break;
        default:
            break;  // "N/A", and numbers past the last kind
    }
}

}  // namespace

void updateTriggerAreas() {
    triggeringListed = false;
    const int count = std::clamp(triggerAmount, 0, kMaxTriggers);
    for (int t = 1; t <= count; ++t)
        scanTrigger(t);
}

void fireTrigger(int t) {
    if (t < 1 || t > std::min(triggerAmount, kMaxTriggers)) return;
    if (!conditionsHold(t)) return;
    if (!leavesObjectsAlone(t)) triggeringListed = false;
    runKind(t);
}

void toggleEvent(int event) {
    if (event < 0 || event > kMaxEvents) return;
    EventN[event] = clampedSum(1, -std::int64_t{EventN[event]});
}

void playTriggerSound(int t) {
    playSfx(triggerSound[t]);
}

void runTriggerTail(int t) {
    playTriggerSound(t);
    toggleEvent(triggerEvent[t]);
    specialEventValue[triggerSetSpecial[t]] = triggerSetSpecialValue[t];
}

void warnOnce(int t, const std::string& text) {
    if (triggerWarned[t] == 1) return;
    triggerWarned[t] = 1;
    Print("trigger " + intText(t) + ": " + text);
}

bool triggerValueIn(int t, int value, int low, int high, const char* what) {
    if (value >= low && value <= high) return true;
    warnOnce(t, std::string(what) + " " + intText(value) + " is outside " + intText(low) + " to " +
                    intText(high));
    return false;
}

bool triggerEventOn(int t, int event) {
    if (event <= 0) return true;
    return triggerValueIn(t, event, 1, kMaxEvents, "event") && EventN[event] != 0;
}

bool triggerEventIs(int t, int event, int value) {
    if (event == 0) return true;
    return triggerValueIn(t, event, 1, kMaxEvents, "event") && EventN[event] == value;
}

bool triggerAnimationOk(int t, int guy, int ani, int group) {
    if (inAnimationTables(zAniSet[guy], ani, group == 0 ? 1 : group)) return true;
    warnOnce(t, "animation " + intText(ani) + " group " + intText(group) +
                    " is outside the animation tables");
    return false;
}

int triggerCharacter(int t) {
    const int guy = triggerChar[t];
    return isCharacter(guy) ? guy : 0;
}
