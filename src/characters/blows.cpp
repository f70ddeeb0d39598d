#include "characters/blows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/blow_effects.h"
#include "characters/character_slots.h"
#include "characters/hit_links.h"
#include "gameobjects/object_spawn.h"
#include "platform/numbers.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/collision_geometry.h"

namespace {

constexpr int kMetalBody = 2;
constexpr int kBehindReach = 20;  // px behind the striker a one-sided blow still reaches
constexpr int kFullBar = 100;
constexpr float kGuardPerHit = 10.0f;

int opposite(int facing) {
    return facing == kFaceRight ? kFaceLeft : kFaceRight;
}

// The super bar after a gain, kept from 0 to 100.
int barAfter(int bar, int gain) {
    return static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(bar) + gain, 0, kFullBar));
}

int groupLength(int guy) {
    const int s = zAniSet[guy];
    const int a = zAniType[guy];
    const int g = zCurGroup[guy];
    return inAnimationTables(s, a, g) ? aniGroupLength[s][a][g] : 0;
}

// How long the blow counts as connected: the rest of its group and its hit-stop.
int connectedFrames(int a) {
    const std::int64_t frames = static_cast<std::int64_t>(groupLength(a)) + zBlowStillTime[a] + 1;
    return static_cast<int>(std::min<std::int64_t>(frames, std::numeric_limits<int>::max()));
}

// The side the attacker's blow strikes this frame: 2 or 4, 0 when it strikes nothing.
int blowDirection(int a) {
    if (zOn[a] != 1 || zBlowActive[a] != 1 || zAniState[a] == kStateNothing) return 0;
    return zBlowFace[a] == kFaceRight || zBlowFace[a] == kFaceLeft ? zBlowFace[a] : 0;
}

bool outOfReach(int a, int i, int d) {
    if (zInvincible[i] != 0 || zOn[i] != 1 || i == a) return true;
    if (teamAttack == 0 && zTeam[i] == zTeam[a]) return true;
    if (zIntangible[i] == 1) return true;
    if (zGrabbed[i] == 1 && zGrabbedBy[i] == a) return true;
    if (zBlowBothSides[a] == 0) {
        const float reach = static_cast<float>(kBehindReach);
        if (d == kFaceRight && zx[i] < zx[a] - reach) return true;
        if (d == kFaceLeft && zx[i] > zx[a] + reach) return true;
    }
    return hitByCurrentLink(i, a);
}

bool canClash(int a, int i) {
    return zBlowClash[a] > 0 && zBlowClash[i] > 0 && zLaunchedNow[a] == 0 && zLaunchedNow[i] == 0 &&
           blowsCollide(a, i) == 1;
}

// Super armour holds unless the blow breaks it and the armour is breakable.
bool armourHolds(int a, int i) {
    return zSuperArmor[i] != 0 && !(zBlowBreakArmor[a] == 1 && zArmorUnbreakable[i] == 0);
}

// What a connecting blow gives the attacker and the victim, blocked or not.
void connect(int a, int i, int d) {
    zBlowConnected[a] = 1;
    zBlowConnectedSeq[a] = connectedFrames(a);
    if (zBlowStill[a] != 1) {
        zBlowStill[a] = 1;
        zBlowStillSeq[a] = 0;
    }
    zGuard[a] = std::min(zGuard[a] + kGuardPerHit, static_cast<float>(zGuardMax[a]));
    zSuperBar[a] = barAfter(zSuperBar[a], zBlowDamage[a]);
    zSuperBar[i] = barAfter(zSuperBar[i], zBlowDamage[a] / 2);
    if (!armourHolds(a, i)) zface[i] = opposite(d);
    flagHitBy(i, a, zBlowRehitTime[a]);
}

