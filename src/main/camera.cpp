#include "main/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "characters/character_death.h"
#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_shake.h"
#include "shared/camera_state.h"
#include "shared/camera_targets.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "world/scenery_layers.h"

namespace {

constexpr float kEmptyBoxEdge = 999999.0f;
constexpr float kBoxMarginTop = 250.0f;
constexpr float kBoxMarginBottom = 200.0f;
constexpr float kZoomPadding = 300.0f;  // added to the box diagonal before the zoom is taken
constexpr float kMinZoom = 0.1f;
constexpr float kScreenW = 1024.0f;
constexpr float kScreenH = 768.0f;
constexpr float kHalfScreenW = kScreenW / 2.0f;
constexpr float kHalfScreenH = kScreenH / 2.0f;
constexpr float kDeadBand = 10.0f;  // a camera point this close to its target stays put
constexpr float kEaseDivisorX = 10.0f;
constexpr float kEaseDivisorY = 12.0f;
constexpr float kHandOverReach = 5.0f;  // a dead target's point this close has been handed over
constexpr float kCatchUpReach = 150.0f;
constexpr float kCatchUpFactor = 1.1f;
constexpr int kScriptCamStep = 3;  // returning scripted point, px per update
constexpr int kOffTheLevel = 1;    // cause of death for charDied

// The character slot an entry of camTargets names, 0 when it names none.
int targetSlot(const std::string& entry) {
    const int id = intFromText(entry);
    return id >= 1 && id <= kMaxCharacters ? id : 0;
}

// The camera follows characters in play and dead ones whose point is still being handed over.
bool followed(int id) {
    return zOn[id] == 1 || zCamIgnore[id] == 1;
}

// Target point of the entry being followed. An axis fixed by an earlier entry of the same update
// keeps its coordinate for every later entry.
struct TargetPoint {
    int x = 0;
    int y = 0;
    bool fixedX = false;
    bool fixedY = false;
};

void aimAtLiving(int id, TargetPoint& point) {
    if (!point.fixedX) {
        if (zCamFixedX[id] != 0) {
            point.x = zCamTargetX[id];
            point.fixedX = true;
        } else {
            point.x = toInt(zx[id] + static_cast<float>(zCamOffsetX[id]));
        }
    }
    if (!point.fixedY) {
        if (zCamFixedY[id] != 0) {
            point.y = zCamTargetY[id];
            point.fixedY = true;
        } else {
            point.y = toInt(zy[id] + static_cast<float>(zCamOffsetY[id]));
        }
    }
}

int firstLivingSlot() {
    for (int h = 1; h <= std::min(zzamount, kMaxCharacters); ++h) {
        if (zOn[h] == 1) return h;
    }
    return 0;
}

bool within(float value, float centre, float reach) {
    return centre - reach <= value && value <= centre + reach;
}

void dropDeadTarget(int id, const std::string& entry) {
    zCamIgnore[id] = 0;
    const auto first = std::find_if(camTargets.begin(), camTargets.end(),
                                    [id](const std::string& e) { return targetSlot(e) == id; });
    if (first != camTargets.end()) camTargets.erase(first);
    Print("Removed CAM from dead# " + entry);
}

// A dead target's point travels to the first living character; once there, the target leaves
// the list. Without a living character the point stays where it is.
void handOver(int id, const std::string& entry, TargetPoint& point) {
    const int heir = firstLivingSlot();
    if (heir == 0) return;
    if (!point.fixedX) point.x = toInt(zx[heir] + static_cast<float>(zCamOffsetX[heir]));
    if (!point.fixedY) point.y = toInt(zy[heir] + static_cast<float>(zCamOffsetY[heir]));
    if (within(zCamX[id], zx[heir], kHandOverReach) && within(zCamY[id], zy[heir], kHandOverReach))
        dropDeadTarget(id, entry);
    smoothCamPoint(id, point.x, point.y);
}

// While the screen moves, a character far above or below its camera point drags the point along
// faster than the easing would.
void catchUpMovingScreen(int id) {
    if (moveScreen <= 0) return;
    const float pull = std::fabs(zy[id] - zOldY[id]) * kCatchUpFactor;
    if (zy[id] < zCamY[id] - kCatchUpReach) zCamY[id] -= pull;
    if (zy[id] > zCamY[id] + kCatchUpReach) zCamY[id] += pull;
}

// With a fixed camera x a player cannot walk out of the picture, and one that falls below it
// is off the level.
void holdInsideFixedScreen(int id) {
    if (id > kMaxPlayers || zOn[id] != 1 || zCamFixedX[id] != 1) return;
    const auto half = static_cast<float>(zHalfWidth[id]);
    if (zx[id] - half < viewLeft) {
        zx[id] = viewLeft + half;
    } else if (zx[id] + half > viewRight) {
        zx[id] = viewRight - half;
    }
    if (zy[id] > viewBottom + static_cast<float>(zBoxHeight[id])) charDied(id, kOffTheLevel);
}

// Eases every target's camera point; true when any target is in play.
bool followTargets() {
    bool anyInPlay = false;
    TargetPoint point;
    for (auto it = camTargets.begin(); it != camTargets.end();) {
        const std::string entry = *it;
        ++it;  // the entry may leave the list while it is handled
        const int id = targetSlot(entry);
        if (id == 0) continue;
        if (zOn[id] == 1) anyInPlay = true;
        if (!followed(id)) continue;
        if (zCamIgnore[id] == 1) {
            handOver(id, entry, point);
        } else {
            aimAtLiving(id, point);
            smoothCamPoint(id, point.x, point.y);
        }
        catchUpMovingScreen(id);
        holdInsideFixedScreen(id);
    }
    return anyInPlay;
}

void spanBox() {
    camBoxLeft = kEmptyBoxEdge;
    camBoxTop = kEmptyBoxEdge;
    camBoxRight = -kEmptyBoxEdge;
    camBoxBottom = -kEmptyBoxEdge;
    for (const std::string& entry : camTargets) {
        const int id = targetSlot(entry);
        if (id == 0 || !followed(id)) continue;
        if (zCamX[id] < camBoxLeft) camBoxLeft = zCamX[id];
        if (zCamX[id] > camBoxRight) camBoxRight = zCamX[id];
        if (zCamY[id] < camBoxTop) camBoxTop = zCamY[id];
        if (zCamY[id] > camBoxBottom) camBoxBottom = zCamY[id];
    }
    camBoxTop -= kBoxMarginTop;
    camBoxBottom += kBoxMarginBottom;
}

// The width is cut to a whole number and halved as an integer.
float boxCentreX() {
    return camBoxLeft + static_cast<float>(toInt(camBoxRight - camBoxLeft) / 2);
}

float boxCentreY() {
    camExtraH = camBoxBottom - camBoxTop;
    return camBoxTop + camExtraH / 2.0f;
}

// A returning scripted point walks back to the box centre and hands the camera back on arrival.
void returnScriptCam(float cx, float cy) {
    const auto step = static_cast<float>(kScriptCamStep);
    if (static_cast<float>(scriptCamX) < cx - step) scriptCamX += kScriptCamStep;
    if (static_cast<float>(scriptCamX) > cx + step) scriptCamX -= kScriptCamStep;
    if (static_cast<float>(scriptCamY) < cy - step) scriptCamY += kScriptCamStep;
    if (static_cast<float>(scriptCamY) > cy + step) scriptCamY -= kScriptCamStep;
    if (rectsOverlap(scriptCamX, scriptCamY, 2, 2, toInt(cx - step), toInt(cy - step), 6, 6) == 1) {
        scriptCamState = kScriptCamOff;
        scriptCamSeq = 0;
    }
}

void placeCentre(float cx, float cy) {
    if (scriptCamState == kScriptCamOff) {
        zCamX[camCentreSlot] = cx;
        zCamY[camCentreSlot] = cy;
        return;
    }
    if (scriptCamState == kScriptCamReturning) returnScriptCam(cx, cy);
    zCamX[camCentreSlot] = static_cast<float>(scriptCamX);
    zCamY[camCentreSlot] = static_cast<float>(scriptCamY);
}

// The wider the box, the smaller the picture, between 0.1 and camMaxZoom; 0.1 also when the
// zoom is not a number.
void zoomToBox() {
    const float d = getDistance(camBoxLeft, camBoxTop, camBoxRight, camBoxBottom);
    camZoom = 1.0f / ((d + kZoomPadding) / kScreenW);
    if (camZoom > camMaxZoom) camZoom = camMaxZoom;
    if (!(camZoom >= kMinZoom)) camZoom = kMinZoom;
}

// Puts the world point (x, y) at the middle of the screen.
void scrollTo(float x, float y) {
    xScr = (x - kHalfScreenW / camZoom) * camZoom;
    camX = x - kHalfScreenW;
    yScr = (y - kHalfScreenH / camZoom) * camZoom;
    camY = y - kHalfScreenH;
    camDX = camX - camOldX;
    camDY = camY - camOldY;
    viewLeft = xScr / camZoom;
    viewTop = yScr / camZoom;
    viewRight = (xScr + kScreenW) / camZoom;
    viewBottom = (yScr + kScreenH) / camZoom;
}

void easeAxis(float& point, int target, float divisor) {
    const float step = std::fabs(point - static_cast<float>(target)) / divisor;
    if (point < static_cast<float>(target) - kDeadBand) point += step;
    if (point > static_cast<float>(target) + kDeadBand) point -= step;
}

int addSaturated(int value, int step) {
    const long long sum = static_cast<long long>(value) + step;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// One step of a camera offset toward its target; true once it got there. A target of 0 leaves
// the offset alone and never arrives.
bool easeCamOffset(int& offset, int target, int speed) {
    if (target == 0) return false;
    offset = addSaturated(offset, offset > target ? -speed : speed);
    if ((target > 0 && offset > target) || (target < 0 && offset < target)) {
        offset = target;
        return true;
    }
    return false;
}

// One step of camMaxZoom toward the zoom limit; true when there is none or it was there.
bool easeMaxZoom(float limit, float speed) {
    if (limit <= 0.0f) return true;
    if (camMaxZoom < limit) camMaxZoom = std::min(camMaxZoom + speed, limit);
    const bool done = camMaxZoom == limit;
    if (camMaxZoom > limit) camMaxZoom = std::max(camMaxZoom - speed, limit);
    return done;
}

void moveTileAxis(float movement, float factor, float& tile, float* carried) {
    if (movement == 0.0f || factor == 0.0f || factor == 1.0f) return;
    const float d = movement * factor;
    tile += d;
    if (carried != nullptr) *carried += d;
}

}  // namespace

void updateCamera() {
    camDX = 0.0f;
    camDY = 0.0f;
    camOldX = camX;
    camOldY = camY;
    if (!followTargets()) return;
    spanBox();
    const float cx = boxCentreX();
    const float cy = boxCentreY();
    camExtraH = 0.0f;
    placeCentre(cx, cy);
    zoomToBox();
    const int sx = shakeOffset();
    const int sy = shakeOffset();
    scrollTo(zCamX[camCentreSlot] + static_cast<float>(sx),
             zCamY[camCentreSlot] + static_cast<float>(sy));
}

void smoothCamPoint(int slot, int x, int y) {
    easeAxis(zCamX[slot], x, kEaseDivisorX);
    easeAxis(zCamY[slot], y, kEaseDivisorY);
}

void stepCamDirection(int guy) {
    if (zCamMoveSeq[guy] != 1) return;
    const bool xDone = easeCamOffset(zCamOffsetX[guy], zCamTargetX[guy], zCamXSpeed[guy]);
    const bool yDone = easeCamOffset(zCamOffsetY[guy], zCamTargetY[guy], zCamYSpeed[guy]);
    const bool zoomDone = easeMaxZoom(zCamZoom[guy], zCamZoomSpeed[guy]);
    zCamMoveSeq[guy] += 1;
    if (xDone && yDone && zoomDone) zCamMoveSeq[guy] = 0;
}

void moveTileWithCamera(int layer, int piece) {
    const int guy = tileChar[layer][piece];
    const bool carries = guy > 0 && guy <= kMaxCharacters;
    moveTileAxis(camDX, tileParallaxX[layer][piece], tileX[layer][piece],
                 carries ? &zx[guy] : nullptr);
    moveTileAxis(camDY, tileParallaxY[layer][piece], tileY[layer][piece],
                 carries ? &zy[guy] : nullptr);
}

void updateParallax() {
    for (int layer : {0, 4}) {
        for (int piece = 1; piece <= std::min(tileAmount[layer], kMaxTilePieces); ++piece)
            moveTileWithCamera(layer, piece);
    }
}

int camBoxCentreX() {
    return toInt(boxCentreX());
}

int camBoxCentreY() {
    return toInt(boxCentreY());
}
