#include "world/platform_setup.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "shared/text_helpers.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"

namespace {

int capped(int amount, int most) {
    return std::clamp(amount, 0, most);
}

// A platform the current difficulty excludes lies far outside the level with no width, and so
// do its scenery pieces.
void switchOff(int plat) {
    platOn[plat] = 0;
    platPointAmount[plat] = 0;
    platMoveEvent[plat] = 0;
    platEvent[plat] = 0;
    platX[plat] = kParkedAt;
    platW[plat] = 0;
    for (int n = 1; n <= capped(platTileAmount[plat], kMaxPlatTiles); ++n) {
        const int layer = platTileLayer[plat][n];
        const int piece = platTileIndex[plat][n];
        if (layer < 0 || layer >= kTileLayerRows || piece < 0 || piece > kMaxTilePieces) continue;
        tileX[layer][piece] = kParkedAt;
        tileY[layer][piece] = kParkedAt;
    }
}

void clearRunState(int plat) {
    platOn[plat] = 1;
    platCurSpeed[plat] = 0.0f;
    platXspeed[plat] = 0.0f;
    platYspeed[plat] = 0.0f;
    platParentAngle[plat] = 0.0f;
    platFlagA[plat] = 0;
    platWaitCount[plat] = 0;
    platArrivedX[plat] = 0;
    platArrivedY[plat] = 0;
    platFireCount[plat] = 0;
    platPressed[plat] = 0;
    platAtPressed[plat] = 0;
}

// Path points are also kept relative to the parent, whose own motion carries them along. With
// no parent, platform 0 stands in, which always lies at (0, 0).
void readyPathPoints(int plat) {
    const int parent =
        platParent[plat] >= 1 && platParent[plat] <= kMaxPlatforms ? platParent[plat] : 0;
    for (int i = 1; i <= capped(platPointAmount[plat], kMaxPlatPathPoints); ++i) {
        platPointWaitCount[plat][i] = 0;
        platPointWaitInit[plat][i] = platPointWait[plat][i];
        platPointRelX[plat][i] = toInt(double(platPointX[plat][i]) - platX[parent]);
        platPointRelY[plat][i] = toInt(double(platPointY[plat][i]) - platY[parent]);
    }
}

void setBoxOutlines(int plat) {
    const float x = platX[plat];
    const float y = platY[plat];
    const float right = x + float(platW[plat]);
    const float bottom = y + float(platH[plat]);
    const float xs[4] = {x, right, right, x};
    const float ays[4] = {y, y, bottom, bottom};
    const float bys[4] = {y, y, y + kPlatBandDepth, y + kPlatBandDepth};
    const float cys[4] = {bottom - kPlatBandDepth, bottom - kPlatBandDepth, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        platPolyAX[plat][i] = platPolyBX[plat][i] = platPolyCX[plat][i] = xs[i];
        platPolyAY[plat][i] = ays[i];
        platPolyBY[plat][i] = bys[i];
        platPolyCY[plat][i] = cys[i];
    }
}

// An outline runs clockwise from its top-left corner: first along its top, from vertex 0 to
// the last top vertex, then back along its underside to the last vertex. The top ends where
// the outline stops heading right, but always leaves at least two vertices for the underside
// when the outline has four or more.
int lastTopVertex(int plat, int last) {
    for (int i = 1; i <= last - 2; ++i) {
        if (platPolyAX[plat][i + 1] <= platPolyAX[plat][i]) return i;
    }
    return std::max(1, last - 2);
}

// The y of the polyline through vertices first..last of outline A at x; beyond its ends, the
// y of the vertex nearest in x.
float chainY(int plat, int first, int last, float x) {
    const float* xs = platPolyAX[plat];
    const float* ys = platPolyAY[plat];
    for (int i = first; i < last; ++i) {
        const float x0 = xs[i];
        const float x1 = xs[i + 1];
        if (x0 != x1 && x >= std::min(x0, x1) && x <= std::max(x0, x1))
            return ys[i] + (ys[i + 1] - ys[i]) * (x - x0) / (x1 - x0);
    }
    int nearest = first;
    for (int i = first + 1; i <= last; ++i) {
        if (std::fabs(xs[i] - x) < std::fabs(xs[nearest] - x)) nearest = i;
    }
    return ys[nearest];
}

// Band B keeps the top of the outline and lifts every underside vertex to 20 px below the top:
// the two corner vertices of the underside below the top's end vertices, any others below the
// top at their own x. Band C does the same upside down.
void setOutlineBands(int plat, int last) {
    const int top = lastTopVertex(plat, last);
    const float* ays = platPolyAY[plat];
    for (int i = 0; i <= last; ++i) {
        platPolyBX[plat][i] = platPolyCX[plat][i] = platPolyAX[plat][i];
        platPolyBY[plat][i] = platPolyCY[plat][i] = ays[i];
    }
    if (top >= last) return;
    for (int i = top + 1; i <= last; ++i) {
        float above = chainY(plat, 0, top, platPolyAX[plat][i]);
        if (i == top + 1 && i != last)
            above = ays[top];
        else if (i == last && i != top + 1)
            above = ays[0];
        platPolyBY[plat][i] = above + kPlatBandDepth;
    }
    for (int i = 0; i <= top; ++i) {
        float below = chainY(plat, top + 1, last, platPolyAX[plat][i]);
        if (i == 0)
            below = ays[last];
        else if (i == top)
            below = ays[top + 1];
        platPolyCY[plat][i] = below - kPlatBandDepth;
    }
}

void setOutlines(int plat) {
    if (platPolyAmount[plat] == 0) {
        platIsPolygon[plat] = 0;
        platSlopeDir[plat] = 0;
        platPolyAmount[plat] = 3;
        setBoxOutlines(plat);
    } else if (platPolyAmount[plat] > 0) {
        setOutlineBands(plat, std::min(platPolyAmount[plat], kMaxPlatPolyIndex));
        platSlopeDir[plat] = platPolyAY[plat][0] > platPolyAY[plat][1] ? 1 : 2;
        platIsPolygon[plat] = 1;
    }
}

// One-way when either side edge is lower than 10 px: the left edge runs from vertex 0 down to
// vertex 3, the right edge from vertex 1 down to vertex 2, however long the outline is. An
// outline of fewer than four points closes on its last one; polygons left as they were keep
// their four corners.
int isOneWay(int plat) {
    const int last =
        platPolyAmount[plat] >= 1 ? std::min(platPolyAmount[plat], kMaxPlatPolyIndex) : 3;
    const float* ys = platPolyAY[plat];
    auto y = [&](int vertex) { return ys[std::min(vertex, last)]; };
    return y(3) - y(0) < kOneWayHeight || y(2) - y(1) < kOneWayHeight ? 1 : 0;
}

}  // namespace

void resetPlatform(int plat) {
    if (!difficultyAllows(platDifficulty[plat])) {
        switchOff(plat);
        return;
    }
    clearRunState(plat);
    if (platX[plat] == 0.0f && platY[plat] == 0.0f) platX[plat] = kParkedAt;
    platOldX[plat] = platX[plat];
    platOldY[plat] = platY[plat];
    readyPathPoints(plat);
    setOutlines(plat);
    platOneWay[plat] = isOneWay(plat);
    for (int i = 1; i <= capped(platActAmount[plat], kMaxPlatActions); ++i)
        platActDone[plat][i] = 0;
}
