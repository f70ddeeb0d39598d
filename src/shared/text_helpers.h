#pragma once
// Number formatting and the difficulty filter.
#include <string>

// Prefixes "0" until the text has at least n characters.
std::string zeroPad(const std::string& text, int n);
// 1 when the difficulty condition (0 any mode ... 6 extreme only) holds for DIFFICULTY.
int difficultyAllows(int condition);
// The decimal text of the value cut (not rounded) to n digits after the point.
std::string formatDecimals(double value, int n);
