#pragma once
// What the pass of one object over the platforms of its grid cell keeps, and the small rules its
// top and side tests share: x ranges, the polygon mode, conveyors, switches, bursts and sounds.
#include "gameobjects/object_pool.h"

// One object's pass over the platforms of its grid cell.
struct ObjectPass {
    int obj = 0;
    bool fired = false;     // the object broke a switch platform during this pass
    bool below = false;     // found under the bottom of a box; stays raised once raised
    int restHeight = 0;     // whole y of the last top the object settled on
    bool conveyed = false;  // the current platform's conveyor has moved the object
};

// An object is never nudged out of one platform by more steps than this in one frame, however
// far a bad outline or position would have it go.
inline constexpr int kMaxNudges = 1000;
// A top catches an object whose bottom lies at most this far above the top's place at the start
// of the frame; the sides, one whose bottom lies more than this far below the top.
inline constexpr float kAboveTopReach = 3.0f;
inline constexpr float kBelowTopReach = 4.0f;
// Objects this far outside the view still make their sounds.
inline constexpr int kObjectSoundMargin = 250;
// platPresser of a switch that only objects press.
inline constexpr int kObjectPresser = 3;

// From the platform's x at the start of the frame less the object's half width to its right end
// plus the half width, bounds included.
bool inObjectRange(int plat, int obj);
// The same range from the platform's left end `left` to its right end `right`. Inline: the pass
// over the platforms of a cell tests it for each of them.
inline bool inObjectRange(float left, float right, int obj) {
    const float half = float(objHalfWidth[obj]);
    return xobj[obj] >= left - half && xobj[obj] <= right + half;
}
// The same range without its bounds.
bool strictlyInObjectRange(int plat, int obj);
// The object's x lies strictly between the platform's left and right edges.
bool strictlyOverPlatform(int plat, int obj);
// The polygon tests decide when the platform is an outline or the object has a polygon; the
// platform's box and the object's position otherwise.
bool polygonMode(int plat, int obj);
bool hasPolygon(int obj);
bool isHazard(int plat);

// The platform's conveyor moves the object once per pass: along x, or along y when it has no x
// speed.
void conveyObject(int plat, ObjectPass& pass);
// The object strikes the platform's armed switch with the contact kind; raises the pass's fired
// flag when the platform fires. True when it fired.
bool objectFiresSwitch(int plat, ObjectPass& pass, int contact, int spare);
// An object that bursts on impact bursts once, makes its sound and dies.
void burstOnImpact(int obj);
// The platform's sound plays at the first touch of an object and never again this level.
void playObjectLandingSound(int plat);
// The object's own sound, when it is near the view.
void playSoundNearView(int obj);
// The object's splash cooldown counts down toward 0. True when it has run out.
bool splashCooledDown(int obj);
