#include "frontend/exit_game.h"

#include "platform/runtime.h"
#include "shared/game_config_file.h"

// save.dat is not written here: progress is saved when a stage is cleared.
void exitGame() {
    Print(" --> exitGame()");
    saveGameConfig();
    End();
}
