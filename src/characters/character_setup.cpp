/*
 * Makes a character slot ready for use: initGuy copies the attributes and move table of the slot's
 * type, then resets the run-time state unless told to keep it. The order matters, because the
 * resets derive the guard, walking speed, box height and half width from the copied attributes,
 * and the outlines are built last from that height and half width. Everything is written straight
 * into the shared slot tables; nothing is returned.
 */
#include "characters/character_setup.h"

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "characters/character_types.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/facing.h"
#include "world/flags.h"

namespace {

constexpr int kFullLife = 100;
constexpr int kWhiteTalkType = 1;   // the one type whose dialogue boxes are white
constexpr int kLastVoicedType = 4;  // types 1 to 4 have the hurt voice
constexpr int kHurtVoiceSound = 28;
constexpr int kDriftingType = 5;       // moved by the scripted drift
constexpr float kFeetHeight = 5.0f;    // height of the feet outline
constexpr int kOutlineLastVertex = 3;  // both outlines are four-cornered

// These are copies, so a later change to a type's tables reaches a slot only through another
// initGuy, which also overwrites changes made to the slot's own values.
void copyTypeAttributes(int guy, int t) {
    zWeight[guy] = guyWeight[t];
    zWidth[guy] = guyWidth[t];
    zBaseHeight[guy] = guyBaseHeight[t];
    zStepHeight[guy] = guyStepHeight[t];
    zMaxFallSpeed[guy] = guyMaxFallSpeed[t];
    zGravity[guy] = guyGravity[t];
    zWalkBaseSpeed[guy] = guyWalkBaseSpeed[t];
    zWalkAccel[guy] = guyWalkAccel[t];
    zKnockFactor[guy] = guyKnockFactor[t];
    zBlockPushSpeed[guy] = guyBlockPushSpeed[t];
    zGuardMax[guy] = guyGuardMax[t];
    zBodyMaterial[guy] = guyBodyMaterial[t];
    zWallBounce[guy] = guyWallBounce[t];
    zCanGrabLedge[guy] = guyCanGrabLedge[t];
    zFlying[guy] = guyFlying[t];
    zInvulnerableTime[guy] = guyInvulnerableTime[t];
    zWallJump[guy] = guyWallJump[t];
    zNoPickUp[guy] = guyNoPickUp[t];
    zNoUpSpecial[guy] = guyNoUpSpecial[t];
    zSuperArmor[guy] = guySuperArmor[t];
    zArmorUnbreakable[guy] = guyArmorUnbreakable[t];
    zNoGrab[guy] = guyNoGrab[t];
    zUseSpecialAI[guy] = guyUseSpecialAI[t];
    zNoDoubleJump[guy] = guyNoDoubleJump[t];
    zIsHelper[guy] = guyIsHelper[t];
    zGhostToPlat[guy] = guyGhostToPlat[t];
    zGhostToPlat2[guy] = guyGhostToPlat2[t];
    zIntangible[guy] = guyIntangible[t];
    zImmuneClass[guy] = guyImmuneClass[t];
    zAiNoSpecial[guy] = guyAiNoSpecial[t];
    zNoPush[guy] = guyNoPush[t];
    zDrawLayer[guy] = guyDrawLayer[t];
    zLifeTime[guy] = guyLifeTime[t];
    zGravityFactor[guy] = guyGravityFactor[t];
    zNotTarget[guy] = guyNotTarget[t];
    zBounceLandGroup[guy] = guyBounceLandGroup[t];
    zSoftLandGroup[guy] = guySoftLandGroup[t];
}

void copyMoveTable(int guy, int t) {
    zAniAttackStill[guy] = guyAniAttackStill[t];
    zAniAttackForward[guy] = guyAniAttackForward[t];
    zAniAttackUp[guy] = guyAniAttackUp[t];
    zAniAttackDown[guy] = guyAniAttackDown[t];
    zAniAirStill[guy] = guyAniAirStill[t];
    zAniAirForward[guy] = guyAniAirForward[t];
    zAniAirUp[guy] = guyAniAirUp[t];
    zAniAirDown[guy] = guyAniAirDown[t];
    zAniAirBack[guy] = guyAniAirBack[t];
    zAniSpecialStill[guy] = guyAniSpecialStill[t];
    zAniSpecialForward[guy] = guyAniSpecialForward[t];
    zAniSpecialUp[guy] = guyAniSpecialUp[t];
    zAniSpecialDown[guy] = guyAniSpecialDown[t];
    zAniSpecialSuper[guy] = guyAniSpecialSuper[t];
}

// A character that is set up again lets go of the flag it carried.
void dropCarriedFlags(int guy) {
    // Only flagCarried is cleared; flagCarrier still holds the slot number afterwards.
    for (int f = 1; f <= kMapFlags; ++f)
        if (flagCarrier[f] == guy) flagCarried[f] = 0;
}

void resetControlAndHits(int guy) {
    // Keys queued for the slot's previous character would otherwise be injected into the new one
    // at the next input pass.
    zScriptKey1[guy] = 0;
    zScriptKey2[guy] = 0;
    zScriptKey3[guy] = 0;
    zForcedAni[guy] = 0;
    zNoLedgeGrab[guy] = 0;
    zHit[guy] = 0;
    zJump2[guy] = 0;
    zHazardCooldown[guy] = 0;
    zBounceCount[guy] = 0;
    zAniSeq[guy] = 0;
    zBlowSeq2[guy] = 0;
    zBlowStill[guy] = 0;
    // Starts with a full guard meter, so zGuardMax must already hold the new type's value.
    zGuard[guy] = static_cast<float>(zGuardMax[guy]);
    zDamage[guy] = 0.0f;
    zBlocked[guy] = 0;
    zSplashCooldown[guy] = 0;
    zCamIgnore[guy] = 0;
    zTintR[guy] = 0;
    zTintG[guy] = 0;
    zTintB[guy] = 0;
    zHitFlash[guy] = 0;
}

// White for the first type, yellow for every other.
void resetTalkColor(int guy, int t) {
    zTalkColorR[guy] = 255;
    zTalkColorG[guy] = 255;
    zTalkColorB[guy] = t == kWhiteTalkType ? 255 : 0;
}

void resetHoldsAndBindings(int guy) {
    zGrabbed[guy] = 0;
    zGrabbedBy[guy] = 0;
    zHoldVictim[guy] = 0;
    zDying[guy] = 0;
    // The old position becomes the current one, so the first frame sees no movement, provided the
    // caller has set zx and zy before initGuy.
    zOldX[guy] = zx[guy];
    zOldY[guy] = zy[guy];
    zPowerUp[guy] = 0;
    powerLevel[guy] = 1;
    zScenePiece[guy] = 0;
    zLedgePlat[guy] = 0;
    zSpiked[guy] = 0;
    zLastHitter[guy] = 0;
    // A slot taken again must not toggle the event of the character that had it before.
    zDeathEvent[guy] = 0;
}

void resetAnimationAndBody(int guy) {
    zDrawAni[guy] = 1;
    zBlow[guy] = 1;
    zAniFace[guy] = kFaceRight;
    zonPlat[guy] = 0;
    // Starts airborne, in line with zonPlat at 0 above. The animation, group and frame count are
    // written directly, without going through setAnimation.
    zAniType[guy] = kAniAirborne;
    zCurGroup[guy] = 1;
    zGroupSeq[guy] = 0;
    zStickParent[guy] = 0;
    zWormHead[guy] = 0;
    zWormMember[guy] = 0;
    zWormLeader[guy] = 0;
    aiTarget[guy] = 0;
    zface[guy] = kFaceRight;
    zLife[guy] = kFullLife;
    zBoxHeight[guy] = zBaseHeight[guy];
    // Whole-number division: a width of 45 gives 22, so the outlines built from it are 44 wide.
    zHalfWidth[guy] = zWidth[guy] / 2;
}

void resetCameraAndMotion(int guy) {
    zCamOffsetX[guy] = 0;
    zCamOffsetY[guy] = 0;
    zCamFixedX[guy] = 0;
    zCamFixedY[guy] = 0;
    zCamMoveSeq[guy] = 0;
    zSpeedX[guy] = 0.0f;
    // The speed limit used by walk starts at the type's base speed, which copyTypeAttributes must
    // have stored before this.
    zWalkMaxSpeed[guy] = zWalkBaseSpeed[guy];
    zFlySpeedY[guy] = 0.0f;
    zFallYspeed[guy] = 0.0f;
    zIgnoreOneWay[guy] = 0;
    zDropping[guy] = 0;
    zHoldHurtTime[guy] = 7;
    zEffectOn[guy] = 0;
    zEffectObjType[guy] = 0;
    zPatrolAlerted[guy] = 0;
    zLifeSeq[guy] = 0;
    zJumpReachX[guy] = 200;
    zJumpMinHeight[guy] = 120;
    zJumpReachY[guy] = 250;
}

// The body and feet outlines, as offsets from the feet point: the body box and a thin band
// under it.
void buildOutlines(int guy) {
    // The y values are heights above the feet. With half width 20 and height 90 the body corners
    // are (-20, 90), (20, 90), (20, 0) and (-20, 0), and the feet band has the same x values with
    // heights 5 and 0.
    const float hw = static_cast<float>(zHalfWidth[guy]);
    const float h = static_cast<float>(zBoxHeight[guy]);
    const float xs[] = {-hw, hw, hw, -hw};
    const float bodyYs[] = {h, h, 0.0f, 0.0f};
    const float feetYs[] = {kFeetHeight, kFeetHeight, 0.0f, 0.0f};
    // One last-vertex index serves both outlines, so they must keep the same number of corners.
    // The body arrays have room for vertices 0 to 4.
    zBodyPolyLast[guy] = kOutlineLastVertex;
    for (int v = 0; v <= kOutlineLastVertex; ++v) {
        zBodyPolyX[guy][v] = xs[v];
        zBodyPolyY[guy][v] = bodyYs[v];
        zFeetPolyX[guy][v] = xs[v];
        zFeetPolyY[guy][v] = feetYs[v];
    }
}

}  // namespace

