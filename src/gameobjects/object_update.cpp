/*
 * Runs the object part of one game frame. updateObjects() has updateLiveObjects() take the live
 * slots in rising order, then drains the dead queue, lowers the layer bounds and draws carried
 * objects. Objects have no class: a slot number indexes parallel tables, and the steps of
 * updateObject() pass speed, position and contact flags to one another through that row. Their
 * order therefore matters: friction, riding and turning read last frame's contacts, which are then
 * cleared and set again by this frame's collisions. Trail, bursts, ageing and links to a parent or
 * owner follow the motion.
 */
#include "gameobjects/object_update.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "characters/character_slots.h"
#include "gameobjects/beam_hits.h"
#include "gameobjects/emission_patterns.h"
#include "gameobjects/movement_kinds.h"
#include "gameobjects/object_contact_grid.h"
#include "gameobjects/object_contacts.h"
#include "gameobjects/object_drawing.h"
#include "gameobjects/object_hits.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "platform/audio.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/frame_image_cache.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/level_box.h"
#include "shared/overlap_tests.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/object_platform_collision.h"
#include "world/platforms.h"
#include "world/trigger_areas.h"

namespace {

constexpr float kFlatStopSpeed = 0.2f;  // on flat ground slower objects stop
constexpr float kStickyDrop = 5.0f;     // a sticky moving platform drops what rests on it this far
constexpr float kRestMoveX = 2.0f;      // a touching object that moved less than this rests
constexpr float kStillMoveX = 1.0f;     // a touching object that moved less than this is harmless
constexpr int kOffScreenGrace = 30;     // a life counter this low never dies off screen
constexpr double kLevelMargin = 500.0;  // objects without a life end this far outside the level
constexpr int kOrbitKind = 5;           // "orbit around parent": keeps its own place
constexpr int kCharSpawnKind = 14;      // "char spawn": ends without its end object
constexpr int kTrailEveryFrame = 2;
constexpr int kTrailAlongMotion = 3;
constexpr int kTrailShadow = 4;
constexpr int kTrailBehind = 5;
constexpr int kTrailBehindAlongMotion = 6;
constexpr float kScreenCentreX = 512.0f;  // the point a looping sound is heard from
constexpr float kScreenCentreY = 384.0f;
constexpr int kShrinkPhase = 5;  // the frame of nine on which the layer bounds shrink

// The position the object had when its previous update began.
struct Start {
    float x = 0.0f;
    float y = 0.0f;
};

// Slots read from object fields, kept within their tables; anything else counts as none.
int ownerOf(int obj) {
    // Callers index the character tables with the result without testing it, so an object without
    // an owner reads and writes row 0.
    const int owner = objOwner[obj];
    return owner >= 0 && owner <= kMaxCharacters ? owner : 0;
}

int platformUnder(int obj) {
    // Row 0 stands for no platform; applyFriction() and rideMovingPlatform() read its slope and
    // speed like those of a real one.
    const int plat = objPlatUnder[obj];
    return plat >= 0 && plat <= kMaxPlatforms ? plat : 0;
}

int circleCount(int obj) {
    return std::clamp(objCircleAmount[obj], 0, kMaxObjCircles);
}

float centreY(int obj) {
    // An object's y is its bottom edge and y grows downward, so the centre lies above it. The half
    // is a whole number: height 25 at y 300 gives 288.
    return yobj[obj] - static_cast<float>(objHeight[obj] / 2);
}

// --- Motion -------------------------------------------------------------------------------

// Friction takes the speed toward 0 and never past it.
float slowed(float speed, float friction) {
    // The bound at 0 keeps friction from reversing the motion: speed 0.5 with friction 0.8 ends at
    // 0, not at -0.3.
    if (speed > 0.0f) return std::max(speed - friction, 0.0f);
    if (speed < 0.0f) return std::min(speed + friction, 0.0f);
    return speed;
}

void applyFriction(int obj) {
    const float friction = objFriction[obj];
    if (objFloating[obj] != 0) {
        if (friction == 0.0f) return;
        objXspeed[obj] = slowed(objXspeed[obj], friction);
        objYspeed[obj] = slowed(objYspeed[obj], friction);
        return;
    }
    // Only x is slowed here, as gravity governs y. With friction 0.1 a speed of 0.25 drops to
    // 0.15, below the stop speed, and becomes exactly 0 on flat ground; resting() and
    // updateMovingHurt() compare with exactly 0 and rely on this.
    objXspeed[obj] = slowed(objXspeed[obj], friction);
    // On a slope small speeds stay, so a resting object can still slide down.
    if (platSlopeDir[platformUnder(obj)] == 0 && std::fabs(objXspeed[obj]) < kFlatStopSpeed)
        objXspeed[obj] = 0.0f;
}

// The oscillations change the scale without touching the hit sizes.
void applyScale(int obj) {
    objScaleX[obj] += objScaleXSpeed[obj];
    objScaleY[obj] += objScaleYSpeed[obj];
    // Only the x scale drives the hit sizes, so an object that scales in y alone keeps them as
    // they are.
    if (objScaleXSpeed[obj] == 0.0f) return;
    // Computed from the base size every frame, so that rounding to whole pixels does not add up:
    // base 40 at scale 1.5 gives 60.
    objHitWidth[obj] = toInt(static_cast<float>(objBaseHitWidth[obj]) * objScaleX[obj]);
    for (int i = 1; i <= circleCount(obj); ++i)
        objCircleSize[obj][i] =
            toInt(static_cast<float>(objCircleBaseSize[obj][i]) * objScaleX[obj]);
}

// A platform that moved under the object last frame carries it along in y.
void rideMovingPlatform(int obj) {
    const int plat = platformUnder(obj);
    if (objOnGround[obj] != 1 || platYspeed[plat] == 0.0f) return;
    if (platStick[plat] != 0) {
        // The speed is cleared and the object set lower directly. Gravity is added next, and
        // unless the object ignores platforms, moveAcross() runs the platform collision from that
        // lower place.
        objYspeed[obj] = 0.0f;
        yobj[obj] += kStickyDrop;
    } else if (platYspeed[plat] >= 0.0f) {
        // One unit more than the platform's own speed keeps the object pressed against a sinking
        // platform: with the platform at 2 and the object at 0, it gets 3 before gravity.
        objYspeed[obj] += platYspeed[plat] + 1.0f;
    } else {
        // A rising platform throws the object up in proportion to its bounciness: platform speed
        // -4 with bounciness 0.5 adds -2.
        objYspeed[obj] += platYspeed[plat] * objBounciness[obj];
    }
}

void applyVerticalSpeed(int obj) {
    if (objFloating[obj] == 0) {
        rideMovingPlatform(obj);
        objYspeed[obj] += objGravity[obj];
    }
    // The cap comes after gravity and before the move, so the capped speed is the one used. It
    // limits downward motion only, and holds for floating objects too.
    if (objCharAni[obj] > 0 && objYspeed[obj] > objMaxFallSpeed[obj])
        objYspeed[obj] = objMaxFallSpeed[obj];
    // y moves here but x waits for moveAcross(), so touchObjects() runs between the two moves.
    yobj[obj] += objYspeed[obj];
}

// The contact flags still hold last frame's contacts here.
bool resting(int obj, Start previous) {
    const bool onGround = objOnGround[obj] == 1;
    // This frame's x step is still to come, so the difference is mainly the distance covered in
    // the last update.
    const bool barelyMoved = std::fabs(xobj[obj] - previous.x) < kRestMoveX;
    return (objTouching[obj] == 1 && (barelyMoved || !onGround)) ||
           (onGround && objXspeed[obj] == 0.0f);
}

void turnObject(int obj, Start previous) {
    // Spin comes before the test for rest, so a spinning object is neither straightened nor made
    // neutral here.
    if (objSpin[obj] != 0.0f) {
        objRotation[obj] += objDir[obj] == kFaceLeft ? -objSpin[obj] : objSpin[obj];
    } else if (resting(obj, previous)) {
        if (objKeepRotation[obj] == 0 && objOnGround[obj] == 1) objRotation[obj] = 0.0f;
        if (objGoNeutral[obj] == 1) {
            objOwner[obj] = 0;
            objTeam[obj] = 0;
        }
    } else if (objRollFactor[obj] != 0.0f && objNoRoll[obj] == 0) {
        // With x speed 4 and a roll factor of 5 the object turns 20 degrees this frame.
        objRotation[obj] += objXspeed[obj] * objRollFactor[obj];
    }
    if (objRotateToMotion[obj] != 1) return;
    const auto angle = static_cast<float>(ATan2(yobj[obj] - previous.y, xobj[obj] - previous.x));
    // Replaces whatever angle was chosen above. An object facing left needs half a turn more:
    // flying straight left gives 180, which becomes 360 and so leaves the picture level.
    objRotation[obj] = objDir[obj] == kFaceRight ? angle : 180.0f + angle;
}

// The collisions that follow set the contact flags again for this frame.
void clearContacts(int obj) {
    // Clearing any earlier would hide last frame's contacts from rideMovingPlatform() and
    // resting(); clearing after touchObjects() or moveAcross() would wipe the new ones.
    objOnGround[obj] = 0;
    objTouching[obj] = 0;
    objNoRoll[obj] = 0;
    objContactCooldown[obj] = std::max(objContactCooldown[obj] - 1, 0);
}

void moveAcross(int obj) {
    xobj[obj] += objXspeed[obj];
    // The place reached by speed alone, noted before the platform collision can change it.
    objMovedX[obj] = xobj[obj];
    objMovedY[obj] = yobj[obj];
    if (objGhostToPlat[obj] == 0) collideObjectWithPlatforms(obj);
}

// An object that hurts while it moves is harmless once it has come to a stop.
void updateMovingHurt(int obj, Start previous) {
    if (objHurtWhileMoving[obj] != 1) return;
    // Set afresh every frame, so the object hurts again as soon as it moves. This has to run after
    // the collisions, whose flags it reads, and before hitCharacters(), so that the answer counts
    // in the same frame.
    objHurt[obj] = 1;
    // The x step of this frame is done by now, so the distance spans two updates: two steps of 0.4
    // make 0.8, and a touching object counts as stuck.
    const bool stuck = objTouching[obj] == 1 && std::fabs(xobj[obj] - previous.x) < kStillMoveX;
    if (stuck || (objOnGround[obj] == 1 && objXspeed[obj] == 0.0f)) objHurt[obj] = 0;
}

// --- Trail --------------------------------------------------------------------------------

float motionAngle(int obj) {
    // objOldX and objOldY were set at the start of this update, so this is the direction of the
    // present frame's motion, not of the previous one.
    return static_cast<float>(ATan2(yobj[obj] - objOldY[obj], xobj[obj] - objOldX[obj]));
}

// Children take the owner and team of the object that leaves them.
int spawnChild(int obj, int x, int y, int facing) {
    // A spawn can be refused, so callers test the result for above 0 before they touch the child's
    // row.
    return spawnObject(ownerOf(obj), x, y, facing, objChildType[obj], obj);
}

// The child's middle, not its bottom, sits on the point it was spawned at.
void lowerByHalfHeight(int child) {
    // A child 40 high spawned at y 100 moves to y 120, which puts its middle at 100.
    yobj[child] += static_cast<float>(objHeight[child] / 2);
}

int spawnChildAtCentre(int obj) {
    const int child = spawnChild(obj, toInt(xobj[obj]), toInt(centreY(obj)), objDir[obj]);
    if (child > 0) lowerByHalfHeight(child);
    return child;
}

void turnAlongMotion(int child, int obj) {
    const float angle = motionAngle(obj);
    objRotation[child] = objDir[child] == kFaceRight ? angle : angle + 180.0f;
}

// Backwards along this frame's motion.
void moveBehind(int child, int obj, int distance) {
    // The angle points from the present place back to the old one: after a move to the right it is
    // 180, and a distance of 20 takes 20 off the child's x.
    const double angle = ATan2(objOldY[obj] - yobj[obj], objOldX[obj] - xobj[obj]);
    xobj[child] += static_cast<float>(Cos(angle) * distance);
    yobj[child] += static_cast<float>(Sin(angle) * distance);
}

int ownerBodyImage(int owner) {
    const int folder = imgDir[owner];
    const int a = zImgAni[owner];
    const int b = zImgFrame[owner];
    // The three numbers come from the character's current animation and are checked before they
    // index the image table; 0 means no image.
    if (folder < 0 || folder > kMaxImageFolders || a < 0 || a > kMaxFrameImageA || b < 0 ||
        b > kMaxFrameImageB)
        return 0;
    return frameImage[folder][a][b];
}

// A still of the owner's body as it looks now, in this object's colour.
void leaveShadow(int obj) {
    const int owner = ownerOf(obj);
    const int bodyMiddle = toInt(zy[owner] - static_cast<float>(zBoxHeight[owner] / 2));
    // Spawned at the owner's place and facing, not at those of the object that leaves the trail.
    const int child = spawnChild(obj, toInt(zx[owner]), bodyMiddle, zface[owner]);
    if (child <= 0) return;
    lowerByHalfHeight(child);
    // Only frame 1 gets the body image. A child type with more frames goes on to its own pictures
    // when advanceObjectFrame() leaves frame 1.
    objPic[child][1] = ownerBodyImage(owner);
    const auto rotation = static_cast<float>(zRotation[owner]);
    objRotation[child] = zface[owner] == kFaceLeft ? -rotation : rotation;
    objColorR[child] = objColorR[obj];
    objColorG[child] = objColorG[obj];
    objColorB[child] = objColorB[obj];
}

void leaveChildBehind(int obj) {
    const int child = spawnChild(obj, toInt(xobj[obj]), toInt(yobj[obj]), objDir[obj]);
    // Both half widths together set the two edge to edge in level motion: 16 and 8 move the child
    // back by 24. It was spawned at the object's y, so their bottoms are level.
    if (child > 0) moveBehind(child, obj, objHalfWidth[obj] + objHalfWidth[child]);
}

void leaveChildBehindAlongMotion(int obj) {
    const int child = spawnChildAtCentre(obj);
    if (child <= 0) return;
    moveBehind(child, obj, objHalfWidth[obj]);
    turnAlongMotion(child, obj);
}

void leaveTrail(int obj) {
    if (objChildType[obj] <= 0) return;
    const int mode = objChildMode[obj];
    // This mode leaves a child on every frame; the others below wait until framePhase3 is 1.
    if (mode == kTrailEveryFrame) {
        spawnChildAtCentre(obj);
        return;
    }
    if (framePhase3 != 1) return;
    if (mode == kTrailAlongMotion) {
        const int child = spawnChildAtCentre(obj);
        if (child > 0) turnAlongMotion(child, obj);
    } else if (mode == kTrailShadow) {
        leaveShadow(obj);
    } else if (mode == kTrailBehind) {
        leaveChildBehind(obj);
    } else if (mode == kTrailBehindAlongMotion) {
        leaveChildBehindAlongMotion(obj);
    } else {
        // Any other mode number, 0 included, leaves a plain child at the centre.
        spawnChildAtCentre(obj);
    }
}

// --- Scale waves and bursts ---------------------------------------------------------------

void oscillate(float base, float amplitude, float speed, float& phase, float& scale) {
    if (base == 0.0f) return;
    phase += speed;
    // The scale is replaced, not added to, so an active wave overrides what applyScale() did this
    // frame. Base 1 with amplitude 0.2 swings between 0.8 and 1.2, with the peak at phase 90.
    scale = static_cast<float>(Sin(phase) * amplitude + base);
}

// A period of n bursts every n + 1 frames.
void burstPeriodically(int obj) {
    if (objEmitPeriod[obj] <= 0) return;
    if (objEmitCount[obj] < objEmitPeriod[obj]) {
        objEmitCount[obj] += 1;
        return;
    }
    objEmitCount[obj] = 0;
    burstObject(obj);
}

// --- Life ---------------------------------------------------------------------------------

void dieOffScreen(int obj) {
    // The counter is tested even for objects without a limited life. age() does not lower theirs,
    // so one that stands at 30 or less exempts the object for good.
    if (objOffScreenDie[obj] <= 0 || objDurationSeq[obj] <= kOffScreenGrace) return;
    if (onScreen(toInt(xobj[obj]), toInt(yobj[obj]), objOffScreenDie[obj]) == 0) killObject(obj);
}

void spawnEndObject(int obj) {
    const int x = toInt(xobj[obj] + static_cast<float>(objEndOffsetX[obj]));
    const int y = toInt(centreY(obj) + static_cast<float>(objEndOffsetY[obj]));
    spawnObject(ownerOf(obj), x, y, objDir[obj], objEndType[obj], obj);
    if (objHitSound[obj] > 0) playSfx(objHitSound[obj]);
}

void endLife(int obj) {
    // The end object is spawned first, from the row as it stands before killObject() and
    // onObjectDead() run.
    if (objEndType[obj] > 0 && objAiKind[obj] != kCharSpawnKind) spawnEndObject(obj);
    killObject(obj);
    onObjectDead(obj, 0);
    zGotObj[ownerOf(obj)] = 0;
    objHeld[obj] = 0;
    objectEndHit(obj);
}

// Once its life has run out the object fades, and it ends when it can no longer be seen.
void ageLimitedLife(int obj) {
    // The lower bound stops the counter from overflowing. It keeps falling while the object fades,
    // and with a fade speed of 0 a visible object never reaches its end here.
    objDurationSeq[obj] = std::max(objDurationSeq[obj], INT_MIN + 1) - 1;
    if (objDurationSeq[obj] >= 1) return;
    // Fading starts on the update that brings the counter to 0: alpha 1 with fade speed 0.25 goes
    // 0.75, 0.5, 0.25, 0, and the life ends on the fourth of these updates.
    objAlpha[obj] -= objFadeSpeed[obj];
    if (objAlpha[obj] <= 0.0f) endLife(obj);
}

bool farOutsideLevel(int obj) {
    const double x = xobj[obj];
    const double y = yobj[obj];
    return y > static_cast<double>(levelBottom) + kLevelMargin ||
           x < static_cast<double>(levelLeft) - kLevelMargin ||
           x > static_cast<double>(levelRight) + kLevelMargin ||
           y < static_cast<double>(levelTop) - kLevelMargin;
}

void age(int obj) {
    if (objAge[obj] < INT_MAX) objAge[obj] += 1;
    // Only objects without a limited life are tested against the level; the others may leave it
    // and last until their counter and fade are through.
    if (objDuration[obj] == 1) {
        ageLimitedLife(obj);
    } else if (farOutsideLevel(obj)) {
        objectEndHit(obj);
        killObject(obj);
        onObjectDead(obj, 0);
    }
}

// --- Links --------------------------------------------------------------------------------

void followParent(int obj) {
    const int parent = objParent[obj];
    if (parent < 1 || parent > kMaxObjects) return;
    const bool orbits = objAiKind[obj] == kOrbitKind;
    // Mode 1 pins the child at a fixed offset and discards its own motion of this frame; mode 2
    // adds the parent's speed on top of it. A parent in a lower slot has already moved this frame,
    // one in a higher slot has not.
    if (objChildAttach[parent] == 1) {
        xobj[obj] = xobj[parent] + static_cast<float>(objAttachX[obj]);
        yobj[obj] = yobj[parent] + static_cast<float>(objAttachY[obj]);
    } else if (objChildAttach[parent] == 2 && !orbits) {
        xobj[obj] += objXspeed[parent];
        yobj[obj] += objYspeed[parent];
    }
    // Children die with their parent, except orbiting ones, which live on.
    if (objOn[parent] != 0 || orbits) return;
    killObject(obj);
    onObjectDead(obj, 0);
    // A beam vanishes with its source at once rather than shine one frame more.
    if (objBeamMaxLen[obj] > 0) freeObjectSlot(obj);
}

void followOwner(int obj) {
    if (objAttach[obj] < 1) return;
    const int owner = ownerOf(obj);
    // This runs after followParent(), so for an object with both links a pinned place at the owner
    // wins.
    if (objAttach[obj] == 1) {
        xobj[obj] = zx[owner] + static_cast<float>(objAttachX[obj]);
        yobj[obj] = zy[owner] + static_cast<float>(objAttachY[obj]);
    } else {
        // Adds only the distance the owner moved, so the object keeps its own motion: an owner
        // going from x 100 to 104 shifts it by 4.
        xobj[obj] += zx[owner] - zOldX[owner];
        yobj[obj] += zDeltaY[owner];
    }
    if (zOn[owner] != 0) return;
    killObject(obj);
    onObjectDead(obj, 0);
    objectEndHit(obj);
}

// --- Looping sound ------------------------------------------------------------------------

void updateLoopingSound(int obj) {
    if (framePhase3 != 1 || objHearRange[obj] <= 0) return;
    if (cfgSfx == 1) {
        const float distance =
            getDistance(xobj[obj], yobj[obj], viewLeft + kScreenCentreX, viewTop + kScreenCentreY);
        // Falls evenly with distance: at range 400 a distance of 100 gives 0.75, and from 400 on
        // the clamp holds it at 0. The test at the top keeps the range above 0 for this division.
        const float volume = 1.0f - distance / static_cast<float>(objHearRange[obj]);
        objSoundVolume[obj] = std::clamp(volume, 0.0f, 1.0f);
        SetChannelVolume(objSoundChannel[obj], objSoundVolume[obj]);
    }
    // Checked even with sound effects turned off. An object linked to an event ends once EventN of
    // that event is 0; a number outside the table means no link.
    const int event = objLinkedEvent[obj];
    if (event < 1 || event > kMaxEvents || EventN[event] != 0) return;
    StopChannel(objSoundChannel[obj]);
    killObject(obj);
}

// --- The object loop of the menu ----------------------------------------------------------

int currentFrameTime(int obj) {
    const int frame = objCurFrame[obj];
    // A frame outside the table counts as 0 long, so advanceObjectFrame() leaves it on its next
    // call.
    return frame >= 0 && frame <= kMaxObjFrames ? objFrameTime[obj][frame] : 0;
}

void shrinkLayerBound(int layer, int& bound) {
    bound = std::clamp(bound, 0, kMaxObjects);
    // Lowered by one slot per call at most, and only past an empty slot, so a live object is never
    // cut off: with slots 48 to 50 empty, 50 becomes 49 now and 48 on the next call. Only when no
    // live object of the layer is left does the bound drop straight to 0.
    if (bound > 0 && objOn[bound] == 0) bound -= 1;
    for (int obj = 1; obj <= bound; ++obj) {
        if (objOn[obj] == 1 && objLayer[obj] == layer) return;
    }
    bound = 0;
}

// From friction to the character contacts: a carried object skips all of it.
void moveAndCollide(int obj, Start previous) {
    applyFriction(obj);
    applyScale(obj);
    applyVerticalSpeed(obj);
    turnObject(obj, previous);
    clearContacts(obj);
    if (objGhostToObj[obj] == 0) touchObjects(obj);
    moveAcross(obj);
    updateMovingHurt(obj, previous);
    if (objGhostToPlayer[obj] == 0) hitCharacters(obj);
}

}  // namespace

