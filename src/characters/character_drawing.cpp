#include "characters/character_drawing.h"

void renderz(int) {}
