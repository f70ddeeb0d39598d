#include "characters/computer_fighter.h"

// The computer players arrive with their behaviours; until then they press nothing and find no
// one.
void fighterAI(int, int) {}
void specialAI(int, int) {}

int nearestEnemy(int, int, int, int, int) {
    return 0;
}