void burstObject(int obj) {
    burstObjectAt(obj, toInt(xobj[obj]), toInt(centreY(obj)));
}

void burstObjectAt(int obj, int x, int y) {
    emitObjects(0, x, y, objDir[obj], objBurstType[obj], objBurstPattern[obj], objBurstDist[obj],
                objBurstCount[obj], objBurstSpeed[obj], objBurstAngleFrom[obj],
                objBurstAngleTo[obj], obj, 0);
}

void updateObject(int obj) {
    if (obj < 1 || obj > kMaxObjects) return;
    // Paired with stopObjectMoving() at the end; a return added in between would leave the pair
    // open.
    startObjectMoving(obj);
    // Must be taken before the next two lines. Afterwards the old place equals the present one,
    // and every touching object would seem to be at rest.
    const Start previous{objOldX[obj], objOldY[obj]};
    objOldX[obj] = xobj[obj];
    objOldY[obj] = yobj[obj];
    objFrameFlag[obj] = 0;
    if (objAiKind[obj] > 0) moveObject(obj);
    // A held object skips motion and collisions, but its trail, bursts, ageing and links still
    // run.
    if (objHeld[obj] == 0) moveAndCollide(obj, previous);
    leaveTrail(obj);
    oscillate(objOsc1Base[obj], objOsc1Amp[obj], objOsc1Speed[obj], objOsc1Phase[obj],
              objScaleX[obj]);
    oscillate(objOsc2Base[obj], objOsc2Amp[obj], objOsc2Speed[obj], objOsc2Phase[obj],
              objScaleY[obj]);
    burstPeriodically(obj);
    // A kill here or in a later step does not end the update; the remaining steps still run on the
    // slot.
    dieOffScreen(obj);
    age(obj);
    followParent(obj);
    followOwner(obj);
    if (objBeamMaxLen[obj] > 0) updateBeam(obj);
    updateLoopingSound(obj);
    objPlatContact[obj] = 0;
    stopObjectMoving(obj);
}

