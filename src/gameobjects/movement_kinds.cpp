#include "gameobjects/movement_kinds.h"

// Movement kinds arrive with their own rules; until then objects keep their speeds.
void moveObject(int) {}
