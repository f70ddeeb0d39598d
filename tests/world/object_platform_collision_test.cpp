#include "world/object_platform_collision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "contentkit/wav_writer.h"
#include "frontend/settings_files.h"
#include "gameobjects/object_pool.h"
#include "platform/audio.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "shared/sound_tables.h"
#include "support/object_type_stand_in.h"
#include "world/platform_collision_fixture.h"

namespace {

// Objects against the platforms of a kit-written map, in the object loop and outside it (as an
// object launched by a character meets them). The object is 20 px wide and 20 px tall; with a
// polygon it is that square, its vertex 0 at its bottom-right corner.
class ObjectPlatformTest : public PlatformCollisionTest, public testing::WithParamInterface<bool> {
  protected:
    static constexpr int kObj = 1;
    static constexpr int kSound = 3;

    void SetUp() override {
        PlatformCollisionTest::SetUp();
        viewLeft = viewTop = -1000.0f;
        viewRight = viewBottom = 2000.0f;
    }
    void TearDown() override {
        cfgSfx = 0;
        PlatformCollisionTest::TearDown();
    }

    // The object came to (x, y) this frame from (oldX, oldY), falling at ySpeed.
    static void place(float oldX, float oldY, float x, float y, float ySpeed = 0.0f) {
        objOn[kObj] = 1;
        objAmount = std::max(objAmount, kObj);
        objOldX[kObj] = oldX;
        objOldY[kObj] = oldY;
        xobj[kObj] = x;
        yobj[kObj] = y;
        objYspeed[kObj] = ySpeed;
        objHalfWidth[kObj] = 10;
        objHitWidth[kObj] = 20;
        objHeight[kObj] = 20;
        objDir[kObj] = kFaceRight;
        objBounciness[kObj] = 0.5f;
        objSoundId[kObj] = kSound;
    }

    // With the radius against plain boxes that spawning derives from it.
    static void givePolygon() {
        const int xs[] = {10, 10, -10, -10};
        const int ys[] = {0, 20, 20, 0};
        objPolyAmount[kObj] = 3;
        for (int i = 0; i < 4; ++i) {
            objPolyX[kObj][i] = xs[i];
            objPolyY[kObj][i] = ys[i];
        }
        objRadius[kObj] = xs[0] / 2;
    }

    static void collide() {
        const bool inObjectLoop = GetParam();
        if (inObjectLoop) openPlatformReach();
        collideObjectWithPlatforms(kObj);
        if (inObjectLoop) closePlatformReach();
    }

    // A kit-written tone as the object's sound, with sound effects on.
    void loadSound() const {
        contentkit::writeWav(folder_.file("sounds/tone.wav"), std::vector<float>(2000, 0.25f), {});
        sfxHandle[kSound] = LoadSound("sounds/tone.wav", 0);
        ASSERT_NE(sfxHandle[kSound], 0);
        cfgSfx = 1;
    }

