#include "world/collision_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "world/platform_grid.h"
#include "world/platform_queries.h"
#include "world/platforms.h"

namespace {

constexpr int kRayMaxDistance = 2000;  // ray hits this far or farther are not kept
constexpr int kRayNoHit = 99999;       // beamEndX, beamEndY of a ray without a near hit
constexpr int kPointRadius = 2;        // the radius of the point a grab aims at
constexpr int kBodyPlatformDrop = 2;   // the body meets platforms this much lower
constexpr int kMaxPolygonVertices =
    std::max({kPlatPolyPoints, kCharFeetPolyPoints, kCharBodyPolyPoints, kObjPolyPoints});

// The highest usable index of a table whose last index is capacityLast: a larger value from
// content is cut to it; a negative one stays negative and so selects nothing.
int usableLast(int last, int capacityLast) {
    return std::min(last, capacityLast);
}

// --- Polygons -----------------------------------------------------------------------------

// A polygon's vertices 0 to count - 1, closed back to vertex 0. Whole-pixel polygons (int) go
// through the integer form of the even-odd rule, float ones through the float form.
template <typename T>
struct Polygon {
    std::array<T, kMaxPolygonVertices> x{};
    std::array<T, kMaxPolygonVertices> y{};
    int count = 0;

    void add(T vx, T vy) {
        x[count] = vx;
        y[count] = vy;
        ++count;
    }
};

// The x where the edge from (xi, yi) to (xj, yj) crosses row py, in whole pixels. Exact in 64
// bits: the crossing lies between xi and xj, so only the product needs the room.
std::int64_t edgeCrossingX(int xi, int yi, int xj, int yj, int py) {
    const std::int64_t dx = static_cast<std::int64_t>(xj) - xi;
    const std::int64_t dy = static_cast<std::int64_t>(yj) - yi;
    return xi + dx * (static_cast<std::int64_t>(py) - yi) / dy;
}

float edgeCrossingX(float xi, float yi, float xj, float yj, int py) {
    return xi + (xj - xi) * (static_cast<float>(py) - yi) / (yj - yi);
}

// Half-open: an edge counts for the row when exactly one end lies strictly below it, so
// horizontal edges never count.
template <typename T>
bool edgeSpansRow(T yi, T yj, int py) {
    const T row = static_cast<T>(py);
    return (yi <= row && row < yj) || (yj <= row && row < yi);
}

template <typename T>
int pointInPolygon(int px, int py, const Polygon<T>& polygon) {
    int crossings = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const int j = i + 1 == polygon.count ? 0 : i + 1;
        if (!edgeSpansRow(polygon.y[i], polygon.y[j], py)) continue;
        const auto crossing =
            edgeCrossingX(polygon.x[i], polygon.y[i], polygon.x[j], polygon.y[j], py);
        if (static_cast<T>(px) < crossing) ++crossings;
    }
    return crossings % 2;
}

int wholePixel(int value) {
    return value;
}

int wholePixel(float value) {
    return toInt(value);
}

template <typename T>
bool anyVertexInside(const Polygon<T>& vertices, const Polygon<T>& polygon) {
    for (int i = 0; i < vertices.count; ++i) {
        if (pointInPolygon(wholePixel(vertices.x[i]), wholePixel(vertices.y[i]), polygon) == 1) {
            return true;
        }
    }
    return false;
}

// Two polygons touch when a vertex of either lies inside the other; polygons that only cross
// each other's edges do not.
template <typename T>
int polygonsTouch(const Polygon<T>& first, const Polygon<T>& second) {
    if (anyVertexInside(first, second)) return 1;
    return anyVertexInside(second, first) ? 1 : 0;
}

using PlatformRow = float[kPlatPolyPoints];

int platformLast(int plat) {
    return usableLast(platPolyAmount[plat], kMaxPlatPolyIndex);
}

Polygon<int> platformPolygonInt(const PlatformRow& xs, const PlatformRow& ys, int plat,
                                int drop = 0) {
    Polygon<int> polygon;
    for (int i = 0; i <= platformLast(plat); ++i)
        polygon.add(toInt(xs[i]), toInt(ys[i] + static_cast<float>(drop)));
    return polygon;
}

