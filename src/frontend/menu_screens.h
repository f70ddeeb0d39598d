#pragma once
// The list screens of the front end and of the pause menu, the menu cursor and the pop-up
// banner. Every screen runs one frame per call: it reads the menu input, acts on the item a
// player chose, then lays out and draws its items, one every 40 pixels from menuTop down.
#include <initializer_list>
#include <string>

#include "frontend/menu_tables.h"

// The screens by menuOption.
inline constexpr int kMenuSelectPlayer = 1;
inline constexpr int kMenuMain = 2;
inline constexpr int kMenuOptions = 3;
inline constexpr int kMenuControls = 4;
inline constexpr int kMenuStageSelect = 5;
inline constexpr int kMenuGraphics = 6;
inline constexpr int kMenuSounds = 7;
inline constexpr int kMenuPause = 9;
inline constexpr int kMenuVsQuickSetup = 10;
inline constexpr int kMenuReady = 11;
inline constexpr int kMenuDifficulty = 12;

inline constexpr int kPauseMenuTop = 300;
inline constexpr int kMenuItemSpacing = 40;
inline constexpr int kLockedStageX = 5000;  // the first locked stage lies off the screen

void mainMenu();
void stageSelectMenu();
void difficultyMenu();
void pauseMenu();
void optionsMenu();
void graphicsMenu();
void soundMenu();

// Moves the cursor object to the cursor's item, or draws ">" left of the item without one.
void drawMenuCursor();
// One frame of the pop-up banner; it goes away after 140 frames.
void drawPopupBanner();
void setBlackBackground();

// The two halves of a list screen's frame. Which items a screen enables for the pointer while
// it looks for the chosen one:
enum class ItemEnabling { Keep, All, UpToChosen };
// Reads the menu input; the first item chosen, among the previous frame's items, gets its action
// and the accept sound (when sound effects are on).
void runMenuChoice(ItemEnabling enabling, void (*act)(int item));
// The labels of this frame, measured with the font selected now, then drawn centred in font 2
// in the colour the caller left.
void showMenuItems(std::initializer_list<std::string> labels);
