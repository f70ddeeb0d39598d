#include "main/frame_update.h"

#include <algorithm>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/blows.h"
#include "characters/character_input.h"
#include "characters/character_slots.h"
#include "characters/movement_physics.h"
#include "frontend/developer_keys.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_update.h"
#include "main/camera.h"
#include "main/moving_screen.h"
#include "main/scenery_motion.h"
#include "platform/input.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/checked_values.h"
#include "shared/frame_timing.h"
#include "shared/game_state.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "world/map_file.h"
#include "world/match_rules.h"
#include "world/platform_motion.h"
#include "world/platforms.h"
#include "world/scenery_tiles.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/zones.h"

namespace {

constexpr int kBaseHitStop = 4;
constexpr int kEffectTime = 30;
constexpr int kEffectClearTop = 20;  // the top of the body where no effect object appears
constexpr int kSparkleObjType = 17;
constexpr int kQuizLife = 100;
constexpr int kPushReachBelowTop = 20;  // feet this close to the other's top are not pushed
constexpr int kPushLight = 1;           // the upper character moves this far
constexpr int kPushHeavy = 4;           // and the lower one this far
constexpr int kLedgeFreeTop = 99999;
constexpr int kLedgeFreeWrap = 10;
constexpr int kDraw = 1000;

struct BodyPoint {
    int x = 0;
    int y = 0;
};

// A random whole-number point within the body's half width of the feet, and between the feet
// and `up` px below them (negative: above).
BodyPoint pointInBody(int guy, int up) {
    BodyPoint point;
    point.x = toInt(zx[guy] + static_cast<float>(Rand(-zHalfWidth[guy], zHalfWidth[guy])));
    point.y = toInt(zy[guy] + static_cast<float>(Rand(0, up)));
    return point;
}

void spawnInBody(int guy, int up, int objType) {
    const BodyPoint point = pointInBody(guy, up);
    spawnObject(guy, point.x, point.y, zface[guy], objType, 0);
}

// Quit request: nothing is saved.
void quitOnRequest() {
    if (AppTerminate() == 1) End();
}

// The world stands still while a player's super-move cut-in runs.
bool worldFrozen() {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (superCutIn[p] == 1) return true;
    }
    return false;
}

// In quiz mode the players never lose.
void refillQuizPlayers() {
    if (quizMode != 1) return;
    for (int p = 1; p <= std::clamp(playerAmount, 0, kMaxCharacters); ++p) {
        zLife[p] = kQuizLife;
        zDamage[p] = 0.0f;
    }
}

// The flags the animation step, the holder's grab and the trigger areas set again later in
// the frame.
void clearFrameFlags(int guy) {
    zNoGravity[guy] = 0;
    zNoTurn[guy] = 0;
    zWalkMaxSpeed[guy] = zWalkBaseSpeed[guy];
    zInvincible[guy] = 0;
    zIgnoreOneWay[guy] = 0;
    zBlowBothSides[guy] = 0;
    zBlowHitStop[guy] = kBaseHitStop;
    zGrabbed[guy] = 0;
    zStageDoor[guy] = 0;
    zSplashCooldown[guy] = zSplashCooldown[guy] > 0 ? zSplashCooldown[guy] - 1 : 0;
    zDrawAni[guy] = 0;
}

// A flying character drops through one-way platforms every frame.
void keepDropping(int guy) {
    if (zFlying[guy] == 1) {
        zNoGravity[guy] = 1;
        zDropping[guy] = 1;
        zDropSeq[guy] = 0;
    }
    if (zDropping[guy] != 1) return;
    zIgnoreOneWay[guy] = 1;
    zDropSeq[guy] += 1;
    if (zDropSeq[guy] > zDropTime[guy]) zDropping[guy] = 0;
}

// Every third frame a status effect emits its object anywhere in the body but its top, and
// ends once its time is over.
void runStatusEffect(int guy) {
    if (zEffectOn[guy] != 1) return;
    zEffectSeq[guy] += 1;
    if (framePhase3 != 1) return;
    zEffectTime[guy] = kEffectTime;
    spawnInBody(guy, kEffectClearTop - zBoxHeight[guy], zEffectObjType[guy]);
    if (zEffectSeq[guy] > zEffectTime[guy]) zEffectOn[guy] = 0;
}

void startCharacterFrames() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zOn[guy] != 1) continue;
        clearFrameFlags(guy);
        keepDropping(guy);
        runStatusEffect(guy);
    }
}

