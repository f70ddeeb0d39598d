#pragma once
// What the versus match rules keep between frames.
#include <list>
#include <string>

inline std::list<std::string> itemDropList;  // object type ids that may drop, as decimal texts
inline int ctfMinutes = 0;                   // time limit of a capture-the-flag match
inline int lastVsMode = 0;  // game mode of the last match, offered again in the menus

// The match set-up, run at every round start and every level start and restart.
void vsSetup();

inline int vsItemsOff = 0;  // 1 = no items drop in versus battles

// One chance of an item dropping into a versus battle.
void vsItemDrop();

inline constexpr int kScoringTeams = 2;  // teams 1 and 2 score flag captures
inline int teamScore[kScoringTeams + 1] = {};
// No banner up, no round over or won, both team scores 0.
void clearRoundResults();

inline int roundStartOn = 0;   // 1 while the round-start banner runs
inline int roundStartSeq = 0;  // its frames

inline int frameCount = 0;       // frames of the match clock
inline int timeLimitFrames = 0;  // length of a timed match in frames
