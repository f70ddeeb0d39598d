#pragma once
// The menus' reading of the players: keyboard, controllers and mouse become the input flags of
// players 1 to 4, their pointers move, the shared cursor moves and the chosen item is flagged.
// Also the pointer hit test, the items' enabled flags and the closing-bars wipe.

inline constexpr int kMenuPlayers = 4;      // players 1 to 4 have menu input and pointers
inline constexpr int kSkippedItemX = 3000;  // the cursor passes over items from this x on
inline constexpr int kPointerMaxX = 1014;   // pointers stay inside 1..1014 x 1..758
inline constexpr int kPointerMaxY = 758;
inline constexpr float kPointerTopSpeed = 10.0f;

// Once per frame of every menu screen: the input flags, the pointers, the cursor, and
// menuItemHit / menuItemChosen of the item chosen this frame.
void pollMenuInput();

// The number of the first enabled item under the player's pointer, edges included, flagged as
// chosen by that player; 0 when there is none.
int menuPointerHitTest(int player);

// Mode 0: every item enabled again, and four players all on team 1 back to no team. Mode 1 (the
// versus setup): computer players leave, and the versus setup's option items are disabled.
void resetMenuItems(int mode);

// One step of the black bars closing from the top and the bottom; 1 on the step that covers the
// screen, the 21st. transitionSeq counts the steps; the caller sets it back to 0.
int screenWipe(int kind);
