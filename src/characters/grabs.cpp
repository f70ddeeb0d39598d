// Grabs and what a character holds: the grab test of grab groups and the release of the held
// character and the carried object.
#include <algorithm>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/animation_tables.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "characters/hit_links.h"
#include "gameobjects/object_pool.h"
#include "world/collision_geometry.h"

namespace {

constexpr int kTumbleGroup = 0;
constexpr float kReleaseFallTime = 20.0f;

bool grabbable(int grabber, int i) {
    return zOn[i] == 1 && zInvincible[i] == 0 && zInvulnerable[i] == 0 && i != grabber &&
           zDying[i] == 0 && zGrabbed[i] == 0 && zNoGrab[i] == 0 && zWormMember[i] == 0;
}

// The attack circles of the grabber's current group, as the group defines them.
void loadGrabCircles(int grabber) {
    const int s = zAniSet[grabber];
    const int a = zAniType[grabber];
    const int g = zCurGroup[grabber];
    zAtkCircleAmount[grabber] = inAnimationTables(s, a, g) ? std::clamp(aniAtkCircleAmount[s][a][g],
                                                                        0, kMaxAniAttackCircles)
                                                           : 0;
    loadGroupBoxes(grabber, a, g);
}

void grab(int grabber, int victim) {
    zHoldHurtSeq[victim] = 0;
    zGrabbed[victim] = 1;
    zGrabbedBy[victim] = grabber;
    zHolding[grabber] = 1;
    zHolding[victim] = 0;
    zHoldVictim[grabber] = victim;
    zBlowActive[victim] = 0;
    zBlocking[victim] = 0;
    zBlocked[victim] = 0;
    zNoLedgeGrab[victim] = 0;
    zJump2[victim] = 0;
    zonPlat[victim] = 0;
}

// The held character drops straight down in a tumble.
void letGo(int victim) {
    zGrabbed[victim] = 0;
    zHit[victim] = 1;
    zLeapSeq[victim] = 0;
    setAnimation(victim, kAniTumble, kTumbleGroup);
    zFallTime[victim] = kReleaseFallTime;
    zBlowStill[victim] = 0;
    zFallXspeed[victim] = 0.0f;
    zFallYspeed[victim] = 0.0f;
}

void dropCarriedObject(int guy) {
    const int obj = zGotObj[guy];
    if (obj >= 1 && obj <= kMaxObjects) {
        objHeld[obj] = 0;
        objOwner[obj] = 0;
    }
    zGotObj[guy] = 0;
}

}  // namespace

int tryGrab(int grabber, int, int, int, int) {
    if (!isCharacter(grabber)) return 0;
    zHolding[grabber] = 0;
    zHoldVictim[grabber] = 0;
    for (int i = 1; i <= lastCharacterSlot(); ++i) {
        if (!grabbable(grabber, i)) continue;
        loadGrabCircles(grabber);
        if (attackHitsPoint(grabber, i) != 1) continue;
        grab(grabber, i);
        return 1;
    }
    return 0;
}

// The holder lets go for good: it no longer counts as holding, so a stale victim is neither
// grabbed back nor killed with the holder later.
void releaseHolds(int guy) {
    if (!isCharacter(guy)) return;
    if (isCharacter(zHoldVictim[guy])) letGo(zHoldVictim[guy]);
    zHolding[guy] = 0;
    zHoldVictim[guy] = 0;
    if (zGotObj[guy] > 0) dropCarriedObject(guy);
}
