/*
 * Holds the small rules that the steps of the platform pass share. Some functions only answer
 * questions about a platform and a character, while the others move, launch, splash, crush or
 * bounce the character, or advance the platform's own sound and firing state. They work on shared
 * arrays and, apart from listedPlatform, do not check slot numbers, so callers must pass valid
 * ones.
 */
#include "world/platform_contact.h"

#include <algorithm>
#include <charconv>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/blows.h"
#include "characters/character_slots.h"
#include "gameobjects/pickup_effects.h"
#include "platform/numbers.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/platform_motion.h"
#include "world/platforms.h"
#include "world/switch_platforms.h"

namespace {

constexpr int kSplashCooldown = 5;  // frames between two splashes of one character
constexpr int kFireReady = 1;       // platFireState of a delayed firing waiting for a touch
constexpr int kFireCounting = 2;
constexpr int kEventSwitch = 3;  // platSwitchKind of a switch that follows an event
constexpr int kWallBounceGroup = 10;

}  // namespace

bool inBareRange(int plat, int guy) {
    return zx[guy] >= platOldX[plat] && zx[guy] <= platOldX[plat] + float(platW[plat]);
}

// Uses the guy's old position, so one who crossed the middle within this frame still counts for
// the side he came from. The middle itself counts as right.
bool cameFromRight(int plat, int guy) {
    return zOldX[guy] >= platOldX[plat] + float(platW[plat] / 2);
}

bool isLiquid(int plat) {
    return platLiquid[plat] > 0;
}

bool switchArmed(int plat) {
    return platSwitchOn[plat] > 0;
}

// The flag is only raised here, so a later strike that does not fire cannot clear it.
bool switchFires(int plat, int guy, int contact) {
    if (charHitsSwitch(plat, guy, contact) != 1) return false;
    platFiredThisFrame = 1;
    return true;
}

void applyConveyor(int plat, int guy) {
    if (platConveyX[plat] != 0.0f) zx[guy] += platConveyX[plat];
    if (platConveyY[plat] != 0.0f) zy[guy] += platConveyY[plat];
}

void touchHazard(int plat, int guy) {
    if (platHazard[plat] == 1 && zIntangible[guy] == 0) hazardLaunch(guy, plat);
}

void splashInto(int plat, int guy) {
    if (zSplashCooldown[guy] != 0) return;
    zSplashCooldown[guy] = kSplashCooldown;
    // The splash gets the distance fallen this frame: from y 200 to 212 it is 12.
    liquidSplash(plat, toInt(zx[guy]), toInt(zy[guy]), zWidth[guy], toInt(zy[guy] - zOldY[guy]),
                 platSplashType[plat]);
}

// Only the ready state advances, so further touches do not restart a count already running.
void startDelayedFiring(int plat) {
    if (platFireState[plat] == kFireReady) platFireState[plat] = kFireCounting;
}

void playLandingSound(int plat, bool fromAbove) {
    const int sound = platSound[plat];
    // The early returns leave platSound as it is, so a sound held back now can still play at a
    // later touch; only playing it sets it to 0.
    if (sound <= 0 || switchArmed(plat) || platFireState[plat] != 0) return;
    if (platPresser[plat] != 1 && platPresser[plat] != 2) return;
    if (fromAbove && platSwitchKind[plat] == kEventSwitch) return;
    playSfx(sound);
    platSound[plat] = 0;
}

int listedPlatform(const std::string& entry) {
    int plat = 0;
    const char* end = entry.data() + entry.size();
    const auto [at, error] = std::from_chars(entry.data(), end, plat);
    // The whole text must be a number: "12" gives 12, while "12a", " 12", an empty entry or a
    // number too large for an int gives 0.
    if (error != std::errc{} || at != end) return 0;
    return plat >= 1 && plat <= lastPlatformSlot() ? plat : 0;
}

void crushCharacter(int guy) {
    setAnimation(guy, kAniTumble, kDeathGroup);
    zLife[guy] = 0;
}

void bounceOffWall(int guy) {
    setAnimation(guy, kAniWallBounce, kWallBounceGroup);
    doAnimation(guy);
}
