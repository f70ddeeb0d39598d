#include "characters/character_input.h"

// Character input arrives with the controls; until then nobody presses anything.
void updateControls() {}
