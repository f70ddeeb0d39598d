// The trigger kinds that steer the level: exits, check points, secrets, music, events, platforms
// sent along their paths and the players' input.
#include <algorithm>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "characters/custom_codes.h"
#include "gameobjects/object_spawn.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/facing.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/game_state.h"
#include "shared/music_tables.h"
#include "shared/progress_tables.h"
#include "shared/slot_counts.h"
#include "world/map_file.h"
#include "world/platform_conditions.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"
#include "world/trigger_firing.h"
#include "world/trigger_kinds.h"

namespace {

constexpr int kSecretFoundObject = 62;  // the sparkle shown where a secret is found
constexpr int kFirstEnemySlot = 5;      // slots after the four players
constexpr float kFinishingDamage = 999.0f;
constexpr int kSkipPresses = 2;  // the press that fires a skip button's target

bool spent(int t) {
    return triggerDone[t] == 1;
}

// A platform sent to path point `point` at `speed`, starting its approach afresh.
void sendPlatform(int plat, int point, float speed) {
    platCurPoint[plat] = point;
    platPointSpeed[plat][point] = speed;
    platStopPoint[plat] = point;
    platArrivedX[plat] = 0;
    platArrivedY[plat] = 0;
    platWaitCount[plat] = 0;
}

// On a hub an exit needs attack pressed or the door's stage open; the stage is that of the hub
// platform noted for the character.
bool hubDoorOpens(int guy) {
    if (mapIsHub != 1) return true;
    if (guy != 0 && zAttackHit[guy] == 1) return true;
    const int hubPlat = guy != 0 && isPlatform(zPlatHub[guy]) ? zPlatHub[guy] : 0;
    return openMapOf(platStageMap[hubPlat]) != 0;
}

// Out of life: whatever carries him into an exit, a beaten fighter is on his way out of play,
// not on to the next stage.
bool beaten(int guy) {
    return zLife[guy] < 1;
}

bool pressedSkip(int player) {
    return (zAttackHit[player] == 1 && zOn[player] == 1) || zSkipHit[player] == 1;
}

}  // namespace

void fireOnceTrigger(int t) {
    if (spent(t)) return;
    triggerDone[t] = 1;
    runTriggerTail(t);
}

void fireToggleSwitch(int t) {
    if (triggerOnUp[t] == 1) {
        toggleEvent(triggerEvent[t]);
        playTriggerSound(t);
        return;
    }
    // The presence scan switches it off before testing, so it is on while someone is inside.
    EventN[triggerEvent[t]] = 1;
}

void fireHoldUp(int t) {
    EventN[triggerEvent[t]] = triggerValue[t];
    if (triggerP1[t] > 0)
        spawnObject(0, clampedSum(triggerX[t], triggerExtraX[t]),
                    clampedSum(triggerY[t], triggerExtraY[t]), kFaceRight, triggerP1[t], 0);
}

void fireNextMusic(int t) {
    if (spent(t)) return;
    triggerDone[t] = 1;
    runTriggerTail(t);
    // The last music slot plays on: there is no slot after it.
    if (!triggerValueIn(t, curStageMusic + 1, 1, kMaxMusicSlots, "music slot")) return;
    if (curStageMusic >= 1 && musicChannel[curStageMusic] != 0) {
        StopChannel(musicChannel[curStageMusic]);
        musicChannel[curStageMusic] = 0;
    }
    curStageMusic += 1;
    if (cfgMusic == 1) musicChannel[curStageMusic] = PlaySound(musicSound[curStageMusic]);
}

void fireGoToLevel(int t) {
    if (spent(t) || !triggerEventOn(t, triggerP2[t])) return;
    const int guy = triggerCharacter(t);
    if (guy != 0 && (zAniState[guy] == kStateHit || beaten(guy))) return;
    const int target = triggerP1[t];
    if (guy != 0) zStageDoor[guy] = target;
    if (!hubDoorOpens(guy)) return;
    triggerDone[t] = 1;
    stageCleared = 1;
    leaveLevel = 1;
    prevMap = curMap;
    curMap = target;
    setOpenMap(target, 1);
    if (target != kHubMap) specialEvents.clear();
    if (mapIsHub == 1 && guy != 0) {
        hubReturnX = toInt(zx[guy]);
        hubReturnY = toInt(zy[guy]);
    }
    checkPointX = 0;
    checkPointY = 0;
    lastCheckPointTriggerId = 0;
    runTriggerTail(t);
}

