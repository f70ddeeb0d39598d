// A fighter whose life runs out goes down where he is, whatever was carrying him, and his death
// follows at once; no gate takes a beaten fighter on to the next stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "characters/add_guy.h"
#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"

namespace {

constexpr int kStandGroup = 15;  // the walk animation's standing groups start here
constexpr int kEnemyTeam = 2;
constexpr int kKickerDistance = 60;
constexpr float kGroundFeet = 599.0f;   // on the ground of demo map 1, whose top is at 600
constexpr float kOpenGroundX = 700.0f;  // the ground right of the start deck runs flat from here
constexpr float kGateX = 4510.0f;       // the middle of the gate at the end of demo map 1
// The input conditions a scripted key presses for one frame.
constexpr int kForwardHeld = 7;
constexpr int kAttackPressed = 2;
// The demo fighters' death groups last 62 frames; the hit-stop of the last blow and a fall from
// the air come before them.
constexpr int kDownFrames = 90;
// The controls may walk a fighter one more frame before his death shows.
constexpr float kOneStep = 5.0f;

// What a beaten fighter did from the frame his life ran out until he left play.
struct Downfall {
    float travel = 0.0f;  // the furthest he came across from where he was beaten
    int frames = 0;
    bool landed = false;  // lay on the ground at some point
    bool gone = false;
};

Downfall watchTheBeaten(int guy) {
    const float beatenX = zx[guy];
    Downfall fall;
    printed([&] {
        while (fall.frames < kDownFrames * 2 && zOn[guy] == 1 && leaveLevel != 1) {
            playFrames(1);
            ++fall.frames;
            fall.travel = std::max(fall.travel, std::fabs(zx[guy] - beatenX));
            fall.landed = fall.landed || zonPlat[guy] == 1;
        }
    });
    fall.gone = zOn[guy] == 0;
    return fall;
}

// Flying as a blow leaves him: rising ahead to the right, a tumble or a light hit.
void launch(int guy, int ani, float xSpeed, float ySpeed) {
    zHit[guy] = 1;
    zLeapSeq[guy] = 0;
    setAnimation(guy, ani, 1);
    zFallDir[guy] = kFaceRight;
    zFallXspeed[guy] = xSpeed;
    zFallYspeed[guy] = ySpeed;
    zFallTime[guy] = 40.0f;
}

// Player 1 standing on the start deck of demo map 1, a kicker of the other team standing in
// front of him, facing him and doing nothing of its own.
class BeatenFighterTest : public DemoLevelTest {
  protected:
    void SetUp() override { startLevel(); }

    void startLevel() {
        printed([this] {
            runLevel(1, kNormal, 30);
            kicker = addGuy(demo::kKickerType, static_cast<int>(zx[1]) + kKickerDistance,
                            static_cast<int>(zy[1]), 0, 0);
        });
        ASSERT_NE(kicker, 0);
        zTeam[kicker] = kEnemyTeam;
        zface[kicker] = zAniFace[kicker] = kFaceLeft;
        aiLevel[kicker] = 0;
        setAnimation(1, kAniWalk, kStandGroup);
        zSpeedX[1] = 0.0f;
        playFrames(10);
        ASSERT_EQ(zonPlat[1], 1);
        ASSERT_EQ(zonPlat[kicker], 1);
    }

    // The other fighter of the two is sent far off, so that only `guy` is on this ground.
    void alone(int guy) const {
        const int other = guy == 1 ? kicker : 1;
        placeFighter(other, kOpenGroundX - 400.0f, kGroundFeet);
    }

