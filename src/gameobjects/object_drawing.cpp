#include "gameobjects/object_drawing.h"

void drawObjectLayer(int, int) {}

void drawCarriedObjects() {}
