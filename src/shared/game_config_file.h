#pragma once
// game.cfg: the display, sound and language settings, flat little-endian Int32 values in the
// program's folder, read at start-up and written back whole.
#include "shared/game_settings.h"

// 1 when game.cfg was read and holds a language; 0 when it is missing, too short, corrupted or
// unreadable, and the caller then writes the defaults. A file larger than any game.cfg is kept
// aside as game.cfg.bad (or .bad2 and on beside older ones) first; one that is there but cannot be
// read is left as it is and not saved over in this run. A setting outside the values the menus give
// it takes its default, with a line.
int loadGameConfig();
void saveGameConfig();
// The defaults of a first run, stored in memory and in game.cfg.
void writeDefaultGameConfig();

// The settings back at their start values.
void resetGameSettings();
