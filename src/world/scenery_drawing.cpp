#include "world/scenery_drawing.h"

#include <algorithm>
#include <vector>

#include "characters/character_drawing.h"
#include "characters/character_slots.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/slot_counts.h"
#include "world/scenery_layers.h"
#include "world/scenery_tiles.h"

namespace {

// Every side of the visible world rectangle gets this margin before a piece counts as unseen.
constexpr float tileMarginX = 1000.0f;
constexpr float tileMarginTop = 1000.0f;
constexpr float tileMarginBottom = 1000.0f;

// The screen point that the depth of a kind-2 piece is measured from.
constexpr float kBackDepthCentreX = 512.0f;
constexpr float kFrontDepthCentreX = 683.0f;
constexpr float kDepthCentreY = 384.0f;

constexpr int kMovingPairStart = 2;
constexpr int kMovingPairEnd = 3;

int pieceCount(int layer) {
    return std::clamp(tileAmount[layer], 0, kMaxTilePieces);
}

bool isBackdropPiece(int layer, int piece) {
    return layer == 0 && tileParallaxY[layer][piece] == 1.0f;
}

void setLayerTint(int layer) {
    SetColor(layerColorR[layer], layerColorG[layer], layerColorB[layer]);
}

bool tinted(int layer, int piece) {
    return tileColorR[layer][piece] > 0;
}

void setPieceTint(int layer, int piece) {
    SetColor(tileColorR[layer][piece], tileColorG[layer][piece], tileColorB[layer][piece]);
}

bool seenBehind(int layer, int piece) {
    const float x = tileX[layer][piece];
    const float y = tileY[layer][piece];
    const auto rangeX = float(tileRangeX[layer][piece]);
    const auto rangeY = float(tileRangeY[layer][piece]);
    return x > viewLeft - (rangeX + tileMarginX) && x < viewRight + (tileMarginX + rangeX) &&
           y > viewTop - (tileMarginTop + rangeY) && y < viewBottom + (tileMarginBottom + rangeY);
}

// A kind-2 piece passes the x test always.
bool seenInFront(int layer, int piece) {
    const float x = tileX[layer][piece];
    const float y = tileY[layer][piece];
    const bool inX = (x > viewLeft - tileMarginX && x < viewRight + tileMarginX) ||
                     tileKind[layer][piece] == kMovingPairStart;
    return inX && y > viewTop - tileMarginTop && y < viewBottom + tileMarginBottom;
}

// Kind 2 measures its depth offsets from the screen point (depthCentreX, 384) and keeps them for
// the kind-3 pieces of its pair; the other kinds sit where the camera puts them.
void drawByKind(int layer, int piece, float depthCentreX) {
    const float sx = tileX[layer][piece] * camZoom;
    const float sy = tileY[layer][piece] * camZoom;
    const int kind = tileKind[layer][piece];
    if (kind == kMovingPairStart) {
        lastDepthOffsetX = tileDepthOffset(xScr + depthCentreX - sx, tileXspeed[layer][piece]);
        lastDepthOffsetY = tileDepthOffset(yScr + kDepthCentreY - sy, tileYspeed[layer][piece]);
    }
    if (kind == kMovingPairStart || kind == kMovingPairEnd) {
        DrawImage(tilePic[layer][piece], sx - float(lastDepthOffsetX) - xScr,
                  sy - float(lastDepthOffsetY) - yScr, 0);
    } else {
        DrawImage(tilePic[layer][piece], sx - xScr, sy - yScr, 0);
    }
}

// A piece with both flips is mirrored in y only: the second scale replaces the first.
void applyFlips(int layer, int piece) {
    if (tileFlipX[layer][piece] != 0) SetScale(-camZoom, camZoom);
    if (tileFlipY[layer][piece] != 0) SetScale(camZoom, -camZoom);
}

void setWobbleRotation(int layer, int piece) {
    SetRotation(float(Sin(tileWobblePhase[layer][piece]) * tileWobble[layer][piece] +
                      tileRotation[layer][piece]));
}

// The tint of a tinted piece stays for the pieces after it until another one sets the colour.
void finishDynamicPiece(int layer, int piece, float depthCentreX) {
    if (tinted(layer, piece)) setPieceTint(layer, piece);
    SetImageHandle(tilePic[layer][piece], float(tileHandleX[layer][piece]),
                   float(tileHandleY[layer][piece]));
    if (!isBackdropPiece(layer, piece)) drawByKind(layer, piece, depthCentreX);
    SetTransform(0, camZoom, camZoom);
}

void drawDynamicBehind(int layer, int piece) {
    applyFlips(layer, piece);
    if (tileWobble[layer][piece] != 0) {
        setWobbleRotation(layer, piece);
        tileWobblePhase[layer][piece] += tileSpin[layer][piece];
    } else {
        SetRotation(tileRotation[layer][piece]);
    }
    finishDynamicPiece(layer, piece, kBackDepthCentreX);
}

void drawDynamicInFront(int layer, int piece) {
    applyFlips(layer, piece);
    if (tileWobble[layer][piece] != 0) {
        setWobbleRotation(layer, piece);
    } else {
        SetRotation(tileRotation[layer][piece]);
        tileRotation[layer][piece] += tileSpin[layer][piece];
    }
    tileWobblePhase[layer][piece] += tileSpin[layer][piece];
    finishDynamicPiece(layer, piece, kFrontDepthCentreX);
}

void drawStaticPiece(int layer, int piece) {
    SetImageHandle(tilePic[layer][piece], 0, 0);
    DrawImage(tilePic[layer][piece], tileX[layer][piece] * camZoom - xScr,
              tileY[layer][piece] * camZoom - yScr, 0);
}

// A character bound to the piece is drawn right after it, between the pieces of its layer.
void drawBoundCharacter(int layer, int piece) {
    const int guy = tileChar[layer][piece];
    if (guy <= 0 || guy > kMaxCharacters || zOn[guy] != 1) return;
    renderz(guy);
    SetScale(camZoom, camZoom);
}

bool turnsByItself(int layer, int piece) {
    return tileDynamic[layer][piece] == 1 && tileWobble[layer][piece] == 0;
}

}  // namespace

