#include "frontend/versus_screens.h"

#include "frontend/menu_input.h"

// The player select shows nothing: it only reads the players' input.
void selectPlayerMenu() {
    pollMenuInput();
}

// Not built yet (the versus issue): these screens show nothing.
void vsQuickSetupMenu() {}

void readyScreen() {}
