// The platforms of the demo stages as a player meets them on the real level loop: how long the
// lifts wait at their ends, how far their pictures reach, and the hot coals of 1-1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "demo/set_pieces.h"
#include "demo/stage_layout.h"
#include "demo/tiles.h"
#include "frontend/developer_overlays.h"
#include "gameobjects/object_pool.h"
#include "platform/images.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/level_run.h"
#include "support/placing.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/spawners.h"

namespace {

// The lifts: the plates that shuttle between two points, hurting nobody.
std::vector<int> lifts() {
    std::vector<int> found;
    for (int plat = 1; plat <= platAmount; ++plat)
        if (platPointAmount[plat] == 2 && platHazard[plat] == 0) found.push_back(plat);
    return found;
}

// A stage on the real level loop, its frames drawn one in three by the game's own render skip,
// with no wave coming: only the platforms are watched.
class StageTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const int map = GetParam();
        printed([map] { runLevel(map, kNormal, 0); });
        renderSkip = 1;
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
    }

    void TearDown() override { renderSkip = 0; }

    DemoFolder folder;
};

class StageLiftsTest : public StageTest {};
class StagePlatformPicturesTest : public StageTest {};

// How long a lift stood still at each end of its run: the longest stop there that began and
// ended while it was watched.
struct EndStops {
    int first = 0;
    int second = 0;
};

// A lift stops within its arrival reach of a point, a few pixels short of it.
bool stoodAt(int plat, int point, float x, float y) {
    constexpr float kReach = 8.0f;
    return std::fabs(x - static_cast<float>(platPointX[plat][point])) < kReach &&
           std::fabs(y - static_cast<float>(platPointY[plat][point])) < kReach;
}

// Watches until a whole stop was seen at each end, at most `frames` frames.
EndStops watchStops(int plat, int frames) {
    EndStops stops;
    int still = 0;
    bool seenMoving = false;
    for (int frame = 0; frame < frames && (stops.first == 0 || stops.second == 0); ++frame) {
        const float x = platX[plat];
        const float y = platY[plat];
        playFrames(1);
        if (platX[plat] == x && platY[plat] == y) {
            ++still;
            continue;
        }
        if (seenMoving && still > 0) {
            if (stoodAt(plat, 1, x, y)) stops.first = std::max(stops.first, still);
            if (stoodAt(plat, 2, x, y)) stops.second = std::max(stops.second, still);
        }
        seenMoving = true;
        still = 0;
    }
    return stops;
}

TEST_P(StageLiftsTest, EveryLiftWaitsTwoSecondsAtEachEnd) {
    constexpr int kLeastWait = 125;
    constexpr int kWatched = 1400;  // two rounds of the longest run and its waits
    const std::vector<int> found = lifts();
    ASSERT_FALSE(found.empty());
    for (int plat : found) {
        const EndStops stops = watchStops(plat, kWatched);
        EXPECT_GE(stops.first, kLeastWait) << "lift " << plat << " at its first point";
        EXPECT_GE(stops.second, kLeastWait) << "lift " << plat << " at its second point";
    }
}

// The thin platforms a player stands on: ledges, lifts, plates, coals and the belt.
bool thin(int plat) {
    constexpr int kThin = 10;
    return platH[plat] < kThin && platLiquid[plat] == 0;
}

// The pieces that picture ledges, lifts, plates and strips, in the layers drawn around the
// characters: not the ground, the scenery or the landmarks.
bool platformPicture(int layer, int piece) {
    const int set = tileImgSet[layer][piece];
    return set == demo::tiles::kWoodSet || set == demo::tiles::kSetPieceSet ||
           set == demo::kDressingSet;
}

// Where the pictures of ledges, lifts, plates and strips cover one row of the world, pixel by
// pixel from x `from`.
class DrawnRow {
  public:
    DrawnRow(int y, int from, int to) : from_(from), covered_(static_cast<std::size_t>(to - from)) {
        for (int layer : {3, 4}) {
            for (int piece = 1; piece <= tileAmount[layer]; ++piece) {
                if (platformPicture(layer, piece)) cover(layer, piece, y);
            }
        }
    }

