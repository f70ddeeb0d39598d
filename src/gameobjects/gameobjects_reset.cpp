#include "gameobjects/gameobjects_reset.h"

#include "gameobjects/helper_records.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "gameobjects/quiz_questions.h"
#include "main/table_reset.h"

namespace {

void resetSlotsAndMotion() {
    clearTable(objOn);
    clearTable(objType);
    clearTable(objOwner);
    clearTable(objTeam);
    clearTable(objClass);
    clearTable(objHeld);
    clearTable(xobj);
    clearTable(yobj);
    clearTable(objXspeed);
    clearTable(objYspeed);
    clearTable(objDir);
    clearTable(objRotation);
    clearTable(objStartRotation);
    clearTable(objOnGround);
    clearTable(objWeight);
    clearTable(objAiKind);
}

void resetSizeHitsAndLife() {
    clearTable(objHeight);
    clearTable(objHitWidth);
    clearTable(objHalfWidth);
    clearTable(objRadius);
    clearTable(objHurt);
    clearTable(objDamage);
    clearTable(objFixedImpact);
    clearTable(objGhostToPlayer);
    clearTable(objCircleAmount);
    clearTable(objCircleSize);
    clearTable(objDuration);
    clearTable(objDurationSeq);
}

void resetShapesAndBeams() {
    clearTable(objCircleAngle);
    clearTable(objCircleDist);
    clearTable(objPolyAmount);
    clearTable(objPolyX);
    clearTable(objPolyY);
    clearTable(objBeamEndX);
    clearTable(objBeamEndY);
    clearTable(objBeamLen);
    clearTable(objBeamMaxLen);
    clearTable(objAiParam1);
}

void resetFramesAndKilling() {
    clearTable(objLayer);
    clearTable(objFrameAmount);
    clearTable(objCurFrame);
    clearTable(objFrameSeq);
    clearTable(objFrameTime);
    clearTable(objPreDead);
    clearTable(objDeadId);
    objDeadCount = 0;
    objDeadSpare = 0;
    objLayerMax1 = 0;
    objLayerMax2 = 0;
    objLayerMax3 = 0;
}

void resetTypeIds() {
    clearTable(objTypeHearRange);
    clearTable(objSpot);
    clearTable(objSpotUsed);
    clearTable(objTypeLoaded);
    clearTable(itemEnabled);
}

void resetRecords() {
    helperList.clear();
    questionList.clear();
}

}  // namespace

void resetObjectTables() {
    resetSlotsAndMotion();
    resetSizeHitsAndLife();
    resetShapesAndBeams();
    resetFramesAndKilling();
    resetTypeIds();
    resetRecords();
}