void firePlatformSwitch(int t) {
    const int guy = triggerCharacter(t);
    const int plat = triggerP1[t];
    if (guy == 0 || !triggerValueIn(t, plat, 1, kMaxPlatforms, "platform")) return;
    const float speed = triggerP8[t];
    if (checkInputCondition(guy, triggerP3[t], 0) == 1) {
        if (platCurPoint[plat] == triggerP4[t]) return;
        if (triggerValueIn(t, triggerP4[t], 1, kMaxPlatPathPoints, "path point"))
            sendPlatform(plat, triggerP4[t], speed);
    }
    if (checkInputCondition(guy, triggerP5[t], 0) == 1 && platCurPoint[plat] != triggerP6[t] &&
        triggerValueIn(t, triggerP6[t], 1, kMaxPlatPathPoints, "path point"))
        sendPlatform(plat, triggerP6[t], speed);
}

void fireSecretArea(int t) {
    if (spent(t)) return;
    triggerDone[t] = 1;
    if (triggerValueIn(t, triggerP1[t], 0, kMaxSecrets, "secret"))
        setSecretFound(curMap, triggerP1[t], 1);
    spawnObject(0, clampedSum(triggerX[t], triggerW[t] / 2),
                clampedSum(triggerY[t], triggerH[t] / 2), kFaceRight, kSecretFoundObject, 0);
    runTriggerTail(t);
}

void fireToggleInput(int t) {
    if (spent(t)) return;
    triggerDone[t] = 1;
    inputLocked = 1 - inputLocked;
    runTriggerTail(t);
}

// Whatever their team or whether they are in play: the animation engine lets them die.
void fireKillAllEnemies(int t) {
    if (spent(t)) return;
    killAllEnemies = 1;
    triggerDone[t] = 1;
    const int count = lastCharacterSlot();
    for (int guy = kFirstEnemySlot; guy <= count; ++guy) {
        zLife[guy] = 0;
        zDamage[guy] = kFinishingDamage;
    }
    runTriggerTail(t);
}

void fireEventsOn(int t) {
    if (spent(t)) return;
    for (int event : {triggerP1[t], triggerP2[t], triggerP3[t], triggerP4[t]}) {
        if (!triggerEventOn(t, event)) return;
    }
    if (!triggerValueIn(t, triggerP7[t], 0, kMaxEvents, "event")) return;
    toggleEvent(triggerP7[t]);
    triggerDone[t] = 1;
    runTriggerTail(t);
}

void fireCheckPoint(int t) {
    if (spent(t) || !triggerEventIs(t, triggerP1[t], triggerP2[t])) return;
    triggerDone[t] = 1;
    lastCheckPointTriggerId = t;
    Print("check point set to # " + intText(t));
    checkPointX = triggerP4[t];
    checkPointY = triggerP5[t];
    runTriggerTail(t);
}

// A press counts from the trigger's own second parameter, so a map can start it at any count.
void fireSkipButton(int t) {
    // A count the map starts past the firing press can never come back to it.
    if (spent(t) || triggerP2[t] >= kSkipPresses) return;
    for (int player = 1; player <= kMaxPlayers; ++player) {
        if (!pressedSkip(player)) continue;
        triggerP2[t] += 1;
        if (triggerP2[t] != kSkipPresses) continue;
        skipShown = 0;
        if (triggerValueIn(t, triggerP3[t], 1, triggerAmount, "trigger")) fireTrigger(triggerP3[t]);
        triggerDone[t] = 1;
        runTriggerTail(t);
        return;
    }
}

void fireEventConditions(int t) {
    if (spent(t) || framePhase9 != 1) return;
    if (triggerValueIn(t, triggerP1[t], 1, kMaxPlatforms, "platform"))
        runPlatformActions(triggerP1[t]);
}
