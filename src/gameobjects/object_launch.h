#pragma once

// Sets the object's speed from an angle in degrees and a speed. The x speed keeps the sign of the
// current one for direction 0 or less, is taken as it comes for direction 2, and points left
// otherwise. The object then leaves the ground and takes one update step.
void launchObjectAtAngle(int obj, float angle, float speed, int direction);