Polygon<float> platformPolygonFloat(const PlatformRow& xs, const PlatformRow& ys, int plat) {
    Polygon<float> polygon;
    for (int i = 0; i <= platformLast(plat); ++i)
        polygon.add(xs[i], ys[i]);
    return polygon;
}

// The feet and body polygons share one vertex count, so it is bounded by the smaller table.
int characterPolygonLast(int guy) {
    return usableLast(zBodyPolyLast[guy], std::min(kCharBodyPolyPoints, kCharFeetPolyPoints) - 1);
}

template <int kPoints>
Polygon<int> characterPolygon(int guy, const float (&xs)[kPoints], const float (&ys)[kPoints]) {
    Polygon<int> polygon;
    for (int i = 0; i <= characterPolygonLast(guy); ++i)
        polygon.add(toInt(zx[guy] + xs[i]), toInt(zy[guy] - ys[i]));
    return polygon;
}

Polygon<float> objectPolygon(int obj) {
    Polygon<float> polygon;
    for (int i = 0; i <= usableLast(objPolyAmount[obj], kObjPolyPoints - 1); ++i) {
        polygon.add(xobj[obj] + static_cast<float>(objPolyX[obj][i]),
                    yobj[obj] - static_cast<float>(objPolyY[obj][i]));
    }
    return polygon;
}

// --- Circles ------------------------------------------------------------------------------

// A circle in whole pixels; exactX, exactY keep a character circle's centre before truncation.
struct Circle {
    int x = 0, y = 0, r = 0;
    float exactX = 0.0f, exactY = 0.0f;
};

int attackCircleCount(int guy) {
    return usableLast(zAtkCircleAmount[guy], kMaxCharAttackCircles);
}

int bodyCircleCount(int guy) {
    return usableLast(zBodyCircleAmount[guy], kMaxCharBodyCircles);
}

int objectCircleCount(int obj) {
    return usableLast(objCircleAmount[obj], kMaxObjCircles);
}

// Facing 2 keeps the x offset; every other facing mirrors it.
Circle characterCircle(int guy, int xOffset, int yOffset, int diameter) {
    float sx = static_cast<float>(xOffset);
    if (zAniFace[guy] != kFaceRight) sx = -sx;
    Circle circle;
    circle.exactX = zx[guy] + sx;
    circle.exactY = zy[guy] - static_cast<float>(yOffset);
    circle.x = toInt(circle.exactX);
    circle.y = toInt(circle.exactY);
    circle.r = diameter / 2;
    return circle;
}

Circle attackCircle(int guy, int i) {
    return characterCircle(guy, zAtkCircleX[guy][i], zAtkCircleY[guy][i], zAtkCircleD[guy][i]);
}

Circle bodyCircle(int guy, int i) {
    return characterCircle(guy, zBodyCircleX[guy][i], zBodyCircleY[guy][i], zBodyCircleD[guy][i]);
}

// An object circle turns with the object and is mirrored about the vertical for facing 4.
int objectCircleAngle(int obj, int i) {
    const float angle = static_cast<float>(objCircleAngle[obj][i]);
    if (objDir[obj] == kFaceLeft) return toInt(objRotation[obj] + 180.0f - angle);
    return toInt(angle + objRotation[obj]);
}

// The lowest point of an object circle; the circle's centre lies half its size above it.
int objectCircleLow(int obj, int i) {
    const int a = objectCircleAngle(obj, i);
    const int rise = toInt(Sin(a) * objCircleDist[obj][i]);
    return toInt(yobj[obj] - static_cast<float>(objHeight[obj] / 2) +
                 static_cast<float>(objCircleSize[obj][i] / 2) + static_cast<float>(rise));
}

Circle objectCircle(int obj, int i) {
    const int a = objectCircleAngle(obj, i);
    const int half = objCircleSize[obj][i] / 2;
    Circle circle;
    circle.x = toInt(xobj[obj] + static_cast<float>(toInt(Cos(a) * objCircleDist[obj][i])));
    circle.y = toInt(static_cast<double>(objectCircleLow(obj, i)) - half);
    circle.r = half;
    circle.exactX = static_cast<float>(circle.x);
    circle.exactY = static_cast<float>(circle.y);
    return circle;
}

