#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "demo/boards.h"
#include "demo/fighters.h"
#include "demo/key_boards.h"
#include "demo/landmarks.h"
#include "demo/tiles.h"
#include "frontend/developer_overlays.h"
#include "platform/images.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/resource_images.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "support/stage_survey.h"
#include "world/platform_collision.h"
#include "world/platform_motion.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"

namespace {

constexpr int kJumpKey = 'S';
constexpr int kGroundDepth = 300;  // ground blocks reach this far down; nothing else does

class StageOneTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 0); });
    }

    // Player 1 comes to (x, y) this frame from straight above, as if falling.
    static void arrive(float x, float fromY, float y) {
        zx[1] = zOldX[1] = x;
        zOldY[1] = fromY;
        zy[1] = y;
        zonPlat[1] = 0;
        zWasOnPlat[1] = 0;
        zPlatUnder[1] = 0;
        platFiredThisFrame = 0;
        collideCharactersWithPlatforms();
    }

    // Whether the ground rises ahead of player 1, within a running jump up onto it.
    static bool stepAhead() {
        constexpr float kTakeOff = 72;
        for (int plat = 1; plat <= platAmount; ++plat) {
            const float ahead = platX[plat] - zx[1];
            if (platH[plat] >= kGroundDepth && ahead > 0 && ahead < kTakeOff &&
                platY[plat] < zy[1] - 8)
                return true;
        }
        return false;
    }

    // Player 1 walks right until `arrived`, jumping up wherever the ground steps up ahead, and
    // `look` sees every frame he walks.
    template <typename Arrived, typename Look>
    static bool walkRight(int frames, Arrived arrived, Look look) {
        constexpr int kJumpHeld = 20;
        key(kRightArrow, true);
        int jumpHeld = 0;
        for (int frame = 0; frame < frames && !arrived(); ++frame) {
            if (jumpHeld > 0) {
                if (--jumpHeld == 0) key(kJumpKey, false);
            } else if (zonPlat[1] != 0 && stepAhead()) {
                key(kJumpKey, true);
                jumpHeld = kJumpHeld;
            }
            playFrames(1);
            look();
        }
        key(kRightArrow, false);
        if (jumpHeld > 0) key(kJumpKey, false);
        playFrames(1);
        return arrived();
    }
};

TEST_F(StageOneTest, WalkingRightThePlayerMeetsEachKindOfPlatform) {
    // Falling past the end of the high ledge, the hands find its edge.
    zface[1] = kFaceRight;
    zLedgeFreeSeq[1] = 100;
    arrive(1068, 430, 440);
    EXPECT_NE(zLedgePlat[1], 0);
    EXPECT_EQ(zAniType[1], kAniLedgeHang);
    zLedgePlat[1] = 0;

    // Walking on the ground, the feet sink 13 px into it each frame before a top catches them.
    arrive(920, 599, 612);
    ASSERT_NE(zPlatUnder[1], 0);
    EXPECT_EQ(platHazard[zPlatUnder[1]], 1) << "hot coals on the ground";
    EXPECT_EQ(zHit[1], 1) << "the coals throw the player up";

    arrive(1600, 630, 640);
    ASSERT_NE(zPlatUnder[1], 0);
    EXPECT_EQ(platLiquid[zPlatUnder[1]], 1) << "a pool in the dip";

    arrive(1900, 599, 612);
    ASSERT_NE(zPlatUnder[1], 0);
    EXPECT_GT(platConveyX[zPlatUnder[1]], 0.0f) << "a belt";
    EXPECT_GT(zx[1], 1900.0f);

    int routes = 0;
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platPointAmount[plat] < 3) continue;
        ++routes;
        for (int point = 1; point <= platPointAmount[plat]; ++point) {
            EXPECT_EQ(platPointSpeed[plat][point], 2.0f);
            EXPECT_GT(platPointX[plat][point], 1664);
            EXPECT_LT(platPointX[plat][point], 2432);
        }
    }
    EXPECT_EQ(routes, 1) << "a plate circling over the belt";
}

constexpr int kWorldLayer = 3;

// A board of the world layer that teaches a key: where it stands and its place in the layer's
// drawing order.
struct Board {
    int piece = 0;
    float left = 0;
    float right = 0;
    float top = 0;
};

Board boardOf(demo::KeyLesson lesson) {
    for (int piece = 1; piece <= tileAmount[kWorldLayer]; ++piece) {
        if (tileImgSet[kWorldLayer][piece] != demo::tiles::kKeyBoardSet ||
            tileNumber[kWorldLayer][piece] != static_cast<int>(lesson))
            continue;
        const float x = tileX[kWorldLayer][piece];
        const float width = static_cast<float>(ImageWidth(tilePic[kWorldLayer][piece]));
        return {piece, x, x + width, tileY[kWorldLayer][piece]};
    }
    return {};
}

