#pragma once
// The demo stages the build wrote into its game folder, started as the arcade menu starts them.

// How many stages the game folder holds: map n is arcade stage 1-n.
int stagesInGameFolder();

// What the menus leave behind when an arcade game of the map starts on NORMAL.
void chooseArcadeGame(int map);
