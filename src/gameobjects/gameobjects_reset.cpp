/*
 * Returns the object system to an empty state: it restores the slot and type limits, clears the
 * tables kept for live objects and for object types, empties the helper and question lists, then
 * ends the slot search and closes the contact grid. One public function drives a chain of private
 * helpers, split by theme. The helpers only clear or zero shared globals and read nothing from
 * each other, so their order among themselves is free. A table left out of every helper keeps its
 * old values through a reset.
 */
#include "gameobjects/gameobjects_reset.h"

#include "gameobjects/helper_records.h"
#include "gameobjects/object_contact_grid.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "gameobjects/quiz_questions.h"
#include "shared/table_reset.h"

namespace {

// objAiKind is cleared here while the parameters it gives meaning to are cleared in
// resetBehaviourLifeAndSounds, so the two helpers belong together.
void resetOwnershipAndMotion() {
    // A slot takes part only while its entry is 1; hitSolidObjects, for one, skips every other
    // value, so clearing this table takes all old objects out of play.
    clearTable(objOn);
    clearTable(objType);
    clearTable(objOwner);
    clearTable(objTeam);
    clearTable(objClass);
    clearTable(objHeld);
    clearTable(objGoNeutral);
    // The parent is a slot number. Left behind, it would tie a later object to whatever then
    // occupies that slot.
    clearTable(objParent);
    clearTable(objLinkedEvent);
    clearTable(objContactCooldown);
    clearTable(xobj);
    clearTable(yobj);
    clearTable(objXspeed);
    clearTable(objYspeed);
    clearTable(objDir);
    clearTable(objStartDir);
    clearTable(objRotation);
    clearTable(objStartRotation);
    clearTable(objOldX);
    clearTable(objOldY);
    clearTable(objMovedX);
    clearTable(objMovedY);
    clearTable(objOnGround);
    clearTable(objWeight);
    clearTable(objAiKind);
    clearTable(objFloating);
    clearTable(objBounce);
    clearTable(objGravity);
    clearTable(objFriction);
    clearTable(objBounciness);
    clearTable(objMaxFallSpeed);
    clearTable(objKeepRotation);
    clearTable(objRollFactor);
    clearTable(objSpin);
    clearTable(objRotateToMotion);
    clearTable(objAttach);
    // Attach offsets are relative to the parent, so they mean nothing once objParent is gone: an
    // object at x 130 with its emitter at x 100 holds 30 here.
    clearTable(objAttachX);
    clearTable(objAttachY);
    clearTable(objChildAttach);
    clearTable(objWallHitFall);
    clearTable(objDropTest);
    clearTable(objOffScreenDie);
}

// Sizes and collision shapes go together with the contacts found from them, so no contact outlives
// the shape that made it.
void resetContactsSizeAndShapes() {
    clearTable(objPlatUnder);
    clearTable(objPlatContact);
    clearTable(objNoRoll);
    clearTable(objTouching);
    clearTable(objFrameFlag);
    // The height also shifts positions: launch lowers an emitted object by half of it, 16 pixels
    // for a height of 32, so a stale height would misplace a new one.
    clearTable(objHeight);
    clearTable(objHitWidth);
    clearTable(objHalfWidth);
    clearTable(objBaseHitWidth);
    clearTable(objBaseHeight);
    clearTable(objRadius);
    clearTable(objHurt);
    clearTable(objHurtWhileMoving);
    clearTable(objDamage);
    clearTable(objLife);
    clearTable(objIndestructible);
    clearTable(objOneShot);
    clearTable(objFixedImpact);
    // For the ghost tables zero is the active state, not the idle one: updateBeam hurts characters
    // only while this entry is 0, and hitSolidObjects lets an object stop a beam only while its
    // objGhostToObj is 0.
    clearTable(objGhostToPlayer);
    clearTable(objGhostToPlat);
    clearTable(objGhostToObj);
    clearTable(objGhostHazard);
    clearTable(objNoTrigger);
    clearTable(objsameteamCollide);
    clearTable(objSolid);
    clearTable(objCircleAmount);
    clearTable(objCircleSize);
    clearTable(objCircleBaseSize);
    clearTable(objCircleAngle);
    clearTable(objCircleDist);
    clearTable(objBoxHalf);
    clearTable(objBoxSize);
    clearTable(objPolyAmount);
    clearTable(objPolyX);
    clearTable(objPolyY);
}

// Many of these entries are switches as well as values. The beam code spawns a hit object, plays a
// hit sound, knocks back or bursts on impact only when the matching entry is above zero.
void resetHitEffectsBurstsAndBeams() {
    clearTable(objHitSpawnType);
    clearTable(objStatusEffect);
    clearTable(objCharAni);
    clearTable(objCharAniGroup);
    clearTable(objKnockAngle);
    clearTable(objKnockPower);
    clearTable(objKnockTime);
    clearTable(objKnockFixed);
    clearTable(objKnockProtected);
    clearTable(objBlockStun);
    clearTable(objUnblockable);
    clearTable(objCarryFactor);
    clearTable(objPickUp);
    clearTable(objItem);
    clearTable(objBurstPattern);
    clearTable(objBurstDist);
    // A count of zero does not mean no burst, since emitObjects turns it into 1; it is a type of
    // zero that makes emitObjects spawn nothing.
    clearTable(objBurstCount);
    clearTable(objBurstSpeed);
    clearTable(objBurstType);
    clearTable(objBurstAngleFrom);
    clearTable(objBurstAngleTo);
    clearTable(objBurstOnSpawn);
    clearTable(objBurstOnContact);
    clearTable(objImpactBurst);
    clearTable(objEmitPeriod);
    clearTable(objEmitCount);
    clearTable(objChildType);
    clearTable(objChildMode);
    // The beam's end offset and length are worked out anew by updateBeam on each call, whereas
    // objBeamMaxLen is its input. The shared end point and hit distance are not cleared here
    // because updateBeam sets them before testing anything.
    clearTable(objBeamEndX);
    clearTable(objBeamEndY);
    clearTable(objBeamLen);
    clearTable(objBeamMaxLen);
    clearTable(objBeamPassOneWay);
}

void resetBehaviourLifeAndSounds() {
    clearTable(objAiParam1);
    clearTable(objAiParam2);
    clearTable(objAiParam3);
    clearTable(objAiParam4);
    clearTable(objPointX);
    clearTable(objPointY);
    clearTable(objPrevX);
    clearTable(objPrevY);
    clearTable(objAiPhase);
    clearTable(objAiTimer);
    clearTable(objAiAngle);
    clearTable(objOrbitDist);
    clearTable(objOrbitAngle);
    clearTable(objPathPlat);
    clearTable(objNextPlatPoint);
    clearTable(objOriginalXspeed);
    clearTable(objOriginalYspeed);
    clearTable(objSavedGhostToPlat);
    clearTable(objSavedGhostToPlayer);
    clearTable(objSavedGhostToObj);
    clearTable(objSavedGhostHazard);
    clearTable(objDuration);
    clearTable(objDurationSeq);
    clearTable(objAge);
    clearTable(objEndType);
    clearTable(objEndOffsetX);
    clearTable(objEndOffsetY);
    clearTable(objHitSound);
    clearTable(objSoundId);
    clearTable(objHearRange);
    clearTable(objSoundChannel);
    clearTable(objSoundVolume);
    clearTable(objSlideSoundTimer);
    clearTable(objSplashCooldown);
    // emitObjects sets this to 1 on the emitter, so a mark left over would make the slot's next
    // object look as if it had already burst.
    clearTable(objBurstDone);
    clearTable(objDeathSoundDone);
    clearTable(objLandSoundDone);
}

void resetDrawing() {
    clearTable(objLayer);
    clearTable(objAlpha);
    clearTable(objFadeSpeed);
    clearTable(objScaleX);
    clearTable(objScaleXSpeed);
    clearTable(objScaleY);
    clearTable(objScaleYSpeed);
    clearTable(objOsc1Base);
    clearTable(objOsc1Amp);
    clearTable(objOsc1Speed);
    clearTable(objOsc1Phase);
    clearTable(objOsc2Base);
    clearTable(objOsc2Amp);
    clearTable(objOsc2Speed);
    clearTable(objOsc2Phase);
    // Colour can come from another object: copyEmitColour overwrites these three entries with the
    // emitter's when its behaviour asks for it.
    clearTable(objColorR);
    clearTable(objColorG);
    clearTable(objColorB);
    clearTable(objLabelText);
    clearTable(objLabelFont);
    clearTable(objFrameAmount);
    clearTable(objCurFrame);
    clearTable(objFrameSeq);
    clearTable(objFrameTime);
    clearTable(objPic);
    clearTable(objHandleX);
    clearTable(objHandleY);
    clearTable(objLastPic);
}

// The counters are plain numbers rather than tables, so they are zeroed by hand. They go with the
// tables above them, so that no count refers to entries already cleared.
void resetKilling() {
    clearTable(objPreDead);
    clearTable(objDeadId);
    clearTable(objHitPair);
    clearTable(objHitPairDies);
    objDeadCount = 0;
    objDeadSpare = 0;
    objLayerMax1 = 0;
    objLayerMax2 = 0;
    objLayerMax3 = 0;
}

// From here on the helpers clear the type tables. Many mirror a table of the live objects, such as
// objTypeDamage and objDamage, so a new property held in both needs a line in both halves.
void resetTypeHitsMotionAndLife() {
    clearTable(objTypeHitSpawnType);
    clearTable(objTypeFloating);
    clearTable(objTypeStatusEffect);
    clearTable(objTypeIndestructible);
    clearTable(objTypeCharAni);
    clearTable(objTypeKnockAngle);
    clearTable(objTypeKnockPower);
    clearTable(objTypeKnockTime);
    clearTable(objTypeBlockStun);
    clearTable(objTypeDamage);
    clearTable(objTypeHeight);
    clearTable(objTypeWidth);
    clearTable(objTypeHitSound);
    clearTable(objTypePickUp);
    clearTable(objTypeItem);
    clearTable(objTypeLife);
    clearTable(objTypeSoundId);
    clearTable(objTypeImpactBurst);
    clearTable(objTypePointX);
    clearTable(objTypePointY);
    clearTable(objTypeFrameAmount);
    clearTable(objTypeCurFrame);
    clearTable(objTypeWeight);
    clearTable(objTypeNoTrigger);
    clearTable(objTypeBounce);
    clearTable(objTypeGravity);
    clearTable(objTypeKeepRotation);
    clearTable(objTypeFriction);
    clearTable(objTypeDuration);
    clearTable(objTypeDurationSeq);
    clearTable(objTypeAlpha);
    clearTable(objTypeFadeSpeed);
}

// The burst settings exist per type as well as per object; both sets are cleared in the same
// reset, so neither keeps values the other has lost.
void resetTypeHurtingBurstsAndScale() {
    clearTable(objTypeHurt);
    clearTable(objTypeGhostToPlat);
    clearTable(objTypeGhostToPlayer);
    clearTable(objTypeHurtWhileMoving);
    clearTable(objTypeOneShot);
    clearTable(objTypeRollFactor);
    clearTable(objTypeBurstPattern);
    clearTable(objTypeBurstDist);
    clearTable(objTypeBurstCount);
    clearTable(objTypeBurstSpeed);
    clearTable(objTypeBurstType);
    clearTable(objTypeGhostToObj);
    clearTable(objTypeGhostHazard);
    clearTable(objTypeBurstOnSpawn);
    clearTable(objTypeSameteamCollide);
    clearTable(objTypeBurstAngleFrom);
    clearTable(objTypeBurstAngleTo);
    clearTable(objTypeChildType);
    clearTable(objTypeChildMode);
    clearTable(objTypeKnockFixed);
    clearTable(objTypeCharAniGroup);
    clearTable(objTypeChildAttach);
    clearTable(objTypeScaleX);
    clearTable(objTypeScaleXSpeed);
    clearTable(objTypeLayer);
    clearTable(objTypeScaleY);
    clearTable(objTypeScaleYSpeed);
    clearTable(objTypeRotation);
}

void resetTypeEndSolidityAndBeams() {
    clearTable(objTypeEmitPeriod);
    clearTable(objTypeAttach);
    clearTable(objTypeDropTest);
    clearTable(objTypeLabelFont);
    clearTable(objTypeLabelText);
    clearTable(objTypeEndType);
    clearTable(objTypeSolid);
    clearTable(objTypeKnockProtected);
    clearTable(objTypeAiKind);
    clearTable(objTypeBurstOnContact);
    clearTable(objTypeUnblockable);
    clearTable(objTypeCarryFactor);
    clearTable(objTypeOffScreenDie);
    clearTable(objTypeBeamMaxLen);
    clearTable(objTypeBeamPassOneWay);
    clearTable(objTypeSpin);
    clearTable(objTypeHearRange);
    clearTable(objTypeBounciness);
}

void resetTypeParamsTintAndOscillations() {
    clearTable(objTypeAiParam1);
    clearTable(objTypeAiParam2);
    clearTable(objTypeAiParam3);
    clearTable(objTypeAiParam4);
    clearTable(objTypeWallHitFall);
    clearTable(objTypeGoNeutral);
    clearTable(objTypeClass);
    clearTable(objTypeColorR);
    clearTable(objTypeColorG);
    clearTable(objTypeColorB);
    clearTable(objTypeEndOffsetX);
    clearTable(objTypeEndOffsetY);
    clearTable(objTypeRotateToMotion);
    clearTable(objTypeMaxFallSpeed);
    clearTable(objTypeOsc1Base);
    clearTable(objTypeOsc1Amp);
    clearTable(objTypeOsc1Speed);
    clearTable(objTypeOsc2Base);
    clearTable(objTypeOsc2Amp);
    clearTable(objTypeOsc2Speed);
}

// The amounts are cleared along with the points, circles and frames they count, so that no type
// claims entries that are gone.
void resetTypeShapesAndFrames() {
    clearTable(objTypePolyAmount);
    clearTable(objTypePolyX);
    clearTable(objTypePolyY);
    clearTable(objTypeFrameTime);
    clearTable(objTypeFrameFolder);
    clearTable(objTypeFrameA);
    clearTable(objTypeFrameB);
    clearTable(objTypePic);
    clearTable(objTypeHandleX);
    clearTable(objTypeHandleY);
    clearTable(objTypeCircleAmount);
    clearTable(objTypeCircleAngle);
    clearTable(objTypeCircleDist);
    clearTable(objTypeCircleSize);
    clearTable(objTypeBoxHalf);
    clearTable(objTypeBoxSize);
}

void resetTypeIds() {
    clearTable(objSpot);
    clearTable(objSpotUsed);
    // The loaded marks must fall in the same reset as the type data. A mark that survived would
    // present a type as loaded while its tables are empty.
    clearTable(objTypeLoaded);
    clearTable(itemEnabled);
    clearTable(objTypeSpawnRefused);
}

// Lists are emptied with their own clear, and the number kept beside each goes back to 0 with it,
// so the quiz is not left active over an empty question list.
void resetRecords() {
    helperList.clear();
    lastHelperType = 0;
    questionList.clear();
    quizActive = 0;
}

}  // namespace

// Clears types as well as live objects, so it suits a full restart and not the removal of objects
// alone: type data has to be filled in again before it is used.
void resetObjectTables() {
    // Both limits return to the fixed capacities, undoing any other value they were given since.
    maxObjects = kMaxObjects;
    maxObjTypes = kMaxObjTypeIds;
    resetOwnershipAndMotion();
    resetContactsSizeAndShapes();
    resetHitEffectsBurstsAndBeams();
    resetBehaviourLifeAndSounds();
    resetDrawing();
    resetKilling();
    resetTypeHitsMotionAndLife();
    resetTypeHurtingBurstsAndScale();
    resetTypeEndSolidityAndBeams();
    resetTypeParamsTintAndOscillations();
    resetTypeShapesAndFrames();
    resetTypeIds();
    resetRecords();
    // These two come after the tables are emptied, so that neither the slot search nor the contact
    // grid carries on from objects that have just been cleared.
    endFreeSlotSearch();
    closeContactGrid();
}
