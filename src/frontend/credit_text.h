#pragma once
// The lines of the credits roll: texts, the gaps between them and where each stands during the
// roll. Lines 1 to 30 are rolled.
#include <string>

inline constexpr int kMaxCreditTexts = 100;

inline std::string creditText[kMaxCreditTexts + 1] = {};
inline int creditGap[kMaxCreditTexts + 1] = {};    // pixels from line n to line n + 1
inline int creditLineY[kMaxCreditTexts + 1] = {};  // screen y of line n during the roll
