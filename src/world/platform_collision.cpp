#include "world/platform_collision.h"

#include <algorithm>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "platform/numbers.h"
#include "shared/slot_counts.h"
#include "world/flags.h"
#include "world/ledge_grab.h"
#include "world/platform_contact.h"
#include "world/platform_grid.h"
#include "world/platform_heads.h"
#include "world/platform_landing.h"
#include "world/platform_queries.h"
#include "world/platform_walls.h"
#include "world/platforms.h"

namespace {

constexpr float kParkedX = -50000.0f;   // where removed platforms lie, out of every level
constexpr float kFlagAboveTop = 2.0f;   // a flag rests on a top from just above it ...
constexpr float kFlagBelowTop = 10.0f;  // ... down to this far below it

// The grid cell holding the point, or none outside the grid.
const std::vector<TPlat>* cellAt(int x, int y) {
    const int column = platformCellX(x);
    const int row = platformCellY(y);
    if (column < 1 || column > kGridColumns || row < 1 || row > kGridRows) return nullptr;
    return &platGrid[column][row];
}

// A platform beyond both the guy's reach and his hands' reach, and not the ledge he hangs from,
// is left alone by the ledges, the landing and the sides alike.
bool outOfReach(int plat, int guy) {
    return zLedgePlat[guy] != plat && !inWideRange(plat, guy) && !inLedgeRange(plat, guy);
}

// A hazard hurts only the living: a beaten fighter goes down through it to what lies below,
// where it rolls over him, rather than lying on it and riding it or being shoved along by it.
bool passesThroughHazard(int plat, int guy) {
    return platHazard[plat] == 1 && zDying[guy] == 1;
}

void scanCell(const std::vector<TPlat>& cell, CharacterPass& pass) {
    for (const TPlat& entry : cell) {
        const int plat = entry.num;
        if (plat < 1 || plat > kMaxPlatforms || platIgnore[plat] == 1 ||
            outOfReach(plat, pass.guy) || passesThroughHazard(plat, pass.guy))
            continue;
        grabLedge(plat, pass.guy);
        hangFromLedge(plat, pass.guy);
        const Landing landing = landOnPlatform(plat, pass);
        if (landing == Landing::EndScan) return;
        if (landing == Landing::Missed) touchPlatformSide(plat, pass);
    }
}

// A character outside the grid meets no platform this frame.
void collideCharacter(int guy) {
    const std::vector<TPlat>* cell = cellAt(toInt(zx[guy]), toInt(zy[guy]));
    if (!cell) return;
    platLandedList.clear();
    platTouchedList.clear();
    zWallLeft[guy] = 0;
    zWallRight[guy] = 0;
    CharacterPass pass{.guy = guy};
    scanCell(*cell, pass);
    // Side pushes during the scan only keep the later platforms from seeing the guy inside a
    // wall; the walls place it below.
    if (pass.pushed) zx[guy] = pass.xBeforePush;
    resolveWalls(pass);
    standOnHighestTop(pass);
    bumpHead(pass);
}

void parkRemovedPlatforms() {
    for (const std::string& entry : platRemoved) {
        const int plat = listedPlatform(entry);
        if (plat == 0) continue;
        platX[plat] = kParkedX;
        platOldX[plat] = kParkedX;
        platW[plat] = 0;
    }
    platRemoved.clear();
}

bool flagRestsOn(int plat, int flag) {
    if (isLiquid(plat) || platHazard[plat] == 1) return false;
    const float x = float(flagX[flag]);
    const float y = float(flagY[flag]);
    return y > platY[plat] - kFlagAboveTop && y <= platY[plat] + kFlagBelowTop &&
           x >= platOldX[plat] && x <= platOldX[plat] + float(platW[plat]);
}

// A loose flag stops falling on the first top of its grid cell that it has reached.
void restFlags() {
    for (int flag = 1; flag <= std::clamp(flagAmount, 0, kMaxFlags); ++flag) {
        const std::vector<TPlat>* cell = cellAt(flagX[flag], flagY[flag]);
        if (!cell) continue;
        for (const TPlat& entry : *cell) {
            if (entry.num < 1 || entry.num > kMaxPlatforms || !flagRestsOn(entry.num, flag))
                continue;
            flagY[flag] = toInt(platY[entry.num]);
            break;
        }
    }
}

}  // namespace

void collideCharactersWithPlatforms() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zOn[guy] != 0) collideCharacter(guy);
    }
    parkRemovedPlatforms();
    restFlags();
}
