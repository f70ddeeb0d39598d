#pragma once
// The head of every frame of the menus and the pause menu.

// A quit request ends the program at once, saving nothing. While the window is inactive the
// frame sleeps and answers false: nothing is drawn, read or advanced. Otherwise it waits for the
// frame timer, clears the screen and answers true.
bool beginFrontEndFrame();
// False while the window is inactive (after a short sleep); a quit request ends the program.
bool frontEndAwake();
