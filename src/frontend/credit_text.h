#pragma once
// The lines of the credits roll.
#include <string>

inline constexpr int kMaxCreditTexts = 100;

inline std::string creditText[kMaxCreditTexts + 1] = {};
