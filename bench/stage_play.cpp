#include "stage_play.h"

#include "characters/add_guy.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "platform/numbers.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kBrutes = 3;  // computer fighters beside player 1, as in the random play test
constexpr int kBruteSpacing = 150;
constexpr int kEnemyTeam = 2;
constexpr int kBruteAiLevel = 3;  // a middling computer fighter: it closes in and strikes
constexpr int kFullLife = 100;

float heldZoom = kOwnSize;

// Frames played since the level was set up.
int framesPlayed = 0;

// Brutes of the other team to the right of player 1, so that there is a fight to update and
// draw on every stage, waves or not.
void addBrutes() {
    for (int n = 1; n <= kBrutes; ++n) {
        const int brute =
            addGuy(demo::kBruteType, toInt(zx[1]) + n * kBruteSpacing, toInt(zy[1]), 0, 0);
        if (brute == 0) continue;
        zTeam[brute] = kEnemyTeam;
        aiLevel[brute] = kBruteAiLevel;
    }
}

// Player 1 walks right from the next frame on, and keeps walking while the key is held.
void walkRight() {
    scriptKey(flippedFrames() + 1, keyBindRight[1], true);
}

}  // namespace

void beginPlay() {
    addBrutes();
    walkRight();
    framesPlayed = 0;
    camMaxZoom = heldZoom;
}

// The level starts again when it was left (the exit was reached) or its opening stretch is over
// (where player 1 may stand at a wall with nothing coming), so that the frames measured are those
// of a player making their way in with the waves coming.
void keepPlaying() {
    zLife[1] = kFullLife;
    camMaxZoom = heldZoom;
    if (leaveLevel != 1 && ++framesPlayed < kPlayStretch) return;
    freeMap();
    levelSetup();
    beginPlay();
}

void holdZoom(float zoom) {
    heldZoom = zoom;
}

int fightersInPlay() {
    int fighters = 0;
    for (int guy = kMaxPlayers + 1; guy <= lastCharacterSlot(); ++guy)
        fighters += zOn[guy] == 1 && zLife[guy] > 0 ? 1 : 0;
    return fighters;
}

int objectsInPlay() {
    int objects = 0;
    for (int obj = 1; obj <= lastObjectSlot(); ++obj)
        objects += objOn[obj] == 1 ? 1 : 0;
    return objects;
}
