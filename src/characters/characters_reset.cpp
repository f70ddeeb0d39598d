/*
 * Puts the per-slot character state, the animation and character-type tables and the path agent's
 * globals back to their start values in one call. resetCharacterTables runs the helpers, each of
 * which clears one group of tables by name. Nothing gathers the slot tables into a list, so a new
 * one stays uncleared until it gets a line here. Whole tables are cleared, so this resets all
 * slots together and cannot serve to empty a single slot. The helpers pass no results to one
 * another. Loaded types are forgotten too, so types have to be loaded again before their
 * animations can be used.
 */
#include "characters/characters_reset.h"

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/character_type_files.h"
#include "characters/path_agent.h"
#include "characters/skills.h"
#include "shared/table_reset.h"

namespace {

// Also holds some tables that might be looked for elsewhere: zIsHelper and zLifeTime are copies of
// type attributes but are cleared here and not in resetTypeAttributes. The start and respawn
// points are here as well, not with the current position in resetMotion.
void resetIdentity() {
    clearTable(zOn);
    clearTable(zOnSave);
    clearTable(zOnAtStart);
    clearTable(curGuy);
    clearTable(zAniSet);
    clearTable(zTeam);
    clearTable(zai);
    clearTable(zLife);
    clearTable(zLives);
    clearTable(zKills);
    clearTable(zDeaths);
    clearTable(zLastHitter);
    clearTable(zLastVictim);
    clearTable(zLastHitObj);
    clearTable(zTimesLaunched);
    clearTable(points);
    clearTable(flagScore);
    clearTable(powerLevel);
    clearTable(zIsHelper);
    clearTable(zHelperOwner);
    clearTable(zDeathEvent);
    clearTable(zLifeTime);
    clearTable(zLifeSeq);
    clearTable(zStartX);
    clearTable(zStartY);
    clearTable(zRespawnX);
    clearTable(zRespawnY);
}

// Current position (zx, zy) and previous position (zOldX, zOldY) are cleared together, so no
// movement is left between them from the state before the reset. The same holds for zStickParent
// and its two offsets, which mean something only as a set.
void resetMotion() {
    clearTable(zx);
    clearTable(zy);
    clearTable(zOldX);
    clearTable(zOldY);
    clearTable(zDeltaY);
    clearTable(zface);
    clearTable(zSpeedX);
    clearTable(zWalkMaxSpeed);
    clearTable(zWalkSpeedOverride);
    clearTable(zFlySpeedY);
    clearTable(zHit);
    clearTable(zIgnoreBounds);
    clearTable(zLeapSeq);
    clearTable(zFallXspeed);
    clearTable(zFallYspeed);
    clearTable(zFallTime);
    clearTable(zFallDir);
    clearTable(zJump2);
    clearTable(zSpiked);
    clearTable(zBounceCount);
    clearTable(zNoGravity);
    clearTable(zDrift);
    clearTable(zonPlat);
    clearTable(zWasOnPlat);
    clearTable(zOnSolidPlat);
    clearTable(zOnWall);
    clearTable(zWallLeft);
    clearTable(zWallRight);
    clearTable(zContactPlat);
    clearTable(zLedgePlat);
    clearTable(zLedgeGrabSeq);
    clearTable(zLedgeFreeSeq);
    clearTable(zNoLedgeGrab);
    clearTable(zDropTime);
    clearTable(zDropSeq);
    clearTable(zDropping);
    clearTable(zIgnoreOneWay);
    clearTable(zSplashCooldown);
    clearTable(zHazardCooldown);
    clearTable(zStickParent);
    clearTable(zStickOffsetX);
    clearTable(zStickOffsetY);
}

// Clears the slots' own copies of the type attributes, which initGuy fills from the guy tables.
// The guy tables are reset separately, through kGuyStatTables in resetCharacterTypeTables. A new
// attribute is therefore covered on the type side by its entry in that list, but its z copy needs
// a line here. The 49 tables here plus zIsHelper and zLifeTime make 51, which matches the 59
// values of the attribute block less the 8 reserved ones.
void resetTypeAttributes() {
    clearTable(zWeight);
    clearTable(zWidth);
    clearTable(zBaseHeight);
    clearTable(zStepHeight);
    clearTable(zMaxFallSpeed);
    clearTable(zGravity);
    clearTable(zWalkBaseSpeed);
    clearTable(zWalkAccel);
    clearTable(zKnockFactor);
    clearTable(zBlockPushSpeed);
    clearTable(zGuardMax);
    clearTable(zBodyMaterial);
    clearTable(zWallBounce);
    clearTable(zCanGrabLedge);
    clearTable(zFlying);
    clearTable(zInvulnerableTime);
    clearTable(zWallJump);
    clearTable(zNoPickUp);
    clearTable(zNoUpSpecial);
    clearTable(zSuperArmor);
    clearTable(zArmorUnbreakable);
    clearTable(zNoGrab);
    clearTable(zUseSpecialAI);
    clearTable(zNoDoubleJump);
    clearTable(zGhostToPlat);
    clearTable(zGhostToPlat2);
    clearTable(zIntangible);
    clearTable(zImmuneClass);
    clearTable(zAiNoSpecial);
    clearTable(zNoPush);
    clearTable(zDrawLayer);
    clearTable(zGravityFactor);
    clearTable(zNotTarget);
    clearTable(zBounceLandGroup);
    clearTable(zSoftLandGroup);
    clearTable(zAniAttackStill);
    clearTable(zAniAttackForward);
    clearTable(zAniAttackUp);
    clearTable(zAniAttackDown);
    clearTable(zAniAirStill);
    clearTable(zAniAirForward);
    clearTable(zAniAirUp);
    clearTable(zAniAirDown);
    clearTable(zAniAirBack);
    clearTable(zAniSpecialStill);
    clearTable(zAniSpecialForward);
    clearTable(zAniSpecialUp);
    clearTable(zAniSpecialDown);
    clearTable(zAniSpecialSuper);
}

// The number of the animation set a slot uses, zAniSet, is not among these but in resetIdentity.
// The two belong together: an animation and group number select nothing useful without the set
// they are looked up in.
void resetAnimationState() {
    clearTable(zAniType);
    clearTable(zCurGroup);
    clearTable(zGroupSeq);
    clearTable(zAniState);
    clearTable(zDoingState);
    clearTable(zAniFace);
    clearTable(zLastAniType);
    clearTable(zLastGroup);
    clearTable(zAniSeq);
    clearTable(zBlowSeq2);
    clearTable(zBlow);
    clearTable(zDrawAni);
    clearTable(zNoTurn);
    clearTable(zInvincible);
    clearTable(zBoxHeight);
    clearTable(zHalfWidth);
    clearTable(zRotation);
    clearTable(zScale);
    clearTable(zScaleTarget);
    clearTable(zScaleStep);
    clearTable(zForcedAni);
    clearTable(zLaunchedNow);
    clearTable(imgDir);
    clearTable(zImgAni);
    clearTable(zImgFrame);
    clearTable(zImgDirEx);
    clearTable(zaniEx);
    clearTable(zfEx);
    clearTable(zExRotation);
}

// Covers both sides of a blow: the blow a slot is giving and, in the zHitBy tables at the end, the
// record of blows received. zBlow and zBlowSeq2 are cleared in resetAnimationState.
void resetBlows() {
    clearTable(zBlowActive);
    clearTable(zBlowFace);
    clearTable(zBlowKind);
    clearTable(zBlowReactAni);
    clearTable(zBlowReactGroup);
    clearTable(zBlowAngle);
    clearTable(zBlowPower);
    clearTable(zBlowFallTime);
    clearTable(zBlowHitStop);
    clearTable(zBlowDamage);
    clearTable(zBlowRehitTime);
    clearTable(zBlowStillTime);
    clearTable(zBlowBlockStill);
    clearTable(zBlowSound);
    clearTable(zBlowObjType);
    clearTable(zBlowFixedPower);
    clearTable(zBlowBothSides);
    clearTable(zBlowMinPower);
    clearTable(zBlowBreakArmor);
    clearTable(zBlowMetal);
    clearTable(zBlowQuake);
    clearTable(zBlowClash);
    clearTable(zClashAni);
    clearTable(zClashGroup);
    clearTable(zBlowSuper);
    clearTable(zBlowConnected);
    clearTable(zBlowConnectedSeq);
    clearTable(zComboHits);
    clearTable(zBlowStill);
    clearTable(zBlowStillSeq);
    clearTable(zAtkCircleAmount);
    clearTable(zAtkCircleX);
    clearTable(zAtkCircleY);
    clearTable(zAtkCircleD);
    clearTable(zAtkCircleExtra);
    clearTable(zLinkHitBy);
    clearTable(zHitBy);
    clearTable(zHitBySeq);
    clearTable(zHitByTime);
}

// The amounts and last indexes are cleared along with the coordinates, so no count from before the
// reset is left standing over emptied shapes.
void resetBodyShape() {
    clearTable(zBodyCircleAmount);
    clearTable(zBodyCircleX);
    clearTable(zBodyCircleY);
    clearTable(zBodyCircleD);
    clearTable(zBodyCircleExtra);
    clearTable(zBodyPolyLast);
    clearTable(zBodyPolyX);
    clearTable(zBodyPolyY);
    clearTable(zFeetPolyX);
    clearTable(zFeetPolyY);
}

// A hold is recorded on both fighters, in zGrabbed and zGrabbedBy on one side and zHolding and
// zHoldVictim on the other. Clearing all four in one pass leaves no half of a hold behind. zLife
// is not here but in resetIdentity.
void resetDamageAndGrabs() {
    clearTable(zDamage);
    clearTable(zGuard);
    clearTable(zBlocking);
    clearTable(zBlocked);
    clearTable(zBlockPushDir);
    clearTable(zBlockPushSeq);
    clearTable(zBlockPushTime);
    clearTable(zSuperBar);
    clearTable(zHitFlash);
    clearTable(zInvulnerable);
    clearTable(zInvulnerableSeq);
    clearTable(zDying);
    clearTable(zHurtVoice);
    clearTable(zGrabbed);
    clearTable(zGrabbedBy);
    clearTable(zHolding);
    clearTable(zHoldVictim);
    clearTable(zHoldHurtSeq);
    clearTable(zHoldHurtTime);
    clearTable(zGotObj);
    clearTable(zPickedObj);
    clearTable(zPickedObjKind);
    clearTable(zPowerUp);
    clearTable(zPowerUpSeq);
    clearTable(zPowerUpTime);
    clearTable(zPowerUpFactor);
    clearTable(zEffectOn);
    clearTable(zEffectSeq);
    clearTable(zEffectTime);
    clearTable(zEffectObjType);
    clearTable(zTriggerObjType);
    clearTable(zTriggerEvent);
}

void resetInput() {
    clearTable(zAnyKey);
    clearTable(zUpHold);
    clearTable(zDownHold);
    clearTable(zLeftHold);
    clearTable(zRightHold);
    clearTable(zJumpHold);
    clearTable(zBlockHold);
    clearTable(zUpHit);
    clearTable(zDownHit);
    clearTable(zLeftHit);
    clearTable(zRightHit);
    clearTable(zAttackHit);
    clearTable(zJumpHit);
    clearTable(zSpecialHit);
    clearTable(zChangeHit);
    clearTable(zSkipHit);
    clearTable(zJoyXLatch);
    clearTable(zMenuLatch);
    // Each Buf table from here on pairs with the table of the same name above. Both halves are
    // cleared, as a key left in either one would outlive the reset. zChangeHit, zSkipHit and the
    // two latches have no such partner.
    clearTable(zAnyKeyBuf);
    clearTable(zUpHoldBuf);
    clearTable(zDownHoldBuf);
    clearTable(zLeftHoldBuf);
    clearTable(zRightHoldBuf);
    clearTable(zJumpHoldBuf);
    clearTable(zBlockHoldBuf);
    clearTable(zUpHitBuf);
    clearTable(zDownHitBuf);
    clearTable(zLeftHitBuf);
    clearTable(zRightHitBuf);
    clearTable(zAttackHitBuf);
    clearTable(zJumpHitBuf);
    clearTable(zSpecialHitBuf);
    clearTable(zScriptKey1);
    clearTable(zScriptKey2);
    clearTable(zScriptKey3);
    clearTable(zVsButtonA);
    clearTable(zVsButtonB);
}

// The agent tables here have an entry for each slot; the path agent's lists and counters that all
// slots share are in resetPathAgent. The control kind zai is cleared in resetIdentity, while its
// saved counterpart zSavedAI is cleared here.
void resetComputerControl() {
    clearTable(aiTarget);
    clearTable(aiLevel);
    clearTable(aiCurLevel);
    clearTable(nextBlow);
    clearTable(nextBlowAni);
    clearTable(aiReach);
    clearTable(aiVsHoldSeq);
    clearTable(zSavedAI);
    clearTable(zPatrolX);
    clearTable(zPatrolY);
    clearTable(zPatrolPoint);
    clearTable(zPatrolWaitSeq);
    clearTable(zPatrolWaitTime);
    clearTable(zPatrolPointAmount);
    clearTable(zPatrolAlerted);
    clearTable(zActX);
    clearTable(zActY);
    clearTable(zActMargin);
    clearTable(zActTime);
    clearTable(zActMode);
    clearTable(zActNext1);
    clearTable(zActNext2);
    clearTable(zActNext3);
    clearTable(zActSeq);
    clearTable(zActAni);
    clearTable(zActArrived);
    clearTable(zActKey1);
    clearTable(zActKey2);
    clearTable(zJumpReachX);
    clearTable(zJumpMinHeight);
    clearTable(zJumpReachY);
    clearTable(agentTargetX);
    clearTable(agentTargetY);
    clearTable(agentTargetW);
    clearTable(agentTargetH);
    clearTable(agentTargetMain);
    clearTable(agentFace);
    clearTable(agentPersistRight);
    clearTable(agentPersistLeft);
    clearTable(agentTendJump);
    clearTable(agentLandPlatR);
    clearTable(agentLandPlatL);
    clearTable(agentPlanA);
    clearTable(agentPlanB);
    clearTable(agentWaitSeq);
    clearTable(agentJumpUpR);
    clearTable(agentJumpUpL);
    clearTable(agentStuckSeq);
    clearTable(agentEscapeSeq);
}

void resetCameraAndDrawing() {
    clearTable(zCamX);
    clearTable(zCamY);
    clearTable(zCamIgnore);
    clearTable(zCamOffsetX);
    clearTable(zCamOffsetY);
    clearTable(zCamMoveSeq);
    clearTable(zCamXSpeed);
    clearTable(zCamYSpeed);
    clearTable(zCamTargetX);
    clearTable(zCamTargetY);
    clearTable(zCamZoom);
    clearTable(zCamZoomSpeed);
    clearTable(zCamFixedX);
    clearTable(zCamFixedY);
    clearTable(zTintR);
    clearTable(zTintG);
    clearTable(zTintB);
    clearTable(zTalkColorR);
    clearTable(zTalkColorG);
    clearTable(zTalkColorB);
    clearTable(zSceneLayer);
    clearTable(zScenePiece);
    clearTable(superCutIn);
    clearTable(superCutInSeq);
    clearTable(superCutInX);
    clearTable(superCutInY);
    clearTable(superCutInDir);
    clearTable(zWormLeader);
    clearTable(zWormHead);
    clearTable(zWormMember);
    clearTable(zWormDelay);
    clearTable(zTrailX);
    clearTable(zTrailY);
}
// aniSetUsed and groupamount are cleared a second time by resetCharacterTypeTables, which changes
// nothing further. Freeing the sets is right only together with that call. Suppose type 5 sits in
// set 1 and only aniSetUsed were cleared: type 7 would then take set 1 and overwrite it, while
// loadCharType would still skip type 5 as loaded, leaving it with the animations of type 7.
void resetAnimationTables() {
    clearTable(aniSetUsed);
    clearTable(groupamount);
    clearTable(aniGroupLength);
}

// Unlike the other helpers this one resets single values and containers, and not all of them go to
// zero.
void resetPathAgent() {
    agentTargets.clear();
    agentHistory.clear();
    agentInfos.clear();
    agentCandidates.clear();
    agentSimList.clear();
    agentFrameTimes.clear();
    agentTimeMax = 0;
    // A running minimum has to start from the no-time marker: started at 0 like the maximum, it
    // could never be lowered by a measured time.
    agentTimeMin = kAgentNoTime;
    agentTimeAvg = 0.0;
    agentTimeSum = 0.0;
    agentPlanCalls = 0;
    agentSubTargetCount = 0;
    agentConnCount = 0;
    // This is a limit and not a tally, so it returns to its default where the counters around it
    // return to 0.
    agentConnMaxGap = kAgentConnMaxGap;
    agentSimFrames = 0;
    agentPlanFrames = 0;
    agentFailCount = 0;
    agentFailRounds = 0;
    showAI = 0;
}

}  // namespace

// The order of the calls is free, since no helper reads what another clears. Slots and types must
// still be reset together, because zAniSet and curGuy would otherwise refer to sets and types that
// are no longer loaded.
void resetCharacterTables() {
    clearTable(zSkill);
    resetIdentity();
    resetMotion();
    resetTypeAttributes();
    resetAnimationState();
    resetBlows();
    resetBodyShape();
    resetDamageAndGrabs();
    resetInput();
    resetComputerControl();
    resetCameraAndDrawing();
    resetAnimationTables();
    // Leaves the portraits in typeAvatar alone. Their handles stay valid for typePortrait, and
    // readTypeFiles frees the old one when the type is loaded again; zeroing the table here would
    // lose the handles before that.
    resetCharacterTypeTables();
    resetPathAgent();
}