bool overlap(const Circle& a, const Circle& b) {
    return circlesOverlap(a.x, a.y, a.r, b.x, b.y, b.r) == 1;
}

// a + (b - a) / 2 in whole pixels, without overflow.
int halfway(int a, int b) {
    return static_cast<int>(a + (static_cast<std::int64_t>(b) - a) / 2);
}

void setMidpointHit(const Circle& a, const Circle& b) {
    hitPointX = toInt((a.exactX + b.exactX) / 2.0f);
    hitPointY = toInt((a.exactY + b.exactY) / 2.0f);
}

// First attack circle of the attacker that overlaps one of the other's circles (1 to count).
template <typename OtherCircle>
int attackAgainst(int attacker, int otherCount, OtherCircle otherCircle) {
    for (int i = 1; i <= attackCircleCount(attacker); ++i) {
        const Circle attack = attackCircle(attacker, i);
        for (int j = 1; j <= otherCount; ++j) {
            const Circle other = otherCircle(j);
            if (overlap(attack, other)) {
                setMidpointHit(attack, other);
                return 1;
            }
        }
    }
    return 0;
}

// --- Segments -----------------------------------------------------------------------------

// Edge i of polygon A: vertex i to vertex i + 1, edge 3 back to vertex 0.
struct Edge {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Edge platformEdge(int plat, int i) {
    const int j = (i + 1) % 4;
    return {platPolyAX[plat][i], platPolyAY[plat][i], platPolyAX[plat][j], platPolyAY[plat][j]};
}

constexpr int kBeamEdges = 4;

// A thin beam meets a box edge it runs along at the edge's end: tilting the edge by a pixel
// keeps the two from being collinear.
Edge tiltedEdge(Edge edge, int i) {
    if (i % 2 == 0) {
        edge.y1 += 1.0f;
    } else {
        edge.x2 += 1.0f;
    }
    return edge;
}

bool segmentMeetsEdge(float x1, float y1, float x2, float y2, const Edge& edge) {
    return segmentsIntersect(x1, y1, x2, y2, edge.x1, edge.y1, edge.x2, edge.y2) != 0;
}

// The rounding numerator of segmentsIntersect: half the denominator away from zero.
float roundedCoordinate(float num, float offset, float denom) {
    return (num >= 0.0f ? num + offset : num - offset) / denom;
}

// --- Rays ---------------------------------------------------------------------------------

// Cells on either side of the start cell that a ray of this length can reach. Beyond the grid's
// own size every further cell falls back to one already visited, so the reach stops there.
int cellReach(int length, int cellSize, int gridSize) {
    if (cellSize <= 0) return gridSize;
    const double cells = std::ceil(static_cast<double>(length) / cellSize);
    return cells > gridSize ? gridSize : static_cast<int>(cells);
}

// A column or row outside the grid falls back to the start cell's.
int cellOrStart(int cell, int start, int gridSize) {
    return cell >= 1 && cell <= gridSize ? cell : start;
}

struct Ray {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int skipOneWay = 0;
    int nearest = kRayMaxDistance;
    int hit = 0;
};

void rayAgainstPlatform(Ray& ray, int plat) {
    for (int i = 0; i < kBeamEdges; ++i) {
        if (!segmentMeetsEdge(static_cast<float>(ray.x1), static_cast<float>(ray.y1),
                              static_cast<float>(ray.x2), static_cast<float>(ray.y2),
                              platformEdge(plat, i))) {
            continue;
        }
        ray.hit = 1;
        const int distance = toInt(
            getDistance(static_cast<float>(ray.x1), static_cast<float>(ray.y1), isectX, isectY));
        if (distance < ray.nearest) {
            beamEndX = toInt(isectX);
            beamEndY = toInt(isectY);
            rayHitPlat = plat;
            ray.nearest = distance;
        }
    }
}

void rayThroughCell(Ray& ray, int column, int row) {
    for (const TPlat& entry : platGrid[column][row]) {
        const int plat = entry.num;
        if (platOn[plat] != 1) continue;
        if (ray.skipOneWay == 1 && platOneWay[plat] == 1) continue;
        rayAgainstPlatform(ray, plat);
    }
}

}  // namespace

