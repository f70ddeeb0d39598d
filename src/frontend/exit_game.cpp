#include "frontend/exit_game.h"

#include "frontend/settings_files.h"
#include "platform/runtime.h"

// save.dat is not written here: progress is saved when a stage is cleared.
void exitGame() {
    Print(" --> exitGame()");
    saveGameConfig();
    End();
}