int firstPlatform(bool (*matches)(int plat)) {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (matches(plat)) return plat;
    }
    return 0;
}

int firstThrowerX() {
    int x = 1 << 30;
    for (int s = 1; s <= spawnerAmount; ++s) {
        for (int step = 1; step <= spawnerSteps[s]; ++step) {
            if (spawnerStepType[s][step] == demo::kThrowerType)
                x = std::min(x, spawnerStepX[s][step]);
        }
    }
    return x;
}

// Walk, attack and pause on the first screen; jump before the coals, block before the first
// thrower's wave comes in (when its spawn point comes on the screen), the double jump before the
// lift's gap: each board less than a screen before what it teaches, where both are in sight at
// once. The boards come right after the trees in the world layer, behind all the rest.
TEST_F(StageOneTest, TheKeyBoardsStandBeforeWhatTheyTeachBehindTheWorld) {
    using demo::KeyLesson;
    const Board moves = boardOf(KeyLesson::Moves);
    ASSERT_NE(moves.piece, 0);
    EXPECT_GT(moves.right - moves.left, 200) << "its picture is loaded";
    constexpr float kHudBottom = 120;
    EXPECT_GE(moves.left, xScr);
    EXPECT_LE(moves.right, xScr + 1024);
    EXPECT_GE(moves.top, yScr + kHudBottom);

    const int coals =
        firstPlatform([](int p) { return platHazard[p] == 1 && platPointAmount[p] == 0; });
    const int lift = firstPlatform([](int p) {
        return platHazard[p] == 0 && platPointAmount[p] == 2 &&
               platPointY[p][1] == platPointY[p][2];
    });
    ASSERT_NE(coals, 0);
    ASSERT_NE(lift, 0);
    const struct {
        KeyLesson lesson;
        float taught;  // the x of what the board teaches
    } lessons[] = {
        {KeyLesson::Jump, platX[coals]},
        {KeyLesson::Block, static_cast<float>(firstThrowerX())},
        {KeyLesson::DoubleJump, static_cast<float>(platPointX[lift][1])},
    };
    for (const auto& l : lessons) {
        SCOPED_TRACE(static_cast<int>(l.lesson));
        const Board board = boardOf(l.lesson);
        ASSERT_NE(board.piece, 0);
        const float middle = (board.left + board.right) / 2;
        EXPECT_LT(middle, l.taught);
        EXPECT_GT(middle, l.taught - 1024);
    }

    int lastBoard = 0;
    for (KeyLesson lesson :
         {KeyLesson::Moves, KeyLesson::Jump, KeyLesson::Block, KeyLesson::DoubleJump})
        lastBoard = std::max(lastBoard, boardOf(lesson).piece);
    for (int piece = 1; piece < lastBoard; ++piece) {
        const int set = tileImgSet[kWorldLayer][piece];
        EXPECT_TRUE(set == demo::tiles::kKeyBoardSet || set == demo::tiles::kSceneSet)
            << "piece " << piece << " of set " << set;
    }
}

// Where a board's panel ends: down the middle of the picture it is opaque from just under the
// picture's top to the panel's bottom, and clear between the legs.
float panelBottom(const Board& board) {
    const Pixmap picture = ImagePixels(tilePic[kWorldLayer][board.piece]);
    const int middle = picture.width / 2;
    const auto opaque = [&](int row) { return (picture.pixel(middle, row) & 0xff) > 200; };
    int row = 0;
    while (row < picture.height && !opaque(row))
        ++row;
    while (row < picture.height && opaque(row))
        ++row;
    return board.top + static_cast<float>(row);
}

bool overlap(float left, float top, float right, float bottom, float otherLeft, float otherTop,
             float otherRight, float otherBottom) {
    return left < otherRight && otherLeft < right && top < otherBottom && otherTop < bottom;
}

