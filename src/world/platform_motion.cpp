#include "world/platform_motion.h"

#include "world/platform_collision.h"

// Platform motion arrives with the platforms' pass; until then nothing moves.
void updatePlatforms() {
    platFiredThisFrame = 0;
    collideCharactersWithPlatforms();
}

void activatePlatformSwitch(int, int) {}
