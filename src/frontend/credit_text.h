#pragma once
// The lines of the credits roll: texts, the gaps between them and where each stands during the
// roll. Lines 1 to 30 are rolled.
#include <string>

inline constexpr int kMaxCreditTexts = 100;
inline constexpr int kCreditLines = 30;    // the lines the roll shows
inline constexpr int kCreditStartY = 460;  // line 0's y, from which the gaps place the others

inline std::string creditText[kMaxCreditTexts + 1] = {};
inline int creditGap[kMaxCreditTexts + 1] = {};    // pixels from line n to line n + 1
inline int creditLineY[kMaxCreditTexts + 1] = {};  // screen y of line n during the roll
