/*
 * Checks that resetObjectTables() clears the object pool, the type tables and the helper and
 * question lists in one call. The test first fills a sample of them with nonzero values, then
 * expects zeros and empty lists.
 */
#include "gameobjects/gameobjects_reset.h"

#include <gtest/gtest.h>

#include "gameobjects/helper_records.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_types.h"
#include "gameobjects/quiz_questions.h"

namespace {

TEST(ObjectsReset, FreesThePoolAndForgetsTheTypes) {
    // Many of these writes go to the highest index the test can name, such as kMaxObjects or
    // kMaxObjCircles, so a clearing loop that stops one short leaves a value behind and fails.
    objOn[kMaxObjects] = 1;
    xobj[kMaxObjects] = 10.0f;
    objYspeed[1] = -3.0f;
    objCircleSize[1][kMaxObjCircles] = 16;
    objDurationSeq[7] = 60;
    objSpot[kMaxObjTypeIds] = 200;
    objTypeLoaded[kMaxObjTypeIds] = 1;
    objAlpha[kMaxObjects] = 0.5f;
    objPic[kMaxObjects][kMaxObjFrames] = 3;
    objTypeOsc2Speed[kMaxObjTypeSpots] = 4.0f;
    objTypeCircleSize[kMaxObjTypeSpots][kMaxObjCircles] = 12;
    objDeadCount = 2;
    lastHelperType = 28;
    helperList.push_back(Helper{23, 0});
    questionList.emplace_back();

    resetObjectTables();

    EXPECT_EQ(objOn[kMaxObjects], 0);
    EXPECT_EQ(xobj[kMaxObjects], 0.0f);
    EXPECT_EQ(objYspeed[1], 0.0f);
    EXPECT_EQ(objCircleSize[1][kMaxObjCircles], 0);
    EXPECT_EQ(objDurationSeq[7], 0);
    EXPECT_EQ(objSpot[kMaxObjTypeIds], 0);
    EXPECT_EQ(objTypeLoaded[kMaxObjTypeIds], 0);
    EXPECT_EQ(objAlpha[kMaxObjects], 0.0f);
    EXPECT_EQ(objPic[kMaxObjects][kMaxObjFrames], 0);
    EXPECT_EQ(objTypeOsc2Speed[kMaxObjTypeSpots], 0.0f);
    EXPECT_EQ(objTypeCircleSize[kMaxObjTypeSpots][kMaxObjCircles], 0);
    EXPECT_EQ(objDeadCount, 0);
    EXPECT_EQ(lastHelperType, 0);
    EXPECT_TRUE(helperList.empty());
    EXPECT_TRUE(questionList.empty());
}

}  // namespace
