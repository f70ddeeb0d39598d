#include "main/scenery_motion.h"

#include <algorithm>

#include "main/camera.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "world/scenery_layers.h"

namespace {

constexpr int kMovingPlain = 0;
constexpr int kFollowsPlatform = 1;
constexpr int kWrapsOnScreen = 4;

// One axis of a piece's wrap rule, as references into the piece tables of that axis.
struct Axis {
    float& pos;
    int min;
    int max;
    int reset;
    int randFrom;
    int randTo;
    float speed;
};

Axis axisX(int layer, int piece) {
    return {tileX[layer][piece],      tileMinX[layer][piece],      tileMaxX[layer][piece],
            tileResetX[layer][piece], tileRandXFrom[layer][piece], tileRandXTo[layer][piece],
            tileXspeed[layer][piece]};
}

Axis axisY(int layer, int piece) {
    return {tileY[layer][piece],      tileMinY[layer][piece],      tileMaxY[layer][piece],
            tileResetY[layer][piece], tileRandYFrom[layer][piece], tileRandYTo[layer][piece],
            tileYspeed[layer][piece]};
}

bool inZone(float pos, float min, float max) {
    return min <= pos && pos <= max;
}

// Puts the piece back at a random place of its range or at its reset value, both moved by
// `base`; false when the piece is chained and goes behind the chained piece instead.
bool putBackAlone(Axis axis, float base, int chain) {
    const float reset = base + static_cast<float>(axis.reset);
    if (axis.randFrom != 0) {
        const int from = toInt(reset + static_cast<float>(axis.randFrom));
        const int to = toInt(reset + static_cast<float>(axis.randTo));
        axis.pos = static_cast<float>(Rand(from, to));
        return true;
    }
    if (chain < 1) {
        axis.pos = reset;
        return true;
    }
    return false;
}

// Right behind the chained piece, its image size away on the side the piece comes from, so a
// row of pieces loops without a gap.
float behind(float chainedPos, int chainedSize, float speed) {
    const auto size = static_cast<float>(chainedSize);
    return speed > 0.0f ? chainedPos - size : chainedPos + size;
}

// The map loader keeps a chain within the layer's pieces.
int chainOf(int layer, int piece) {
    return std::min(tileChain[layer][piece], kMaxTilePieces);
}

void putBackX(int layer, int piece, float base) {
    Axis x = axisX(layer, piece);
    const int c = chainOf(layer, piece);
    if (putBackAlone(x, base, c)) return;
    x.pos = behind(tileX[layer][c], ImageWidth(tilePic[layer][c]), x.speed);
}

void putBackY(int layer, int piece, float base) {
    Axis y = axisY(layer, piece);
    const int c = chainOf(layer, piece);
    if (putBackAlone(y, base, c)) return;
    y.pos = behind(tileY[layer][c], ImageHeight(tilePic[layer][c]), y.speed);
}

// The zone tests read only the place and the zone of each piece: a frame passes over every
// piece, and few are put back.
bool inZoneX(int layer, int piece, float base) {
    return inZone(tileX[layer][piece], base + static_cast<float>(tileMinX[layer][piece]),
                  base + static_cast<float>(tileMaxX[layer][piece]));
}

bool inZoneY(int layer, int piece, float base) {
    return inZone(tileY[layer][piece], base + static_cast<float>(tileMinY[layer][piece]),
                  base + static_cast<float>(tileMaxY[layer][piece]));
}

void wrapInWorld(int layer, int piece) {
    if (inZoneX(layer, piece, 0.0f)) putBackX(layer, piece, 0.0f);
    if (inZoneY(layer, piece, 0.0f)) putBackY(layer, piece, 0.0f);
}

// The wrap zone of such a piece lies past the view's right and bottom edges; it comes back
// relative to the view's left and top edges.
void wrapOnScreen(int layer, int piece) {
    if (inZoneX(layer, piece, viewRight)) putBackX(layer, piece, viewLeft);
    if (inZoneY(layer, piece, viewBottom)) putBackY(layer, piece, viewTop);
}

// Plain and platform pieces move by their speed; the depth pairs use their speeds when drawn.
void moveByKind(int layer, int piece) {
    const int kind = tileKind[layer][piece];
    if (kind == kMovingPlain || kind == kFollowsPlatform) {
        tileX[layer][piece] += tileXspeed[layer][piece];
        tileY[layer][piece] += tileYspeed[layer][piece];
    } else if (kind == kWrapsOnScreen) {
        wrapOnScreen(layer, piece);
    }
}

void movePiece(int layer, int piece) {
    moveTileWithCamera(layer, piece);
    wrapInWorld(layer, piece);
    moveByKind(layer, piece);
}

}  // namespace

void moveScenery() {
    for (int layer = 0; layer < kTileLayers; ++layer) {
        if (layerOn[layer] != 1) continue;
        const int pieces = std::clamp(tileAmount[layer], 0, kMaxTilePieces);
        for (int piece = 1; piece <= pieces; ++piece)
            movePiece(layer, piece);
    }
}