    int kicker = 0;
};

TEST_F(BeatenFighterTest, ABeatenFighterGoesDownWhereHeIsAndIsGoneAfterHisDeath) {
    struct Case {
        std::string name;
        bool hero;
        // Brings the fighter to where his life runs out, with a life of 1 left for a blow to
        // take or none at all.
        std::function<void(int guy)> beat;
    };
    const auto struckBy = [this](int striker, int victim) {
        zLife[victim] = 1;
        if (striker == kicker) {
            zScriptKey1[kicker] = kForwardHeld;
            zScriptKey2[kicker] = kAttackPressed;
        } else {
            key(kAttackKey, true);
        }
        ASSERT_TRUE(playUntil(40, [victim] { return zLife[victim] < 1; })) << "the blow lands";
        key(kAttackKey, false);
    };
    const auto onOpenGround = [this](int guy, float height) {
        alone(guy);
        placeFighter(guy, kOpenGroundX, kGroundFeet - height);
    };
    const Case cases[] = {
        {"the hero, kicked on the ground", true, [&](int guy) { struckBy(kicker, guy); }},
        {"a foe, struck where he stands", false, [&](int guy) { struckBy(1, guy); }},
        {"the hero, walking", true,
         [&](int guy) {
             onOpenGround(guy, 0.0f);
             key(kRightArrow, true);
             playFrames(20);
             zLife[guy] = 0;
         }},
        {"the hero, in a light hit's slide", true,
         [&](int guy) {
             onOpenGround(guy, 0.0f);
             playFrames(2);
             launch(guy, kAniLightHit, 9.0f, 0.0f);
             playFrames(3);
             zLife[guy] = 0;
         }},
        {"the hero, tumbling through the air", true,
         [&](int guy) {
             onOpenGround(guy, 100.0f);
             launch(guy, kAniTumble, 10.0f, 6.0f);
             playFrames(3);
             zLife[guy] = 0;
         }},
        {"a foe, tumbling through the air", false,
         [&](int guy) {
             onOpenGround(guy, 100.0f);
             launch(guy, kAniTumble, 10.0f, 6.0f);
             playFrames(3);
             zLife[guy] = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            ASSERT_NO_FATAL_FAILURE(startLevel());
        }
        const int guy = c.hero ? 1 : kicker;
        ASSERT_NO_FATAL_FAILURE(c.beat(guy));
        const Downfall fall = watchTheBeaten(guy);
        key(kRightArrow, false);
        EXPECT_LE(fall.travel, kOneStep) << "px across after his life ran out";
        EXPECT_TRUE(fall.landed) << "he comes down to the ground";
        EXPECT_TRUE(fall.gone);
        EXPECT_LE(fall.frames, kDownFrames) << "frames until he is gone";
        if (c.hero) {
            EXPECT_EQ(restartLevel, 1) << "the stage starts again";
            EXPECT_EQ(stageCleared, 0);
        }
    }
}

// Beaten just before the gate or inside it, walking or knocked in, he never clears the stage;
// with life the same moves take him through.
TEST_F(BeatenFighterTest, TheGateTakesNoBeatenFighterInWhateverWay) {
    struct Case {
        std::string name;
        float x;
        bool walking;
        bool knocked;
        int life;
        bool cleared;
    };
    const Case cases[] = {
        {"walking in", kGateX - 100.0f, true, false, 100, true},
        {"walking in, beaten at its edge", kGateX - 44.0f, true, false, 0, false},
        {"knocked in", kGateX - 80.0f, false, true, 100, true},
        {"knocked in, beaten", kGateX - 80.0f, false, true, 0, false},
        {"beaten inside it", kGateX, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            ASSERT_NO_FATAL_FAILURE(startLevel());
        }
        alone(1);
        placeFighter(1, c.x, kGroundFeet);
        if (c.walking) {
            key(kRightArrow, true);
            zSpeedX[1] = zWalkBaseSpeed[1];
        }
        if (c.knocked) launch(1, kAniTumble, 8.0f, 4.0f);
        zLife[1] = c.life;
        printed([] { playFrames(300); });
        key(kRightArrow, false);
        EXPECT_EQ(stageCleared, c.cleared ? 1 : 0) << "he stopped at x " << zx[1];
        EXPECT_EQ(restartLevel, c.cleared ? 0 : 1);
    }
}

}  // namespace
