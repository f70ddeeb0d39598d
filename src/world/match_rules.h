#pragma once
// What the versus match rules keep between frames.
#include <list>
#include <string>

inline std::list<std::string> itemDropList;  // object type ids that may drop, as decimal texts
inline int ctfMinutes = 0;                   // time limit of a capture-the-flag match
inline int lastVsMode = 0;  // game mode of the last match, offered again in the menus

// The banners of a versus battle: the round start's, and the result's by winner 1 to 4 and for
// a draw.
inline constexpr int kRoundStartBannerType = 195;
inline constexpr int kWinnerBannerTypes[] = {0, 180, 181, 196, 197};
inline constexpr int kDrawBannerType = 198;

// The match set-up, run at every round start and every level start and restart: unlocks the
// players' input and sets lives, teams, flags and the round-start banner by game mode.
void vsSetup();

inline int vsItemsOff = 0;  // 1 = no items drop in versus battles
// Chance of a drop per call, in thousandths plus one.
inline constexpr int kStartItemDropChance = 15;
inline int itemDropChance = kStartItemDropChance;
inline int lastItemDrop = 0;  // item kind 1 to 3 dropped last, 0 before the first

// One chance of an item dropping into a versus battle: into a free spot near the top of the
// view, never the same kind twice in a row.
void vsItemDrop();

// The capture-the-flag rules of one frame: captures at the bases (only with the two team
// flags), picking up and returning flags, carried flags following their carriers and loose
// flags falling.
void flagRules();

inline constexpr int kScoringTeams = 2;  // teams 1 and 2 score flag captures
inline int teamScore[kScoringTeams + 1] = {};
// No banner up, no round over or won, both team scores 0.
void clearRoundResults();

inline int roundStartOn = 0;   // 1 while the round-start banner runs
inline int roundStartSeq = 0;  // its frames

inline int frameCount = 0;       // frames of the match clock
inline int timeLimitFrames = 0;  // length of a timed match in frames
