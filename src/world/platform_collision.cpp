#include "world/platform_collision.h"

// Characters pass through platforms until their collision rules arrive.
void collideCharactersWithPlatforms() {}

int guyHitsPlatformTop(int, int, int) {
    return 0;
}