// The victim blocks: it is pushed back and frozen, and its guard pays the damage. True when the
// guard held; a broken guard lets the blow through as a hit.
bool guardHolds(int a, int i, int d) {
    zBlocked[i] = 1;
    zBlockPushSeq[i] = 0;
    zBlockPushDir[i] = d;
    zface[i] = opposite(d);
    zAniFace[i] = zface[i];
    zBlockPushTime[i] = zBlowBlockStill[a];
    const bool metal = zBlowMetal[a] == 1 && zBodyMaterial[i] == kMetalBody;
    spawnObject(0, hitPointX, hitPointY, zAniFace[i], metal ? kMetalSparkObject : kSparkObject, 0);
    zGuard[i] -= static_cast<float>(zBlowDamage[a]);
    playImpactSound(metal);
    zBlowStill[i] = 1;
    zBlowStillSeq[i] = 0;
    zBlowStillTime[i] = zBlowBlockStill[a];
    if (zGuard[i] >= 1.0f) return true;
    zBlocking[i] = 0;
    zBlocked[i] = 0;
    return false;
}

// A both-sides blow turns the victim toward the attacker and knocks it away from it.
void knockAwayFromAttacker(int a, int i) {
    if (zx[a] >= zx[i]) {
        zface[i] = kFaceRight;
        zFallDir[i] = kFaceLeft;
    } else {
        zface[i] = kFaceLeft;
        zFallDir[i] = kFaceRight;
    }
}

void hit(int a, int i, int d) {
    zLastHitter[i] = a;
    takeDamage(i, zBlowDamage[a]);
    zHazardCooldown[i] = 0;
    zComboHits[a] += 1;
    if (!armourHolds(a, i)) {
        zFallDir[i] = zAniFace[a];
        if (zBlowBothSides[a] == 1) knockAwayFromAttacker(a, i);
        zNoLedgeGrab[i] = 0;
        zBounceCount[i] = 0;
        launchFromBlow(i, a, toInt(zBlowFallTime[a]));
    }
    spawnObject(0, hitPointX, hitPointY, d, kHitSparkObject, 0);
    if (zBlowObjType[a] > 0) spawnObject(0, hitPointX, hitPointY, d, zBlowObjType[a], 0);
    playSfx(zBlowSound[a]);
}

void freezeAfterClash(int guy, int other) {
    zBlowStill[guy] = 1;
    zBlowStillSeq[guy] = 0;
    zBlowStillTime[guy] = zBlowBlockStill[other];
}

}  // namespace

void resolveBlows(int guy) {
    if (!isCharacter(guy)) return;
    countRehitTimers(guy);
    const int d = blowDirection(guy);
    if (d == 0) return;
    for (int i = 1; i <= lastCharacterSlot(); ++i) {
        if (outOfReach(guy, i, d)) continue;
        if (canClash(guy, i)) {
            blowClash(guy, i);
            return;
        }
        if (attackHitsBody(guy, i) != 1) continue;
        connect(guy, i, d);
        if (zBlocking[i] == 1 && guardHolds(guy, i, d)) continue;
        hit(guy, i, d);
    }
}

int blowsCollide(int a, int b) {
    if (!isCharacter(a) || !isCharacter(b)) return 0;
    if (zAtkCircleAmount[a] < 1 || zBlowActive[a] != 1 || zBlowActive[b] != 1) return 0;
    return attackHitsAttack(a, b);
}

void blowClash(int a, int b) {
    if (!isCharacter(a) || !isCharacter(b)) return;
    const bool metal = zBlowMetal[a] == 1 && zBlowMetal[b] == 1;
    playImpactSound(metal);
    spawnObject(0, hitPointX, hitPointY, zAniFace[a], metal ? kMetalSparkObject : kSparkObject, 0);
    freezeAfterClash(a, b);
    freezeAfterClash(b, a);
    if (zClashAni[a] > 0) setAnimation(a, zClashAni[a], zClashGroup[a]);
    if (zClashAni[b] > 0) setAnimation(b, zClashAni[b], zClashGroup[b]);
    flagHitBy(b, a, zBlowRehitTime[a]);
    flagHitBy(a, b, zBlowRehitTime[b]);
}