int pointInPolygonA(int x, int y, int plat) {
    return pointInPolygon(x, y, platformPolygonInt(platPolyAX[plat], platPolyAY[plat], plat));
}

int pointInPolygonB(int x, int y, int plat) {
    return pointInPolygon(x, y, platformPolygonInt(platPolyBX[plat], platPolyBY[plat], plat));
}

int pointInPolygonC(int x, int y, int plat) {
    return pointInPolygon(x, y, platformPolygonInt(platPolyCX[plat], platPolyCY[plat], plat));
}

int attackHitsBody(int attacker, int victim) {
    return attackAgainst(attacker, bodyCircleCount(victim),
                         [victim](int j) { return bodyCircle(victim, j); });
}

int attackHitsAttack(int a, int b) {
    return attackAgainst(a, attackCircleCount(b), [b](int j) { return attackCircle(b, j); });
}

int attackHitsPoint(int attacker, int guy) {
    Circle point;
    point.x = toInt(zx[guy]);
    point.y = toInt(zy[guy]);
    point.r = kPointRadius;
    for (int i = 1; i <= attackCircleCount(attacker); ++i) {
        if (overlap(attackCircle(attacker, i), point)) return 1;
    }
    return 0;
}

int objectHitsBody(int obj, int guy) {
    for (int i = 1; i <= bodyCircleCount(guy); ++i) {
        const Circle body = bodyCircle(guy, i);
        for (int j = 1; j <= objectCircleCount(obj); ++j) {
            const Circle hit = objectCircle(obj, j);
            if (!overlap(body, hit)) continue;
            hitPointX = toInt((body.exactX + hit.exactX) / 2.0f);
            hitPointY = toInt(zy[guy] - static_cast<float>(zBodyCircleY[guy][i] / 2));
            return 1;
        }
    }
    return 0;
}

int objectHitsObject(int objA, int objB) {
    for (int i = 1; i <= objectCircleCount(objA); ++i) {
        const Circle a = objectCircle(objA, i);
        for (int j = 1; j <= objectCircleCount(objB); ++j) {
            const Circle b = objectCircle(objB, j);
            if (!overlap(a, b)) continue;
            hitPointX = halfway(a.x, b.x);
            hitPointY = halfway(objectCircleLow(objA, i), objectCircleLow(objB, j));
            return 1;
        }
    }
    return 0;
}

int objectHitsBeam(int obj, int beamObj) {
    for (int i = 1; i <= objectCircleCount(obj); ++i) {
        const Circle circle = objectCircle(obj, i);
        if (segmentCircleOverlap(xobj[beamObj], yobj[beamObj], static_cast<float>(beamEndX),
                                 static_cast<float>(beamEndY), static_cast<float>(circle.x),
                                 static_cast<float>(circle.y), static_cast<float>(circle.r)) == 1) {
            hitPointX = circle.x;
            hitPointY = circle.y;
            return 1;
        }
    }
    return 0;
}

int feetTouchPlatform(int guy, int plat) {
    return polygonsTouch(characterPolygon(guy, zFeetPolyX[guy], zFeetPolyY[guy]),
                         platformPolygonInt(platPolyBX[plat], platPolyBY[plat], plat));
}

int bodyTouchesPlatform(int guy, int plat) {
    return polygonsTouch(
        characterPolygon(guy, zBodyPolyX[guy], zBodyPolyY[guy]),
        platformPolygonInt(platPolyAX[plat], platPolyAY[plat], plat, kBodyPlatformDrop));
}

int objectTouchesPlatform(int obj, int plat) {
    if (platIsPolygon[plat] == 1) {
        return polygonsTouch(objectPolygon(obj),
                             platformPolygonFloat(platPolyAX[plat], platPolyAY[plat], plat));
    }
    return rectCircleOverlap(
        toInt(platX[plat]), toInt(platY[plat]), platW[plat], platH[plat], toInt(xobj[obj]),
        toInt(yobj[obj] - static_cast<float>(objHalfWidth[obj])), objRadius[obj]);
}

