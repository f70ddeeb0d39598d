/*
 * Draws the shapes the collision tests use, read straight from the character, object and platform
 * tables, so an outline follows the slot's current position. Circles go through
 * drawCharacterCircle and polygons through drawClosedPolyline, which asks a callback for each
 * vertex already in screen coordinates. Nothing here writes to the tables.
 */
#include "world/collision_overlay.h"

#include <algorithm>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "shared/camera_state.h"
#include "shared/draw_helpers.h"
#include "shared/facing.h"
#include "world/platforms.h"

namespace {

struct ScreenPoint {
    float x = 0.0f, y = 0.0f;
};

// The scroll is taken off after zooming, so xScr and yScr count in zoomed pixels: world x 100 at
// camZoom 2 with xScr 50 lands on 150.
ScreenPoint zoomed(float worldX, float worldY) {
    return {worldX * camZoom - xScr, worldY * camZoom - yScr};
}

ScreenPoint scrolled(float worldX, float worldY) {
    return {worldX - xScr, worldY - yScr};
}

// Lines from each vertex 0 to last to the next, the last one back to vertex 0.
template <typename VertexAt>
void drawClosedPolyline(int last, VertexAt vertexAt) {
    // A negative last draws nothing; a last of 0 gives one line from the vertex to itself.
    for (int i = 0; i <= last; ++i) {
        const ScreenPoint from = vertexAt(i);
        const ScreenPoint to = vertexAt(i == last ? 0 : i + 1);
        DrawLine(from.x, from.y, to.x, to.y);
    }
}

// A vertex or circle count above its table's capacity draws the whole table.
int usableLast(int last, int capacityLast) {
    return std::min(last, capacityLast);
}

// Every facing but kFaceRight mirrors the offset, the same rule the circle tests use.
float mirroredOffset(int guy, int xOffset) {
    const float offset = static_cast<float>(xOffset);
    return zAniFace[guy] == kFaceRight ? offset : -offset;
}

void drawCharacterCircle(int guy, int xOffset, int yOffset, int diameter) {
    // Halved in whole numbers like the radius in the hit tests, while the size keeps the full
    // diameter: before zoom, 15 puts the corner 7 from the centre and makes the ellipse 15 wide.
    const float half = static_cast<float>(diameter / 2);
    const float left = camZoom * (zx[guy] + mirroredOffset(guy, xOffset) - half) - xScr;
    const float top = (zy[guy] - static_cast<float>(yOffset) - half) * camZoom - yScr;
    const float size = static_cast<float>(diameter) * camZoom;
    drawEllipse(static_cast<float>(toInt(left)), static_cast<float>(toInt(top)), size, size);
}

using PlatformRow = float[kPlatPolyPoints];

void drawPlatformPolygon(int plat, const PlatformRow& xs, const PlatformRow& ys, bool zoom) {
    drawClosedPolyline(usableLast(platPolyAmount[plat], kMaxPlatPolyIndex),
                       [&](int i) { return zoom ? zoomed(xs[i], ys[i]) : scrolled(xs[i], ys[i]); });
}

}  // namespace

void drawHurtCircles(int guy) {
    // Circles count from 1, as in the hit tests; index 0 appears only as a vertex in
    // drawHurtOutline.
    for (int i = 1; i <= usableLast(zBodyCircleAmount[guy], kMaxCharBodyCircles); ++i)
        drawCharacterCircle(guy, zBodyCircleX[guy][i], zBodyCircleY[guy][i], zBodyCircleD[guy][i]);
}

void drawAttackCircles(int guy) {
    for (int i = 1; i <= usableLast(zAtkCircleAmount[guy], kMaxCharAttackCircles); ++i)
        drawCharacterCircle(guy, zAtkCircleX[guy][i], zAtkCircleY[guy][i], zAtkCircleD[guy][i]);
}

void drawPolygonA(int plat) {
    drawPlatformPolygon(plat, platPolyAX[plat], platPolyAY[plat], true);
}

void drawObjectPolygon(int obj) {
    drawClosedPolyline(usableLast(objPolyAmount[obj], kObjPolyPoints - 1), [obj](int i) {
        return zoomed(xobj[obj] + static_cast<float>(objPolyX[obj][i]),
                      yobj[obj] - static_cast<float>(objPolyY[obj][i]));
    });
}

void drawPolygonB(int plat) {
    drawPlatformPolygon(plat, platPolyBX[plat], platPolyBY[plat], false);
}

void drawPolygonC(int plat) {
    drawPlatformPolygon(plat, platPolyCX[plat], platPolyCY[plat], false);
}

void drawBodyPolygon(int guy) {
    drawClosedPolyline(usableLast(zBodyPolyLast[guy], kCharBodyPolyPoints - 1), [guy](int i) {
        // Cut to whole pixels because the body test does the same to its vertices; facing does not
        // mirror the x offsets.
        return scrolled(static_cast<float>(toInt(zx[guy] + zBodyPolyX[guy][i])),
                        static_cast<float>(toInt(zy[guy] - zBodyPolyY[guy][i])));
    });
}

void drawHurtOutline(int guy) {
    drawClosedPolyline(usableLast(zBodyCircleAmount[guy], kMaxCharBodyCircles), [guy](int i) {
        return scrolled(zx[guy] + mirroredOffset(guy, zBodyCircleX[guy][i]),
                        zy[guy] - static_cast<float>(zBodyCircleY[guy][i]));
    });
}