    // The ends of the run of covered pixels through x: its first and last pixel.
    std::pair<int, int> runThrough(int x) const {
        int left = x;
        int right = x;
        while (covered(left - 1))
            --left;
        while (covered(right + 1))
            ++right;
        return {left, right};
    }

  private:
    void cover(int layer, int piece, int y) {
        const int image = tilePic[layer][piece];
        const auto found = pixels_.try_emplace(image, ImagePixels(image)).first;
        const Pixmap& picture = found->second;
        const int left = static_cast<int>(std::lround(tileX[layer][piece]));
        const int row = y - static_cast<int>(std::lround(tileY[layer][piece]));
        if (row < 0 || row >= picture.height) return;
        for (int column = 0; column < picture.width; ++column) {
            const int x = left + column - from_;
            const bool opaque = (picture.pixel(column, row) & 0xFFu) > 0x7Fu;
            if (opaque && x >= 0 && x < static_cast<int>(covered_.size()))
                covered_[static_cast<std::size_t>(x)] = true;
        }
    }

    bool covered(int x) const {
        const int i = x - from_;
        return i >= 0 && i < static_cast<int>(covered_.size()) &&
               covered_[static_cast<std::size_t>(i)];
    }

    int from_;
    std::vector<bool> covered_;
    std::map<int, Pixmap> pixels_;
};

// Player 1 stands on a platform while the middle of his feet is within his half width of it: the
// picture under its top reaches just as far, to the pixel but for a rounded corner.
TEST_P(StagePlatformPicturesTest,
       EveryLedgeLiftPlateAndStripIsDrawnExactlyAsFarAsPlayerOneStandsOnIt) {
    constexpr int kCorner = 3;
    constexpr int kRowUnderTop = 3;  // below the bevel of a picture's top edge
    const int reach = zHalfWidth[1];
    ASSERT_GT(reach, 0);
    int checked = 0;
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (!thin(plat)) continue;
        const int left = static_cast<int>(platX[plat]) - reach;
        const int right = static_cast<int>(platX[plat]) + platW[plat] + reach;
        const DrawnRow row(static_cast<int>(platY[plat]) + kRowUnderTop, left - 100, right + 100);
        const auto [drawnLeft, drawnRight] = row.runThrough((left + right) / 2);
        EXPECT_NEAR(drawnLeft, left, kCorner) << "platform " << plat << " at x " << platX[plat];
        EXPECT_NEAR(drawnRight + 1, right, kCorner)
            << "platform " << plat << " at x " << platX[plat];
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

constexpr int kJumpKey = 'S';
constexpr float kGroundFeet = 599.0f;  // on the ground of 1-1 around the coals

// The bed of hot coals on 1-1: the one hazard that stands still.
int coals() {
    for (int plat = 1; plat <= platAmount; ++plat)
        if (platHazard[plat] == 1 && platPointAmount[plat] == 0) return plat;
    return 0;
}

// Whether an object of the type is in play.
bool sparkShown(int type) {
    for (int obj = 1; obj <= kMaxObjects; ++obj)
        if (objOn[obj] == 1 && objType[obj] == type) return true;
    return false;
}

// Player 1 alone on 1-1: no wave comes in.
class AloneOnStageOneTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        printed([] { runLevel(1, kNormal, 2); });
        renderSkip = 1;
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
    }

    void TearDown() override { renderSkip = 0; }
};

// Player 1 alone on 1-1 with the coals, and where he touches them: from his half width before
// them to his half width past them.
class StageOneCoalsTest : public AloneOnStageOneTest {
  protected:
    void SetUp() override {
        AloneOnStageOneTest::SetUp();
        bed = coals();
        ASSERT_NE(bed, 0);
        near = platX[bed] - static_cast<float>(zHalfWidth[1]);
        far = platX[bed] + static_cast<float>(platW[bed] + zHalfWidth[1]);
    }

    bool touching() const { return zx[1] >= near && zx[1] <= far; }

    int bed = 0;
    float near = 0;
    float far = 0;
};

