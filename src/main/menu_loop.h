#pragma once
// The outer loop of the program: the menus, then a game, then the menus again. The menus run one
// screen frame per pass until a screen starts a game.

// The menus' music, in music slot 1.
inline constexpr const char* kMenuMusicFile = "sounds/music1.wav";

// Never returns: the program ends on a quit request or through exitGame.
[[noreturn]] void outerLoop();

// The head of the outer loop: menu music, an empty world for the menu objects, the players kept
// from the last visit, and the main menu.
void enterMenus();
// Menu passes until a screen sets gamestart.
void runMenuLoop();
// One pass: Escape, the screen of menuOption, the banner, the cursor, the menu objects, the
// overlay shapes and the flip. A quit request ends the program; while the window is inactive a
// pass only sleeps.
void menuPass();
// Keeps the players' choices for the next visit, reads the progress again and stops the menu
// music before the game's first level.
void leaveMenus();
