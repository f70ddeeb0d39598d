#pragma once
// The versus screens of the menus: player select, the quick setup and the ready screen of the
// simple two-button controls.
#include <string>

inline constexpr int kFirstQuickMap = 90;  // the quick setup offers maps 90 to 92
inline constexpr int kLastQuickMap = 92;
inline constexpr int kMaxMapNames = 999;
inline std::string mapName[kMaxMapNames + 1] = {};  // by map number, "" when unnamed

inline int simpleControlsImage = 0;  // the ready screen's picture, loaded on first use
inline int readyPhase = 0;           // 1 to 60: the ready screen's blinking

// One frame of each screen.
void selectPlayerMenu();
void vsQuickSetupMenu();
void readyScreen();