void countDownBlowConnected(int guy) {
    zBlowConnectedSeq[guy] -= 1;
    if (zBlowConnectedSeq[guy] >= 1) return;
    zBlowConnectedSeq[guy] = 0;
    zBlowConnected[guy] = 0;
}

void runInvulnerability(int guy) {
    if (zInvulnerable[guy] != 1) return;
    if (framePhase3 == 1) spawnInBody(guy, -zBoxHeight[guy], kSparkleObjType);
    zInvincible[guy] = 1;
    zInvulnerableSeq[guy] += 1;
    if (zInvulnerableSeq[guy] > zInvulnerableTime[guy]) zInvulnerable[guy] = 0;
}

// A character held by a lower slot's animation in this frame is not animated; its countdowns
// still run, in play or not.
void animateCharacters() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zGrabbed[guy] == 0 && zOn[guy] == 1) doAnimation(guy);
        countDownBlowConnected(guy);
        zLaunchedNow[guy] = 0;
        runInvulnerability(guy);
        zBlowFace[guy] = zAniFace[guy];
    }
}

// Each result counts at once for the characters handled after it.
void resolveAllBlows() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zOn[guy] > 0) resolveBlows(guy);
    }
}

// A character launched by a blow starts its knock-back in the same frame.
void animateLaunched() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zLaunchedNow[guy] == 1) doAnimation(guy);
    }
}

// Characters of different teams standing in each other are pushed apart; an attacker is left
// where its move puts it.
bool pushable(int guy) {
    return zOn[guy] == 1 && zGrabbed[guy] == 0 && zNoPush[guy] == 0 && zIsHelper[guy] == 0 &&
           zLife[guy] > 0 && zAniState[guy] != kStateAttack && zAniType[guy] != kAniWallBounce;
}

// i's feet inside j's body, below the top 20 px of it and not below j's feet.
bool standsIn(int i, int j) {
    const auto halfWidth = static_cast<float>(zHalfWidth[j]);
    const bool inWidth = zx[i] > zx[j] - halfWidth && zx[i] < zx[j] + halfWidth;
    const auto reach = static_cast<float>(zBoxHeight[j] - kPushReachBelowTop);
    const bool inHeight = zy[i] > zy[j] - reach && zy[i] <= zy[j];
    return inWidth && inHeight;
}

void pushApart(int i, int j) {
    if (zx[i] > zx[j]) {
        zx[i] += kPushLight;
        zx[j] -= kPushHeavy;
    }
    if (zx[i] <= zx[j]) {
        zx[i] -= kPushLight;
        zx[j] += kPushHeavy;
    }
}

void pushCharactersApart() {
    const int count = lastCharacterSlot();
    for (int i = 1; i <= count; ++i) {
        for (int j = 1; j <= count; ++j) {
            if (i != j && zTeam[i] != zTeam[j] && pushable(i) && pushable(j) && standsIn(i, j))
                pushApart(i, j);
        }
        zOnWall[i] = 0;
    }
}

// Held characters neither drift nor fall; the platform pass sets the contact flags again.
void moveCharacters() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zOn[guy] == 1 && zGrabbed[guy] == 0) {
            if (zDrift[guy] != 0) {
                applyScriptedDrift(guy);
            } else {
                zman(guy);
            }
        }
        zLedgeFreeSeq[guy] += 1;
        if (zLedgeFreeSeq[guy] > kLedgeFreeTop) zLedgeFreeSeq[guy] = kLedgeFreeWrap;
        zWasOnPlat[guy] = zonPlat[guy];
        zonPlat[guy] = 0;
        zPlatUnder[guy] = 0;
        zOnSolidPlat[guy] = 0;
    }
}

void dropVersusItem() {
    if (framePhase9 == 1 && gameMode == kVersusBattleMode && vsItemsOff == 0 && roundOver == 0)
        vsItemDrop();
}

// Every third frame the slot counts give back one free top slot each, and the zones that
// ride on platforms follow them.
void shrinkSlotCounts() {
    const int topObject = lastObjectSlot();
    if (objOn[topObject] == 0) objAmount = std::max(topObject - 1, 0);
    const int topCharacter = lastCharacterSlot();
    if (zOn[topCharacter] == 0) zzamount = std::max(topCharacter - 1, 0);
}

struct ZonePlace {
    int x = 0;
    int y = 0;
    int right = 0;
};

