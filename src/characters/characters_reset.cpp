#include "characters/characters_reset.h"

#include "characters/animation_tables.h"
#include "characters/character_slots.h"
#include "characters/path_agent.h"
#include "main/table_reset.h"

namespace {

void resetAnimationState() {
    clearTable(zAniType);
    clearTable(zCurGroup);
    clearTable(zAniState);
    clearTable(zAniSet);
    clearTable(zAniFace);
    clearTable(zBlowStill);
    clearTable(zBlowStillSeq);
    clearTable(zBlowStillTime);
}

void resetMotion() {
    clearTable(zx);
    clearTable(zy);
    clearTable(zOldX);
    clearTable(zface);
    clearTable(zFallDir);
    clearTable(zFallYspeed);
    clearTable(zStartX);
    clearTable(zStartY);
    clearTable(zRespawnX);
    clearTable(zRespawnY);
}

void resetIdentity() {
    clearTable(zOn);
    clearTable(curGuy);
    clearTable(zai);
    clearTable(aiLevel);
    clearTable(aiCurLevel);
    clearTable(zTeam);
    clearTable(zIsHelper);
    clearTable(points);
}

void resetLifeAndBody() {
    clearTable(zLife);
    clearTable(zDamage);
    clearTable(zInvulnerable);
    clearTable(zIntangible);
    clearTable(zNoLedgeGrab);
    clearTable(zEffectOn);
    clearTable(zBaseHeight);
    clearTable(zBoxHeight);
    clearTable(zHalfWidth);
    clearTable(zBodyCircleAmount);
    clearTable(zBodyCircleX);
    clearTable(zBodyCircleY);
    clearTable(zBodyCircleD);
}

void resetAttackAndPolygons() {
    clearTable(zAtkCircleAmount);
    clearTable(zAtkCircleX);
    clearTable(zAtkCircleY);
    clearTable(zAtkCircleD);
    clearTable(zBodyPolyLast);
    clearTable(zBodyPolyX);
    clearTable(zBodyPolyY);
    clearTable(zFeetPolyX);
    clearTable(zFeetPolyY);
}

void resetInputFlags() {
    clearTable(zUpHold);
    clearTable(zDownHold);
    clearTable(zLeftHold);
    clearTable(zRightHold);
    clearTable(zAttackHit);
    clearTable(zJumpHit);
    clearTable(zSkipHit);
    clearTable(zUpHit);
}

void resetAnimationTables() {
    clearTable(aniSetUsed);
    clearTable(groupamount);
    clearTable(aniGroupLength);
}

void resetPathAgent() {
    agentTargets.clear();
    agentHistory.clear();
    agentInfos.clear();
    agentCandidates.clear();
    agentSimList.clear();
}

}  // namespace

void resetCharacterTables() {
    resetAnimationState();
    resetMotion();
    resetIdentity();
    resetLifeAndBody();
    resetAttackAndPolygons();
    resetInputFlags();
    resetAnimationTables();
    resetPathAgent();
}
