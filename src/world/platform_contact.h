#pragma once
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "shared/facing.h"
#include "world/platforms.h"
// What the platform pass keeps for the character it is resolving, and the small rules its steps
// share: the x ranges of a platform, switches, conveyors, hazards, splashes and the landing
// sound.
#include <string>

// One character's pass over the platforms of its grid cell.
struct CharacterPass {
    int guy = 0;
    int landed = 0;        // the platform landed on last in this pass, 0 = none
    bool touched = false;  // the head met the bottom of a platform
    bool pushed = false;   // a side wall pushed the character during the scan
    float xBeforePush = 0.0f;
    bool conveyed = false;  // a side contact's conveyor has moved the character
};

// From the platform's x at the start of the frame less the guy's half width to its right end
// plus the half width, bounds included. Inline: the platform pass tests it for every platform of
// a cell.
inline bool inWideRange(int plat, int guy) {
    const float half = float(zHalfWidth[guy]);
    return zx[guy] >= platOldX[plat] - half &&
           zx[guy] <= platOldX[plat] + float(platW[plat]) + half;
}
// From the platform's x at the start of the frame to its right end, bounds included.
bool inBareRange(int plat, int guy);
// The guy came from the right half of the platform as it stood at the start of the frame.
bool cameFromRight(int plat, int guy);

bool isLiquid(int plat);
// A switch platform that fires when struck.
bool switchArmed(int plat);
// The guy strikes the armed switch with the contact kind; raises the frame's fired flag when it
// fires. True when it fired.
bool switchFires(int plat, int guy, int contact);

// The platform's conveyor speeds move the guy.
void applyConveyor(int plat, int guy);
// A hazard platform launches a guy that can be touched.
void touchHazard(int plat, int guy);
// Something entering a liquid splashes once its cooldown has run out.
void splashInto(int plat, int guy);
// A platform touched with its delayed firing ready starts counting towards it.
void startDelayedFiring(int plat);
// The platform's sound plays at its first touch and never again this level. A landing from above
// (fromAbove) does not play the sound of a switch that follows an event.
void playLandingSound(int plat, bool fromAbove);

// A platform's number as the platform lists hold it, or 0 when the text names no platform.
int listedPlatform(const std::string& entry);

// The guy is crushed: it plays its crushed animation and its life ends.
void crushCharacter(int guy);
// A guy that bounces off walls plays its wall bounce at once.
void bounceOffWall(int guy);
