#pragma once
// The versus setup screen: its buttons are the scenery pieces of layer 1 of layout map 900, and
// the players choose them with the cursor or a pointer. Also the older select screen on layout
// map 902, the players' pointers and the centred frame.

#include "frontend/menu_tables.h"

inline constexpr int kVsSetupMap = 900;
inline constexpr int kVsSelectMap = 902;

// Items of the setup screen by number.
inline constexpr int kVsFirstSlotItem = 1;       // 1 to 4: human, computer or off
inline constexpr int kVsFirstLevelItem = 5;      // 5 to 8: computer level
inline constexpr int kVsFirstTypeItem = 9;       // 9 to 12: the chooser's character type
inline constexpr int kVsFirstPortraitItem = 13;  // 13 to 16: the player's portrait
inline constexpr int kVsStartItem = 17;
inline constexpr int kVsLengthItem = 18;
inline constexpr int kVsTeamBattleItem = 21;
inline constexpr int kVsFirstTeamItem = 22;  // 22 to 25: the player's team
inline constexpr int kVsModeItem = 26;

// The versus slot modes of players 1 to 4.
inline constexpr int kVsHuman = 1;
inline constexpr int kVsComputer = 2;
inline constexpr int kVsOff = 3;

inline constexpr int kRefuseStartSound = 51;
inline constexpr int kHiddenItemX = -1000;  // where the level item of a player not on computer goes

inline int lastTeamBattle = 0;  // the team battle switch as the setup screen last showed it

// The font and colour of each setup item's label and piece.
inline int menuItemFont[kMaxMenuItems + 1] = {};
inline int menuItemColorR[kMaxMenuItems + 1] = {};
inline int menuItemColorG[kMaxMenuItems + 1] = {};
inline int menuItemColorB[kMaxMenuItems + 1] = {};

// Runs the setup screen until a game is to start (1) or the screen is left (0, when menuOption
// is no longer 1). Escape ends the program.
int vsSetupScreen();
// Activated 1 acts on the item first; either way its label, colour and enabling are refreshed.
void updateVsSetupItem(int item, int activated);
// The player's character type: 1 to 4, round again.
void cycleGuyChoice(int player);
// True when the players in play may start: two at least, and in team battle both teams.
bool vsStartAllowed();

// The pointers of the human players in play, each the shared badge in the player's colour.
void drawMenuPointer();
// Player 1's badge alone.
void drawPlayerPointer();

// The older select screen, run until menuOption changes.
void vsSelectState();
void updateVsSelectItem(int item, int activated);

// A black box of the size centred on the screen, framed white and grey; gives its top y.
int drawCentredFrame(int width, int height);