// Ledges and the landmarks (check points, doors and their signs) stand still in front of the
// boards: none of them crosses a board's lettering.
TEST_F(StageOneTest, NoLedgeOrLandmarkHidesABoardsLettering) {
    using demo::KeyLesson;
    constexpr float kLetteringInside = demo::kBoardInlayInset + 14;
    for (KeyLesson lesson :
         {KeyLesson::Moves, KeyLesson::Jump, KeyLesson::DoubleJump, KeyLesson::Block}) {
        SCOPED_TRACE(static_cast<int>(lesson));
        const Board board = boardOf(lesson);
        ASSERT_NE(board.piece, 0);
        const float left = board.left + kLetteringInside;
        const float right = board.right - kLetteringInside;
        const float top = board.top + kLetteringInside;
        const float bottom = panelBottom(board) - kLetteringInside;
        ASSERT_GT(bottom, top);
        for (int layer : {kWorldLayer, kWorldLayer + 1}) {
            for (int piece = 1; piece <= tileAmount[layer]; ++piece) {
                const int set = tileImgSet[layer][piece];
                if (set != demo::tiles::kWoodSet && set != demo::landmarks::kLandmarkSet) continue;
                const float x = tileX[layer][piece];
                const float y = tileY[layer][piece];
                const int picture = tilePic[layer][piece];
                EXPECT_FALSE(overlap(left, top, right, bottom, x, y,
                                     x + static_cast<float>(ImageWidth(picture)),
                                     y + static_cast<float>(ImageHeight(picture))))
                    << "piece " << piece << " of set " << set << " at " << x << ", " << y;
            }
        }
    }
}

// Whether a block of ground, not a plate that travels, has its surface at (x, surface).
bool groundAt(float x, float surface) {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platH[plat] < kGroundDepth || platPointAmount[plat] > 0) continue;
        if (platX[plat] <= x && x < platX[plat] + static_cast<float>(platW[plat]) &&
            std::abs(platY[plat] - surface) < 1.0f)
            return true;
    }
    return false;
}

// Each board stands on the ground on both its legs: under each leg, from side to side where it
// reaches the bottom of the picture, a block of ground has its surface at the board's foot.
TEST_F(StageOneTest, EveryBoardStandsOnTheGroundOnBothLegs) {
    using demo::KeyLesson;
    for (KeyLesson lesson :
         {KeyLesson::Moves, KeyLesson::Jump, KeyLesson::DoubleJump, KeyLesson::Block}) {
        SCOPED_TRACE(static_cast<int>(lesson));
        const Board board = boardOf(lesson);
        ASSERT_NE(board.piece, 0);
        const Pixmap picture = ImagePixels(tilePic[kWorldLayer][board.piece]);
        const float surface =
            board.top + static_cast<float>(picture.height - demo::landmarks::kLandmarkRoot);
        const auto leg = [&](int x) {
            return x >= 0 && x < picture.width &&
                   (picture.pixel(x, picture.height - 1) & 0xff) > 200;
        };
        int legs = 0;
        for (int x = 0; x < picture.width; ++x) {
            if (!leg(x) || leg(x - 1)) continue;
            ++legs;
            int end = x;
            while (leg(end + 1))
                ++end;
            for (int side : {x, end}) {
                const float at = board.left + static_cast<float>(side);
                EXPECT_TRUE(groundAt(at, surface)) << "no ground under the leg at " << at;
            }
        }
        EXPECT_EQ(legs, 2);
    }
}

// Where player 1 reads each board, its lettering lies on the screen below the HUD: the first
// two as he fights the first foe, the lift's gap's once the camera has drawn back and looked
// across the gap, and the block board's as he comes onto the far bank with the camera still
// drawn back.
TEST_F(StageOneTest, EachBoardsLetteringIsInSightWherePlayerOneReadsIt) {
    using demo::KeyLesson;
    constexpr float kHudBottom = 120;
    constexpr float kLetteringInside = demo::kBoardInlayInset + 14;
    const struct {
        KeyLesson lesson;
        float x;
        float feet;
        int frames;  // for the camera to settle
    } reads[] = {{KeyLesson::Moves, 560, 599, 100},
                 {KeyLesson::Jump, 560, 599, 100},
                 {KeyLesson::DoubleJump, 2890, 519, 400},
                 {KeyLesson::Block, 3520, 519, 100}};
    renderSkip = 1;
    for (int s = 1; s <= spawnerAmount; ++s)
        spawnerOn[s] = 0;
    for (const auto& r : reads) {
        SCOPED_TRACE(static_cast<int>(r.lesson));
        placeFighter(1, r.x, r.feet);
        playFrames(r.frames);
        const Board board = boardOf(r.lesson);
        ASSERT_NE(board.piece, 0);
        const auto onScreenX = [](float x) { return x * camZoom - xScr; };
        EXPECT_GE(onScreenX(board.left + kLetteringInside), 0.0f);
        EXPECT_LE(onScreenX(board.right - kLetteringInside), 1024.0f);
        EXPECT_GE((board.top + kLetteringInside) * camZoom - yScr, kHudBottom);
    }
    renderSkip = 0;
}

// Where a board's picture lies on the screen this frame.
struct ScreenBox {
    float left;
    float top;
    float right;
    float bottom;
};

