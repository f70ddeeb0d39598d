#pragma once
// The versus screens of the menus: player select, quick setup and the ready screen.

// One frame of each screen.
void selectPlayerMenu();
void vsQuickSetupMenu();
void readyScreen();