int objectTouchesPlatformB(int obj, int plat) {
    return polygonsTouch(objectPolygon(obj),
                         platformPolygonFloat(platPolyBX[plat], platPolyBY[plat], plat));
}

int objectTouchesPlatformC(int obj, int plat) {
    return polygonsTouch(objectPolygon(obj),
                         platformPolygonFloat(platPolyCX[plat], platPolyCY[plat], plat));
}

float sameSign(float a, float b) {
    return a * b >= 0.0f ? 1.0f : 0.0f;
}

int segmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                      float y4) {
    const float a1 = y2 - y1;
    const float b1 = x1 - x2;
    const float c1 = x2 * y1 - x1 * y2;
    const float r3 = a1 * x3 + b1 * y3 + c1;
    const float r4 = a1 * x4 + b1 * y4 + c1;
    if (r3 != 0.0f && r4 != 0.0f && sameSign(r3, r4) == 1.0f) return 0;

    const float a2 = y4 - y3;
    const float b2 = x3 - x4;
    const float c2 = x4 * y3 - x3 * y4;
    const float r1 = a2 * x1 + b2 * y1 + c2;
    const float r2 = a2 * x2 + b2 * y2 + c2;
    if (r1 != 0.0f && r2 != 0.0f && sameSign(r1, r2) == 1.0f) return 0;

    const float denom = a1 * b2 - a2 * b1;
    if (denom == 0.0f) return 1;

    const float offset = denom >= 0.0f ? denom / 2.0f : -denom / 2.0f;
    isectX = roundedCoordinate(b1 * c2 - b2 * c1, offset, denom);
    isectY = roundedCoordinate(a2 * c1 - a1 * c2, offset, denom);
    return 2;
}

int beamHitsPlatform(int beamObj, int plat) {
    const float startX = xobj[beamObj];
    const float startY = yobj[beamObj];
    const float endX = startX + objBeamEndX[beamObj];
    const float endY = startY + objBeamEndY[beamObj];
    const bool thin = objAiParam1[beamObj] <= 0;
    int hit = 0;
    for (int i = 0; i < kBeamEdges; ++i) {
        Edge edge = platformEdge(plat, i);
        if (thin) edge = tiltedEdge(edge, i);
        if (!segmentMeetsEdge(startX, startY, endX, endY, edge)) continue;
        const int distance = toInt(getDistance(startX, startY, isectX, isectY));
        // A beam pointing straight down passes along the side edges.
        if (objRotation[beamObj] == 90.0f && (i == 1 || i == 3)) continue;
        hit = 1;
        if (distance < objBeamHitDist) {
            objBeamHitDist = distance;
            objBeamLen[beamObj] = distance;
            beamEndX = toInt(isectX);
            beamEndY = toInt(isectY);
        }
    }
    return hit;
}

int rayCast(int x1, int y1, int x2, int y2, int skipOneWay) {
    beamEndX = kRayNoHit;
    beamEndY = kRayNoHit;
    // A start point outside the grid takes the nearest cell on its border.
    const int startColumn = std::clamp(platformCellX(x1), 1, kGridColumns);
    const int startRow = std::clamp(platformCellY(y1), 1, kGridRows);
    const int length = toInt(calcDistance(static_cast<float>(x1), static_cast<float>(y1),
                                          static_cast<float>(x2), static_cast<float>(y2)));
    const int reachX = cellReach(length, gridCellWidth, kGridColumns);
    const int reachY = cellReach(length, gridCellHeight, kGridRows);

    Ray ray{x1, y1, x2, y2, skipOneWay};
    for (int dx = -reachX; dx <= reachX; ++dx) {
        const int column = cellOrStart(startColumn + dx, startColumn, kGridColumns);
        for (int dy = -reachY; dy <= reachY; ++dy)
            rayThroughCell(ray, column, cellOrStart(startRow + dy, startRow, kGridRows));
    }
    return ray.hit;
}
