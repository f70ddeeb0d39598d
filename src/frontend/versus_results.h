#pragma once
// The end of a versus match: the players ranked by kills less deaths, the result screen with
// medals, portraits and statistics on layout map 901, and the simpler score screen.
#include "frontend/menu_input.h"

inline constexpr int kVsResultMap = 901;
inline constexpr int kFireworkType = 92;

inline int vsRank[kMenuPlayers + 1] = {};  // place 1 to 4 of each player after a match; 0 = absent

// Ranks the players who took part (ties share a place, places counted densely from 1); in team
// battle also decides roundWinner from the team scores.
void rankVsPlayers();
// Shows the result until Enter or until every human who took part has pressed attack.
void vsResultScreen();
// Shows the points of players 1 to 3, or the draw, until Enter.
void vsScoreScreen();
