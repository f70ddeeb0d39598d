#include "characters/special_behaviours.h"

void patrolAI(int) {}

void flyPatternAI(int) {}
