/*
 * Decides whether a strike by a character or an object fires a platform, and carries out the break
 * when it does. The two entry points test the platform's filters, push the striker back and then
 * either leave a countdown running or go on to the break itself. Breaking passes data one way: the
 * scenery pieces yield a tint, and the drops take it along with a snapshot of the hitter. Linked
 * platforms are not broken in the same call; they only get a countdown armed. The state lives in
 * shared tables indexed by platform, character, object or tile slot, so indexes are tested or
 * clamped before use.
 */
#include "world/switch_platforms.h"

#include <algorithm>
#include <cmath>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "shared/camera_shake.h"
#include "shared/facing.h"
#include "shared/overlap_tests.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "shared/slow_motion.h"
#include "shared/sound_loader.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kSideContact = 1;
constexpr int kHeadContact = 2;
constexpr int kFeetContact = 3;
constexpr int kTimedStrike = 4;  // the platform fires by itself

constexpr int kByCharacter = 1;
constexpr int kByObject = 2;

constexpr int kFireReady = 1;     // platFireState: a strike starts the delay
constexpr int kFireCounting = 2;  // the delay runs
constexpr int kChainDelay = 5;    // frames a linked platform waits after its link fired

constexpr int kDustType = 4;
constexpr float kFeetBounce = 0.7f;

constexpr int kImpactClass = 4;  // objects of this class strike with a spark, a shake and hit-stop
constexpr int kSparkType = 75;
constexpr int kStrikeShakeFrames = 10;
constexpr int kStrikeSlowMotionFrames = 20;

constexpr float kGoneX = -50000.0f;  // where a broken piece leaves the picture

constexpr int kTintBehaviour =
    19;  // drops of this behaviour with parameter 1 take the pieces' tint
constexpr int kTintParam = 1;
constexpr int kNeutralOnDrop = 2;  // objGoNeutral of a drop that comes out without owner and team

constexpr int kDropGroup = 0;

// Slot 0 stands for "no character": a timed strike has no hitter.
bool isCharacterOrNone(int guy) {
    return guy == 0 || isCharacter(guy);
}

// The half width is a whole number: a platform 25 wide at x 100 has its centre at 112.
float platCentre(int plat) {
    return platX[plat] + float(platW[plat] / 2);
}

// A delayed platform struck for the first time starts counting and is disarmed; it fires later.
bool startsDelay(int plat) {
    // Any state but ready returns false, and the caller then goes on to fire at once.
    if (platFireState[plat] != kFireReady) return false;
    platFireState[plat] = kFireCounting;
    platSwitchOn[plat] = 0;
    return true;
}

// With a minimum of 10, a move of 9 fails and a level move of 12 holds. A vertical part from 10 to
// 20 fails however long the move was; 21 holds again.
bool impactHolds(int minImpact, float moved, float vertical) {
    if (minImpact <= 0) return true;
    if (moved < float(minImpact)) return false;
    return vertical < float(minImpact) || vertical > float(2 * minImpact);
}

void spawnSideDust(int plat, int guy, bool fromRight) {
    const int x = fromRight ? toInt(platX[plat] + float(platW[plat])) : toInt(platX[plat]);
    spawnObject(guy, x, toInt(zy[guy]), fromRight ? kFaceRight : kFaceLeft, kDustType, 0);
}

// The side is judged by the position before the move, since the current one may already be inside
// the platform. The character falls away from the platform while facing it; a grabbed one is left
// alone. Taking the absolute value fixes the direction whatever the sign was: a feet contact at
// -10 leaves 7, a head contact at 10 leaves -10.
void bumpCharacter(int plat, int guy, int contact) {
    if (contact == kSideContact && zGrabbed[guy] == 0) {
        const bool fromRight = zOldX[guy] >= platCentre(plat);
        zFallDir[guy] = fromRight ? kFaceRight : kFaceLeft;
        zAniFace[guy] = zface[guy] = fromRight ? kFaceLeft : kFaceRight;
        spawnSideDust(plat, guy, fromRight);
    } else if (contact == kFeetContact) {
        zFallYspeed[guy] = std::fabs(zFallYspeed[guy] * kFeetBounce);
    } else if (contact == kHeadContact) {
        zFallYspeed[guy] = -std::fabs(zFallYspeed[guy]);
    }
}

// The character's strike rules; false when the strike does not fire the platform now.
bool characterStrikes(int plat, int guy, int contact) {
    if (platByChar[plat] != 1) return false;
    if (!strikeImpactHolds(plat, guy) || !strikeAnimationHolds(plat, guy)) return false;
    // The bump comes before the delay test, so a strike that merely starts the countdown still
    // throws the character back.
    if (platBump[plat] != 0) bumpCharacter(plat, guy, contact);
    return !startsDelay(plat);
}

