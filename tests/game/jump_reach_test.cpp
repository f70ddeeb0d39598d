#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "platform/test_seams.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"

namespace {

constexpr int kJumpKey = 'S';
constexpr float kFloorTop = 600.0f;
constexpr float kRunUpFrom = 0.0f;
constexpr int kRunUpFrames = 30;      // to full speed
constexpr float kMinGround = 300.0f;  // ground blocks reach far down; ledges and plates do not
constexpr float kSafety = 16.0f;      // a gap must leave this much of the reach to spare

// The demo fighter's running jumps as measured below: how far the feet travel from the take-off
// back down to its height, and how high they rise.
struct Reach {
    float ahead;
    float up;

    // How far ahead the feet come down onto ground `rise` above the take-off (below it when
    // negative), on the path's way down: a parabola through the take-off, the top and the
    // landing, which the fall goes on along.
    float farthestAt(float rise) const {
        if (rise >= up) return -1.0f;
        return ahead / 2.0f * (1.0f + std::sqrt(1.0f - rise / up));
    }
};
constexpr Reach kRunningJump{144.0f, 114.0f};
constexpr Reach kRunningDoubleJump{256.0f, 228.0f};  // jumping again at the top

// Player 1 runs right from a standing start and jumps; with `twice`, jumps again at the top.
// Gives how far and how high the feet went until they were back at the take-off height.
Reach runningJump(bool twice) {
    placeFighter(1, kRunUpFrom, kFloorTop - 1.0f);
    scriptKey(flippedFrames(), 39, true);
    playFrames(kRunUpFrames);
    const float fromX = zx[1];
    const float fromY = zy[1];
    scriptKey(flippedFrames(), kJumpKey, true);
    scriptKey(flippedFrames() + 3, kJumpKey, false);
    bool again = !twice;
    Reach reach{0.0f, 0.0f};
    for (int frame = 0; frame < 300; ++frame) {
        const float rising = zFallYspeed[1];
        playFrames(1);
        if (!again && rising > 0.0f && zFallYspeed[1] <= 0.0f) {
            scriptKey(flippedFrames(), kJumpKey, true);
            scriptKey(flippedFrames() + 3, kJumpKey, false);
            again = true;
        }
        reach = {zx[1] - fromX, std::max(reach.up, fromY - zy[1])};
        if (frame > 5 && zy[1] >= fromY) break;
    }
    scriptKey(flippedFrames(), 39, false);
    playFrames(30);
    return reach;
}

// Player 1 jumps from a run and presses jump again `frames` frames after the take-off; gives
// whether that press started his second jump, or none when he had landed before it.
std::optional<bool> secondJumpPressedAt(int frames) {
    placeFighter(1, kRunUpFrom, kFloorTop - 1.0f);
    scriptKey(flippedFrames(), 39, true);
    playFrames(kRunUpFrames);
    const float fromY = zy[1];
    const int takeOff = flippedFrames();
    scriptKey(takeOff, kJumpKey, true);
    scriptKey(takeOff + 1, kJumpKey, false);
    scriptKey(takeOff + frames, kJumpKey, true);
    scriptKey(takeOff + frames + 1, kJumpKey, false);
    playFrames(frames);
    const bool landed = zy[1] >= fromY;
    playFrames(1);
    const bool taken = zJump2[1] == 1;
    scriptKey(flippedFrames(), 39, false);
    playFrames(120);
    if (landed) return std::nullopt;
    return taken;
}

// Player 1 on a long floor of the kit's, with nothing else on it.
class JumpReachTest : public DemoLevelTest {
  protected:
    void SetUp() override {
        contentkit::MapData map;
        map.platforms[0].x = -2000.0f;
        map.platforms[0].y = kFloorTop;
        map.platforms[0].w = 8000;
        map.platforms[0].h = 200;
        map.startPoints = {
            {0, static_cast<int>(kFloorTop) - 1, 0, static_cast<int>(kFloorTop) - 1}};
        map.level.left = -2000;
        map.level.right = 6000;
        contentkit::writeMapData(folder.file("maps/amap1.dat"), map);
        printed([] { runLevel(1, kNormal, 30); });
    }
};

// From the take-off on, through the rise and the top and the fall to the frame he lands, every
// press of jump in the air is the second jump.
TEST_F(JumpReachTest, JumpPressedAgainInAnyFrameOfTheFlightJumpsAgain) {
    int flight = 0;
    for (int frames = 2;; ++frames) {
        const std::optional<bool> taken = secondJumpPressedAt(frames);
        if (!taken) break;
        EXPECT_TRUE(*taken) << "pressed " << frames << " frames after the take-off";
        flight = frames;
    }
    EXPECT_GT(flight, 30) << "the flight lasts a running jump's frames";
}

TEST_F(JumpReachTest, ARunningJumpFromAStandingStartAndARunningDoubleJumpReachThisFarAndHigh) {
    const Reach single = runningJump(false);
    EXPECT_NEAR(single.ahead, kRunningJump.ahead, 8.0f);
    EXPECT_NEAR(single.up, kRunningJump.up, 6.0f);
    const Reach twice = runningJump(true);
    EXPECT_NEAR(twice.ahead, kRunningDoubleJump.ahead, 12.0f);
    EXPECT_NEAR(twice.up, kRunningDoubleJump.up, 10.0f);
}

bool stillSurface(int p) {
    return platOn[p] != 0 && platW[p] > 0 && platPointAmount[p] == 0 && platHazard[p] == 0 &&
           platLiquid[p] == 0;
}

// A stage's ground from left to right: the tall solid blocks, the cliffs at its ends included.
std::vector<int> groundBlocks() {
    std::vector<int> blocks;
    for (int p = 1; p <= platAmount; ++p) {
        if (stillSurface(p) && platOneWay[p] == 0 && float(platH[p]) >= kMinGround)
            blocks.push_back(p);
    }
    std::sort(blocks.begin(), blocks.end(), [](int a, int b) { return platX[a] < platX[b]; });
    return blocks;
}

// A plate that shuttles over [left, right] carries the player across it.
bool liftAcross(float left, float right) {
    for (int p = 1; p <= platAmount; ++p) {
        if (platOn[p] == 0 || platPointAmount[p] < 2) continue;
        float low = 1e9f;
        float high = -1e9f;
        for (int i = 1; i <= platPointAmount[p]; ++i) {
            low = std::min(low, float(platPointX[p][i]));
            high = std::max(high, float(platPointX[p][i] + platW[p]));
        }
        if (low <= right && high >= left) return true;
    }
    return false;
}

// A hop from one surface to the next: the space between them and how much higher the far one is.
struct Gap {
    float left;
    float right;
    float rise;
};

// The ledges that stand inside [left, right] as stepping stones, from left to right.
std::vector<int> stonesWithin(float left, float right) {
    std::vector<int> stones;
    for (int p = 1; p <= platAmount; ++p) {
        if (stillSurface(p) && platOneWay[p] != 0 && platX[p] >= left &&
            platX[p] + float(platW[p]) <= right)
            stones.push_back(p);
    }
    std::sort(stones.begin(), stones.end(), [](int a, int b) { return platX[a] < platX[b]; });
    return stones;
}

// The stage's pits that no lift spans, from left to right, each as the hops across it by way
// of the ledges inside it.
std::vector<std::vector<Gap>> pits() {
    std::vector<std::vector<Gap>> found;
    const std::vector<int> blocks = groundBlocks();
    for (size_t i = 1; i < blocks.size(); ++i) {
        const int a = blocks[i - 1];
        const int b = blocks[i];
        const float left = platX[a] + float(platW[a]);
        const float right = platX[b];
        if (right - left < 1.0f || liftAcross(left, right)) continue;
        std::vector<int> way = stonesWithin(left, right);
        way.insert(way.begin(), a);
        way.push_back(b);
        std::vector<Gap> hops;
        for (size_t k = 1; k < way.size(); ++k) {
            const int from = way[k - 1];
            const int to = way[k];
            hops.push_back({platX[from] + float(platW[from]), platX[to], platY[from] - platY[to]});
        }
        found.push_back(hops);
    }
    return found;
}

// Whether the jump clears the gap: the feet, which stand on ground up to half a body past its
// edge, come down on the far side with kSafety to spare.
bool clears(const Reach& jump, const Gap& gap) {
    const float body = 2.0f * float(zHalfWidth[1]);
    return jump.farthestAt(gap.rise) + body >= gap.right - gap.left + kSafety;
}

class StagePitsTest : public DemoLevelTest, public testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        printed([] { runLevel(GetParam(), kNormal, 2); });
    }
};

