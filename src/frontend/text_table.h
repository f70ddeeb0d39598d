#pragma once
// The fixed texts of the menus and result screens, by text number.
#include <string>

inline constexpr int kMaxUiTexts = 200;

inline std::string uiText[kMaxUiTexts + 1] = {};  // text of each number 0 to 200, "" when unset

// Stores the language in cfgLanguage and, for language 1, fills the table. Any other language
// leaves the table as it is.
void setLanguageTexts(int language);
void resetTextAndFonts();