void initGuy(int guy, int keepState) {
    const int t = curGuy[guy];
    // Both ends are valid, so the type tables are read at index 0 and at kMaxCharTypes. With any
    // other type the slot keeps its earlier attributes and moves, and the reset below still runs.
    if (t >= 0 && t <= kMaxCharTypes) {
        copyTypeAttributes(guy, t);
        copyMoveTable(guy, t);
    } else {
        Print("initGuy: type " + intText(t) + " of #" + intText(guy) + " is not a character type");
    }
    // With keepState at 1 the derived values stay as they were: if the new type raises zWidth from
    // 40 to 60, zHalfWidth remains 20 and the outlines keep their size until a full reset.
    if (keepState == 1) return;
    zDrift[guy] = 0;
    dropCarriedFlags(guy);
    resetControlAndHits(guy);
    resetTalkColor(guy, t);
    resetHoldsAndBindings(guy);
    resetAnimationAndBody(guy);
    resetCameraAndMotion(guy);
    // For types outside 1 to 4 the slot's zHurtVoice is left unchanged.
    if (t >= 1 && t <= kLastVoicedType) zHurtVoice[guy] = kHurtVoiceSound;
    // Must come after the zDrift reset above, which would otherwise wipe it.
    if (t == kDriftingType) zDrift[guy] = 1;
    buildOutlines(guy);
}

// Overwrites the moves copied from the type; the next initGuy with a valid type restores them,
// even with keepState at 1. With ani at 0 the attack and special presses start no animation,
// because startMove ignores 0.
void setAllMoves(int guy, int ani) {
    for (int* move :
         {zAniAttackStill, zAniAttackForward, zAniAttackUp, zAniAttackDown, zAniAirStill,
          zAniAirForward, zAniAirUp, zAniAirDown, zAniAirBack, zAniSpecialStill, zAniSpecialForward,
          zAniSpecialUp, zAniSpecialDown, zAniSpecialSuper})
        move[guy] = ani;
}