// A fixed impact replaces the measured one; without it the impact is the distance the object
// covered in its move.
float objectImpact(int obj) {
    if (objFixedImpact[obj] > 0) return float(objFixedImpact[obj]);
    return getDistance(objOldX[obj], objOldY[obj], objMovedX[obj], objMovedY[obj]);
}

// A heavy striker: a spark at the struck edge, a shake, and hit-stop for the thrower.
void impactClassStrike(int plat, int obj) {
    const bool rightHalf = xobj[obj] >= platCentre(plat);
    const int x = rightHalf ? toInt(platX[plat] + float(platW[plat])) : toInt(platX[plat]);
    spawnObject(obj, x, toInt(yobj[obj]), objDir[obj], kSparkType, plat);
    startShake(1, kStrikeShakeFrames);
    const int owner = objOwner[obj];
    // The shake comes with each such strike, but hit-stop needs a fixed impact of at least 1 and
    // an owner that is a character slot. Slot 0 or an out-of-range owner ends here, before the
    // character tables are indexed.
    if (objFixedImpact[obj] < 1 || owner < 1 || owner > kMaxCharacters) return;
    zBlowStill[owner] = 1;
    zBlowStillSeq[owner] = 0;
    // Slow motion is kept for owners in slots past the players' own.
    if (owner > kMaxPlayers) startSlowMotion(kStrikeSlowMotionFrames);
}

// A requirement of 0 or less is switched off and lets everything through, but an object of weight
// 0 can't strike at all.
bool objectMeetsRules(int plat, int obj) {
    if (platOn[plat] == 0 || platByObj[plat] == 0 || objWeight[obj] == 0) return false;
    if (platReqType[plat] >= 1 && objType[obj] != platReqType[plat]) return false;
    if (platMinImpact[plat] > 0 && objectImpact(obj) < float(platMinImpact[plat])) return false;
    if (platMinWeight[plat] > 0 && objWeight[obj] < platMinWeight[plat]) return false;
    return platReqClass[plat] <= 0 || objClass[obj] == platReqClass[plat];
}

// Vertical signs are the reverse of those in bumpCharacter: an object landing on top gets a
// negative speed, a character a positive one. The landing bounce also needs objBounce to be 1,
// while a head contact keeps the full speed.
void bumpObject(int plat, int obj, int contact) {
    const float bounced = std::fabs(objXspeed[obj] * objBounciness[obj]);
    if (contact == kSideContact) {
        objXspeed[obj] = objOldX[obj] >= platCentre(plat) ? bounced : -bounced;
    } else if (contact == kFeetContact) {
        if (objBounce[obj] == 1) objYspeed[obj] = -std::fabs(objYspeed[obj] * objBounciness[obj]);
    } else if (contact == kHeadContact) {
        objYspeed[obj] = std::fabs(objYspeed[obj]);
    }
}

// What fireSwitchPlatform reads of the hitter, in whole numbers.
struct Hitter {
    int x = 0, oldX = 0, y = 0, oldY = 0;
    int width = 0, height = 0, halfWidth = 0;
    float impact = 0.0f;
    bool fixedImpact = false;  // an object with a fixed impact
    int facing = 0;
};

// Slot 0 passes the test, so a timed strike reads the entries of slot 0; an out-of-range slot
// gives a Hitter of zeros.
Hitter characterHitter(int guy) {
    Hitter h;
    if (!isCharacterOrNone(guy)) return h;
    h.x = toInt(zx[guy]);
    h.oldX = toInt(zOldX[guy]);
    h.y = toInt(zy[guy]);
    h.oldY = toInt(zOldY[guy]);
    h.width = zWidth[guy];
    h.height = zBoxHeight[guy];
    h.halfWidth = zHalfWidth[guy];
    h.impact = getDistance(float(h.x), float(h.y), float(h.oldX), float(h.oldY));
    h.facing = zface[guy];
    return h;
}

Hitter objectHitter(int obj) {
    Hitter h;
    if (!isObject(obj)) return h;
    h.x = toInt(xobj[obj]);
    h.oldX = toInt(objOldX[obj]);
    h.y = toInt(yobj[obj]);
    h.oldY = toInt(objOldY[obj]);
    h.width = objHitWidth[obj];
    h.height = objHeight[obj];
    h.halfWidth = objHalfWidth[obj];
    h.fixedImpact = objFixedImpact[obj] != 0;
    // Without a fixed impact only the horizontal speed counts here, unlike objectImpact, which
    // measures the whole path.
    h.impact = h.fixedImpact ? float(objFixedImpact[obj]) : std::fabs(objXspeed[obj]);
    h.facing = objDir[obj];
    return h;
}

