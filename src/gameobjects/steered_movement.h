#pragma once
// The movement kinds that pick a heading and steer toward it: homing, the fixed-angle shot at
// the nearest enemy, the butterfly and the directional random movement.

void moveHoming(int obj);
void aimAtNearestEnemy(int obj);
void moveButterfly(int obj);
void moveDirectionalRandom(int obj);
