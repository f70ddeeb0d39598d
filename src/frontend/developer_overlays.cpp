/*
 * Draws the developer views over the finished picture, each behind its own switch: a column of
 * values for one character or object, outlines of the collision shapes, and a sliding panel with
 * the event values. Game state is read straight from the shared tables and left as it is; what
 * changes here is the panel's position and the list of timed shapes. World coordinates go through
 * one pair of helpers that apply zoom and scroll. Colour, scale and alpha are global drawing
 * state, so the order of the drawing calls matters.
 */
#include "frontend/developer_overlays.h"

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "frontend/menu_tables.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/constant_tables.h"
#include "shared/draw_helpers.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/overlay_shapes.h"
#include "shared/progress_tables.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "world/collision_overlay.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

// These two must match the values that the developer keys put into debugOverlay.
constexpr int kCharacterValues = 1;
constexpr int kObjectValues = 2;

constexpr float kValuesX = 5.0f;
constexpr float kValuesTop = 60.0f;
constexpr float kValuesStep = 15.0f;
constexpr float kSecretFlagsX = 120.0f;
constexpr int kLastStageMap = 100;
constexpr int kHighestStateName = 19;
constexpr float kPanelAlpha = 0.8f;
constexpr float kCamPointBox = 10.0f;

// The labelled values, one line after the other from the top of the panel.
struct ValueLines {
    // The y of the next line. It belongs to one panel for one frame, as a fresh ValueLines is made
    // for each drawing.
    float y = kValuesTop;

    // Drawing and moving on are one step, so after n lines y is 60 + 15 * n. An empty text still
    // takes up a row.
    void add(const std::string& text) {
        DrawText(text, kValuesX, y);
        y += kValuesStep;
    }
    void add(const std::string& label, int value) { add(label + intText(value)); }
    void add(const std::string& label, float value) { add(label + floatText(value)); }
};

void drawValuesPanel() {
    SetScale(1, 1);
    SetColor(100, 100, 100);
    SetAlpha(kPanelAlpha);
    DrawImageRect(lineHImage, 1, 57, 250, 700, 0);
    // The alpha applies to the grey backing alone. It goes back to 1 and the colour to white here,
    // as the text that follows sets neither.
    SetAlpha(1);
    SetColor(255, 255, 255);
}

int objectsInUse() {
    // Slots count from 1, so element 0 is left out. objAmount is the upper bound of the slots to
    // search, so this count can be lower when slots in between are free.
    return static_cast<int>(std::count(std::begin(objOn) + 1, std::end(objOn), 1));
}

// Maps above 100 get no secret lines, and the lines below then move up by two rows.
void addSecretLines(ValueLines& lines) {
    if (curMap > kLastStageMap) return;
    std::string found;
    // Joins the flags with commas, none before the first: flags 1, 0 and 1 read as 1, 0, 1.
    for (int k = 1; k <= kMaxSecrets; ++k)
        found += (k > 1 ? ", " : "") + intText(secretFoundOf(curMap, k));
    // The label and the flags sit in two columns on one row. ValueLines.add would put them on
    // separate rows, so y is moved on by hand.
    DrawText("secrets found: ", kValuesX, lines.y);
    DrawText(found, kSecretFlagsX, lines.y);
    lines.y += kValuesStep;
    lines.add("secrets total: ", secretTotalOf(curMap));
}

std::string stateName(int state) {
    // This test comes first, so a state above 19 is reported as bad even if the name table is
    // longer.
    if (state > kHighestStateName) return "BAD *** zAniState#=" + intText(state);
    // Negative states and those past the end of the table give an empty name. The test must stand
    // before the cast, which would turn a negative number into a huge index.
    if (state < 0 || state >= static_cast<int>(aniStateName.size())) return "";
    return aniStateName[static_cast<std::size_t>(state)];
}

std::string doingName(int state) {
    if (state < 0 || state >= static_cast<int>(doingStateName.size())) return "";
    return doingStateName[static_cast<std::size_t>(state)];
}

void addSceneLines(ValueLines& lines) {
    lines.add("camZoom  : ", camZoom);
    lines.add("objAmount : ", objAmount);
    lines.add("objOn count=", objectsInUse());
    lines.add("showAI : ", showAI);
    addSecretLines(lines);
    lines.add("xScr: " + floatText(xScr) + ", yScr: " + floatText(yScr));
    // The mouse in world coordinates, the reverse of screenX and screenY, so it can be compared
    // with zx and zy below.
    lines.add("MX: " + floatText((float(MouseX()) + xScr) / camZoom) +
              ", MY: " + floatText((float(MouseY()) + yScr) / camZoom));
    lines.add("");
    lines.add(" z1=" + intText(zOn[1]) + " z2=" + intText(zOn[2]) + " z3=" + intText(zOn[3]));
}