    // How many sounds `action` played: every play takes the next channel.
    static int soundsPlayedBy(const std::function<void()>& action) {
        const int before = PlaySound(sfxHandle[kSound]);
        action();
        return PlaySound(sfxHandle[kSound]) - before - 1;
    }
};

// --- Tops ---------------------------------------------------------------------------------

TEST_P(ObjectPlatformTest, OnlyAPolygonOnEitherSideHoldsAnObjectUpOnATop) {
    struct Case {
        const char* name;
        bool outlinePlatform;
        bool objectPolygon;
        float wantY;
        int onGround;
    };
    // Lifted clear of the top band at 499, settled 2 px in and resting 1 px below that.
    const Case cases[] = {{"polygon object on a box", false, true, 502, 1},
                          {"plain object on an outline", true, false, 502, 1},
                          {"plain object on a box", false, false, 503, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        loadPlatforms({c.outlinePlatform
                           ? outline(0, 500, 200, 40, {{0, 500}, {200, 500}, {200, 540}, {0, 540}})
                           : box(0, 500, 200, 40)});
        place(100, 497, 100, 503, 6);
        if (c.objectPolygon) givePolygon();
        collide();
        EXPECT_EQ(yobj[kObj], c.wantY);
        EXPECT_EQ(objOnGround[kObj], c.onGround);
        EXPECT_EQ(objPlatUnder[kObj], c.onGround);
    }
}

TEST_P(ObjectPlatformTest, LandingBouncesByBouncinessOrStops) {
    struct Case {
        int bounce;
        int keepRotation;
        float landingSpeed;
        float wantYSpeed;
        float wantXSpeed;  // of 3 before the landing
    };
    const Case cases[] = {
        {1, 0, 6.0f, -3.0f, 3.0f},  // leaves the top at half the speed
        {1, 0, 0.4f, 0.0f, 0.0f},   // too slow to bounce: rests and stops
        {0, 0, 6.0f, 0.0f, 0.0f},   // a non-bouncing object stops dead
        {0, 1, 6.0f, 0.0f, 3.0f},   // one that keeps its rotation rolls on
    };
    loadPlatforms({box(0, 500, 200, 40)});
    for (const Case& c : cases) {
        SCOPED_TRACE("bounce " + std::to_string(c.bounce) + ", speed " +
                     std::to_string(c.landingSpeed));
        place(100, 498, 100, 503, c.landingSpeed);
        givePolygon();
        objBounce[kObj] = c.bounce;
        objKeepRotation[kObj] = c.keepRotation;
        objHurt[kObj] = 1;
        objXspeed[kObj] = 3.0f;
        collide();
        EXPECT_FLOAT_EQ(objYspeed[kObj], c.wantYSpeed);
        EXPECT_FLOAT_EQ(objXspeed[kObj], c.wantXSpeed);
        EXPECT_EQ(objHurt[kObj], c.bounce == 1 ? 0 : 1);
        EXPECT_EQ(yobj[kObj], 502.0f);
    }
}

TEST_P(ObjectPlatformTest, ARiderIsCarriedSidewaysAndSlidesDownSlopes) {
    struct Case {
        const char* name;
        bool slope;  // vertex 0 lower than vertex 1
        int keepRotation;
        float platformMove;
        float wantX;
        float wantXSpeed;  // of 1 before, with friction 0.2
    };
    const Case cases[] = {{"flat, carried", false, 1, 4.0f, 104.0f, 1.0f},
                          {"slope, kept rotation", true, 1, 0.0f, 100.0f, 0.7f},
                          {"slope, free rotation", true, 0, 0.0f, 100.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        loadPlatforms({c.slope
                           ? outline(0, 500, 200, 60, {{0, 540}, {200, 500}, {200, 560}, {0, 560}})
                           : box(0, 500, 200, 40)});
        platXspeed[1] = c.platformMove;
        place(100, 515, 100, 525, 2);
        givePolygon();
        objKeepRotation[kObj] = c.keepRotation;
        objFriction[kObj] = 0.2f;
        objXspeed[kObj] = 1.0f;
        collide();
        EXPECT_EQ(objOnGround[kObj], 1);
        EXPECT_FLOAT_EQ(xobj[kObj], c.wantX);
        EXPECT_NEAR(objXspeed[kObj], c.wantXSpeed, 1e-5);
    }
}

// The low end of a slope lies far below the top of its box: an object that fell from above it
// still comes from deeper than the 15 px a one-way box reaches, and a thin one-way slope catches
// it there as the same slope made solid does.
TEST_P(ObjectPlatformTest, AThinSlopeCatchesAFallingObjectAtItsLowEndOneWayOrSolid) {
    struct Case {
        const char* name;
        int edge;  // height of both side edges
        int oneWay;
    };
    const Case cases[] = {{"one-way", 8, 1}, {"solid", 12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        loadPlatforms({outline(0, 500, 200, 52 + c.edge,
                               {{0, 500}, {200, 552}, {200, 552 + c.edge}, {0, 500 + c.edge}})});
        ASSERT_EQ(platOneWay[1], c.oneWay);
        // The top lies at 547 under the object's middle; it came from 540 and sank to 549.
        place(180, 540, 180, 549, 6);
        givePolygon();
        collide();
        EXPECT_EQ(objOnGround[kObj], 1);
        EXPECT_EQ(objPlatUnder[kObj], 1);
        EXPECT_LT(yobj[kObj], 549.0f) << "lifted onto the slope";
    }
}

TEST_P(ObjectPlatformTest, AnObjectPastTheRightEdgeMayNotRollAndDropsAway) {
    loadPlatforms({box(0, 500, 200, 40)});
    for (const float oldY : {495.0f, 503.0f}) {
        SCOPED_TRACE("from y " + std::to_string(oldY));
        place(205, oldY, 205, 505);
        givePolygon();
        objXspeed[kObj] = 0.5f;
        objNoRoll[kObj] = 0;
        collide();
        // Lifted only until its corner is level with the platform's.
        EXPECT_EQ(yobj[kObj], 503.0f);
        EXPECT_EQ(objNoRoll[kObj], 1);
        EXPECT_FLOAT_EQ(objXspeed[kObj], oldY > 500 ? 2.0f : 0.5f);
    }
}

TEST_P(ObjectPlatformTest, AConveyorMovesAnObjectOncePerFrameAlongOneAxis) {
    struct Case {
        float conveyX, conveyY;
        float wantX, wantY;
    };
    const Case cases[] = {{3, 5, 103, 510}, {0, 2, 100, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE("conveyor " + std::to_string(c.conveyX) + ", " + std::to_string(c.conveyY));
        resetAll();
        // A plain object inside a liquid box meets both its top and its side.
        contentkit::MapPlatform pool = box(0, 500, 200, 40);
        pool.liquid = 1;
        pool.conveyX = c.conveyX;
        pool.conveyY = c.conveyY;
        loadPlatforms({pool});
        place(100, 510, 100, 510);
        collide();
        EXPECT_EQ(xobj[kObj], c.wantX);
        EXPECT_EQ(yobj[kObj], c.wantY);
    }
}

TEST_P(ObjectPlatformTest, AnObjectOnASwitchPressesItAndSoundsItsFirstTouch) {
    struct Case {
        const char* name;
        int presser;
        int weight;
        int sounds;
        int soundLeft;
        int pressed;
    };
    const Case cases[] = {{"pressed by anything", 1, 1, 1, 0, 1},
                          {"pressed by objects", 3, 1, 1, 0, 1},
                          {"pressed by characters", 2, 1, 0, kSound, 0},
                          {"weightless", 1, 0, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        contentkit::MapPlatform plate = box(0, 500, 200, 40);
        plate.switchKind = 2;
        plate.presser = c.presser;
        plate.sound = kSound;
        loadPlatforms({plate});
        loadSound();
        place(100, 498, 100, 503, 5);
        givePolygon();
        objWeight[kObj] = c.weight;
        objSoundId[kObj] = 0;
        EXPECT_EQ(soundsPlayedBy([] {
                      collide();
                      collide();
                  }),
                  c.sounds);
        EXPECT_EQ(platSound[1], c.soundLeft);
        EXPECT_EQ(platPressed[1], c.pressed);
    }
}

// --- Sides and bottoms --------------------------------------------------------------------

TEST_P(ObjectPlatformTest, AWallPutsTheObjectBesideItAndBouncesItBack) {
    struct Case {
        const char* name;
        bool polygon;
        float oldX, x;
        float wantX, wantXSpeed;  // of 4 toward the wall, bounciness 0.5
    };
    const Case cases[] = {{"plain, from the left", false, -8, 2, -1, -2},
                          {"plain, from the right", false, 208, 198, 201, 2},
                          {"polygon, from the left", true, -8, 2, -11, -2}};
    loadPlatforms({box(0, 500, 200, 100)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.oldX, 560, c.x, 560);
        objPolyAmount[kObj] = objRadius[kObj] = 0;
        if (c.polygon) givePolygon();
        objXspeed[kObj] = c.x > c.oldX ? 4.0f : -4.0f;
        collide();
        EXPECT_EQ(xobj[kObj], c.wantX);
        EXPECT_FLOAT_EQ(objXspeed[kObj], c.wantXSpeed);
    }
}

// The object's bottom lies above the top's place at the start of the frame, where the top
// cannot catch it, but more than 4 px below the top once it has risen: the side meets it.
TEST_P(ObjectPlatformTest, AWallThatRoseThisFramePutsAnObjectBelowItsNewTopBesideIt) {
    loadPlatforms({box(0, 500, 200, 100)});
    movePlatform(1, 0, -30);
    place(-8, 480, 2, 480);
    objXspeed[kObj] = 4.0f;
    collide();
    EXPECT_EQ(xobj[kObj], -1);
    EXPECT_FLOAT_EQ(objXspeed[kObj], -2.0f);
}

TEST_P(ObjectPlatformTest, AWallHitCanMakeTheObjectFallForGood) {
    loadPlatforms({box(0, 500, 200, 100)});
    for (const int fall : {1, 2}) {
        SCOPED_TRACE("wall hit fall " + std::to_string(fall));
        place(-8, 560, 2, 560);
        objWallHitFall[kObj] = fall;
        objFloating[kObj] = 1;
        objGhostToPlat[kObj] = 0;
        collide();
        EXPECT_FLOAT_EQ(objRollFactor[kObj], 3.0f);
        EXPECT_EQ(objFloating[kObj], 0);
        EXPECT_FLOAT_EQ(objGravity[kObj], 0.5f);
        EXPECT_EQ(objGhostToPlat[kObj], fall == 2 ? 1 : 0);
    }
}

TEST_P(ObjectPlatformTest, ScrapingAlongAWallSoundsEvery11FramesAndRestingAgainstItNever) {
    loadPlatforms({box(0, 400, 200, 200)});
    loadSound();
    const auto frames = [](bool resting) {
        return soundsPlayedBy([resting] {
            for (int frame = 0; frame < 22; ++frame) {
                // Sliding down 3 px a frame, or stopped right at the wall on a ledge.
                place(-1, resting ? 500 : 500 - 3, 2, 500);
                objNoRoll[kObj] = resting ? 1 : 0;
                collide();
            }
        });
    };
    EXPECT_EQ(frames(false), 2);
    objSlideSoundTimer[kObj] = 0;
    EXPECT_EQ(frames(true), 0);
}

TEST_P(ObjectPlatformTest, ARisingObjectSkipsTheTopAndStrikesTheBottom) {
    struct Case {
        const char* name;
        bool polygon;
        float y;
        float ySpeed;
        float platformDrop;  // the platform's move this frame
        float wantY, wantYSpeed;
        int onGround;
    };
    const Case cases[] = {
        // Pushed 2 px at a time until it is clear of the bottom band.
        {"polygon, rising", true, 530, -3, 0, 560, 1.5f, 0},
        {"polygon, falling at the same place", true, 530, 3, 0, 502, 0, 1},
        {"plain, rising", false, 545, -3, 0, 545, 1.5f, 0},
        {"plain, under a box moving down", false, 545, 0, 4, 545, 2.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        loadPlatforms({box(0, 500, 200, 40)});
        if (c.platformDrop != 0) {
            platY[1] -= c.platformDrop;
            movePlatform(1, 0, c.platformDrop);
        }
        place(100, c.y, 100, c.y, c.ySpeed);
        if (c.polygon) givePolygon();
        objHurt[kObj] = 1;
        collide();
        EXPECT_EQ(yobj[kObj], c.wantY);
        EXPECT_FLOAT_EQ(objYspeed[kObj], c.wantYSpeed);
        EXPECT_EQ(objOnGround[kObj], c.onGround);
        // The strike ends its hit.
        if (c.onGround == 0) {
            EXPECT_EQ(objHurt[kObj], 0);
        }
    }
}

// --- Hazards, bursts and what objects skip ------------------------------------------------

TEST_P(ObjectPlatformTest, AHazardKillsAnObjectThatIsNotAGhostToIt) {
    constexpr int kSpark = 40;
    struct Case {
        const char* name;
        int ghost;
        bool polygon;
        float y;
    };
    const Case cases[] = {{"ghost inside", 1, false, 520},
                          {"ghost on the top", 1, true, 503},
                          {"not a ghost", 0, false, 520}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        standInObjectType(kSpark, 1);
        contentkit::MapPlatform spikes = box(0, 500, 200, 40);
        spikes.hazard = 1;
        loadPlatforms({spikes});
        place(100, c.y - 3, 100, c.y, 3);
        if (c.polygon) givePolygon();
        objGhostHazard[kObj] = c.ghost;
        objHitSpawnType[kObj] = kSpark;
        collide();
        EXPECT_EQ(objPreDead[kObj], c.ghost == 1 ? 0 : 1);
        EXPECT_EQ(yobj[kObj], c.y);  // a ghost is not held up either
        EXPECT_EQ(objOnGround[kObj], 0);
        const int spark = 2;
        EXPECT_EQ(objOn[spark] == 1 && objType[spark] == kSpark, c.ghost == 0);
        if (c.ghost == 0) {
            EXPECT_EQ(xobj[spark], 100.0f);
            EXPECT_EQ(yobj[spark], c.y);
        }
    }
}

TEST_P(ObjectPlatformTest, AnImpactBurstObjectDiesOnItsFirstPlatformOnce) {
    constexpr int kShard = 41;
    standInObjectType(kShard, 1);
    // It lands on the first box and, in the same pass, on the corner of the second.
    loadPlatforms({box(0, 500, 200, 40), box(195, 480, 100, 100)});
    place(190, 497, 190, 503, 6);
    givePolygon();
    objImpactBurst[kObj] = 1;
    objBurstType[kObj] = kShard;
    objBurstCount[kObj] = 3;
    objHurt[kObj] = 1;
    collide();
    EXPECT_EQ(objPreDead[kObj], 1);
    EXPECT_EQ(objHurt[kObj], 0);
    int shards = 0;
    for (int obj = 2; obj <= kMaxObjects; ++obj)
        shards += objOn[obj] == 1 && objType[obj] == kShard ? 1 : 0;
    EXPECT_EQ(shards, 3);
}

TEST_P(ObjectPlatformTest, ObjectsMeetNoPlatformThatIsOffIgnoredOrOutsideTheGrid) {
    struct Case {
        const char* name;
        int on;
        int ignore;
        float x;
        bool meets;
    };
    const Case cases[] = {{"off", 0, 0, 100, false},
                          {"ignored by objects", 1, 2, 100, false},
                          {"outside the grid", 1, 0, -100000, false},
                          {"ignored by characters only", 1, 1, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAll();
        contentkit::MapPlatform platform = box(0, 500, 200, 40);
        platform.ignore = c.ignore;
        platform.conveyX = 3;
        loadPlatforms({platform});
        platOn[1] = c.on;
        place(c.x, 497, c.x, 503, 6);
        givePolygon();
        collide();
        EXPECT_EQ(objOnGround[kObj], c.meets ? 1 : 0);
        EXPECT_EQ(xobj[kObj], c.meets ? c.x + 3 : c.x);
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, ObjectPlatformTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "InTheObjectLoop" : "OutsideTheObjectLoop";
                         });

}  // namespace
