#include "characters/special_behaviours.h"

// Not built yet (the behaviours by character type issue): nobody patrols or flies a pattern.
void patrolAI(int) {}

void flyPatternAI(int) {}