// The backdrop's pieces are drawn in the layer's tint until a piece of its own tint, after which
// the colour is white; the colour is left as the pieces left it.
void drawBackdrop() {
    SetTransform(0, camZoom, camZoom);
    SetScale(1, 1);
    static std::vector<BackdropImage> pieces;
    pieces.clear();
    int r = layerColorR[0];
    int g = layerColorG[0];
    int b = layerColorB[0];
    for (int piece = 1; piece <= pieceCount(0); ++piece) {
        if (!isBackdropPiece(0, piece)) continue;
        if (tinted(0, piece)) {
            pieces.push_back({tilePic[0][piece], tileX[0][piece], tileY[0][piece],
                              tileColorR[0][piece], tileColorG[0][piece], tileColorB[0][piece]});
            r = g = b = 255;
        } else {
            pieces.push_back({tilePic[0][piece], tileX[0][piece], tileY[0][piece], r, g, b});
        }
    }
    DrawBackdropImages(pieces);
    SetColor(r, g, b);
}

void drawBackLayer(int layer) {
    setLayerTint(layer);
    for (int piece = 1; piece <= pieceCount(layer); ++piece) {
        if (turnsByItself(layer, piece)) tileRotation[layer][piece] += tileSpin[layer][piece];
        if (seenBehind(layer, piece)) {
            if (tileDynamic[layer][piece] == 1) {
                drawDynamicBehind(layer, piece);
            } else {
                SetRotation(tileRotation[layer][piece]);
                drawStaticPiece(layer, piece);
            }
        }
        drawBoundCharacter(layer, piece);
    }
}

void drawForegroundLayer(int layer) {
    setLayerTint(layer);
    for (int piece = 1; piece <= pieceCount(layer); ++piece) {
        if (!seenInFront(layer, piece)) continue;
        if (tileDynamic[layer][piece] == 1) {
            drawDynamicInFront(layer, piece);
        } else {
            drawStaticPiece(layer, piece);
        }
        drawBoundCharacter(layer, piece);
    }
}

void resetSceneryDrawing() {
    lastDepthOffsetX = 0;
    lastDepthOffsetY = 0;
}
