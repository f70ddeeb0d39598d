#pragma once
// Label texts of objects whose type names a text number; the credits map shows them. A backslash
// followed by n breaks the line.
#include <string>

inline constexpr int kMaxObjTexts = 199;

inline std::string objText[kMaxObjTexts + 1] = {};

// The credit lines 1 to 8; entries 9 to 14 empty.
void fillObjectTexts();
