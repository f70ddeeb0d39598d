/*
 * Steers an object by turning a chosen direction into its x and y speeds; the position itself is
 * not changed here. Homing and the two random movements run repeatedly: they take a heading in
 * degrees and let steer() bring the speeds closer to it a little per call. The shot at the nearest
 * enemy instead sets its speeds outright and then marks its kind as done. The random movements
 * keep their timer and current goal in the object's own fields between calls.
 */
#include "gameobjects/steered_movement.h"

#include <algorithm>

#include "characters/character_slots.h"
#include "characters/computer_fighter.h"
#include "gameobjects/object_pool.h"
#include "platform/numbers.h"
#include "shared/facing.h"

namespace {

constexpr float kNoEnemyOffset = 100.0f;  // homing without an enemy heads this far right and down
constexpr float kRandomTurnStep = 0.2f;   // speed step of the directional random movement
constexpr int kDoneKind = -1;             // a kind that has run once
constexpr int kMaxAimSpread = 360;        // wider aiming spreads add nothing but a whole turn

struct Point {
    int x = 0;
    int y = 0;
};

// Corrects by one turn at most, so the input must lie within -360 to 720: -90 becomes 270, while
// 360 stays 360.
int normalised(int degrees) {
    if (degrees < 0) return degrees + 360;
    if (degrees > 360) return degrees - 360;
    return degrees;
}

void normaliseRotation(int obj) {
    if (objRotation[obj] < 0.0f)
        objRotation[obj] += 360.0f;
    else if (objRotation[obj] > 360.0f)
        objRotation[obj] -= 360.0f;
}

// One axis moves toward its target by step and never past it.
float stepToward(float speed, float target, float step) {
    if (speed > target) {
        speed -= step;
        return speed < target ? target : speed;
    }
    if (speed < target) {
        speed += step;
        return speed > target ? target : speed;
    }
    return speed;
}

// Each axis steps separately: with heading 0, speed 4 and step 0.5, speeds (0, 4) become (0.5,
// 3.5).
void steer(int obj, int heading, float speed, float step) {
    const auto targetX = static_cast<float>(Cos(heading) * speed);
    const auto targetY = static_cast<float>(Sin(heading) * speed);
    objXspeed[obj] = stepToward(objXspeed[obj], targetX, step);
    objYspeed[obj] = stepToward(objYspeed[obj], targetY, step);
}

int headingTo(int obj, Point target) {
    return toInt(
        ATan2(static_cast<float>(target.y) - yobj[obj], static_cast<float>(target.x) - xobj[obj]));
}

int nearestEnemyOf(int obj) {
    return nearestEnemy(obj, toInt(xobj[obj]), toInt(yobj[obj]), 0, 1);
}

Point middleOf(int guy) {
    return {toInt(zx[guy]), toInt(zy[guy]) - zBoxHeight[guy] / 2};
}

int randomAround(float centre, int spread) {
    return Rand(toInt(centre - static_cast<float>(spread)),
                toInt(centre + static_cast<float>(spread)));
}

}  // namespace

void moveHoming(int obj) {
    const int enemy = nearestEnemyOf(obj);
    const Point target =
        enemy > 0 ? middleOf(enemy)
                  : Point{toInt(xobj[obj] + kNoEnemyOffset), toInt(yobj[obj] + kNoEnemyOffset)};
    const int heading = normalised(headingTo(obj, target));
    // An object not facing right is shown turned by half a turn, so heading 270 gives 450, then
    // 90; steering still uses 270.
    objRotation[obj] = static_cast<float>(objDir[obj] == kFaceRight ? heading : heading + 180);
    normaliseRotation(obj);
    steer(obj, heading, static_cast<float>(objAiParam3[obj]), objAiParam2[obj]);
}

// Without an enemy the shot aims at the empty slot 0, whose middle is the world's origin.
void aimAtNearestEnemy(int obj) {
    objAiKind[obj] = kDoneKind;
    int heading = headingTo(obj, middleOf(nearestEnemyOf(obj)));
    const int spread = std::clamp(objAiParam1[obj], -kMaxAimSpread, kMaxAimSpread);
    if (spread != 0) heading += Rand(-spread, spread);
    // Only the x speed sets the shot's pace; the old y speed is overwritten.
    const float speed = objXspeed[obj] < 0.0f ? -objXspeed[obj] : objXspeed[obj];
    objXspeed[obj] = static_cast<float>(Cos(heading) * speed);
    objYspeed[obj] = static_cast<float>(Sin(heading) * speed);
    objRotation[obj] = static_cast<float>(heading);
    objDir[obj] = kFaceRight;
}

void moveButterfly(int obj) {
    objAiTimer[obj] += 1;
    // With p1 = 30 and the timer at 0, the first point is drawn on call 31, then one every 30
    // calls, because the timer restarts at 1.
    if (objAiTimer[obj] > objAiParam1[obj]) {
        objAiTimer[obj] = 1;
        objPointX[obj] = randomAround(xobj[obj], objAiParam3[obj]);
        objPointY[obj] = randomAround(yobj[obj], objAiParam3[obj]);
    }
    const int heading = normalised(headingTo(obj, {objPointX[obj], objPointY[obj]}));
    normaliseRotation(obj);
    steer(obj, heading, objAiParam4[obj], objAiParam2[obj]);
}

// Each new heading comes after a longer (or shorter) wait: the interval scales by p2.
void moveDirectionalRandom(int obj) {
    objAiTimer[obj] += 1;
    if (objAiTimer[obj] > objAiParam1[obj]) {
        objAiTimer[obj] = 1;
        objAiParam1[obj] = toInt(static_cast<float>(objAiParam1[obj]) * objAiParam2[obj]);
        // Drawn around the object's rotation, not the previous heading, so successive turns do not
        // add up.
        const int drawn = randomAround(objRotation[obj], objAiParam3[obj]);
        objAiAngle[obj] = objDir[obj] == kFaceRight ? drawn : toInt(drawn + 180.0);
    }
    objAiAngle[obj] = normalised(objAiAngle[obj]);
    normaliseRotation(obj);
    const float speed = objAiParam4[obj];
    // Friction changes the stored speed for the next call: 3 with friction -0.1 steers at 3 now,
    // then at 2.9.
    objAiParam4[obj] += objFriction[obj];
    steer(obj, objAiAngle[obj], speed, kRandomTurnStep);
}
