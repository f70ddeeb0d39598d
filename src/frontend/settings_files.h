#pragma once
// keys.cfg: the controls of players 1 to 4, flat little-endian Int32 values in the program's
// folder, read at start-up and written back whole.
#include <string>

#include "shared/game_settings.h"
#include "shared/player_controls.h"

// Reads the controls of players 1 to 4. A missing or damaged keys.cfg (of any size but the 320
// bytes of four records) gives every player the default controls and is replaced by a file of
// them, a damaged one kept first as keys.cfg.bad (or .bad2 and on beside older ones); one that is
// there but cannot be read, or a damaged one that cannot be kept aside, gives the defaults too,
// and is left as it is and not saved over in this run. A keyboard player of the file without a
// single key takes the defaults, and one with keys but none for left or right the default keys
// (player 1's arrows) of the moves he has no key for; either is written back, and the line that
// tells it names the keys given that another keyboard player has too. Values the controls cannot
// hold are read as 0.
void loadKeysConfig();
void saveKeysConfig();

// The settings, the controls and the progress tables back at their start values.
void resetSettingsAndProgress();