// Walking right, player 1 presses jump in the last frame before his feet reach the coals'
// picture, and keeps walking.
TEST_F(StageOneCoalsTest, ARunningJumpFromTheCoalsLeftEdgeLandsPastThem) {
    placeFighter(1, near - 200.0f, kGroundFeet);
    playFrames(2);
    key(kRightArrow, true);
    ASSERT_TRUE(playUntil(100, [this] { return zx[1] + zSpeedX[1] >= near; }));
    ASSERT_FALSE(touching());
    key(kJumpKey, true);
    playFrames(3);
    key(kJumpKey, false);
    ASSERT_TRUE(playUntil(100, [] { return zonPlat[1] == 1; })) << "lands";
    key(kRightArrow, false);
    EXPECT_GT(zx[1], far);
    EXPECT_EQ(zLife[1], 100) << "never burnt";
}

// However player 1 comes onto the coals, they burn him once, with a spark where they burn, and
// throw him clear of them: a key he holds through the throw does not bring him back onto them,
// and standing where he comes down he is not burnt again.
TEST_F(StageOneCoalsTest, TouchingTheCoalsBurnsOnceAndThrowsThePlayerOffThem) {
    struct Touch {
        const char* how;
        float x;
        bool walking;  // walks in holding right, else drops onto them from above
    };
    const Touch touches[] = {{"walking in holding right", near - 60.0f, true},
                             {"dropped on their left end", near + 4.0f, false},
                             {"dropped on their middle", (near + far) / 2, false},
                             {"dropped on their right end", far - 4.0f, false}};
    constexpr int kStandingThere = 60;
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.how);
        placeFighter(1, t.x, t.walking ? kGroundFeet : kGroundFeet - 60.0f);
        zLife[1] = 100;
        if (t.walking) key(kRightArrow, true);
        ASSERT_TRUE(playUntil(60, [] { return zLife[1] < 100; })) << "burnt";
        EXPECT_TRUE(sparkShown(platHazardSpawn[bed])) << "a spark where they burn";
        const bool down = playUntil(100, [this] {
            return zLife[1] < 95 || (zonPlat[1] == 1 && zHit[1] == 0 && !touching());
        });
        if (t.walking) key(kRightArrow, false);
        EXPECT_TRUE(down) << "down clear of them at x " << zx[1];
        playFrames(kStandingThere);
        EXPECT_EQ(zLife[1], 95) << "once";
        EXPECT_FALSE(touching()) << "at x " << zx[1];
    }
}

// Player 1 alone on 1-1, where the lift waits at the near bank when the stage starts.
using StageOneLiftTest = AloneOnStageOneTest;

// Walking off the end of the lift over the gap, player 1 stands on it until his feet reach the
// end of its picture, and no further.
TEST_F(StageOneLiftTest, WalkingOffTheLiftThePlayerStandsOnItJustAsFarAsItsPictureReaches) {
    constexpr float kStep = 5.0f;  // a walking step, and a pixel to spare
    const int lift = lifts().front();
    ASSERT_EQ(platXspeed[lift], 0.0f) << "waiting";
    const int layer = platTileLayer[lift][1];
    const int piece = platTileIndex[lift][1];
    const float pictureEnd =
        tileX[layer][piece] + static_cast<float>(ImageWidth(tilePic[layer][piece]));
    placeFighter(1, platX[lift] + 40.0f, platY[lift] - 1.0f);
    playFrames(5);
    key(kRightArrow, true);
    float lastOnIt = 0.0f;
    ASSERT_TRUE(playUntil(120, [&] {
        if (zPlatUnder[1] == lift && zonPlat[1] == 1) lastOnIt = zx[1];
        return zy[1] > platY[lift] + 40.0f;
    })) << "falls off";
    key(kRightArrow, false);
    EXPECT_LE(lastOnIt, pictureEnd);
    EXPECT_GT(lastOnIt, pictureEnd - kStep);
}

std::string mapName(const testing::TestParamInfo<int>& info) {
    return "Map" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, StageLiftsTest, testing::Values(1, 2, 3, 4, 5), mapName);
INSTANTIATE_TEST_SUITE_P(DemoStages, StagePlatformPicturesTest, testing::Values(1, 2, 3, 4, 5, 50),
                         mapName);

}  // namespace
