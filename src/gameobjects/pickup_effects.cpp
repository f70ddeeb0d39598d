#include "gameobjects/pickup_effects.h"

// Items and splashes arrive with their own rules; until then they do nothing.
void useItem(int, int) {}

void liquidSplash(int, int, int, int, int, int) {}
