#include "world/trigger_areas.h"

// Trigger areas arrive with their kinds; until then none fires.
void updateTriggerAreas() {}

void fireTrigger(int) {}
