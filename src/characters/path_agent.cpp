#include "characters/path_agent.h"

// The path agent arrives with its planning; until then it presses nothing.
void updatePathAgent(int) {}
