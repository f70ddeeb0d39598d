// Filling a taken object slot from its type.
#include <algorithm>

#include "characters/character_slots.h"
#include "gameobjects/emission_patterns.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_types.h"
#include "gameobjects/quiz_questions.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"

namespace {

// A type row with this value asks for no numbered layer; such objects are drawn by
// drawCarriedObjects.
constexpr int kNoLayer = 99;
constexpr int kQuizQuestionType = 41;
// A type that bursts on spawn into its own type, or into a ring of types that lead back to it,
// would spawn for ever; the bursts stop this many spawns deep.
constexpr int kMaxSpawnBurstDepth = 8;

// Number of burstOnSpawn calls now nested in one another; 0 outside a burst.
int spawnBurstDepth = 0;

// An unloaded or unknown type reads the empty row of spot 0.
int spotOf(int typeId) {
    // The id is checked before it indexes objSpot, and the spot found is checked before it indexes
    // the type tables.
    if (typeId < 1 || typeId > kMaxObjTypeIds) return 0;
    const int spot = objSpot[typeId];
    return spot >= 1 && spot <= kMaxObjTypeSpots ? spot : 0;
}

// A character number out of range becomes 0, which stands for no owner.
int ownerSlot(int guy) {
    return guy >= 0 && guy <= kMaxCharacters ? guy : 0;
}

// Resets state that would otherwise survive from the slot's last use. xobj and yobj must already
// hold the spawn position, because the reference point of the sine wave is taken from them.
void clearPerLife(int obj) {
    objLayer[obj] = kNoLayer;
    objPreDead[obj] = 0;
    objOnGround[obj] = 0;
    objBurstDone[obj] = 0;
    objDeathSoundDone[obj] = 0;
    objSlideSoundTimer[obj] = 0;
    objPrevX[obj] = xobj[obj];
    objPrevY[obj] = yobj[obj];
    objOsc1Phase[obj] = 0.0f;
    objOsc2Phase[obj] = 0.0f;
}

void placeInTypeLayer(int obj, int spot) {
    // Goes through setObjLayer instead of writing objLayer, since the highest slot known for a
    // layer has to cover this object too. A type without a layer keeps the 99 given by
    // clearPerLife.
    if (objTypeLayer[spot] != kNoLayer) setObjLayer(obj, objTypeLayer[spot]);
}

void setTint(int obj, int spot) {
    // Red alone decides for all three channels: a row of 0, 200, 50 gives white, while 1, 200, 50
    // is kept as it is.
    const bool white = objTypeColorR[spot] < 1;
    objColorR[obj] = white ? 255 : objTypeColorR[spot];
    objColorG[obj] = white ? 255 : objTypeColorG[spot];
    objColorB[obj] = white ? 255 : objTypeColorB[spot];
}

// A speed or parent written before initObject is lost here, so a spawner has to set them
// afterwards.
void clearMotion(int obj) {
    objXspeed[obj] = 0.0f;
    objYspeed[obj] = 0.0f;
    objFrameSeq[obj] = 0;
    objAiAngle[obj] = 0;
    objFixedImpact[obj] = 0;
    objParent[obj] = 0;
    objSplashCooldown[obj] = 0;
}

void setOwnership(int obj, int ownerGuy, int copyFromObj) {
    // A valid source object takes precedence over ownerGuy. Its team is copied as it stands, not
    // looked up from its owner: a source with owner 3 and team 2 passes on exactly those, whatever
    // team character 3 has now.
    if (copyFromObj > 0 && isObject(copyFromObj)) {
        objOwner[obj] = objOwner[copyFromObj];
        objTeam[obj] = objTeam[copyFromObj];
        return;
    }
    objOwner[obj] = ownerSlot(ownerGuy);
    objTeam[obj] = zTeam[objOwner[obj]];
}

void copyHitEffects(int obj, int spot) {
    objHitSpawnType[obj] = objTypeHitSpawnType[spot];
    objFloating[obj] = objTypeFloating[spot];
    objStatusEffect[obj] = objTypeStatusEffect[spot];
    objIndestructible[obj] = objTypeIndestructible[spot];
    objCharAni[obj] = objTypeCharAni[spot];
    objKnockAngle[obj] = objTypeKnockAngle[spot];
    objKnockPower[obj] = objTypeKnockPower[spot];
    objKnockTime[obj] = objTypeKnockTime[spot];
    objBlockStun[obj] = objTypeBlockStun[spot];
    objDamage[obj] = objTypeDamage[spot];
    objHeight[obj] = objTypeHeight[spot];
    objHitWidth[obj] = objTypeWidth[spot];
    // Whole-number half: a width of 25 gives 12.
    objHalfWidth[obj] = objTypeWidth[spot] / 2;
    objHitSound[obj] = objTypeHitSound[spot];
    objPickUp[obj] = objTypePickUp[spot];
    objItem[obj] = objTypeItem[spot];
    objLife[obj] = objTypeLife[spot];
    objSoundId[obj] = objTypeSoundId[spot];
    objImpactBurst[obj] = objTypeImpactBurst[spot];
    objPointX[obj] = objTypePointX[spot];
    objPointY[obj] = objTypePointY[spot];
}

void copyMotionAndLife(int obj, int spot) {
    // Bounds the loop in copyFrames, which writes arrays that end at kMaxObjFrames.
    objFrameAmount[obj] = std::clamp(objTypeFrameAmount[spot], 0, kMaxObjFrames);
    objCurFrame[obj] = objTypeCurFrame[spot];
    objWeight[obj] = objTypeWeight[spot];
    objNoTrigger[obj] = objTypeNoTrigger[spot];
    objBounce[obj] = objTypeBounce[spot];
    objGravity[obj] = objTypeGravity[spot];
    objKeepRotation[obj] = objTypeKeepRotation[spot];
    objFriction[obj] = objTypeFriction[spot];
    objDuration[obj] = objTypeDuration[spot];
    objAge[obj] = 0;
    objDurationSeq[obj] = objTypeDurationSeq[spot];
    objAlpha[obj] = objTypeAlpha[spot];
    objFadeSpeed[obj] = objTypeFadeSpeed[spot];
    objHurt[obj] = objTypeHurt[spot];
    objGhostToPlat[obj] = objTypeGhostToPlat[spot];
    objGhostToPlayer[obj] = objTypeGhostToPlayer[spot];
    objHurtWhileMoving[obj] = objTypeHurtWhileMoving[spot];
    objOneShot[obj] = objTypeOneShot[spot];
    objRollFactor[obj] = objTypeRollFactor[spot];
}

void copyBursts(int obj, int spot) {
    objBurstPattern[obj] = objTypeBurstPattern[spot];
    objBurstDist[obj] = objTypeBurstDist[spot];
    objBurstCount[obj] = objTypeBurstCount[spot];
    objBurstSpeed[obj] = objTypeBurstSpeed[spot];
    objBurstType[obj] = objTypeBurstType[spot];
    objGhostToObj[obj] = objTypeGhostToObj[spot];
    objGhostHazard[obj] = objTypeGhostHazard[spot];
    objBurstOnSpawn[obj] = objTypeBurstOnSpawn[spot];
    objsameteamCollide[obj] = objTypeSameteamCollide[spot];
    objBurstAngleFrom[obj] = objTypeBurstAngleFrom[spot];
    objBurstAngleTo[obj] = objTypeBurstAngleTo[spot];
    objChildType[obj] = objTypeChildType[spot];
    objChildMode[obj] = objTypeChildMode[spot];
    objKnockFixed[obj] = objTypeKnockFixed[spot];
    objCharAniGroup[obj] = objTypeCharAniGroup[spot];
    objChildAttach[obj] = objTypeChildAttach[spot];
}

// The layer was set with its bound by placeInTypeLayer.
void copyScaleAndPlacing(int obj, int spot) {
    objScaleX[obj] = objTypeScaleX[spot];
    objScaleXSpeed[obj] = objTypeScaleXSpeed[spot];
    objScaleY[obj] = objTypeScaleY[spot];
    objScaleYSpeed[obj] = objTypeScaleYSpeed[spot];
    objEmitPeriod[obj] = objTypeEmitPeriod[spot];
    objEmitCount[obj] = 0;
    objAttach[obj] = objTypeAttach[spot];
    // Needs setOwnership to have run. The owner may have been copied from another object, so it is
    // checked again before it is used as an index.
    const int owner = ownerSlot(objOwner[obj]);
    // An object spawned at x 130 with its owner at x 100 keeps an offset of 30. With no owner,
    // slot 0 supplies the position.
    objAttachX[obj] = toInt(xobj[obj] - zx[owner]);
    objAttachY[obj] = toInt(yobj[obj] - zy[owner]);
    objDropTest[obj] = objTypeDropTest[spot];
    objLabelFont[obj] = objTypeLabelFont[spot];
    objLabelText[obj] = objTypeLabelText[spot];
    objEndType[obj] = objTypeEndType[spot];
}

void copyBehaviour(int obj, int spot) {
    objSolid[obj] = objTypeSolid[spot];
    objKnockProtected[obj] = objTypeKnockProtected[spot];
    objAiKind[obj] = objTypeAiKind[spot];
    objBurstOnContact[obj] = objTypeBurstOnContact[spot];
    objUnblockable[obj] = objTypeUnblockable[spot];
    objCarryFactor[obj] = static_cast<float>(objTypeCarryFactor[spot]);
    objOffScreenDie[obj] = objTypeOffScreenDie[spot];
    objBeamMaxLen[obj] = objTypeBeamMaxLen[spot];
    objBeamPassOneWay[obj] = objTypeBeamPassOneWay[spot];
    objSpin[obj] = objTypeSpin[spot];
    objHearRange[obj] = objTypeHearRange[spot];
    objBounciness[obj] = objTypeBounciness[spot];
    objAiParam1[obj] = objTypeAiParam1[spot];
    objAiParam2[obj] = objTypeAiParam2[spot];
    objAiParam3[obj] = objTypeAiParam3[spot];
    objAiParam4[obj] = objTypeAiParam4[spot];
    objWallHitFall[obj] = objTypeWallHitFall[spot];
    objGoNeutral[obj] = objTypeGoNeutral[spot];
    objClass[obj] = objTypeClass[spot];
}

void copyEndAndOscillations(int obj, int spot) {
    objEndOffsetX[obj] = objTypeEndOffsetX[spot];
    objEndOffsetY[obj] = objTypeEndOffsetY[spot];
    objRotateToMotion[obj] = objTypeRotateToMotion[spot];
    objMaxFallSpeed[obj] = objTypeMaxFallSpeed[spot];
    objLandSoundDone[obj] = 0;
    objLinkedEvent[obj] = 0;
    objOsc1Base[obj] = objTypeOsc1Base[spot];
    objOsc1Amp[obj] = objTypeOsc1Amp[spot];
    objOsc1Speed[obj] = objTypeOsc1Speed[spot];
    objOsc2Base[obj] = objTypeOsc2Base[spot];
    objOsc2Amp[obj] = objTypeOsc2Amp[spot];
    objOsc2Speed[obj] = objTypeOsc2Speed[spot];
    // Reads the width and height already placed in the slot by copyHitEffects, so that call has to
    // come first.
    objBaseHitWidth[obj] = objHitWidth[obj];
    objBaseHeight[obj] = objHeight[obj];
}

// The tint and the layer were set before, by setTint and placeInTypeLayer.
void copyTypeFields(int obj, int spot) {
    copyHitEffects(obj, spot);
    copyMotionAndLife(obj, spot);
    copyBursts(obj, spot);
    copyScaleAndPlacing(obj, spot);
    copyBehaviour(obj, spot);
    copyEndAndOscillations(obj, spot);
}

// Needs objDir from the spawner and objAiParam4 from copyBehaviour. A rotation of 30 and a
// parameter of 45 give 30 and 45 facing right, but -30 and 225 facing left. A direction other than
// left counts as right.
void face(int obj, int spot) {
    const float rotation = static_cast<float>(objTypeRotation[spot]);
    if (objDir[obj] == kFaceLeft) {
        objRotation[obj] = -rotation;
        objAiPhase[obj] = objAiParam4[obj] + 180.0f;
        objStartDir[obj] = kFaceLeft;
    } else {
        objRotation[obj] = rotation;
        objAiPhase[obj] = objAiParam4[obj];
        objStartDir[obj] = kFaceRight;
    }
    objStartRotation[obj] = toInt(objRotation[obj]);
}

void copyCircles(int obj, int spot) {
    // Circles are numbered from 1. Entries past the count keep values from the slot's last use, so
    // readers must stop at objCircleAmount.
    const int count = std::clamp(objTypeCircleAmount[spot], 0, kMaxObjCircles);
    objCircleAmount[obj] = count;
    for (int c = 1; c <= count; ++c) {
        objCircleAngle[obj][c] = objTypeCircleAngle[spot][c];
        objCircleDist[obj][c] = objTypeCircleDist[spot][c];
        objCircleSize[obj][c] = objTypeCircleSize[spot][c];
        // The base size starts equal to the current one and stays as the unscaled reference.
        objCircleBaseSize[obj][c] = objTypeCircleSize[spot][c];
    }
    objBoxHalf[obj] = objTypeBoxHalf[spot];
    objBoxSize[obj] = objTypeBoxSize[spot];
}

void copyPolygon(int obj, int spot) {
    // The amount is the index of the last vertex, not a count: 4 copies the five vertices 0 to 4.
    // Even an amount of 0 copies vertex 0, which the radius below needs.
    const int last = std::clamp(objTypePolyAmount[spot], 0, kObjPolyPoints - 1);
    objPolyAmount[obj] = last;
    for (int v = 0; v <= last; ++v) {
        objPolyX[obj][v] = objTypePolyX[spot][v];
        objPolyY[obj][v] = objTypePolyY[spot][v];
    }
    // The radius is half the x offset of vertex 0 in whole numbers: 15 gives 7.
    objRadius[obj] = objPolyX[obj][0] / 2;
}

// A sound source is never seen: its first frame shows the placeholder.
void copyFrames(int obj, int spot) {
    // Stays 0 for a type without frames; otherwise the loop leaves the image of the last frame
    // here.
    objLastPic[obj] = 0;
    for (int f = 1; f <= objFrameAmount[obj]; ++f) {
        objFrameTime[obj][f] = objTypeFrameTime[spot][f];
        objPic[obj][f] = objTypePic[spot][f];
        objHandleX[obj][f] = objTypeHandleX[spot][f];
        objHandleY[obj][f] = objTypeHandleY[spot][f];
        objLastPic[obj] = objPic[obj][f];
    }
    // Comes after the loop, which would otherwise write the type's image over the placeholder.
    // objLastPic still holds the type's own image.
    if (objHearRange[obj] > 0) objPic[obj][1] = noImage;
}

void burstOnSpawn(int obj) {
    // At the depth limit the object itself is still spawned; only its burst is left out.
    if (objBurstOnSpawn[obj] != 1 || spawnBurstDepth >= kMaxSpawnBurstDepth) return;
    // Raised around the call because objects emitted inside it can come back here through
    // initObject; the matching decrement lets later spawns burst again.
    ++spawnBurstDepth;
    // The burst starts from the middle of the body: a bottom at y 300 and a height of 41 give y
    // 280.
    emitObjects(0, toInt(xobj[obj]), toInt(yobj[obj] - static_cast<float>(objHeight[obj] / 2)),
                objDir[obj], objBurstType[obj], objBurstPattern[obj], objBurstDist[obj],
                objBurstCount[obj], objBurstSpeed[obj], objBurstAngleFrom[obj],
                objBurstAngleTo[obj], obj, 0);
    --spawnBurstDepth;
}

// Type 0 means the code asking for the object is wrong, not the content.
void refuseTypeZero(int obj, int ownerGuy, int copyFromObj) {
    // Until this point type 0 has been filled from the empty row like an unknown type. The two ids
    // printed help to find the caller that asked for it.
    if (objType[obj] != 0) return;
    Print("ERROR_! obj type=zero, z owner=" + intText(ownerGuy) +
          ", obj owner id=" + intText(copyFromObj));
    exitProgram(1);
}

}  // namespace

// The caller must have set objType, xobj, yobj and objDir, which are read but not filled in here.
// The order matters: ownership comes before the attach offsets, the type fields before facing and
// frames, and the burst after the fields it reads.
void initObject(int obj, int ownerGuy, int copyFromObj) {
    if (!isObject(obj)) return;
    const int spot = spotOf(objType[obj]);
    clearPerLife(obj);
    placeInTypeLayer(obj, spot);
    setTint(obj, spot);
    clearMotion(obj);
    setOwnership(obj, ownerGuy, copyFromObj);
    copyTypeFields(obj, spot);
    face(obj, spot);
    copyCircles(obj, spot);
    // Runs after copyTypeFields, which would write the type's values over fields changed earlier.
    if (quizMode == 1 && objType[obj] == kQuizQuestionType) setUpQuizQuestion(obj);
    copyPolygon(obj, spot);
    copyFrames(obj, spot);
    burstOnSpawn(obj);
    refuseTypeZero(obj, ownerGuy, copyFromObj);
}
