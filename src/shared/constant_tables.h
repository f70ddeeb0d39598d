#pragma once
// Tables that start-up fills once and nothing changes afterwards: the simple versus controls,
// names of death causes, animation states and moves, the colours of teams and players, the image
// folder names and the preloaded object types and sounds. The table resets leave them as they are.
#include <array>
#include <list>
#include <string>

#include "shared/slot_counts.h"

// Death causes, the codes passed to the death handling.
inline constexpr int kMaxDeathCauses = 6;
inline std::string deathCauseName[kMaxDeathCauses + 1] = {};

// Values of zAniState and aniState, as the animation trace prints them.
inline const std::array<std::string, 8> aniStateName = {
    "state attack", "state nothing",    "state hit",       "state walk",
    "state midair", "state block high", "state block low", "state jumping"};

// Values of zDoingState and aniDoingState.
inline const std::array<std::string, 3> doingStateName = {"doing nothing", "doing move",
                                                          "doing walking"};

// Move codes: the values of nextBlow and of the per-type move table.
inline constexpr int ATTACK_STILL = 1;
inline constexpr int ATTACK_FORWARD = 2;
inline constexpr int ATTACK_UP = 3;
inline constexpr int ATTACK_DOWN = 4;
inline constexpr int AIR_STILL = 5;
inline constexpr int AIR_FORWARD = 6;
inline constexpr int AIR_UP = 7;
inline constexpr int AIR_DOWN = 8;
inline constexpr int AIR_BACK = 9;
inline constexpr int SPECIAL_STILL = 10;
inline constexpr int SPECIAL_FORWARD = 11;
inline constexpr int SPECIAL_UP = 12;
inline constexpr int SPECIAL_DOWN = 13;
inline constexpr int SPECIAL_SUPER = 14;
inline const std::array<std::string, SPECIAL_SUPER + 1> moveName = {
    "",
    "ATTACK_STILL",
    "ATTACK_FORWARD",
    "ATTACK_UP",
    "ATTACK_DOWN",
    "AIR_STILL",
    "AIR_FORWARD",
    "AIR_UP",
    "AIR_DOWN",
    "AIR_BACK",
    "SPECIAL_STILL",
    "SPECIAL_FORWARD",
    "SPECIAL_UP",
    "SPECIAL_DOWN",
    "SPECIAL_SUPER",
};

// The moves the computer fighter draws from, rows 1 to 8: the ground attacks and the specials.
inline constexpr int kAiBlowRows = 8;
inline constexpr int aiBlowTable[kAiBlowRows + 1] = {
    0,           ATTACK_STILL,  ATTACK_FORWARD,  ATTACK_UP,
    ATTACK_DOWN, SPECIAL_STILL, SPECIAL_FORWARD, SPECIAL_UP,
    SPECIAL_DOWN};

// Simple two-button versus controls of players 1 to 4.
inline int vsButtonA[kCharacterSlots] = {};
inline int vsButtonB[kCharacterSlots] = {};
inline int vsJoyPort[kCharacterSlots] = {};

// Team colours: team 0 white, 1 red, 2 green.
inline constexpr int kMaxTeamColors = 2;
inline int teamColorR[kMaxTeamColors + 1] = {};
inline int teamColorG[kMaxTeamColors + 1] = {};
inline int teamColorB[kMaxTeamColors + 1] = {};

// Colours of players 1 to 4: blue, red, green, yellow.
inline int playerColorR[kCharacterSlots] = {};
inline int playerColorG[kCharacterSlots] = {};
inline int playerColorB[kCharacterSlots] = {};

// Folder id n of a frame image names the folder gfx/<imgFolderName[n]>.
inline constexpr int kMaxImgFolderNames = 100;
inline std::string imgFolderName[kMaxImgFolderNames + 1] = {};

// Loaded at start-up and again after every map cleanup, in list order, as decimal texts.
inline std::list<std::string> preloadObjTypes;
inline std::list<std::string> preloadSfx;

void fillVersusControls();
void fillDeathCauseNames();
void fillPreloadLists();
void fillImageFolderNames();
void setTeamColors();
void setPlayerColors();