void updateLiveObjects() {
    // Read once: an object spawned above this slot waits for the next frame, while one put into a
    // free slot between the current one and this is updated in the same pass.
    const int count = lastObjectSlot();
    // These three stay open for the whole loop and are closed in reverse order after it, so any
    // early way out of the loop must still reach the closing calls.
    openContactGrid();
    openPlatformReach();
    keepFreeSlotSearch();
    for (int obj = 1; obj <= count; ++obj) {
        if (objOn[obj] == 0) continue;
        updateObject(obj);
        advanceObjectFrame(obj);
    }
    endFreeSlotSearch();
    closePlatformReach();
    closeContactGrid();
}

void updateObjects() {
    updateLiveObjects();
    drainDeadQueue(true);
    shrinkLayerBounds();
    drawCarriedObjects();
}

void advanceObjectFrame(int obj) {
    // A frame time of n keeps the frame for n + 1 calls: with 3 the counter goes 1, 2, 3, and the
    // fourth call changes the frame.
    if (objFrameSeq[obj] < currentFrameTime(obj)) {
        objFrameSeq[obj] += 1;
        return;
    }
    objFrameSeq[obj] = 0;
    // The animation wraps to frame 1, never to 0. An amount of 0 or 1 stays on frame 1, and the
    // limit keeps a too large amount inside the frame tables.
    const bool last = objCurFrame[obj] >= std::min(objFrameAmount[obj], kMaxObjFrames);
    objCurFrame[obj] = last ? 1 : objCurFrame[obj] + 1;
}

void shrinkLayerBounds() {
    if (framePhase9 != kShrinkPhase) return;
    shrinkLayerBound(1, objLayerMax1);
    shrinkLayerBound(2, objLayerMax2);
    shrinkLayerBound(3, objLayerMax3);
}
