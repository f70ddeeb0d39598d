#include "frontend/end_screens.h"

// The end screens arrive with the front end; until then the end of a run goes straight on.
void stageStatsScreen() {}

void creditsRoll() {}
