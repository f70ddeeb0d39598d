#include "frontend/versus_screens.h"

#include "frontend/menu_input.h"

// The player select shows nothing: it only reads the players' input.
void selectPlayerMenu() {
    pollMenuInput();
}

// The versus setup arrives with the versus screens; until then these screens show nothing.
void vsQuickSetupMenu() {}

void readyScreen() {}