struct Tint {
    bool set = false;
    int r = 0, g = 0, b = 0;
};

// Platform records name layer and piece freely, so this keeps a bad pair from indexing outside the
// tile tables.
bool isPiece(int layer, int piece) {
    return layer >= 0 && layer <= kMaxTileLayer && piece >= 1 && piece <= kMaxTilePieces;
}

// Tiles are placed by their top left corner, objects by the middle of their bottom row. A 40 by 30
// picture at (100, 200) puts the debris at (120, 229).
void spawnDebris(int layer, int piece) {
    const int pic = tilePic[layer][piece];
    const int obj = spawnObject(0, toInt(tileX[layer][piece]), toInt(tileY[layer][piece]),
                                kFaceRight, kSecretWallDebrisType, 0);
    if (obj == 0) return;
    objPic[obj][1] = pic;
    xobj[obj] = tileX[layer][piece] + float(ImageWidth(pic) / 2);
    yobj[obj] = tileY[layer][piece] + float(ImageHeight(pic) - 1);
    objHeight[obj] = ImageHeight(pic);
}

// The pieces leave the picture; gives the tint of the last tinted one.
Tint breakPieces(int plat) {
    Tint tint;
    const int amount = std::clamp(platTileAmount[plat], 0, kMaxPlatTiles);
    for (int i = 1; i <= amount; ++i) {
        const int layer = platTileLayer[plat][i];
        const int piece = platTileIndex[plat][i];
        if (!isPiece(layer, piece)) continue;
        // Debris has to be spawned before the piece is moved away below, because it copies the
        // piece's picture and position.
        if (platMaterial[plat] == kSecretWallMaterial)
            spawnDebris(layer, piece);
        else
            tilePic[layer][piece] = noImage;
        tileX[layer][piece] = kGoneX;
        // Red alone decides whether a piece counts as tinted; a colour with red 0 is passed over.
        if (tileColorR[layer][piece] > 0)
            tint = {true, tileColorR[layer][piece], tileColorG[layer][piece],
                    tileColorB[layer][piece]};
    }
    return tint;
}

bool dropOverlapsHitter(int obj, const Hitter& h) {
    return rectsOverlap(toInt(xobj[obj] - float(objHalfWidth[obj])),
                        toInt(yobj[obj] - float(objHeight[obj])), objHitWidth[obj], objHeight[obj],
                        h.x - h.halfWidth, h.y - h.height, h.width, h.height) == 1;
}

// A drop caught in the hitter's box is flung away from it; any other drop spills a little.
float dropXspeed(int plat, int obj, const Hitter& h) {
    const bool centreLeft = platCentre(plat) < float(h.x);
    if (objDropTest[obj] == 1 && dropOverlapsHitter(obj, h)) {
        const float speed = h.impact * objBounciness[obj];
        // A fixed impact flings the drop the way the hitter faces. Otherwise it goes to the side
        // opposite the hitter: impact 12, bounciness 0.5, platform centre 100 and hitter at 130
        // give -6.
        const bool leftward = h.fixedImpact ? h.facing != kFaceRight : centreLeft;
        return leftward ? -speed : speed;
    }
    return float(centreLeft ? Rand(0, -2) : Rand(0, 2));
}

void releaseDrop(int plat, int j, int hitter, int hitterKind, const Hitter& h, const Tint& tint) {
    const int obj =
        spawnObject(hitter, toInt(platX[plat] + float(platDropX[plat][j])),
                    toInt(platY[plat] + float(platDropY[plat][j])), platDropDir[plat][j],
                    platDropType[plat][j], hitterKind == kByObject ? hitter : 0);
    if (obj == 0) return;
    if (tint.set && objAiKind[obj] == kTintBehaviour && objAiParam1[obj] == kTintParam) {
        objColorR[obj] = tint.r;
        objColorG[obj] = tint.g;
        objColorB[obj] = tint.b;
    }
    if (objGoNeutral[obj] == kNeutralOnDrop) {
        objOwner[obj] = 0;
        objTeam[obj] = 0;
    }
    if (platDropLayer[plat] > 0) setObjLayer(obj, platDropLayer[plat]);
    // Speeds and rotation are set after the spawn so that they replace whatever the new object
    // started with. dropXspeed also needs the spawned object's box and bounciness.
    objXspeed[obj] = dropXspeed(plat, obj, h);
    objRotation[obj] = float(platDropRotation[plat][j]);
    objYspeed[obj] = 0.0f;
}

