#pragma once
// The items of the menu screen being shown (1 to menuItemAmount), the menu cursor, the versus
// setup's players and the menu pointers.
#include <algorithm>
#include <string>

#include "characters/character_slots.h"

inline constexpr int kMaxMenuItems = 100;
inline constexpr int kMenuPointerSlots = 11;  // pointer tables, by player
inline constexpr int kVsSlotSlots = 10;       // versus slot tables, by player

inline int menuItemAmount = 0;
// The highest item the item loops visit: menuItemAmount, kept inside the item tables.
inline int lastMenuItem() {
    return std::clamp(menuItemAmount, 0, kMaxMenuItems);
}
inline int menuCursor = 0;  // highlighted item
inline constexpr int kFrontEndMenuTop = 400;
inline int menuTop = kFrontEndMenuTop;  // y of item 1: 400 in the front end, 300 in the pause menu
inline int inGameMenu = 0;              // 1 while the menus run inside the pause loop
inline int menuCursorObj = 0;           // object the cursor moves; 0 draws the text cursor instead
inline int gamestart = 0;               // 1 = a screen starts a game and the menus are left

inline std::string menuItemText[kMaxMenuItems + 1] = {};
inline int menuItemX[kMaxMenuItems + 1] = {};  // item rectangle for the cursor and the pointer
inline int menuItemY[kMaxMenuItems + 1] = {};
inline int menuItemW[kMaxMenuItems + 1] = {};
inline int menuItemH[kMaxMenuItems + 1] = {};
inline int menuItemOn[kMaxMenuItems + 1] = {};      // 1 = a pointer can hit the item
inline int menuItemHit[kMaxMenuItems + 1] = {};     // 1 = chosen this frame
inline int menuItemChosen[kMaxMenuItems + 1] = {};  // player who chose it

// The versus setup's players.
inline int playerReady[kMenuPointerSlots] = {};     // versus setup: the player is ready
inline int vsSlotMode[kMenuPointerSlots] = {};      // versus setup: 0 off, 1 human, 2 computer
inline int vsSlotModeSave[kMenuPointerSlots] = {};  // the modes kept for the next visit

// The menu pointers of players 1 to 4 on the virtual screen.
inline constexpr int kPointerFollowsMouse = 1;
inline int pointerMode = kPointerFollowsMouse;  // 1 = player 1's pointer follows the mouse
inline float pointerX[kMenuPointerSlots] = {};
inline float pointerY[kMenuPointerSlots] = {};
inline float pointerDelay[kMenuPointerSlots] = {};  // speed in pixels per frame
