/*
 * Brings characters into play and switches the type of ones already there. A slot is free while
 * its zOn entry is 0, and a type can be used once typeLoaded is 1, so both functions load a
 * missing type first. addGuy writes a slot's entries only after both checks pass, then runs one
 * animation step so that the newcomer has a state before the next frame.
 */
#include "characters/add_guy.h"

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_setup.h"
#include "characters/character_slots.h"
#include "characters/character_type_files.h"
#include "characters/character_types.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/slot_counts.h"

namespace {

constexpr int kFirstComputerSlot = 5;
constexpr int kLastComputerSlot = 30;

// Takes the lowest free slot of the range; 0 means that none is free.
int freeSlot(int isPlayer) {
    const int first = isPlayer != 0 ? 1 : kFirstComputerSlot;
    const int last = isPlayer != 0 ? kMaxPlayers : kLastComputerSlot;
    for (int slot = first; slot <= last; ++slot) {
        if (zOn[slot] == 0) return slot;
    }
    return 0;
}

// Loads the type when it is not loaded yet; false when it cannot be.
bool typeReady(int type) {
    if (type < 1 || type > kMaxCharTypeId) {
        Print("Guy type " + intText(type) + " is not a character type");
        return false;
    }
    if (typeLoaded[type] != 1) {
        Print("Guy type " + intText(type) + " is not loaded. Loading it now...");
        loadCharType(type);
    }
    return typeLoaded[type] == 1;
}

// A number outside 1 to kMaxCharacters gives team 0 instead of reading past zTeam.
int teamOf(int guy) {
    return guy >= 1 && guy <= kMaxCharacters ? zTeam[guy] : 0;
}

}  // namespace

int addGuy(int type, int x, int y, int teamFromGuy, int isPlayer) {
    const int slot = freeSlot(isPlayer);
    if (slot == 0 || !typeReady(type)) return 0;
    // Raised but not lowered here: with zzamount 6, slot 9 makes it 9 and slot 5 leaves it at 6.
    if (slot > zzamount) zzamount = slot;
    curGuy[slot] = type;
    zAniSet[slot] = typeAniSet[type];
    zOn[slot] = 1;
    zDeathEvent[slot] = 0;
    zTeam[slot] = teamOf(teamFromGuy);
    // Placed before its first animation step, so that step moves and hits from where it stands.
    zx[slot] = static_cast<float>(x);
    zy[slot] = static_cast<float>(y);
    zOldX[slot] = zx[slot];
    zOldY[slot] = zy[slot];
    setAnimation(slot, kAniAirborne, 0);
    initGuy(slot, 0);
    doAnimation(slot);
    return slot;
}

void setGuyType(int guy, int type) {
    if (guy < 1 || guy > kMaxCharacters) return;
    if (type >= 1 && type <= kMaxCharTypeId && typeLoaded[type] == 0) loadCharType(type);
    if (type < 1 || type > kMaxCharTypeId || typeLoaded[type] == 0) {
        Print("Guy type " + intText(type) + " cannot be loaded: character " + intText(guy) +
              " keeps its type");
        return;
    }
    curGuy[guy] = type;
    zAniSet[guy] = typeAniSet[type];
    // On the ground the animation and group numbers stay and are now looked up in the new type's
    // set.
    if (zonPlat[guy] == 0) setAnimation(guy, kAniAirborne, 0);
}
