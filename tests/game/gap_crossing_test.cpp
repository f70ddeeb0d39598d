// Every crossing of a pit on the arcade stages, played on the real level loop as a person makes
// it: he runs at the near edge at full speed and jumps a little before the last point he stands
// on, once, or twice with the second press anywhere in the window the gap's table names; or he
// jumps onto the lift that waits at the near edge, rides it over, and jumps off where it waits at
// the far edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/animation_engine.h"
#include "characters/animation_states.h"
#include "characters/character_slots.h"
#include "platform/test_seams.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "support/captured_output.h"
#include "support/demo_level_fixture.h"
#include "support/placing.h"
#include "world/platforms.h"
#include "world/spawners.h"

namespace {

constexpr int kJumpKey = 'S';
constexpr int kUpArrow = 38;
constexpr int kAttackKey = 65;
// A person takes off up to this far before the last point he stands on, and every crossing
// leaves him at least this much to spare.
constexpr float kSpare = 16.0f;
constexpr float kMinGround = 300.0f;  // ground blocks reach far down; ledges and plates do not
constexpr int kRunUpFrames = 4;       // standing still again, then at full speed to the edge
constexpr int kFlightFrames = 240;
constexpr float kFallenBelow = 100.0f;  // this far under both sides he is in the pit for good
constexpr int kLiftFrames = 2000;       // a lift comes to either end well within this
constexpr int kUnsteeredFrames = 300;   // a lift that stands this long at an end goes only ridden

enum class Way { Jump, DoubleJump, Lift };

// When the second press of a double jump comes, in frames after the top of the first jump.
struct PressWindow {
    int first = 0;
    int last = 0;
};
// A person presses jump again once the screen he saw shows his rise ended: as late after the top
// as his reaction (up to 26 frames, the slowest crowd's, who play on EASY), then his 0 to 8 and
// his hands' 0 to 4.
constexpr PressWindow kSeenTop{0, 26 + 8 + 4};

struct Crossing {
    Way way;
    PressWindow second = {};  // for a double jump
};

const char* nameOf(Way way) {
    switch (way) {
        case Way::Jump:
            return "a running jump";
        case Way::DoubleJump:
            return "a running double jump";
        case Way::Lift:
            return "the lift";
    }
    return "";
}

// The way each stage's pits are crossed, left to right.
struct StageCrossings {
    int map;
    std::vector<Crossing> ways;
};

const StageCrossings kStages[] = {
    {1, {{Way::Lift}}},
    {2, {{Way::Jump}, {Way::DoubleJump, kSeenTop}, {Way::Jump}, {Way::Lift}}},
    {3, {{Way::Jump}, {Way::Lift}, {Way::Jump}}},
    {4, {{Way::Jump}, {Way::Jump}, {Way::Lift}, {Way::Jump}}},
    {5, {{Way::Jump}, {Way::Lift}, {Way::Jump}}},
    {50, {{Way::Jump}}},
};

float rightOf(int p) {
    return platX[p] + float(platW[p]);
}

bool stillGround(int p) {
    return platOn[p] != 0 && platW[p] > 0 && platPointAmount[p] == 0 && platHazard[p] == 0 &&
           platLiquid[p] == 0 && platOneWay[p] == 0 && float(platH[p]) >= kMinGround;
}

bool isLift(int p) {
    return platOn[p] != 0 && platPointAmount[p] >= 2 && platHazard[p] == 0;
}

// A pit between two ground blocks, and the lift whose run spans it (0 = none).
struct Pit {
    int nearSide;
    int farSide;
    int lift;
    float left() const { return rightOf(nearSide); }
    float right() const { return platX[farSide]; }
};

int liftAcross(float left, float right) {
    for (int p = 1; p <= platAmount; ++p) {
        if (!isLift(p)) continue;
        float low = 1e9f;
        float high = -1e9f;
        for (int i = 1; i <= platPointAmount[p]; ++i) {
            low = std::min(low, float(platPointX[p][i]));
            high = std::max(high, float(platPointX[p][i] + platW[p]));
        }
        if (low <= right && high >= left) return p;
    }
    return 0;
}

std::vector<Pit> pitsOfTheStage() {
    std::vector<int> blocks;
    for (int p = 1; p <= platAmount; ++p)
        if (stillGround(p)) blocks.push_back(p);
    std::sort(blocks.begin(), blocks.end(), [](int a, int b) { return platX[a] < platX[b]; });
    std::vector<Pit> pits;
    for (size_t i = 1; i < blocks.size(); ++i) {
        const int a = blocks[i - 1];
        const int b = blocks[i];
        if (platX[b] - rightOf(a) >= 1.0f) pits.push_back({a, b, liftAcross(rightOf(a), platX[b])});
    }
    return pits;
}

std::string at(float x) {
    return std::to_string(static_cast<int>(std::lround(x)));
}

// Where a hop ended: the platform he came to stand on (0 = none, he fell), and how much earlier
// than he did he could have taken off: how far past the first point he could stand on his feet
// came down to the top he stands on, with what he took off early added. That point lies at the
// far edge, or further left on a ledge that reaches out over the pit to it.
struct Landing {
    int plat = 0;
    float spare = -1e9f;
};

// A hop from the right end of `from` over to the edge at x `edge` of a top at height `top`: it
// lands when he comes to stand on another platform that reaches as far as the edge.
struct Hop {
    int from;
    float edge;
    float top;
};

// Where the feet last went down to the height they stand at on a top at `top`, after point
// `after` of the path; for feet that stand there at the end of the path, having been caught a
// little below it, where they stand.
std::optional<float> downThrough(const std::vector<std::pair<float, float>>& path, float top,
                                 size_t after) {
    const float feet = top - 1.0f;
    std::optional<float> x;
    if (path.back().second == feet) x = path.back().first;
    for (size_t i = std::max<size_t>(after, 1); i < path.size(); ++i) {
        const auto [x0, y0] = path[i - 1];
        const auto [x1, y1] = path[i];
        if (y0 < feet && y1 >= feet) x = x0 + (x1 - x0) * (feet - y0) / (y1 - y0);
    }
    return x;
}

class GapCrossingTest : public DemoLevelTest, public testing::WithParamInterface<StageCrossings> {
  protected:
    void SetUp() override {
        skipPainting(true);
        printed([] { runLevel(GetParam().map, kNormal, 0); });
        for (int s = 1; s <= spawnerAmount; ++s)
            spawnerOn[s] = 0;
        // A person times his jump around the rolling logs; here each crossing is measured on
        // its own.
        for (int p = 1; p <= platAmount; ++p)
            if (platHazard[p] != 0 && platPointAmount[p] >= 2) platIgnore[p] = 1;
        // The summit opens on a still scene that attack pressed twice ends.
        for (int i = 0; i < 10 && skipShown == 1; ++i) {
            key(kAttackKey, true);
            playFrames(2);
            key(kAttackKey, false);
            playFrames(20);
        }
        life_ = zLife[1];
    }