// The caller must have checked g, as it indexes every table here. With the 10 rows above, these 35
// make 45, the last at y 720; the backing ends at 757, so there is little room for more.
void addCharacterLines(ValueLines& lines, int g) {
    lines.add("ID# ", g);
    lines.add("zCamYSpeed: ", zCamYSpeed[g]);
    lines.add("zLives: ", zLives[g]);
    lines.add("zx: ", zx[g]);
    lines.add("zy: ", zy[g]);
    lines.add("zBlocked: ", zBlocked[g]);
    lines.add("zBlowStillTime: ", zBlowStillTime[g]);
    lines.add("zSpeedX: ", zSpeedX[g]);
    lines.add("zTeam: ", zTeam[g]);
    lines.add("aiLevel: ", aiLevel[g]);
    lines.add("powerLevel: ", powerLevel[g]);
    lines.add("zai: ", zai[g]);
    lines.add("zUseSpecialAI: ", zUseSpecialAI[g]);
    lines.add("zGotObj: ", zGotObj[g]);
    lines.add("zPatrolPointAmount: ", zPatrolPointAmount[g]);
    lines.add("zPatrolPoint: ", zPatrolPoint[g]);
    lines.add("curGuy: ", curGuy[g]);
    lines.add("zJump2: ", zJump2[g]);
    lines.add("zAniType: ", zAniType[g]);
    lines.add("zCurGroup: ", zCurGroup[g]);
    lines.add("zGroupSeq: ", zGroupSeq[g]);
    lines.add("zBlowStill: ", zBlowStill[g]);
    lines.add("nextBlow: ", nextBlow[g]);
    lines.add("nextBlowAni: ", nextBlowAni[g]);
    lines.add("zBlowSeq2: ", zBlowSeq2[g]);
    lines.add("zAniState: " + stateName(zAniState[g]));
    lines.add("zDoingState: " + doingName(zDoingState[g]));
    lines.add("zHit: ", zHit[g]);
    lines.add("zLeapSeq: ", zLeapSeq[g]);
    lines.add("zFallTime: ", zFallTime[g]);
    lines.add("zFallDir: ", zFallDir[g]);
    lines.add("zFallXspeed: ", zFallXspeed[g]);
    lines.add("zFallYspeed: ", zFallYspeed[g]);
    lines.add("aiTarget: ", aiTarget[g]);
    lines.add("zzamount: ", zzamount);
}

float screenX(float x) {
    // World to screen: x 200 at zoom 0.5 with xScr 30 lands at 70.
    return x * camZoom - xScr;
}

float screenY(float y) {
    return y * camZoom - yScr;
}

// Just the coordinate of the edge follows the camera. The other one and the length of 500 are
// fixed on the screen, so each bar marks a position and not the extent of the level.
void drawLevelBoxEdges() {
    DrawRect(screenX(float(levelLeft)), 200, 2, 500);
    DrawRect(screenX(float(levelRight)), 200, 2, 500);
    DrawRect(400, screenY(float(levelTop)), 500, 2);
    DrawRect(400, screenY(float(levelBottom)), 500, 2);
}

// The position follows the camera, but the box keeps its 10 pixels at any zoom.
void drawCamPoint(int guy) {
    drawBox(toInt(screenX(zCamX[guy])), toInt(screenY(zCamY[guy])), toInt(kCamPointBox),
            toInt(kCamPointBox), 0);
}

void drawCharacterValues() {
    // With nothing picked yet, character 1 is shown.
    const int guy = debugCharId == 0 ? 1 : debugCharId;
    // debugCharId may still hold an object's number: picking an object and then hitting 1 twice
    // leads here with it. A number outside the character slots draws nothing.
    if (guy < 1 || guy > kMaxCharacters) return;
    drawValuesPanel();
    ValueLines lines;
    addSceneLines(lines);
    addCharacterLines(lines, guy);
    drawLevelBoxEdges();
    drawCamPoint(guy);
    SetColor(255, 0, 0);
    // Character 2's camera point is added in red whoever is shown; if that is character 2, the red
    // box covers the white one.
    drawCamPoint(2);
    SetColor(255, 255, 255);
}

