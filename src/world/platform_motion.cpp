#include "world/platform_motion.h"

// Platform motion and collision arrive with the platforms' pass; until then nothing moves.
void updatePlatforms() {}