TEST_P(StagePitsTest, TheFirstPitTakesARunningJumpAndEveryOtherPitAtMostARunningDoubleJump) {
    const std::vector<std::vector<Gap>> found = pits();
    for (size_t i = 0; i < found.size(); ++i) {
        for (const Gap& hop : found[i]) {
            const std::string where = "the hop from x " + std::to_string(int(hop.left)) + " to " +
                                      std::to_string(int(hop.right)) + ", far side " +
                                      std::to_string(int(hop.rise)) + " px higher";
            if (i == 0) {
                EXPECT_TRUE(clears(kRunningJump, hop)) << where << ": a running jump";
            }
            EXPECT_TRUE(clears(kRunningDoubleJump, hop)) << where << ": a running double jump";
        }
    }
}

// A top a player stands on: still ground and ledges, and the lifts where they wait.
struct Top {
    int plat;
    float left;
    float right;
    float y;
};

bool flatTop(int p) {
    return stillSurface(p) && platIsPolygon[p] == 0;
}

bool ground(int p) {
    return float(platH[p]) >= kMinGround;
}

std::vector<Top> topsOfTheStage() {
    std::vector<Top> tops;
    for (int p = 1; p <= platAmount; ++p) {
        if (flatTop(p)) tops.push_back({p, platX[p], platX[p] + float(platW[p]), platY[p]});
        if (platOn[p] == 0 || platHazard[p] != 0 || platPointAmount[p] < 2) continue;
        for (int i = 1; i <= platPointAmount[p]; ++i) {
            const float x = float(platPointX[p][i]);
            tops.push_back({p, x, x + float(platW[p]), float(platPointY[p][i])});
        }
    }
    return tops;
}

