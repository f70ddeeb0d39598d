/*
 * Keeps, for each victim and attacker, a hit flag with its timer and a separate link mark; a hit
 * counts as current only while both are set.
 */
#include "characters/hit_links.h"

#include <algorithm>

#include "characters/blows.h"
#include "characters/character_slots.h"
#include "shared/slot_counts.h"

void flagHitBy(int victim, int attacker, int rehitTime) {
    zHitBy[victim][attacker] = 1;
    zLinkHitBy[victim][attacker] = attacker;
    zHitBySeq[victim][attacker] = 0;
    zHitByTime[victim][attacker] = rehitTime;
}

void countRehitTimers(int attacker) {
    for (int i = 1; i <= lastCharacterSlot(); ++i) {
        if (zOn[i] != 1 || zHitBy[i][attacker] != 1) continue;
        zHitBySeq[i][attacker] += 1;
        // With a rehit time of 3, the fourth count clears the flag.
        if (zHitBySeq[i][attacker] > zHitByTime[i][attacker]) zHitBy[i][attacker] = 0;
    }
}

bool hitByCurrentLink(int victim, int attacker) {
    return zHitBy[victim][attacker] == 1 && zLinkHitBy[victim][attacker] == attacker;
}

void clearHitLinks(int guy) {
    if (guy < 1 || guy > kMaxCharacters) return;
    zComboHits[guy] = 0;
    zLastVictim[guy] = 0;
    for (int i = 1; i <= kMaxCharacters; ++i) {
        // Only the mark goes; zHitBy stays until its timer runs out.
        if (i != guy && zLinkHitBy[i][guy] == guy) zLinkHitBy[i][guy] = 0;
    }
}
