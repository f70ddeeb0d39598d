#include "gameobjects/emission_patterns.h"

#include <algorithm>
#include <climits>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/overlap_tests.h"

namespace {

constexpr int kOrbitBehaviour = 5;         // "orbit around parent"
constexpr int kMoreTypesBehaviour = 15;    // "other objects to spawn"
constexpr int kRandomTypesBehaviour = 16;  // "random itens on explosion"
constexpr int kForceColourBehaviour = 19;  // "force color"
constexpr int kOrbitAttach = 3;

enum Pattern {
    kFan = 0,
    kRing = 1,
    kTurnedFan = 2,
    kRingRandomSpeed = 3,
    kTurnedFanRandomSpeed = 4,
    kRectangle = 5,
    kSpot = 6,
    kRandomFan = 7,
};

// The arguments of one burst. The patterns change some of them, and the repeats of behaviour 15
// are emitted with them as they stand afterwards.
struct Burst {
    int source = 0;
    int x = 0;
    int y = 0;
    int facing = 0;
    int type = 0;
    int pattern = 0;
    int distance = 0;
    int count = 0;
    float speed = 0.0f;
    int angleFrom = 0;
    int angleTo = 0;
    int ownerObj = 0;
    int flag = 0;
};

// A burst without an emitter reads every emitter field as 0.
template <typename T>
T sourceValue(const T (&table)[kObjectSlots], int source) {
    return isObject(source) ? table[source] : T{};
}

// Angles, offsets and rectangle edges come from content; they are worked out wide and brought
// back within the Int range.
int narrowed(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int offsetBy(int base, double offset) {
    return narrowed(static_cast<long long>(base) + toInt(offset));
}

// A content count above the pool spawns no more than the pool holds.
int objectLimit(long long count) {
    return narrowed(std::clamp<long long>(count, 0, kMaxObjects));
}

float randomSpeed(float speed) {
    return static_cast<float>(Rand(toInt(speed), toInt(speed + 2.0f)));
}

// A random type of 0 is a gap in the emitter's list: that object is left out.
int spawnOne(Burst& burst, int x, int y, int facing) {
    if (sourceValue(objAiKind, burst.source) == kRandomTypesBehaviour) {
        burst.type = randomEmitType(burst.source);
    }
    if (burst.type == 0) return 0;
    return spawnObject(0, x, y, facing, burst.type, burst.ownerObj);
}

void handDown(const Burst& burst, int obj) {
    copyEmitColour(obj, burst.source);
    if (sourceValue(objChildAttach, burst.source) > 0) aimEmittedObject(burst.source, obj);
}

// Lowered by half its height, y growing downward: its middle sits on the spot it was spawned at.
void launch(const Burst& burst, int obj, float xSpeed, float ySpeed) {
    yobj[obj] += static_cast<float>(objHeight[obj] / 2);
    objXspeed[obj] = xSpeed;
    objYspeed[obj] = ySpeed;
    objOwner[obj] = sourceValue(objOwner, burst.source);
    objTeam[obj] = sourceValue(objTeam, burst.source);
    handDown(burst, obj);
}

// One object at its offset along angle, flying along it at the burst's speed or at a random one.
// The speed is drawn after the spawn (and its type draw), even when nothing was spawned, so a
// seed gives the same burst whatever the pool holds.
int launchAlong(Burst& burst, long long angle, bool random, int facing) {
    const double degrees = static_cast<double>(angle);
    const int x = offsetBy(burst.x, Cos(degrees) * burst.distance);
    const int y = offsetBy(burst.y, Sin(degrees) * burst.distance);
    const int obj = spawnOne(burst, x, y, facing);
    const float speed = random ? randomSpeed(burst.speed) : burst.speed;
    if (obj == 0) return 0;
    launch(burst, obj, static_cast<float>(Cos(degrees) * speed),
           static_cast<float>(Sin(degrees) * speed));
    return obj;
}

// Patterns 0, 2 and 4: from the start angle to the end angle in even integer steps, mirrored
// facing left; the turned fans also turn each object to its angle.
void emitFan(Burst& burst, bool turned, bool random) {
    const long long step = (static_cast<long long>(burst.angleTo) - burst.angleFrom) /
                           std::max(burst.count - 1LL, 1LL);
    long long angle = burst.angleFrom;
    long long turn = burst.angleFrom;
    long long direction = -1;
    if (burst.facing == kFaceRight) direction = 1;
    if (burst.facing == kFaceLeft) {
        angle = 180 - angle;
        turn = -turn;
    }
    const int count = objectLimit(burst.count);
    for (int k = 1; k <= count; ++k) {
        const int obj = launchAlong(burst, angle, random, burst.facing);
        if (obj != 0 && turned) objRotation[obj] = static_cast<float>(turn);
        angle += direction * step;
        turn += direction * step;
    }
    if (burst.facing == kFaceLeft) burst.angleTo = narrowed(180LL - burst.angleTo);
}

// Patterns 1 and 3: a full circle, from 0 degrees (180 facing left).
void emitRing(Burst& burst, bool random) {
    if (burst.count < 1) return;
    const long long step = 360 / burst.count;
    const long long direction = burst.facing == kFaceRight ? 1 : -1;
    long long angle = burst.facing == kFaceLeft ? 180 : 0;
    const int count = objectLimit(burst.count);
    for (int k = 1; k <= count && angle <= 360; ++k) {
        const double degrees = static_cast<double>(angle);
        const int x = offsetBy(burst.x, Cos(degrees) * burst.distance);
        const int y = offsetBy(burst.y, Sin(degrees) * burst.distance);
        const int obj = spawnOne(burst, x, y, burst.facing);
        const float xSpeed = random ? burst.speed + static_cast<float>(Rand(0, 2)) : burst.speed;
        const float ySpeed = random ? burst.speed + static_cast<float>(Rand(0, 2)) : burst.speed;
        if (obj != 0) {
            launch(burst, obj, static_cast<float>(Cos(degrees) * xSpeed),
                   static_cast<float>(Sin(degrees) * ySpeed));
        }
        angle += direction * step;
    }
}

// A rectangle object moves with its emitter and stays where it was put.
void placeOnEdge(Burst& burst, long long x, long long y) {
    const int obj = spawnOne(burst, narrowed(x), narrowed(y), kFaceRight);
    if (obj == 0) return;
    objOwner[obj] = sourceValue(objOwner, burst.source);
    objTeam[obj] = sourceValue(objTeam, burst.source);
    objXspeed[obj] = sourceValue(objXspeed, burst.source);
    objYspeed[obj] = sourceValue(objYspeed, burst.source);
    handDown(burst, obj);
}

// Each side holds at most as many objects as the rectangle is wide.
void emitRectangle(Burst& burst) {
    burst.facing = kFaceRight;
    if (burst.distance == 0) return;
    const long long width = burst.angleFrom;
    const long long left = burst.x - width / 2;
    const long long top = static_cast<long long>(burst.y) - burst.angleTo;
    const long long bottom = burst.y;
    const long long xStep = width / burst.distance;
    const long long yStep = burst.angleTo / burst.count;
    const int perSide = objectLimit(width);
    int placed = 0;
    for (long long x = left; x < left + width && placed < perSide; x += xStep, ++placed)
        placeOnEdge(burst, x, top);
    placed = 0;
    for (long long x = left; x < left + width && placed < perSide; x += xStep, ++placed)
        placeOnEdge(burst, x, bottom);
    placed = 0;
    for (long long y = top; y < bottom && placed < perSide; y += yStep, ++placed)
        placeOnEdge(burst, left, y);
    placed = 0;
    for (long long y = top; y < bottom && placed < perSide; y += yStep, ++placed)
        placeOnEdge(burst, left + width, y);
}

// Pattern 6: one object at (distance, count) from the point, the end angle overriding the facing.
void emitAtSpot(Burst& burst) {
    const int facing = burst.angleTo != 0 ? burst.angleTo : burst.facing;
    const bool left = facing == kFaceLeft;
    const long long x = left ? static_cast<long long>(burst.x) - burst.distance
                             : static_cast<long long>(burst.x) + burst.distance;
    const long long y = static_cast<long long>(burst.y) + burst.count;
    const double degrees = left ? 180.0 - burst.angleFrom : burst.angleFrom;
    const int obj = spawnOne(burst, narrowed(x), narrowed(y), facing);
    if (obj == 0) return;
    launch(burst, obj, static_cast<float>(Cos(degrees) * burst.speed),
           static_cast<float>(Sin(degrees) * burst.speed));
}

// Pattern 7: each object at its own random angle between the two, turned to it.
void emitRandomFan(Burst& burst) {
    const int count = objectLimit(burst.count);
    for (int k = 1; k <= count; ++k) {
        const int drawn = Rand(burst.angleFrom, burst.angleTo);
        const long long angle = burst.facing == kFaceLeft ? 180LL - drawn : drawn;
        const int obj = launchAlong(burst, angle, true, kFaceRight);
        if (obj != 0) objRotation[obj] = static_cast<float>(narrowed(angle));
    }
}

void emitPattern(Burst& burst) {
    switch (burst.pattern) {
        case kFan:
            emitFan(burst, false, false);
            break;
        case kRing:
            emitRing(burst, false);
            break;
        case kTurnedFan:
            emitFan(burst, true, false);
            break;
        case kRingRandomSpeed:
            emitRing(burst, true);
            break;
        case kTurnedFanRandomSpeed:
            emitFan(burst, true, true);
            break;
        case kRectangle:
            emitRectangle(burst);
            break;
        case kSpot:
            emitAtSpot(burst);
            break;
        case kRandomFan:
            emitRandomFan(burst);
            break;
        default:
            break;
    }
}

// Behaviour 15 emits the same burst again once for each further type among its parameters.
void emitFurtherTypes(const Burst& burst) {
    const int source = burst.source;
    if (burst.flag != 0 || sourceValue(objAiKind, source) != kMoreTypesBehaviour) return;
    const int types[] = {objAiParam1[source], toInt(objAiParam2[source]), objAiParam3[source],
                         toInt(objAiParam4[source])};
    for (int type : types) {
        if (type <= 0) continue;
        emitObjects(source, burst.x, burst.y, burst.facing, type, burst.pattern, burst.distance,
                    burst.count, burst.speed, burst.angleFrom, burst.angleTo, burst.ownerObj, 1);
    }
}

}  // namespace

void emitObjects(int srcObj, int x, int y, int facing, int objTypeId, int pattern, int distance,
                 int count, float speed, int angleFrom, int angleTo, int ownerObj, int flag) {
    Burst burst{srcObj, x,     y,         facing,  objTypeId, pattern, distance,
                count,  speed, angleFrom, angleTo, ownerObj,  flag};
    if (burst.count == 0) burst.count = 1;
    if (!isObject(burst.ownerObj)) burst.ownerObj = 0;
    if (burst.ownerObj > 0) burst.source = burst.ownerObj;
    if (!isObject(burst.source)) burst.source = 0;
    if (burst.type == 0) return;
    if (burst.source > 0) objBurstDone[burst.source] = 1;
    emitPattern(burst);
    emitFurtherTypes(burst);
}

void aimEmittedObject(int srcObj, int obj) {
    if (!isObject(srcObj) || !isObject(obj)) return;
    objParent[obj] = srcObj;
    objAttachX[obj] = toInt(xobj[obj] - xobj[srcObj]);
    objAttachY[obj] = toInt(yobj[obj] - yobj[srcObj]);
    if (objAiKind[obj] != kOrbitBehaviour) return;
    const float middle = yobj[obj] - static_cast<float>(objHeight[obj] / 2);
    const float sourceMiddle = yobj[srcObj] - static_cast<float>(objHeight[srcObj] / 2);
    objChildAttach[obj] = kOrbitAttach;
    objOrbitAngle[obj] =
        toInt(ATan2(toInt(middle) - toInt(sourceMiddle), xobj[obj] - xobj[srcObj]));
    objOrbitDist[obj] = calcDistance(xobj[obj], middle, xobj[srcObj], sourceMiddle);
}

int randomEmitType(int obj) {
    if (!isObject(obj)) return 0;
    switch (Rand(1, 5)) {
        case 1:
            return objBurstType[obj];
        case 2:
            return objAiParam1[obj];
        case 3:
            return toInt(objAiParam2[obj]);
        case 4:
            return objAiParam3[obj];
        default:
            return toInt(objAiParam4[obj]);
    }
}

void copyEmitColour(int obj, int srcObj) {
    if (!isObject(obj) || !isObject(srcObj)) return;
    if (objAiKind[srcObj] != kForceColourBehaviour || objAiParam3[srcObj] != 1) return;
    objColorR[obj] = objColorR[srcObj];
    objColorG[obj] = objColorG[srcObj];
    objColorB[obj] = objColorB[srcObj];
}
