#include "world/match_rules.h"

// The versus match rules arrive with the versus modes; until then a level starts as it is.
void vsSetup() {}

void vsItemDrop() {}
