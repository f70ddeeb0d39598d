// The trigger kinds that move the camera and the screen: the scripted camera, a character's own
// camera move, quakes, the moving screen and the camera's list of targets.
#include <cstdint>
#include <string>

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/camera_targets.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "world/trigger_areas.h"
#include "world/trigger_firing.h"
#include "world/trigger_kinds.h"

namespace {

constexpr float kMaxScriptZoom = 2.0f;
constexpr float kZoomFallBack = 1.0f;  // a scripted zoom past the largest starts over from here
constexpr float kMinScriptZoom = 0.1f;

bool spent(int t) {
    return triggerDone[t] == 1;
}

void startScriptedCam(int t) {
    Print("start scripted cam. in trigger area");
    camMaxZoom = triggerP9[t];
    scriptCamX = triggerP3[t];
    scriptCamY = triggerP4[t];
    scriptCamState = kScriptCamRunning;
    // Each scripted camera counts its own frames, so a second one lasts its full time.
    scriptCamSeq = 0;
}

// Whether t runs the scripted camera this frame; a trigger that never ran takes it over.
bool holdsScriptedCam(int t) {
    if (scriptCamTrigger == 0) scriptCamTrigger = t;
    if (scriptCamTrigger == t) return true;
    if (triggerCount[t] != 0) return false;
    scriptCamTrigger = t;
    if (triggerP9[t] > 0.0f) camMaxZoom = triggerP9[t];
    return true;
}

void stepCamPoint(int& point, int target, int step) {
    if (point < clampedSum(target, -std::int64_t{step})) {
        point = clampedSum(point, step);
    } else if (point > clampedSum(target, step)) {
        point = clampedSum(point, -std::int64_t{step});
    }
}

// Toward P10 by P8 a frame; P10 becomes 0 once it is passed.
void stepScriptZoom(int t) {
    const float goal = triggerP10[t];
    if (goal > 0.0f) {
        if (goal > camZoom) {
            camMaxZoom += triggerP8[t];
            if (camMaxZoom > goal) triggerP10[t] = 0.0f;
        } else if (goal < camZoom) {
            camMaxZoom -= triggerP8[t];
            if (camMaxZoom < goal) triggerP10[t] = 0.0f;
        }
    }
    if (camMaxZoom > kMaxScriptZoom) camMaxZoom = kZoomFallBack;
    if (camMaxZoom < kMinScriptZoom) camMaxZoom = kMinScriptZoom;
}

void endScriptedCam(int t, int state) {
    scriptCamTrigger = 0;
    scriptCamState = state;
    triggerDone[t] = 1;
    runTriggerTail(t);
}

// A timed camera ends after its frames; an untimed one once it is on the target and zoomed.
void endScriptedCamWhenDone(int t, int step) {
    if (triggerPlatX[t] >= 1) {
        if (scriptCamSeq <= triggerPlatX[t]) return;
        triggerPlatX[t] = 0;
        endScriptedCam(t, kScriptCamOff);
        return;
    }
    const int reach = clampedSum(step, step);
    const bool onTarget =
        rectsOverlap(scriptCamX, scriptCamY, 2, 2,
                     clampedSum(triggerExtraX[t], -std::int64_t{step}),
                     clampedSum(triggerExtraY[t], -std::int64_t{step}), reach, reach) == 1;
    if (!onTarget || triggerP10[t] != 0.0f) return;
    Print("ZOOM DONE!!");
    endScriptedCam(t, kScriptCamReturning);
}

// The first character listed in camTargets that is in play and is not `guy`, 0 when none.
int otherCamTarget(int guy) {
    for (const std::string& entry : camTargets) {
        const int slot = intFromText(entry);
        if (isCharacter(slot) && slot != guy && zOn[slot] == 1) return slot;
    }
    return 0;
}

}  // namespace

void fireCameraZoom(int t) {
    if (spent(t) || !triggerEventOn(t, triggerP1[t])) return;
    if (scriptCamState == kScriptCamOff) startScriptedCam(t);
    if (!holdsScriptedCam(t)) return;
    triggerExtraX[t] = triggerP5[t];
    triggerExtraY[t] = triggerP6[t];
    scriptCamState = kScriptCamRunning;
    scriptCamSeq += 1;
    const int step = triggerP2[t];
    stepCamPoint(scriptCamX, triggerExtraX[t], step);
    stepCamPoint(scriptCamY, triggerExtraY[t], step);
    triggerCount[t] += 1;
    stepScriptZoom(t);
    endScriptedCamWhenDone(t, step);
}

void fireCameraDirection(int t) {
    const int guy = triggerCharacter(t);
    if (guy == 0 || !triggerEventOn(t, triggerP7[t])) return;
    zCamMoveSeq[guy] = 1;
    zCamTargetX[guy] = triggerP1[t];
    zCamTargetY[guy] = triggerP2[t];
    zCamXSpeed[guy] = triggerP3[t];
    zCamYSpeed[guy] = triggerP4[t];
    zCamOffsetY[guy] = triggerP2[t];
    zCamFixedX[guy] = triggerP5[t];
    zCamFixedY[guy] = triggerP6[t];
    zCamZoom[guy] = triggerP8[t];
    zCamZoomSpeed[guy] = triggerP9[t];
}

void fireQuake(int t) {
    if (spent(t) || !triggerEventOn(t, triggerP3[t])) return;
    triggerDone[t] = 1;
    startShake(triggerP1[t], triggerP2[t]);
    runTriggerTail(t);
}

void fireMoveScreen(int t) {
    if (spent(t)) return;
    moveScreen = 1;
    moveScreenRight = triggerP1[t];
    moveScreenBottom = triggerP2[t];
    moveScreenLeft = triggerP3[t];
    moveScreenTop = triggerP4[t];
    moveScreenDir = triggerP6[t];
    movingScreenEvent = triggerEvent[t];
    triggerDone[t] = 1;
    runTriggerTail(t);
}

void fireCamIds(int t) {
    if (spent(t) || (triggerP3[t] > 0 && !triggerEventIs(t, triggerP3[t], triggerP4[t]))) return;
    const int guy = triggerCharacter(t);
    if (guy != 0 && triggerP1[t] == 1) {
        const int target = otherCamTarget(guy);
        if (target != 0) {
            camTargets.push_back(intText(guy));
            zCamX[guy] = zCamX[target];
            zCamY[guy] = zCamY[target];
            Print("added to CAM z#" + intText(guy));
        }
    } else if (guy != 0 && triggerP2[t] == 1) {
        zCamIgnore[guy] = 1;
    }
    triggerDone[t] = 1;
    runTriggerTail(t);
}