ScreenBox onScreen(const Board& board) {
    const float bottom =
        board.top + static_cast<float>(ImageHeight(tilePic[kWorldLayer][board.piece]));
    return {board.left * camZoom - xScr, board.top * camZoom - yScr, board.right * camZoom - xScr,
            bottom * camZoom - yScr};
}

bool overlap(const ScreenBox& a, const ScreenBox& b) {
    return overlap(a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom);
}

// From the frame a board of 1-1 first comes on the screen until player 1 reaches what it teaches,
// no part of it lies under the HUD, which is drawn at the top left of the screen at its
// picture's size: not as he walks from the start to the coals, nor from the low ground up the
// step to the lift's gap while the camera draws back to look across it, nor on the far bank
// until the first thrower's wave comes in.
TEST_F(StageOneTest, NoBoardLiesUnderTheHudAsPlayerOneWalksUpToWhatItTeaches) {
    using demo::KeyLesson;
    const ScreenBox hud{0, 0, static_cast<float>(ImageWidth(hudImage)),
                        static_cast<float>(ImageHeight(hudImage))};
    ASSERT_GT(hud.right, 0.0f);
    const ScreenBox screen{0, 0, 1024, 768};
    const int coals =
        firstPlatform([](int p) { return platHazard[p] == 1 && platPointAmount[p] == 0; });
    ASSERT_NE(coals, 0);
    const std::vector<Stretch> gaps = gapsInTheGround();
    ASSERT_EQ(gaps.size(), 1u) << "the lift's gap";
    const Stretch gap = gaps.front();
    const std::vector<StageWave> waves = stageWaves();
    const auto throwers = std::find_if(waves.begin(), waves.end(), [](const StageWave& w) {
        return std::count(w.types.begin(), w.types.end(), demo::kThrowerType) > 0;
    });
    ASSERT_NE(throwers, waves.end());
    const float throwersComeIn = static_cast<float>(throwers->comesFrom.left);

    for (int s = 1; s <= spawnerAmount; ++s)
        spawnerOn[s] = 0;
    renderSkip = 1;
    const auto reaches = [](float x) { return [x] { return zx[1] + zHalfWidth[1] >= x; }; };
    const struct {
        const char* stretch;
        std::vector<KeyLesson> boards;
        float fromX;  // 0: from where he stands
        float feet;
        std::function<bool()> arrived;
    } walks[] = {
        {"from the start to the coals",
         {KeyLesson::Moves, KeyLesson::Jump},
         0,
         0,
         reaches(platX[coals] - 8)},
        {"up the step to the lift's gap",
         {KeyLesson::DoubleJump, KeyLesson::Block},
         1700,
         599,
         reaches(static_cast<float>(gap.left))},
        {"on the far bank up to the first thrower",
         {KeyLesson::Block},
         static_cast<float>(gap.right + 24),
         519,
         [throwersComeIn] { return zx[1] >= throwersComeIn; }},
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.stretch);
        if (walk.fromX > 0) {
            // Until the camera's look across the gap is over, as while he waits for the lift.
            playUntil(600, [] { return scriptCamState == kScriptCamOff; });
            placeFighter(1, walk.fromX, walk.feet);
            playFrames(100);
        }
        // For each board: the frames it was on the screen, those it lay under the HUD, and
        // where it lay on the first of them.
        struct Sight {
            int frames = 0;
            int underTheHud = 0;
            std::string first;
        };
        std::vector<Sight> sights(walk.boards.size());
        const bool arrived = walkRight(2000, walk.arrived, [&] {
            for (size_t b = 0; b < walk.boards.size(); ++b) {
                const ScreenBox box = onScreen(boardOf(walk.boards[b]));
                if (!overlap(box, screen)) continue;
                Sight& sight = sights[b];
                ++sight.frames;
                if (!overlap(box, hud)) continue;
                if (sight.underTheHud++ == 0)
                    sight.first = "with player 1 at " + std::to_string(zx[1]) + ", " +
                                  std::to_string(zy[1]) + " it lies at " +
                                  std::to_string(box.left) + ", " + std::to_string(box.top) +
                                  " on the screen, zoom " + std::to_string(camZoom);
            }
        });
        EXPECT_TRUE(arrived) << "stopped at " << zx[1] << ", " << zy[1];
        for (size_t b = 0; b < walk.boards.size(); ++b) {
            SCOPED_TRACE(static_cast<int>(walk.boards[b]));
            EXPECT_GT(sights[b].frames, 0) << "the board comes in sight";
            EXPECT_EQ(sights[b].underTheHud, 0) << sights[b].first;
        }
    }
    renderSkip = 0;
}

}  // namespace
