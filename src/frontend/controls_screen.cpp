#include "frontend/controls_screen.h"

#include "frontend/menu_tables.h"
#include "shared/game_state.h"

namespace {
constexpr int kOptionsMenu = 3;
}

// Not built yet (the controls screen issue): the screen steps straight back to the options menu
// with the cursor on its first item.
void controlsConfigScreen() {
    menuOption = kOptionsMenu;
    menuCursor = 1;
}
