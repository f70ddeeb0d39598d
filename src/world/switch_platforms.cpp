#include "world/switch_platforms.h"

// Switch and breakable platforms arrive with their own rules; until then nothing fires.
int charHitsSwitch(int, int, int) {
    return 0;
}

int objectHitsSwitch(int, int, int, int) {
    return 0;
}
