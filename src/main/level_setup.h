#pragma once
// Level setup: everything a level needs before its first frame. It empties the character-type
// cache, shows the loading screen, loads the map curMap with its start positions, builds the
// platform grid, arms the spawners and trigger areas by difficulty, loads the level music,
// places the players (at the check point when one was reached) and starts the camera.

inline int zzamountSave = 0;  // zzamount of the players of this game, kept for every restart

// Prepares the level of curMap; the frame loop begins where it ends.
void levelSetup();

// The steps of level setup that take the loaded map alone and load no character type: the
// platform grid, the zones that follow platforms, the spawners and trigger areas armed by the
// difficulty, and the scenery pieces with their images.
void prepareMapTables();

// Switches on every spawner the difficulty allows and switches off the others.
void armSpawners();

// Readies every trigger area of the map: used-up dialogue triggers leave the world, triggers the
// difficulty allows start afresh, and the others are spent and moved away.
void armTriggerAreas();

// The loading screen: the controls picture on a grey clear colour, shown at once.
void showLoadingScreen();
