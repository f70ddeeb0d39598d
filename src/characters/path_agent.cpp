#include "characters/path_agent.h"

// Not built yet (the path agent issue): the agent presses nothing.
void updatePathAgent(int) {}
