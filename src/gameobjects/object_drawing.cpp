/*
 * Draws pool objects through the camera, one draw layer at a time. drawObjectLayer and
 * drawCarriedObjects walk the slots and pass what is to be shown to drawObject, which sets alpha
 * and rotation, draws the current frame or beam, then the label. An object whose objHeld is 1 is
 * moved to its owner by either walk, and drawObject refuses it. Scale and tint stay set from one
 * object to the next, so both walks end with resetObjectDrawState.
 */
#include "gameobjects/object_drawing.h"

#include <algorithm>
#include <string>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_types.h"
#include "gameobjects/quiz_questions.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/bitmap_font.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kTopLayer = 99;
constexpr int kScreenLabelBehaviour = 3;  // the label keeps its place on the screen
constexpr int kLabelLineHeight = 34;
constexpr float kBeamHandleX = 5.0f;
constexpr int kLayerCarryLift = 20;  // a carried object rides this far above the feet
constexpr int kCarryLift = 50;       // and this far once the characters are drawn

std::string n(int value) {
    return intText(value);
}

float screenX(float worldX) {
    // Zoom applies before the scroll is taken off, so xScr counts screen pixels: at zoom 2 and
    // xScr 100, world x 80 lands at 60.
    return worldX * camZoom - xScr;
}

float screenY(float worldY) {
    return worldY * camZoom - yScr;
}

int halfHeight(int obj) {
    return objHeight[obj] / 2;
}

int currentImage(int obj) {
    const int frame = objCurFrame[obj];
    // A frame outside the array reads as 0, which drawImageOf treats as no image.
    return frame >= 0 && frame <= kMaxObjFrames ? objPic[obj][frame] : 0;
}

int currentHandleX(int obj) {
    const int frame = objCurFrame[obj];
    return frame >= 0 && frame <= kMaxObjFrames ? objHandleX[obj][frame] : 0;
}

int currentHandleY(int obj) {
    const int frame = objCurFrame[obj];
    return frame >= 0 && frame <= kMaxObjFrames ? objHandleY[obj][frame] : 0;
}

bool hasOwner(int obj) {
    return isCharacter(objOwner[obj]);
}

void placeAtOwner(int obj, int lift) {
    // Without a character as owner the object stays where it is.
    if (!hasOwner(obj)) return;
    xobj[obj] = zx[objOwner[obj]];
    yobj[obj] = zy[objOwner[obj]] - static_cast<float>(lift);
}

void reportMissingImage(int obj) {
    Print("BAD! objType=" + n(objType[obj]) + ", objwidth=" + n(objHitWidth[obj]));
    Print(">xobj=" + floatText(xobj[obj]) + ",objWeight=" + n(objWeight[obj]) +
          "objCurFrame=" + n(objCurFrame[obj]));
}

// A handle that names no image is a fault of the game's own tables, not of the content.
void requirePreparedImage(int obj, int image) {
    if (ImageWidth(image) > 0) return;
    Print("ERROR:no image behind the handle n#" + n(obj) + ", objtype=" + n(objType[obj]) +
          ", curFrame=" + n(objCurFrame[obj]));
    Print("objPic=" + n(image));
    Print("objLayer=" + n(objLayer[obj]) + " W:" + n(objHitWidth[obj]) + " H:" + n(objHeight[obj]));
    Print("xobj=" + floatText(xobj[obj]) + ",objWeight=" + n(objWeight[obj]));
    exitProgram(1);
}

// A beam extends along its rotation from its position, as far as its current length.
void drawBeam(int obj, int image, float sx, float sy) {
    // Replaces the middle handle set by drawImageOf, so the beam turns about a point near its left
    // end, at half height.
    SetImageHandle(image, kBeamHandleX, static_cast<float>(halfHeight(obj)));
    SetScale(sx, sy);
    DrawImageRect(image, screenX(xobj[obj]), screenY(yobj[obj]),
                  static_cast<float>(objBeamLen[obj]), static_cast<float>(objHeight[obj]));
}

