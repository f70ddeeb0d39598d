#pragma once
// The pop-up banner of the menus: the menus show it, and clearing a match's results takes it
// away.
#include <string>

inline int bannerOn = 0;   // 1 = shown
inline int bannerSeq = 0;  // frames shown
inline std::string bannerText;
