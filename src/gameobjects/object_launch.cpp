/*
 * Turns an angle and a speed into x and y speeds and runs an update of the object at once.
 */
#include "gameobjects/object_launch.h"

#include <cmath>

#include "gameobjects/object_pool.h"
#include "gameobjects/object_update.h"
#include "platform/numbers.h"

void launchObjectAtAngle(int obj, float angle, float speed, int direction) {
    if (obj < 1 || obj > kMaxObjects) return;
    const float xSpeed = static_cast<float>(speed * Cos(angle));
    if (direction <= 0) {
        // An x speed of 0 counts as leftward.
        objXspeed[obj] = objXspeed[obj] > 0.0f ? std::fabs(xSpeed) : -std::fabs(xSpeed);
    } else if (direction == 2) {
        objXspeed[obj] = xSpeed;
    } else {
        objXspeed[obj] = -std::fabs(xSpeed);
    }
    // y grows downward, hence the minus: angle 90 at speed 10 gives -10.
    objYspeed[obj] = static_cast<float>(speed * Sin(angle) * -1.0);
    objOnGround[obj] = 0;
    updateObject(obj);
}
