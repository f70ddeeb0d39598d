/*
 * Pins down the fixed tables that other code reads by number: editor option lists, image folder
 * names, preload lists, player and team settings, state names and credit texts. The option lists
 * are ready to read, while the other tables are globals that a fill or set function has to write
 * first, so those tests call it before they look. Reordering or inserting an entry would change
 * what a stored number means, and these checks are there to show it.
 */
#include "shared/constant_tables.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "frontend/option_lists.h"
#include "gameobjects/object_texts.h"

namespace {

TEST(OptionLists, EntriesStandForTheirCodes) {
    // Lists counted from 1 keep the name of code c at position c - 1.
    EXPECT_EQ(editorMaterials.front(), "none");
    EXPECT_EQ(editorMaterials.back(), "path rail");
    // Lists read without the "- 1" are counted from 0, so here position 6 is code 6.
    EXPECT_EQ(editorSpawnPatterns[6], "Specific x/y");
    EXPECT_EQ(editorTrailModes[4 - 1], "shadow every 3 frames");
    EXPECT_EQ(editorKeyConditions[1 - 1], "any key");
    EXPECT_EQ(editorKeyConditions[10 - 1], "> right key");
    EXPECT_EQ(editorKeyConditions.back(), "NO KEY");
    EXPECT_EQ(editorTriggerKinds[19], "Move screen (B)ondaries");
    EXPECT_EQ(editorObjectEvents[3], "set 'ghost to platform' attribute");
    EXPECT_EQ(editorObjectEvents.back(), "Spawn trigger object");
    EXPECT_EQ(editorObjAiKinds.back(), "force color");
    EXPECT_EQ(editorCompareOps[2 - 1], ">=");
    EXPECT_EQ(editorActionKinds.back(), "spawn char.");
}

// Kinds run from 0 to 29, which makes 30 entries; adding a kind changes both checks.
TEST(OptionLists, TriggerKind29IsTheLast) {
    EXPECT_EQ(editorTriggerKinds.size(), 30u);
    EXPECT_EQ(editorTriggerKinds[29], "Char action point");
}

// A folder's name is its own number, apart from slots 80 and 81, and slot 0 stays empty.
TEST(ConstantTables, ImageFolderNamesAreNumbersExceptTilesAndStuff) {
    fillImageFolderNames();
    EXPECT_EQ(imgFolderName[0], "");
    EXPECT_EQ(imgFolderName[1], "1");
    EXPECT_EQ(imgFolderName[79], "79");
    EXPECT_EQ(imgFolderName[80], "tiles");
    EXPECT_EQ(imgFolderName[81], "stuff");
    EXPECT_EQ(imgFolderName[100], "100");
}

TEST(ConstantTables, PreloadListsKeepTheirOrderAndRepeats) {
    fillPreloadLists();
    fillPreloadLists();  // filling again gives the same lists, not longer ones
    EXPECT_EQ(preloadObjTypes.size(), 20u);
    EXPECT_EQ(preloadObjTypes.front(), "1");
    // The first two entries are both "1": repeats are kept, so the list must not be turned into a
    // set.
    EXPECT_EQ(*std::next(preloadObjTypes.begin()), "1");
    EXPECT_EQ(preloadObjTypes.back(), "76");
    const std::list<std::string> sounds = {"4", "6", "65", "44", "83", "84", "69"};
    EXPECT_EQ(preloadSfx, sounds);
}

// The game's tables are indexed by player from 1 to 4, the expected arrays from 0, hence the
// "player - 1" below.
TEST(ConstantTables, VersusControlsAndColoursByPlayer) {
    fillVersusControls();
    setTeamColors();
    setPlayerColors();
    // Two players share a port, so their buttons must differ: on port 0 player 1 has 3 and 0 while
    // player 2 has 2 and 1.
    const int buttonA[] = {3, 2, 2, 1}, buttonB[] = {0, 1, 3, 0}, port[] = {0, 0, 1, 1};
    // Read by column these are blue, red, green and yellow for players 1 to 4.
    const int red[] = {0, 255, 0, 255}, green[] = {0, 0, 255, 255}, blue[] = {255, 0, 0, 0};
    for (int player = 1; player <= 4; player++) {
        SCOPED_TRACE(player);
        EXPECT_EQ(vsButtonA[player], buttonA[player - 1]);
        EXPECT_EQ(vsButtonB[player], buttonB[player - 1]);
        EXPECT_EQ(vsJoyPort[player], port[player - 1]);
        EXPECT_EQ(playerColorR[player], red[player - 1]);
        EXPECT_EQ(playerColorG[player], green[player - 1]);
        EXPECT_EQ(playerColorB[player], blue[player - 1]);
    }
    // With components of at most 255, this sum is reached only by white.
    EXPECT_EQ(teamColorR[0] + teamColorG[0] + teamColorB[0], 3 * 255);
    EXPECT_EQ(teamColorR[1], 255);
    EXPECT_EQ(teamColorG[1], 0);
    EXPECT_EQ(teamColorR[2], 0);
    EXPECT_EQ(teamColorG[2], 255);
}

TEST(ConstantTables, NamesOfDeathCausesStatesAndMoves) {
    fillDeathCauseNames();
    EXPECT_EQ(deathCauseName[0], "NONE");
    EXPECT_EQ(deathCauseName[1], "OFF SCREEN LEVEL");
    EXPECT_EQ(deathCauseName[6], "OFF SCREEN MULTIPLAYER");
    EXPECT_EQ(aniStateName[5], "state block high");
    EXPECT_EQ(doingStateName[2], "doing walking");
    EXPECT_EQ(moveName[SPECIAL_SUPER], "SPECIAL_SUPER");
    const int blows[] = {1, 2, 3, 4, 10, 11, 12, 13};
    // Rows count from 1. The expected array holds eight values, so kAiBlowRows must not go above 8
    // or the loop reads past its end.
    for (int row = 1; row <= kAiBlowRows; row++)
        EXPECT_EQ(aiBlowTable[row], blows[row - 1]);
}

// Entries 3 to 8 consist of a role, a break mark written as a backslash and an "n", and some
// further text. Only the presence of that last part is checked, so the names can change without
// touching this test.
TEST(ConstantTables, ObjectTextsHoldTheCreditLines) {
    fillObjectTexts();
    EXPECT_EQ(objText[1], "THANK YOU");
    EXPECT_EQ(objText[2], "FOR PLAYING!");
    const std::string roles[] = {"CONCEPT AND ART BY",    "MUSIC BY",       "GAME DESIGN BY",
                                 "FIRST LEVEL DESIGN BY", "PROGRAMMING BY", "SOUNDS BY"};
    for (int entry = 3; entry <= 8; entry++) {
        const std::string prefix = roles[entry - 3] + "\\n";
        EXPECT_EQ(objText[entry].substr(0, prefix.size()), prefix) << entry;
        EXPECT_GT(objText[entry].size(), prefix.size()) << entry;
    }
    for (int entry = 9; entry <= 14; entry++)
        EXPECT_EQ(objText[entry], "") << entry;
}

}  // namespace