void releaseDrops(int plat, int hitter, int hitterKind, const Tint& tint) {
    // The hitter is read once, before the first drop exists, so all drops work from the same
    // numbers.
    const Hitter h = hitterKind == kByObject ? objectHitter(hitter) : characterHitter(hitter);
    const int amount = std::clamp(platDropAmount[plat], 0, kMaxPlatDrops);
    for (int j = 1; j <= amount; ++j)
        releaseDrop(plat, j, hitter, hitterKind, h, tint);
}

// Clearing the ledge link and switching to the airborne animation go together; otherwise a
// character would keep hanging on a platform that has left play.
void dropHangingCharacters(int plat) {
    for (int guy = 1; guy <= std::min(zzamount, kMaxCharacters); ++guy) {
        if (zOn[guy] == 0 || zLedgePlat[guy] != plat) continue;
        zLedgePlat[guy] = 0;
        setAnimation(guy, kAniAirborne, kDropGroup);
    }
}

// The countdown is armed directly, whatever the fire state was, and the platform's own delay is
// overwritten. One already counting starts again from 0.
void startChainedFiring(int plat, int delay) {
    if (!isPlatform(plat) || platOn[plat] == 0) return;
    platFireState[plat] = kFireCounting;
    platFireCount[plat] = 0;
    platFireDelay[plat] = delay;
}

void fireChain(int plat) {
    const int amount = std::clamp(platLinkAmount[plat], 0, kMaxPlatLinks);
    for (int i = 1; i <= amount; ++i)
        startChainedFiring(platLink[plat][i], kChainDelay);
    // The single link runs last, so a platform that is also in the list above waits
    // platFireLinkDelay instead of 5 frames.
    startChainedFiring(platFireLink[plat], platFireLinkDelay[plat]);
}

}  // namespace

// Positions are cut to whole numbers first, so movement too small to change them counts as none.
bool strikeImpactHolds(int plat, int guy) {
    const float oldX = float(toInt(zOldX[guy]));
    const float oldY = float(toInt(zOldY[guy]));
    const float x = float(toInt(zx[guy]));
    const float y = float(toInt(zy[guy]));
    return impactHolds(platMinImpact[plat], getDistance(oldX, oldY, x, y), std::fabs(y - oldY));
}

bool strikeAnimationHolds(int plat, int guy) {
    if (platReqAniType[plat] > 0 && zAniType[guy] != platReqAniType[plat]) return false;
    if (platReqGroup[plat] > 0 && zCurGroup[guy] != platReqGroup[plat]) return false;
    return platReqAniState[plat] <= 0 || zAniState[guy] == platReqAniState[plat];
}

int charHitsSwitch(int plat, int guy, int contact) {
    if (!isPlatform(plat) || !isCharacterOrNone(guy) || platOn[plat] == 0) return 0;
    // A timed strike skips the rules and startsDelay, so a countdown that has run out fires the
    // platform instead of being tested as a fresh hit.
    if (contact != kTimedStrike && !characterStrikes(plat, guy, contact)) return 0;
    playSfx(platSound[plat]);
    fireSwitchPlatform(plat, guy, kByCharacter);
    return 1;
}

int objectHitsSwitch(int plat, int obj, int contact, int) {
    if (!isPlatform(plat) || !isObject(obj) || !objectMeetsRules(plat, obj)) return 0;
    // objectMeetsRules has already matched the object's class to the required one, so testing the
    // platform's requirement is enough.
    if (platReqClass[plat] == kImpactClass) impactClassStrike(plat, obj);
    if (platBump[plat] != 0) {
        bumpObject(plat, obj, contact);
        if (startsDelay(plat)) return 0;
    }
    playSfx(platSound[plat]);
    fireSwitchPlatform(plat, obj, kByObject);
    return 1;
}

// Nothing here tests platOn, so the caller must know the platform is still in play. An event
// number of 0 toggles nothing.
void fireSwitchPlatform(int plat, int hitter, int hitterKind) {
    if (!isPlatform(plat)) return;
    const Tint tint = breakPieces(plat);
    releaseDrops(plat, hitter, hitterKind, tint);
    dropHangingCharacters(plat);
    fireChain(plat);
    if (platEvent[plat] > 0) toggleEvent(platEvent[plat]);
    platRemoved.push_back(intText(plat));
    // From here on both strike functions return 0 for this platform, and links from other
    // platforms pass it by.
    platOn[plat] = 0;
}
