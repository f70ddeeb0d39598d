/*
 * Fills the shared tables of controls, names, folders, preloads and colours from literal lists.
 * The functions do not depend on one another and replace what they fill, so they may run in any
 * order and more than once. The literal lists count from 0, while the player tables count from 1,
 * which leaves slot 0 of those untouched.
 */
#include "shared/constant_tables.h"

#include <cstddef>

namespace {

struct Color {
    int r, g, b;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};

constexpr int kTilesFolderId = 80;
constexpr int kStuffFolderId = 81;

}  // namespace

void fillVersusControls() {
    const int buttonA[] = {3, 2, 2, 1};
    const int buttonB[] = {0, 1, 3, 0};
    const int joyPort[] = {0, 0, 1, 1};
    for (int player = 1; player <= 4; player++) {
        vsButtonA[player] = buttonA[player - 1];
        vsButtonB[player] = buttonB[player - 1];
        vsJoyPort[player] = joyPort[player - 1];
    }
}

void fillDeathCauseNames() {
    const char* names[] = {"NONE",  "OFF SCREEN LEVEL",      "LIFE", "SELF_DESTRUCT", "CRUSHED",
                           "OTHER", "OFF SCREEN MULTIPLAYER"};
    // The loop includes kMaxDeathCauses itself, so names needs kMaxDeathCauses + 1 entries;
    // raising the constant without adding a text would read past the array.
    for (int cause = 0; cause <= kMaxDeathCauses; cause++)
        deathCauseName[cause] = names[cause];
}

void fillPreloadLists() {
    preloadObjTypes = {"1",  "1",  "2",   "39",  "4",   "7",   "39",  "44",  "16",  "62",
                       "75", "64", "127", "164", "165", "174", "175", "176", "131", "76"};
    preloadSfx = {"4", "6", "65", "44", "83", "84", "69"};
}

void fillImageFolderNames() {
    imgFolderName[0] = "";
    for (int id = 1; id <= kMaxImgFolderNames; id++)
        imgFolderName[id] = std::to_string(id);
    // These two must follow the loop, which has just named the folders "80" and "81".
    imgFolderName[kTilesFolderId] = "tiles";
    imgFolderName[kStuffFolderId] = "stuff";
}

void setTeamColors() {
    const Color colors[] = {kWhite, kRed, kGreen};
    // Teams count from 0, so no index shift here, unlike the players.
    for (int team = 0; team <= kMaxTeamColors; team++) {
        teamColorR[team] = colors[team].r;
        teamColorG[team] = colors[team].g;
        teamColorB[team] = colors[team].b;
    }
}

void setPlayerColors() {
    const Color colors[] = {kBlue, kRed, kGreen, kYellow};
    for (int player = 1; player <= 4; player++) {
        playerColorR[player] = colors[player - 1].r;
        playerColorG[player] = colors[player - 1].g;
        playerColorB[player] = colors[player - 1].b;
    }
}
