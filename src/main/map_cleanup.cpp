#include "main/map_cleanup.h"

#include "frontend/settings_files.h"
#include "platform/runtime.h"

// The map cleanup arrives with the level end; until then a map's resources stay loaded and the
// next map reuses or replaces them.
void freeMap() {}

// save.dat is not written here: progress is saved when a stage is cleared.
void exitGame() {
    Print(" --> exitGame()");
    saveGameConfig();
    End();
}
