#include "world/object_platform_collision.h"

// Objects pass through platforms until their collision rules arrive.
void collideObjectWithPlatforms(int) {}
