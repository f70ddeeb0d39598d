#include "main/map_cleanup.h"

// The map cleanup arrives with the level end; until then a map's resources stay loaded and the
// next map reuses or replaces them.
void freeMap() {}
