#pragma once
// The geometric tests of platforms, characters and objects: points in polygons, polygons
// against polygons, circle families, segments, beams and rays. Every test answers 1 or 0 and
// reads the slot tables directly; where a caller needs a point, the test leaves it in one of the
// shared results below, which the caller reads right after the call.
//
// Polygons use the even-odd rule with the half-open crossing rule: an edge crosses the row of
// the point when exactly one of its ends lies at or above that row. So points on the left and
// top edges of a box are inside, points on its right and bottom edges outside.
//
// A vertex or circle count above its table's capacity counts as the largest the table holds; a
// negative count means no vertices or circles.

inline int hitPointX = 0;  // where the last circle hit happened
inline int hitPointY = 0;
inline int beamEndX = 0;  // nearest beam or ray hit found so far
inline int beamEndY = 0;
inline int rayHitPlat = 0;      // platform of the nearest ray hit
inline int objBeamHitDist = 0;  // nearest hit distance of the beam being updated

// The point against polygon A, B or C of the platform, all in whole pixels.
int pointInPolygonA(int x, int y, int plat);
int pointInPolygonB(int x, int y, int plat);
int pointInPolygonC(int x, int y, int plat);

// Circle families: 1 at the first overlapping pair, hit point in hitPointX, hitPointY (except
// attackHitsPoint, which leaves it alone).
int attackHitsBody(int attacker, int victim);
int attackHitsAttack(int a, int b);
// The attacker's attack circles against a circle of radius 2 at the guy's feet.
int attackHitsPoint(int attacker, int guy);
int objectHitsBody(int obj, int guy);
int objectHitsObject(int objA, int objB);
// The object's hit circles against the segment from the beam object to (beamEndX, beamEndY).
int objectHitsBeam(int obj, int beamObj);

// The guy's feet polygon against polygon B.
int feetTouchPlatform(int guy, int plat);
// The guy's body polygon against polygon A taken 2 px lower.
int bodyTouchesPlatform(int guy, int plat);
// The object polygon against polygon A, or the object's circle against the platform's
// rectangle when the platform is a plain box.
int objectTouchesPlatform(int obj, int plat);
int objectTouchesPlatformB(int obj, int plat);
int objectTouchesPlatformC(int obj, int plat);

// 0 none, 1 collinear (isectX, isectY untouched), 2 crossing at isectX, isectY, rounded half a
// unit away from zero so that truncating it gives the nearest whole pixel.
int segmentsIntersect(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                      float y4);
float sameSign(float a, float b);

// The beam against the first four edges of polygon A. A nearer hit than objBeamHitDist (which
// the caller starts at the beam's full length) shortens the beam and moves beamEndX, beamEndY.
int beamHitsPlatform(int beamObj, int plat);

// The segment against every platform that is on in the grid cells within its length; the
// nearest hit under 2000 px lands in beamEndX, beamEndY (else 99999) and rayHitPlat.
int rayCast(int x1, int y1, int x2, int y2, int skipOneWay);