// A person tries a top from one below it that lies under it or beside it, as far off as a running
// jump travels to its top.
constexpr float kBeside = kRunningJump.ahead / 2.0f;
constexpr float kMissedClearly = 32.0f;  // a running jump falls this far short, or more

// Every still top over another one that a person jumps from: either a running jump reaches it
// with room to spare, or it falls clearly short and the top asks for the double jump.
TEST_P(StagePitsTest, EveryTopIsReachedByARunningJumpWithRoomToSpareOrClearlyAsksForTheDoubleJump) {
    const std::vector<Top> tops = topsOfTheStage();
    for (const Top& top : tops) {
        if (platPointAmount[top.plat] >= 2)
            continue;  // a lift is jumped from, onto what it reaches
        for (const Top& from : tops) {
            if (from.plat == top.plat) continue;
            const float apart = std::max({from.left - top.right, top.left - from.right, 0.0f});
            const float rise = from.y - top.y;
            if (apart > kBeside || rise <= 0.0f || rise > kRunningDoubleJump.up) continue;
            // Ground that steps down toward the exit is not climbed.
            if (ground(top.plat) && ground(from.plat) && top.right <= from.left) continue;
            const bool reached = rise <= kRunningJump.up - kSafety;
            const bool clearlyNot = rise >= kRunningJump.up + kMissedClearly;
            EXPECT_TRUE(reached || clearlyNot)
                << "the top of platform " << top.plat << " at x " << int(top.left) << " to "
                << int(top.right) << " stands " << int(rise) << " px over the one at x "
                << int(from.left) << " to " << int(from.right);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StagePitsTest, testing::Values(1, 2, 3, 4, 5, 50),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
