#pragma once
// The timed message box at the bottom right of the screen, and the colours by number.
#include <string>

inline std::string msgText;      // text shown
inline std::string msgColor;     // "green", "red", "yellow", "blue"; anything else flickers
inline int msgTime = 0;          // frames left; the box shows while it is above 0
inline int msgX = 0, msgY = 0;   // top-left corner; msgX 0 places the box bottom right
inline int msgShowing = 0;       // 1 while a box is showing
inline int msgWaitsForPlay = 0;  // 1 = the menus neither draw the box nor count its time

inline int indexColorR = 0, indexColorG = 0, indexColorB = 0;  // last setColorByIndex colour

// Starts a box; refused (0) while a yellow or red box shows, unless the new one is red.
int showMessage(const std::string& text, const std::string& colorName, int frames, int x, int y);
// Starts a box at the bottom right as showMessage does, for play: started in the menus, it
// waits there and shows once play begins.
int showMessageInPlay(const std::string& text, const std::string& colorName, int frames);
// Once per frame: draws the box while its time lasts and counts the time down. A text too long
// for one line of the screen goes on to more, the box growing upwards.
void drawMessage();
// Once per menu frame: drawMessage, unless the box waits for play.
void drawMenuMessage();
// Sets the drawing colour from its number: 1 blue, 2 red, 3 green, 4 yellow, 5 orange, 6 grey,
// 7 magenta, 8 black, any other white.
void setColorByIndex(int number);
void resetMessageBox();
