#include "world/platform_conditions.h"

// Platform conditions arrive with their own rules; until then no condition holds.
int platformTriggerMatches(int, int) {
    return 0;
}

void editOpenMapTool() {}