// The frame's handle offset is mirrored with the image when the object faces left.
void drawFrame(int obj, int image, float sx, float sy) {
    const bool left = objDir[obj] == kFaceLeft;
    SetScale(left ? -sx : sx, sy);
    const float handleX = static_cast<float>(currentHandleX(obj));
    // With xobj 200 and a handle offset of 6, the image sits at 206 facing right and 194 facing
    // left.
    const float x = left ? xobj[obj] - handleX : xobj[obj] + handleX;
    // yobj is the bottom, the image is drawn by its middle: yobj 300, height 40 and offset 0 give
    // 281.
    const float y = yobj[obj] + static_cast<float>(currentHandleY(obj) - halfHeight(obj) + 1);
    DrawImage(image, screenX(x), screenY(y), 0);
}

void drawImageOf(int obj) {
    const int image = currentImage(obj);
    if (image == 0) {
        reportMissingImage(obj);
        return;
    }
    // The handle belongs to the image, and drawBeam may have moved it, so it is set again before
    // each draw.
    MidHandleImage(image);
    requirePreparedImage(obj, image);
    const float sx = camZoom * objScaleX[obj];
    const float sy = camZoom * objScaleY[obj];
    SetColor(objColorR[obj], objColorG[obj], objColorB[obj]);
    if (objBeamMaxLen[obj] > 0) {
        drawBeam(obj, image, sx, sy);
    } else {
        drawFrame(obj, image, sx, sy);
    }
}

// Labels are written in a loaded font whatever the type asks for; a row beyond the text table
// shows nothing.
void drawLabel(int obj) {
    const int row = objLabelText[obj];
    if (row < 1 || row > kMaxObjTexts) return;
    // fontSize is shared state: it is kept here and put back at the end.
    const int shownFont = fontSize;
    fontSize = std::clamp(objLabelFont[obj], 1, kLoadedFonts);
    // Drops the object's rotation and scale, so the text stands upright at its own size.
    SetTransform(0.0f, 1.0f, 1.0f);
    if (quizMode == 1) drawQuizBox(obj);
    if (objAiKind[obj] == kScreenLabelBehaviour) {
        drawBitmapText(objPointX[obj], objPointY[obj], objText[row], 0, kLabelLineHeight);
    } else {
        const float x = xobj[obj] + static_cast<float>(objPointX[obj]);
        const float y = yobj[obj] + static_cast<float>(objPointY[obj] - halfHeight(obj) + 1);
        drawBitmapText(toInt(screenX(x)), toInt(screenY(y)), objText[row], 0, kLabelLineHeight);
    }
    fontSize = shownFont;
}

void resetObjectDrawState() {
    SetTransform(0.0f, camZoom, camZoom);
    SetColor(255, 255, 255);
}

bool isDrawable(int obj) {
    return objOn[obj] != 0 && objPreDead[obj] == 0;
}

}  // namespace

// A carried object leaves the drawing state as it found it.
void drawObject(int obj) {
    if (obj < 1 || obj > kMaxObjects || objHeld[obj] == 1) return;
    SetAlpha(objAlpha[obj]);
    SetRotation(objRotation[obj]);
    drawImageOf(obj);
    if (objLabelText[obj] > 0) drawLabel(obj);
    // Only alpha and rotation are put back here; scale and tint are left to the next object or to
    // resetObjectDrawState.
    SetAlpha(1.0f);
    SetRotation(0.0f);
}

void drawObjectLayer(int layer, int count) {
    const int last = std::clamp(count, 0, kMaxObjects);
    for (int obj = 1; obj <= last; ++obj) {
        if (objLayer[obj] != layer || objOn[obj] == 0) continue;
        if (objHeld[obj] == 1) {
            placeAtOwner(obj, kLayerCarryLift);
        } else if (objPreDead[obj] == 0) {
            drawObject(obj);
        }
    }
    resetObjectDrawState();
}

void drawCarriedObjects() {
    const int last = lastObjectSlot();
    for (int obj = 1; obj <= last; ++obj) {
        if (objOn[obj] != 0 && objHeld[obj] > 0) {
            placeAtOwner(obj, kCarryLift);
            // Written again on each call; if one character owns several carried objects, the
            // highest slot wins.
            if (hasOwner(obj)) zGotObj[objOwner[obj]] = obj;
        }
        // Tested after the move, so a top-layer object is drawn at its new place.
        if (objLayer[obj] == kTopLayer && isDrawable(obj)) drawObject(obj);
    }
    resetObjectDrawState();
}
