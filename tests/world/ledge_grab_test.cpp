/*
 * Drops a character past the corner of a solid ledge platform and checks when he takes hold, how
 * long the hang ignores input and what ends it. A test gives the hang group a hand with
 * giveHand(), loads the platform with loadLedge(), places the guy with fallPast() and then
 * advances one frame per collide(). The platform, input and character tables are globals, so each
 * collide() starts from what the one before it left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/animation_states.h"
#include "shared/facing.h"
#include "world/platform_collision_fixture.h"

namespace {

constexpr int kHandX = 12;  // the hang group's hand, from the feet
constexpr int kHandY = 50;
// Serves as a value of zAniState and, in the knocked-out test, also of zAniType.
constexpr int kMidair = 4;

// A solid ledge platform from x 100 to 300, its top at 500, and a character that can hang from
// ledges by the first attack circle of its hang group.
class LedgeGrabTest : public PlatformCollisionTest {
  protected:
    // Names the side of the platform, not a facing: at the left edge he faces right (2), at the
    // right edge he faces left (4).
    enum class Edge { Left, Right };

    void loadLedge(int kind, std::vector<contentkit::MapPlatform> others = {}) const {
        contentkit::MapPlatform platform = box(100, 500, 200, 40);
        platform.ledge = kind;
        // The ledge goes in front of the other platforms because the checks and movePlatform()
        // address it as platform 1.
        others.insert(others.begin(), platform);
        loadPlatforms(others);
    }

    static void giveHand() {
        aniAtkCircleAmount[kSet][kAniLedgeHang][1] = 1;
        aniAtkCircleX[kSet][kAniLedgeHang][1][1] = kHandX;
        aniAtkCircleY[kSet][kAniLedgeHang][1][1] = kHandY;
        aniAtkCircleD[kSet][kAniLedgeHang][1][1] = 10;
    }

    // Falling past the edge, 15 px beyond it, facing the platform, the head at its top.
    static void fallPast(Edge edge) {
        const float x = edge == Edge::Left ? 85 : 315;
        putInPlay(kGuy, x, 550);
        zy[kGuy] = 560;
        zface[kGuy] = edge == Edge::Left ? 2 : 4;
        zCanGrabLedge[kGuy] = 1;
    }

    static bool hangsFrom(Edge edge) {
        // The hand, not the feet, ends up on the corner: at the left edge x is 100 - 12 = 88 and y
        // is 500 + 50 = 550.
        const float handX = edge == Edge::Left ? 100 - kHandX : 300 + kHandX;
        return zLedgePlat[kGuy] == 1 && zAniType[kGuy] == kAniLedgeHang && zx[kGuy] == handX &&
               zy[kGuy] == 500 + kHandY && zface[kGuy] == (edge == Edge::Left ? 2 : 4);
    }
};

TEST_F(LedgeGrabTest, EachKindOfLedgeOffersItsEdges) {
    struct Case {
        int kind;
        Edge edge;
        bool grabs;
    };
    const Case cases[] = {{1, Edge::Left, true},   {1, Edge::Right, true}, {2, Edge::Left, true},
                          {2, Edge::Right, false}, {3, Edge::Left, false}, {3, Edge::Right, true}};
    giveHand();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) +
                     (c.edge == Edge::Left ? " left" : " right"));
        loadLedge(c.kind);
        fallPast(c.edge);
        collide();
        EXPECT_EQ(hangsFrom(c.edge), c.grabs);
        // hangsFrom() is false as soon as one condition fails, so the height is checked by itself:
        // a refused grab must leave him falling at 560.
        EXPECT_EQ(zy[kGuy], c.grabs ? 550.0f : 560.0f);
    }
}

TEST_F(LedgeGrabTest, NoEdgeIsGrabbedThatCannotBeHeld) {
    giveHand();
    // This box spans x 95 to 105 and y 480 to 490, right above the corner at (100, 500).
    loadLedge(1, {box(95, 480, 10, 10)});
    fallPast(Edge::Left);
    collide();
    EXPECT_EQ(zLedgePlat[kGuy], 0) << "a solid platform covers the edge";

    loadLedge(1);
    fallPast(Edge::Left);
    zface[kGuy] = kFaceLeft;
    collide();
    EXPECT_EQ(zLedgePlat[kGuy], 0) << "facing away from the edge";

    fallPast(Edge::Left);
    zRightHold[kGuy] = 1;
    zface[kGuy] = kFaceLeft;
    collide();
    EXPECT_TRUE(hangsFrom(Edge::Left)) << "turned to it by the held direction";

    clearTable(aniAtkCircleAmount);
    fallPast(Edge::Left);
    // The case before ended in a hang, so the hold is cleared by hand to make the 0 below speak
    // for this grab alone.
    zLedgePlat[kGuy] = 0;
    collide();
    EXPECT_EQ(zLedgePlat[kGuy], 0) << "a hang group without a hand";
    EXPECT_EQ(zx[kGuy], 85.0f);
}

TEST_F(LedgeGrabTest, AFreshHangHoldsFiveFramesThenFollowsTheEdge) {
    giveHand();
    loadLedge(1);
    fallPast(Edge::Left);
    collide();
    ASSERT_TRUE(hangsFrom(Edge::Left));

    zAniState[kGuy] = kMidair;
    // Both inputs would end an older hang; during frames 2 to 5 they must change nothing.
    zJumpHit[kGuy] = 1;
    zDownHold[kGuy] = 1;
    // The frame of the grab is the first of the hang.
    for (int frame = 2; frame <= 5; ++frame) {
        collide();
        EXPECT_TRUE(hangsFrom(Edge::Left)) << "frame " << frame;
    }
    zJumpHit[kGuy] = 0;
    zDownHold[kGuy] = 0;
    // The sixth frame, with no input held: the edge moves from 100 to 105, so he must follow to
    // 105 - 12 = 93.
    movePlatform(1, 5, 0);
    collide();
    EXPECT_EQ(zLedgePlat[kGuy], 1);
    EXPECT_EQ(zx[kGuy], 105.0f - kHandX);
}

// Knocked out of the hang and away, beyond the reach of the ledge's ends, the guy still lets go
// of the ledge he held.
TEST_F(LedgeGrabTest, AGuyKnockedOutOfTheHangLetsGoOfTheLedgeFromAnywhere) {
    giveHand();
    loadLedge(1);
    fallPast(Edge::Left);
    collide();
    ASSERT_TRUE(hangsFrom(Edge::Left));
    zAniType[kGuy] = kMidair;
    // Old and new x are set together, so the frame holds no sideways movement from the ledge to
    // here.
    zx[kGuy] = zOldX[kGuy] = 20.0f;
    collide();
    EXPECT_EQ(zLedgePlat[kGuy], 0);
}

TEST_F(LedgeGrabTest, AfterFiveFramesJumpClimbsAndDownDrops) {
    struct Case {
        const char* input;
        int* flag;
        int ani;
        int grabSeq;
    };
    // The grab, frames 2 to 5 and the frame with the input make six collide() calls, which is the
    // 6 a climb leaves in zLedgeGrabSeq; a drop leaves 0.
    const Case cases[] = {{"jump", zJumpHit, 18, 6}, {"down", zDownHold, 17, 0}};
    giveHand();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        loadLedge(1);
        fallPast(Edge::Left);
        // The jump case leaves its flag set in a global table, so both flags are cleared before
        // the next grab.
        zJumpHit[kGuy] = 0;
        zDownHold[kGuy] = 0;
        collide();
        zAniState[kGuy] = kMidair;
        for (int frame = 2; frame <= 5; ++frame)
            collide();
        c.flag[kGuy] = 1;
        collide();
        EXPECT_EQ(zAniType[kGuy], c.ani);
        EXPECT_EQ(zLedgePlat[kGuy], 0);
        EXPECT_EQ(zLedgeFreeSeq[kGuy], 0);
        EXPECT_EQ(zLedgeGrabSeq[kGuy], c.grabSeq);
    }
}

}  // namespace
