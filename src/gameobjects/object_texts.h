#pragma once
// Label texts of objects whose type names a text number; the credits map shows them. A backslash
// followed by n breaks the line.
#include <string>

inline constexpr int kMaxObjTexts = 199;

inline std::string objText[kMaxObjTexts + 1] = {};
