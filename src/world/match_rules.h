#pragma once
// What the versus match rules keep between frames.
#include <list>
#include <string>

inline std::list<std::string> itemDropList;  // object type ids that may drop, as decimal texts
inline int ctfMinutes = 0;                   // time limit of a capture-the-flag match
inline int lastVsMode = 0;  // game mode of the last match, offered again in the menus

// The match set-up, run at every round start and every level start and restart.
void vsSetup();
