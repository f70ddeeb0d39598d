#include "characters/computer_fighter.h"

// The computer players arrive with their behaviours; until then they press nothing.
void fighterAI(int, int) {}
void specialAI(int, int) {}
