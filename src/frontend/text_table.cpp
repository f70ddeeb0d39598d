/*
 * Keeps the English texts as pairs of number and text and copies them into uiText, where a text is
 * looked up by its number. Until setLanguageTexts has run for language 1 the places are empty.
 * After resetTextAndFonts it has to run again to bring the texts back.
 */
#include "frontend/text_table.h"

#include <algorithm>
#include <iterator>

#include "frontend/settings_files.h"
#include "shared/bitmap_font.h"

namespace {

// The number stored with each text lets the list leave gaps: 67 to 95 have no entry. A new entry's
// number must lie within 0 to kMaxUiTexts, because the copy into uiText does not check it.
struct NumberedText {
    int number;
    const char* text;
};

// Blanks inside and at the end of these texts are part of the layout of the screens that show
// them: the control labels are padded to eight characters, the score labels end in two blanks.
constexpr NumberedText kEnglishTexts[] = {
    {1, "START GAME!"},
    {2, "Team Attack = ON"},
    {3, "Team Attack = OFF"},
    {4, "SCREEN"},
    {5, "V-SYNC"},
    {6, "DEATH MATCH"},
    {7, "CAPTURE THE FLAG"},
    {8, "SOUNDS"},
    {9, "GRAPHICS"},
    {10, "TIME  "},
    {11, "SCORE  "},
    {12, "PLAYER "},
    {13, " WON!!!"},
    {14, "ARCADE"},
    {15, "OPTIONS"},
    {16, "LANGUAGE"},
    {17, "GAME MODE "},
    {18, "VIDEO"},
    {19, "FULL"},
    {20, "WINDOW"},
    {21, "VS MODE"},
    {22, "S E L E C T   S T A G E"},
    {23, "L O A D I N G . . ."},
    {24, "RED TEAM WON!!!"},
    {25, "GREEN TEAM WON!!!"},
    {26, "RED"},
    {27, "GREEN"},
    {28, " TEAM WON!!!"},
    {29, "LIVES  "},
    {30, "TEAM  NONE"},
    {31, "TEAM  "},
    {32, "LEVEL  "},
    {33, "All players MUST have a TEAM."},
    {34, "DRAW GAME!"},
    {35, "SECRET AREAS "},
    {36, "STAGE COMPLETE!"},
    {37, "PRESS ANY KEY"},
    {38, "HITS TAKEN  "},
    {39, "UNTOUCHABLE!"},
    {40, "CREDITS"},
    {41, "ON"},
    {42, "OFF"},
    {43, "RESTART"},
    {44, "32 BITS"},
    {45, "SFX"},
    {46, "MUSIC"},
    {47, "ENGLISH"},
    {48, "BACK"},
    {49, "CONTROLS"},
    {50, "EXIT"},
    {51, "UP"},
    {52, "DOWN"},
    {53, "LEFT"},
    {54, "RIGHT"},
    {55, "ATTACK"},
    {56, "SPECIAL"},
    {57, "JUMP"},
    {58, "BLOCK"},
    {59, "THROW"},
    {60, "CONFIG."},
    {61, "NEW CHARACTER UNLOCKED!"},
    {62, "NEW VS STAGE UNLOCKED!"},
    {63, "RESUME"},
    {64, "MAIN MENU"},
    {65, "EXIT GAME"},
    {66, "MUST RESTART TO TAKE EFFECT"},
    {96, "items  on"},
    {97, "items  off"},
    {98, "screen mode"},
    {99, "up      "},
    {100, "down    "},
    {101, "left    "},
    {102, "right   "},
    {103, "shoot   "},
    {104, "jump    "},
    {105, "block   "},
    {106, "special "},
    {107, "change  "},
    {108, "other2  "},
    {109, "other3  "},
    {110, "other4  "},
    {111, "cpu"},
    {112, "human"},
    {113, ""},
};

}  // namespace

void setLanguageTexts(int language) {
    cfgLanguage = language;
    if (language != 1) return;
    // Places without an entry keep what they held, since the table is not cleared first.
    for (const NumberedText& entry : kEnglishTexts) {
        uiText[entry.number] = entry.text;
    }
}

// Sets no language: cfgLanguage can still say 1 while the table is empty, so it does not tell
// whether the texts are there.
void resetTextAndFonts() {
    // Clears the whole array, including place 0 and the numbers that have no English text.
    std::fill(std::begin(uiText), std::end(uiText), std::string());
    resetBitmapFonts();
}
