#include "characters/animation_engine.h"

// The animation engine arrives with the characters' animation; until then nothing plays.
void setAnimation(int, int, int) {}

void doAnimation(int) {}
