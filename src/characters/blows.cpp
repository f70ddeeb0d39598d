#include "characters/blows.h"

// Grabs and carried objects arrive with the blows; until then nobody holds anything.
void releaseHolds(int) {}