ZonePlace zoneOnPlatform(int plat, int offsetX, int offsetY, int width) {
    ZonePlace place;
    place.x = toInt(platX[plat] + static_cast<float>(offsetX));
    place.y = toInt(platY[plat] + static_cast<float>(offsetY));
    place.right = clampedInt(static_cast<long long>(place.x) + width);
    return place;
}

// The map loader keeps a zone's platform within the map's platforms.
bool followsPlatform(int zone, int plat) {
    return zone >= 1 && zone <= kMaxZones && plat >= 0 && plat <= kMaxPlatforms;
}

void followAiZones() {
    for (int n = 1; n <= std::clamp(aiZoneAttachedAmount, 0, kMaxZones); ++n) {
        const int z = aiZoneAttached[n];
        if (!followsPlatform(z, aiZonePlat[z])) continue;
        const ZonePlace place =
            zoneOnPlatform(aiZonePlat[z], aiZonePlatX[z], aiZonePlatY[z], aiZoneW[z]);
        aiZoneX[z] = place.x;
        aiZoneY[z] = place.y;
        aiZoneLeft[z] = place.x;
        aiZoneRight[z] = place.right;
    }
}

void followJumpZones() {
    for (int n = 1; n <= std::clamp(jumpZoneAttachedAmount, 0, kMaxZones); ++n) {
        const int z = jumpZoneAttached[n];
        if (!followsPlatform(z, jumpZonePlat[z])) continue;
        const ZonePlace place =
            zoneOnPlatform(jumpZonePlat[z], jumpZonePlatX[z], jumpZonePlatY[z], jumpZoneW[z]);
        jumpZoneX[z] = place.x;
        jumpZoneY[z] = place.y;
        jumpZoneLeft[z] = place.x;
        jumpZoneRight[z] = place.right;
    }
}

void keepSlotCountsAndZones() {
    if (framePhase3 != 3) return;
    shrinkSlotCounts();
    followAiZones();
    followJumpZones();
}

void fixAnimationsAndCamDirection() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        if (zOn[guy] == 0) continue;
        checkCharAnimation(guy);
        if (zCamMoveSeq[guy] == 1) stepCamDirection(guy);
    }
}

// On maps without the camera it stays where level set-up put it.
void followCamera() {
    if (mapCamOn == 1) updateCamera();
}

void rememberOldPositions() {
    const int count = lastCharacterSlot();
    for (int guy = 1; guy <= count; ++guy) {
        zDeltaY[guy] = zy[guy] - zOldY[guy];
        zOldX[guy] = zx[guy];
        zOldY[guy] = zy[guy];
    }
}

// A versus battle ends when one team stands alone on the ground, or nobody is left.
bool aloneInBattle(int p) {
    for (int q = 1; q <= kMaxPlayers; ++q) {
        if (q != p && zTeam[q] != zTeam[p] && zOn[q] == 1) return false;
    }
    return true;
}

void testLastTeam() {
    if (framePhase3 != 1 || gameMode != kVersusBattleMode || roundOver != 0) return;
    if (zzamount == 0) {
        roundWinner = kDraw;
        roundOver = 1;
    }
    for (int p = 1; p <= kMaxPlayers; ++p) {
        if (zOn[p] > 0 && aloneInBattle(p) && zonPlat[p] == 1) {
            roundWinner = p;
            roundOver = 1;
        }
    }
}

}  // namespace

void updateControls() {
    readFrameInput();
    developerKeys();
    controlCharacters();
}

// No slot is emptied in the pass but through freeObjectSlot, so its spawns, as those of the
// object loop, search for a free slot from where the last search ended.
void updateGame() {
    quitOnRequest();
    if (worldFrozen()) return;
    keepFreeSlotSearch();
    advanceSlowMotion();
    refillQuizPlayers();
    updateControls();
    startCharacterFrames();
    updateSpawners();
    animateCharacters();
    resolveAllBlows();
    animateLaunched();
    pushCharactersApart();
    updateLiveObjects();
    keepFreeSlotSearch();   // the object loop ends its own
    drainDeadQueue(false);  // objects killed in this frame leave before anything is drawn
    updateTriggerAreas();
    moveCharacters();
    updatePlatforms();
    shrinkLayerBounds();
    dropVersusItem();
    keepSlotCountsAndZones();
    fixAnimationsAndCamDirection();
    updateMovingScreen();
    followCamera();
    rememberOldPositions();
    moveScenery();
    updateTileAnimations();
    testLastTeam();
    endFreeSlotSearch();
}