    void TearDown() override { skipPainting(false); }

    // Player 1 takes off kSpare before the last point he stands on at the right end of
    // `hop.from`, running at full speed, and presses jump again `secondPress` frames after the
    // take-off (0: never). Gives where he came down and, in `highest`, the frame of his highest
    // point after the take-off.
    Landing jumpAcross(const Hop& hop, int secondPress, int* highest = nullptr) {
        const float speed = zWalkMaxSpeed[1];
        const float takeOff = rightOf(hop.from) + float(zHalfWidth[1]) - kSpare;
        placeFighter(1, takeOff - speed * kRunUpFrames, platY[hop.from] - 1.0f);
        setAnimation(1, kAniAirborne, 0);
        zLife[1] = life_;
        zface[1] = zAniFace[1] = kFaceRight;
        zSpeedX[1] = speed;
        key(kRightArrow, true);
        while (zx[1] + speed < takeOff - 0.5f) {
            playFrames(1);
        }
        key(kJumpKey, true);
        playFrames(1);
        key(kJumpKey, false);
        EXPECT_EQ(zAniType[1], kAniJump) << "no jump at x " << at(zx[1]);
        std::vector<std::pair<float, float>> path = {{zx[1], zy[1]}};
        size_t lastPress = 0;
        Landing landing;
        const float deep = std::max(platY[hop.from], hop.top) + kFallenBelow;
        for (int frame = 1; frame < kFlightFrames; ++frame) {
            if (frame == secondPress) key(kJumpKey, true);
            if (frame == secondPress + 1) key(kJumpKey, false);
            playFrames(1);
            if (frame == secondPress) lastPress = path.size();
            path.emplace_back(zx[1], zy[1]);
            if (frame > 2 && zonPlat[1] == 1 && zHit[1] == 0) {
                const int under = zPlatUnder[1];
                if (under != hop.from && rightOf(under) >= hop.edge) landing.plat = under;
                break;
            }
            if (zy[1] > deep) break;
        }
        key(kJumpKey, false);
        key(kRightArrow, false);
        zSpeedX[1] = 0.0f;
        if (highest != nullptr) {
            const auto peak =
                std::min_element(path.begin(), path.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            *highest = static_cast<int>(peak - path.begin());
        }
        const int on = landing.plat;
        const float top = on != 0 ? platY[on] : hop.top;
        const float edge = on != 0 ? std::min(platX[on], hop.edge) : hop.edge;
        if (const auto x = downThrough(path, top, lastPress))
            landing.spare = kSpare + *x + float(zHalfWidth[1]) - edge;
        return landing;
    }

    // Plays until lift `lift` has come to rest at its path point `point`: until it stands still
    // there after moving, or, for a lift that goes only where a rider sends it, has stood there
    // a while.
    bool liftRestsAt(int lift, int point, bool riding) {
        bool moved = false;
        int still = 0;
        if (riding) key(kUpArrow, true);
        for (int frame = 0; frame < kLiftFrames; ++frame) {
            const float x = platX[lift];
            const float y = platY[lift];
            playFrames(1);
            const bool there = std::fabs(platX[lift] - float(platPointX[lift][point])) < 8.0f &&
                               std::fabs(platY[lift] - float(platPointY[lift][point])) < 8.0f;
            const bool stands = platX[lift] == x && platY[lift] == y;
            still = stands ? still + 1 : 0;
            if (!stands) moved = true;
            if (there && stands && (moved || still > kUnsteeredFrames)) {
                key(kUpArrow, false);
                return true;
            }
        }
        key(kUpArrow, false);
        return false;
    }

    int life_ = 0;
};

// The path point of the lift nearest the edge at (x, y).
int liftPointNear(int lift, float x, float y, bool leftEnd) {
    int best = 1;
    float nearest = 1e9f;
    for (int i = 1; i <= platPointAmount[lift]; ++i) {
        const float end = float(platPointX[lift][i] + (leftEnd ? 0 : platW[lift]));
        const float d = std::fabs(end - x) + std::fabs(float(platPointY[lift][i]) - y);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

TEST_P(GapCrossingTest, EveryPitIsCrossedTheWayItsStageMeansWithRoomToSpare) {
    const std::vector<Pit> pits = pitsOfTheStage();
    const std::vector<Crossing>& ways = GetParam().ways;
    ASSERT_EQ(pits.size(), ways.size()) << "the stage's pits changed: say how each is crossed";
    for (size_t i = 0; i < pits.size(); ++i) {
        const Pit& pit = pits[i];
        const std::string where = "the pit from x " + at(pit.left()) + " to " + at(pit.right()) +
                                  ", far side " + at(platY[pit.nearSide] - platY[pit.farSide]) +
                                  " px higher, crossed by " + nameOf(ways[i].way);
        SCOPED_TRACE(where);
        if (ways[i].way == Way::Lift) {
            ASSERT_NE(pit.lift, 0) << "no lift spans it";
            const int lift = pit.lift;
            const int near = liftPointNear(lift, pit.left(), platY[pit.nearSide], true);
            const int far = liftPointNear(lift, pit.right(), platY[pit.farSide], false);
            ASSERT_TRUE(liftRestsAt(lift, near, false)) << "the lift never waits at the near edge";
            const Landing on = jumpAcross({pit.nearSide, platX[lift], platY[lift]}, 0);
            EXPECT_EQ(on.plat, lift) << "a running jump misses the waiting lift";
            EXPECT_GE(on.spare, kSpare) << "onto the lift";
            if (on.plat != lift) continue;
            if (far != near) {
                ASSERT_TRUE(liftRestsAt(lift, far, true)) << "the lift never waits at the far edge";
                EXPECT_EQ(zPlatUnder[1], lift) << "he did not ride the lift over";
            }
            const Landing off = jumpAcross({lift, pit.right(), platY[pit.farSide]}, 0);
            EXPECT_NE(off.plat, 0) << "a running jump off the lift falls short";
            EXPECT_GE(off.spare, kSpare) << "off the lift";
            continue;
        }
        const Hop hop{pit.nearSide, pit.right(), platY[pit.farSide]};
        int top = 0;
        const Landing once = jumpAcross(hop, 0, &top);
        if (ways[i].way == Way::Jump) {
            EXPECT_NE(once.plat, 0) << "a running jump falls short";
            EXPECT_GE(once.spare, kSpare);
            continue;
        }
        EXPECT_LT(once.spare, 0.0f) << "a running jump crosses it: it asks for no double jump";
        const PressWindow second = ways[i].second;
        for (int press = top + second.first; press <= top + second.last; ++press) {
            const Landing twice = jumpAcross(hop, press);
            EXPECT_NE(twice.plat, 0)
                << "a double jump pressed again at +" << press << " falls short";
            EXPECT_GE(twice.spare, kSpare) << "a double jump pressed again at +" << press;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, GapCrossingTest, testing::ValuesIn(kStages),
                         [](const testing::TestParamInfo<StageCrossings>& info) {
                             return "Map" + std::to_string(info.param.map);
                         });

}  // namespace