void drawObjectValues() {
    const int obj = debugCharId;
    if (obj < 1 || obj > kMaxObjects) return;
    drawValuesPanel();
    ValueLines lines;
    lines.add("ID# ", obj);
    lines.add("objDeadId: ", objDeadId[obj]);
    lines.add("objType: ", objType[obj]);
    lines.add("objPreDead: ", objPreDead[obj]);
    lines.add("objDuration: ", objDuration[obj]);
    lines.add("objDurationSeq: ", objDurationSeq[obj]);
    // The first frame's time is shown, whichever frame the object is at.
    lines.add("objFrameTime: ", objFrameTime[obj][1]);
    lines.add("objCurFrame: ", objCurFrame[obj]);
    lines.add("objFrameAmount: ", objFrameAmount[obj]);
    lines.add("xobj: ", xobj[obj]);
    lines.add("yobj: ", yobj[obj]);
    lines.add("objRotation: ", objRotation[obj]);
    lines.add("objOwner: ", objOwner[obj]);
    lines.add("objTeam: ", objTeam[obj]);
    lines.add("objLayer: ", objLayer[obj]);
    lines.add("objXspeed: ", objXspeed[obj]);
    lines.add("objYspeed: ", objYspeed[obj]);
    lines.add("objWeight: ", objWeight[obj]);
    lines.add("objHurt: ", objHurt[obj]);
    lines.add("objGhostToPlayer: ", objGhostToPlayer[obj]);
}

void drawZoneOutline(int x, int y, int w, int h, int number) {
    // Width and height are multiplied by the zoom alone, since the scroll offset applies to
    // positions and not to sizes.
    drawBox(toInt(screenX(float(x))), toInt(screenY(float(y))), toInt(float(w) * camZoom),
            toInt(float(h) * camZoom), 0);
    DrawText(intText(number), screenX(float(x)), screenY(float(y)));
}

void drawZones() {
    SetColor(255, 255, 255);
    // The count is capped by the array size, so a count that is too high cannot read past the end.
    // The other loops over world tables here do the same.
    for (int z = 1; z <= std::min(aiZoneAmount, kMaxZones); ++z)
        drawZoneOutline(aiZoneX[z], aiZoneY[z], aiZoneW[z], aiZoneH[z], z);
    // AI zones and jump zones share the colour and both count from 1, so the same number can
    // appear on one of each.
    for (int z = 1; z <= std::min(jumpZoneAmount, kMaxZones); ++z)
        drawZoneOutline(jumpZoneX[z], jumpZoneY[z], jumpZoneW[z], jumpZoneH[z], z);
}

void drawTriggerOutlines() {
    SetColor(255, 255, 50);
    for (int t = 1; t <= std::min(triggerAmount, kMaxTriggers); ++t) {
        drawBox(toInt(screenX(float(triggerX[t]))), toInt(screenY(float(triggerY[t]))),
                toInt(float(triggerW[t]) * camZoom), toInt(float(triggerH[t]) * camZoom), 0);
    }
}

void drawPlatformOutlines() {
    SetColor(255, 166, 0);
    for (int p = 1; p <= std::min(platAmount, kMaxPlatforms); ++p) {
        const float x = screenX(platX[p]);
        const float y = screenY(platY[p]);
        const float w = float(platW[p]) * camZoom;
        const float h = float(platH[p]) * camZoom;
        // The shapes are tried in order: the polygon flag wins over platCoreOnly, and a plain box
        // is what remains. A plain platform at y exactly 0 gets no outline.
        if (platIsPolygon[p] == 1) {
            drawPolygonA(p);
        } else if (platCoreOnly[p] > 0) {
            drawEllipse(x, y, w, h);
        } else if (platY[p] != 0.0f) {
            drawBox(toInt(x), toInt(y), toInt(w), toInt(h), 0);
        }
    }
}

// Each hit circle shows for one frame as a square around it.
void addHitCircleShapes(int obj) {
    // A negative amount becomes 0 and the loop does not run; one that is too large stops at the
    // table's end.
    for (int c = 1; c <= std::clamp(objCircleAmount[obj], 0, kMaxObjCircles); ++c) {
        // Facing left mirrors the circle about the vertical axis: at rotation 0 an angle of 30
        // becomes 150, which has the same sine and the opposite cosine. Angles are in degrees.
        const int a = objDir[obj] == kFaceLeft
                          ? toInt(objRotation[obj] + 180.0f - float(objCircleAngle[obj][c]))
                          : toInt(float(objCircleAngle[obj][c]) + objRotation[obj]);
        const int dist = objCircleDist[obj][c];
        const int size = objCircleSize[obj][c];
        const int cx = toInt(xobj[obj] + float(toInt(Cos(a) * dist)));
        // low is the bottom edge of the circle, measured from the object's mid height. With yobj
        // 200, height 40, size 20 and a sine of 0 it is 190, so the centre is 180 and the square
        // runs from 170 to 190.
        const int low = toInt(yobj[obj] - float(objHeight[obj]) / 2 + float(size) / 2 +
                              float(toInt(Sin(a) * dist)));
        const int cy = low - size / 2;
        // The square is handed over in world coordinates, without screenX and screenY.
        addShapeRect(float(cx - size / 2), float(cy - size / 2), size, size, 1, "white", 0);
    }
}

