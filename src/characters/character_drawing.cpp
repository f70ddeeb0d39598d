#include "characters/character_drawing.h"

#include <algorithm>
#include <exception>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/character_draw_reports.h"
#include "characters/character_slots.h"
#include "characters/frame_image_files.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kBehindBody = 1;
constexpr int kInFrontOfBody = 0;
constexpr int kMaxExtraImages = std::min(kMaxAniGroupEntries, kMaxCharTrailImages);

// How the character is drawn this call: mirrored when it faces left, and whether its scale
// animation runs (which centres the body on its handle).
struct Side {
    bool left = false;
    bool scaling = false;
};

bool inGroupTables(int guy) {
    return inAnimationTables(zAniSet[guy], zAniType[guy], zCurGroup[guy]);
}

// A value of the character's current group record; a group outside the tables reads as empty.
int groupValue(const AniGroupInts& table, int guy) {
    if (!inGroupTables(guy)) return 0;
    return table[zAniSet[guy]][zAniType[guy]][zCurGroup[guy]];
}

int extraValue(const AniEntryInts& table, int guy, int k) {
    if (!inGroupTables(guy)) return 0;
    return table[zAniSet[guy]][zAniType[guy]][zCurGroup[guy]][k];
}

int T(float value) {
    return toInt(value);
}

void drawAt(int image, int x, int y) {
    DrawImage(image, float(x) - xScr, float(y) - yScr, 0);
}

// A character without a body folder is drawn with the first frame rather than not at all.
void replaceMissingBodyFolder(int guy) {
    if (imgDir[guy] != 0) return;
    reportMissingBodyFolder(guy);
    imgDir[guy] = 1;
    zImgAni[guy] = 1;
    zImgFrame[guy] = 1;
}

// The x offset follows the parent's facing, not the character's own.
void followParent(int guy) {
    const int parent = zStickParent[guy];
    if (parent <= 0 || parent > kMaxCharacters) return;
    if (zLife[parent] <= 0) {
        zx[guy] = zx[parent];
        zy[guy] = zy[parent];
        zStickParent[guy] = 0;
        setAnimation(guy, kAniAirborne, 0);
        return;
    }
    const int offsetX = zface[parent] == kFaceRight ? zStickOffsetX[guy] : -zStickOffsetX[guy];
    zx[guy] = zx[parent] + float(offsetX);
    zy[guy] = zy[parent] + float(zStickOffsetY[guy]);
}

// With a target the drawn scale is target + step at every call; with only a step it grows from
// wherever it stands. Gives whether scaling is on.
bool stepScale(int guy) {
    SetScale(camZoom, camZoom);
    if (zScaleTarget[guy] == 0.0f && zScaleStep[guy] == 0.0f) {
        zScale[guy] = 1.0f;
        return false;
    }
    if (zScaleTarget[guy] != 0.0f) zScale[guy] = zScaleTarget[guy];
    zScale[guy] += zScaleStep[guy];
    SetScale(camZoom * zScale[guy], camZoom * zScale[guy]);
    return true;
}

void drawBody(int guy, const Side& side) {
    const int image = frameImageAt(imgDir[guy], zImgAni[guy], zImgFrame[guy]);
    const int w = ImageWidth(image);
    const int h = ImageHeight(image);
    const int offX = groupValue(aniImgOffX, guy);
    const int offY = groupValue(aniImgOffY, guy);
    SetRotation(float(zRotation[guy]));
    if (zRotation[guy] != 0 || side.scaling) {
        MidHandleImage(image);
        const float x = side.left ? zx[guy] - offX : zx[guy] + offX;
        drawAt(image, T(T(x) * camZoom), T(T(zy[guy] - h / 2 + offY) * camZoom));
    } else if (side.left) {
        // Mirrored about its corner, the frame extends leftward from there.
        SetImageHandle(image, 0, 0);
        drawAt(image, T(T(zx[guy] - w / 2 - offX + w) * camZoom),
               T(T(zy[guy] - h + 1 + offY) * camZoom));
    } else {
        SetImageHandle(image, 0, 0);
        drawAt(image, T(T(zx[guy] - w / 2 + offX) * camZoom), T(T(zy[guy] - h + offY) * camZoom));
    }
}

// An unrotated extra image keeps the rotation in force, that of the last rotated image before it.
void drawExtraImage(int guy, int k, const Side& side) {
    const int image = frameImageAt(zImgDirEx[guy][k], zaniEx[guy][k], zfEx[guy][k]);
    const int exX = extraValue(aniExX, guy, k);
    const int exY = extraValue(aniExY, guy, k);
    if (extraValue(aniExRotation, guy, k) != 0) {
        MidHandleImage(image);
        SetRotation(float(zExRotation[guy][k]));
        const float x = side.left ? zx[guy] - exX : zx[guy] + exX;
        drawAt(image, T(x * camZoom), T((zy[guy] + exY) * camZoom));
        return;
    }
    const int w = ImageWidth(image);
    const int h = ImageHeight(image);
    SetImageHandle(image, 0, 0);
    const float x = side.left ? zx[guy] - w / 2 - exX + w : zx[guy] - w / 2 + exX;
    drawAt(image, T(T(x) * camZoom), T(T(zy[guy] - h + 1 + exY) * camZoom));
}

// A count beyond the tables draws the images that fit and nothing for the rest.
int extraImageCount(int guy) {
    return std::clamp(groupValue(extraImgAmount, guy), 0, kMaxExtraImages);
}

void drawExtraImages(int guy, int place, const Side& side) {
    const int amount = extraImageCount(guy);
    for (int k = 1; k <= amount; ++k) {
        if (extraValue(aniExBehind, guy, k) == place) drawExtraImage(guy, k, side);
    }
}

void drawSide(int guy, const Side& side) {
    drawExtraImages(guy, kBehindBody, side);
    drawBody(guy, side);
    drawExtraImages(guy, kInFrontOfBody, side);
}

void drawCharacter(int guy) {
    replaceMissingBodyFolder(guy);
    followParent(guy);
    Side side;
    side.scaling = stepScale(guy);
    if (zTintR[guy] > 0) SetColor(zTintR[guy], zTintG[guy], zTintB[guy]);
    if (zface[guy] == kFaceRight) {
        drawSide(guy, side);
    } else if (zface[guy] == kFaceLeft) {
        side.left = true;
        SetScale(-camZoom * zScale[guy], camZoom * zScale[guy]);
        drawSide(guy, side);
    } else {
        reportNoDirection(guy);
    }
    SetScale(1, 1);
    SetRotation(0);
    if (zTintR[guy] > 0 || zHitFlash[guy] > 0) SetColor(255, 255, 255);
}

}  // namespace

void renderz(int guy) {
    if (guy < 1 || guy > kMaxCharacters) return;
    drawCharacter(guy);
}
