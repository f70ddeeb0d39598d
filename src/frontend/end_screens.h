#pragma once
// The screens that close an arcade run: the statistics of the run and the credits roll, with
// the waits they use. A request to close the window ends the game on each of them.
#include <functional>

inline int noticeShown = 0;  // 1 once the prototype notice was shown

// Shows the statistics of the run and waits for any player's key or button.
void stageStatsScreen();
// Scrolls the credits until Escape or until the last line has left the screen; leaves menuOption
// at the main menu.
void creditsRoll();
// Blocks until Escape, Enter or Space, or any player's attack, special or jump key (or button
// on a controller), drawing and showing the screen once a frame meanwhile.
void waitAnyInput(const std::function<void()>& drawScreen);
// Blocks until Escape, Enter or Space or until the time has passed; 1 when a key ended it.
int waitKeyTimeout(int milliseconds);
// A notice that the game is a prototype, held until a key or button.
void prototypeNotice();