void drawObjectShapes() {
    SetColor(0, 255, 0);
    for (int obj = 1; obj <= std::min(objAmount, kMaxObjects); ++obj) {
        if (objOn[obj] != 1) continue;
        drawObjectPolygon(obj);
        addHitCircleShapes(obj);
    }
}

void drawCollisionShapes() {
    SetScale(1, 1);
    for (int guy = 1; guy <= std::min(zzamount, kMaxCharacters); ++guy) {
        if (zOn[guy] != 1) continue;
        SetColor(255, 255, 255);
        drawHurtCircles(guy);
        // Attack circles appear in magenta while a blow is active. The next character sets white
        // again for its own hurt circles.
        if (zBlowActive[guy] != 1) continue;
        SetColor(255, 0, 255);
        drawAttackCircles(guy);
    }
    drawZones();
    drawTriggerOutlines();
    drawPlatformOutlines();
    drawObjectShapes();
    // The drawing colour is left at the background's, so whatever draws after this has to set its
    // own.
    SetColor(bgColorR, bgColorG, bgColorB);
}

constexpr int kPanelSlideIn = 20;
constexpr int kPanelSlideOut = 10;
// Closing moves 10 at a time while the panel is at -149 or more, so it comes to rest at -150.
// Opening adds 20 while it is below 0: eight steps from -150 end at 10.
constexpr int kPanelHidden = -149;
constexpr int kPanelTop = 40;
constexpr int kPanelItems = 20;
constexpr int kPanelEvents = 34;
constexpr int kEventColumn = 80;
constexpr int kEventRow = 20;
constexpr int kEventsRight = 994;

void setEventColour(int value) {
    if (value == 0) {
        SetColor(255, 255, 255);
    } else if (value == 1) {
        SetColor(255, 0, 0);
    } else {
        SetColor(255, 255, 0);
    }
}

void drawEventValues() {
    SetColor(0, 0, 0);
    DrawRect(0, 0, 1024, kPanelTop);
    int x = 5;
    int y = 2;
    for (int n = 1; n <= kPanelEvents; ++n) {
        setEventColour(EventN[n]);
        // Cells start at x 5 and are 80 apart. The 13th is at 965 and the next would be 1045, past
        // 994, so event 14 begins the second row at y 22.
        DrawText("E(" + intText(n) + ")=" + intText(EventN[n]), float(x), float(y));
        x += kEventColumn;
        if (x > kEventsRight) {
            x = 5;
            y += kEventRow;
        }
    }
    SetColor(255, 255, 255);
}

void drawEventsPanel() {
    if (eventsPanelOn != 1) {
        // When switched off, the position still moves but nothing is drawn, so the panel vanishes
        // at once and slides in again when reopened.
        if (eventsPanelX >= kPanelHidden) eventsPanelX -= kPanelSlideOut;
        return;
    }
    if (eventsPanelX < 0) eventsPanelX += kPanelSlideIn;
    SetScale(1, 1);
    SetColor(100, 100, 100);
    DrawImageRect(lineHImage, float(eventsPanelX), kPanelTop, 190, 500, 0);
    SetColor(255, 255, 255);
    // Items count from 1, which puts the first at y 60, one row below the panel's top edge, and
    // the 20th at 440.
    for (int item = 1; item <= kPanelItems; ++item)
        DrawText(menuItemText[item], float(eventsPanelX + 5), float(kPanelTop + kEventRow * item));
    drawEventValues();
}

}  // namespace

void drawDeveloperOverlays() {
    if (debugOverlay == kCharacterValues) drawCharacterValues();
    if (debugOverlay == kObjectValues) drawObjectValues();
    if (hitBoxOverlay == 1) drawCollisionShapes();
    // This has to follow the collision shapes, which add hit circles that live for one frame. It
    // runs whatever the switches say, as other code adds shapes too.
    updateShapes();
    drawEventsPanel();
}
