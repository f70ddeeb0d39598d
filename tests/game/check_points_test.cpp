// The check points of the demo stages and the waves around them, as a person meets them playing
// on: every wave has a check point past it and every gap one before it, no fight comes within
// 300 px of a pit or a hazard and no thrower covers one, a hazard throws nobody into a pit, and a
// restart at each check point lets the player get his bearings: no enemy near, no wave beaten
// already coming again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "demo/fighters.h"
#include "demo/stage_marks.h"
#include "frontend/developer_overlays.h"
#include "main/level_setup.h"
#include "main/map_cleanup.h"
#include "shared/game_state.h"
#include "shared/level_box.h"
#include "shared/slot_counts.h"
#include "support/captured_output.h"
#include "support/level_run.h"
#include "support/run_watch.h"
#include "support/stage_survey.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"
#include "world/trigger_kinds.h"

namespace {

// How far a thrower keeps from a gap: a knife flies 340 px, a rock 240, and a thrower walks up to
// his target before he throws.
constexpr int kThrowCover = 600;
// No fight comes within this much of a pit's edge or of a hazard: a wave comes in this far past
// the pit or hazard behind, and its foes stand this far before the one ahead, so that nobody is
// knocked into a pit or onto a hazard.
constexpr int kClearOfPits = 300;
// A hazard throws whoever it hurts about this far at most: no pit lies within it.
constexpr int kHazardThrow = 250;
// From a check point to the next pit's edge.
constexpr int kWalkBeforeAPit = 250;

bool throws(int type) {
    return type == demo::kThrowerType || type == demo::kBruteType || type == demo::kSlingerType ||
           type == demo::kHarrierType || type == demo::kWarlordType;
}

int distance(int x, const Stretch& gap) {
    if (x < gap.left) return gap.left - x;
    if (x > gap.right) return x - gap.right;
    return 0;
}

// Waves that come in over stretches that meet are met as one fight.
std::vector<Stretch> fights(const std::vector<StageWave>& waves) {
    std::vector<Stretch> met;
    for (const StageWave& wave : waves) {
        const Stretch fight{wave.comesFrom.left, wave.spawnPoints.right};
        if (!met.empty() && wave.comesFrom.left <= met.back().right) {
            met.back().right = std::max(met.back().right, fight.right);
        } else {
            met.push_back(fight);
        }
    }
    return met;
}

// What stands in a player's way along the stage, left to right: fights from where they come in
// to their farthest spawn point, and gaps.
struct Obstacle {
    Stretch stretch;
    bool gap;
};

std::vector<Obstacle> obstacles() {
    std::vector<Obstacle> found;
    for (const Stretch& fight : fights(stageWaves()))
        found.push_back({fight, false});
    for (const Stretch& gap : gapsInTheGround())
        found.push_back({gap, true});
    std::sort(found.begin(), found.end(),
              [](const Obstacle& a, const Obstacle& b) { return a.stretch.left < b.stretch.left; });
    return found;
}

bool checkPointBetween(int from, int to) {
    const std::vector<StageCheckPoint> points = stageCheckPoints();
    return std::any_of(points.begin(), points.end(),
                       [&](const StageCheckPoint& c) { return c.x >= from && c.x < to; });
}

// Plays frame by frame until `done` holds, at most `frames` frames; whether it came to hold.
template <typename Done>
bool playUntilTrue(int frames, Done done) {
    for (int frame = 0; frame < frames && !done(); ++frame)
        playFrames(1);
    return done();
}

// A stage set up by the real level setup on NORMAL, where every wave comes; frames are drawn one
// in three, by the game's own render skip.
class CheckPointsTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const int map = GetParam();
        printed([map] { runLevel(map, kNormal, 2); });
        renderSkip = 1;
    }

    void TearDown() override { renderSkip = 0; }

    DemoFolder folder;
};

TEST_P(CheckPointsTest, EveryFightHasACheckPointPastItAndEveryGapOneBeforeIt) {
    const std::vector<Obstacle> way = obstacles();
    ASSERT_FALSE(stageCheckPoints().empty());
    for (std::size_t i = 0; i < way.size(); ++i) {
        const Obstacle& here = way[i];
        if (!here.gap && i + 1 < way.size()) {
            EXPECT_TRUE(checkPointBetween(here.stretch.right, way[i + 1].stretch.left))
                << "past the fight from " << here.stretch.left << " to " << here.stretch.right;
        }
        if (here.gap && i > 0) {
            EXPECT_TRUE(checkPointBetween(way[i - 1].stretch.right, here.stretch.left))
                << "before the gap from " << here.stretch.left;
        }
    }
}

// A restart puts the player down where he takes in the screen before he answers it, and a person
// who died at a pit is soon on his way again: the next pit's edge is far enough off for that.
TEST_P(CheckPointsTest, EveryCheckPointLeavesGroundToWalkBeforeTheNextPit) {
    const std::vector<Stretch> gaps = gapsInTheGround();
    for (const StageCheckPoint& point : stageCheckPoints()) {
        const auto next = std::find_if(gaps.begin(), gaps.end(),
                                       [&](const Stretch& gap) { return gap.left > point.x; });
        if (next == gaps.end()) continue;
        EXPECT_GE(next->left - point.x, kWalkBeforeAPit)
            << "the check point at " << point.x << " before the pit at " << next->left;
    }
}

// Pits and hazards alike: a blow or a knife that lands near one sends the player into it.
TEST_P(CheckPointsTest, NoFightComesNearAPitOrAHazardAndNoThrowerCoversOne) {
    struct Danger {
        const char* what;
        Stretch stretch;
    };
    std::vector<Danger> dangers;
    for (const Stretch& gap : gapsInTheGround())
        dangers.push_back({"the gap", gap});
    for (const Stretch& hazard : stageHazards())
        dangers.push_back({"the hazard", hazard});
    for (const StageWave& wave : stageWaves()) {
        SCOPED_TRACE("spawner " + std::to_string(wave.spawner));
        for (const Danger& danger : dangers) {
            const Stretch& near = danger.stretch;
            const bool before = wave.comesFrom.right < near.left;
            const bool clear = before ? wave.spawnPoints.right <= near.left - kClearOfPits
                                      : wave.comesFrom.left >= near.right + kClearOfPits;
            EXPECT_TRUE(clear) << "comes in from " << wave.comesFrom.left << " to "
                               << wave.spawnPoints.right << " by " << danger.what << " at "
                               << near.left;
            for (std::size_t k = 0; k < wave.types.size(); ++k) {
                if (!throws(wave.types[k])) continue;
                EXPECT_GE(distance(spawnerStepX[wave.spawner][k + 1], near), kThrowCover)
                    << "step " << k + 1 << " of type " << wave.types[k] << " by " << danger.what
                    << " at " << near.left;
            }
        }
    }
}

TEST_P(CheckPointsTest, NoHazardThrowsAPlayerIntoAPit) {
    for (const Stretch& hazard : stageHazards()) {
        for (const Stretch& gap : gapsInTheGround()) {
            EXPECT_GE(std::max(gap.left - hazard.right, hazard.left - gap.right), kHazardThrow)
                << "the hazard from " << hazard.left << " to " << hazard.right << " by the gap at "
                << gap.left;
        }
    }
}

// The nearest enemy in play to player 1, in pixels along the ground.
float nearestEnemy() {
    float nearest = 1e9f;
    for (int guy = kMaxPlayers + 1; guy <= zzamount; ++guy) {
        if (zOn[guy] == 1 && zLife[guy] > 0)
            nearest = std::min(nearest, std::fabs(zx[guy] - zx[1]));
    }
    return nearest;
}

// Player 1 sets the check point, falls off the level and is lost: the stage starts again there
// as the level end starts it.
void restartAt(const StageCheckPoint& point) {
    if (point.needsEvent > 0) EventN[point.needsEvent] = 1;
    putPlayer(point.x, point.y);
    playFrames(2);
    ASSERT_EQ(checkPointX, point.x);
    zy[1] = zOldY[1] = static_cast<float>(levelBottom + 100);
    playFrames(300);
    ASSERT_EQ(restartLevel, 1) << "player 1 was lost";
    printed([] {
        freeMap();
        levelSetup();
    });
}

TEST_P(CheckPointsTest, ARestartAtEachCheckPointFindsNoEnemyNearAndNoWaveBeatenAlready) {
    constexpr float kNear = 400.0f;
    constexpr int kFirstFrames = 60;
    constexpr int kWatched = 300;
    for (const StageCheckPoint& point : stageCheckPoints()) {
        SCOPED_TRACE("check point at " + std::to_string(point.x));
        restartAt(point);
        ASSERT_EQ(zx[1], static_cast<float>(point.x));
        std::vector<int> behind;
        for (const StageWave& wave : stageWaves()) {
            if (wave.spawnPoints.right < point.x) behind.push_back(wave.spawner);
        }
        for (int frame = 1; frame <= kWatched; ++frame) {
            playFrames(1);
            if (frame <= kFirstFrames) {
                ASSERT_GT(nearestEnemy(), kNear) << "frame " << frame;
            }
            for (int s : behind)
                ASSERT_TRUE(spawnerStep[s] == 1 && spawnerOn[s] == 1)
                    << "spawner " << s << " came again, frame " << frame;
        }
    }
}

int warlord() {
    for (int guy = kMaxPlayers + 1; guy <= zzamount; ++guy)
        if (zOn[guy] == 1 && curGuy[guy] == demo::kWarlordType) return guy;
    return 0;
}

// Past the warlord, the summit's check point waits for him to fall: a player who runs past him
// onto the terrace gets no check point beyond him, and gets it where he stands once he beats him.
TEST(SummitCheckPointTest, TheTerraceCheckPointIsSetOnlyOnceTheWarlordIsDown) {
    const DemoFolder folder;
    printed([] { runLevel(demo::kFinalStageMap, kNormal, 2); });
    const std::vector<StageCheckPoint> points = stageCheckPoints();
    ASSERT_EQ(points.size(), 1u);
    const StageCheckPoint& terrace = points.front();
    ASSERT_GT(terrace.needsEvent, 0);
    const std::vector<StageWave> waves = stageWaves();
    constexpr int kRoof = 600;  // where the warlord waits
    putPlayer(waves.front().comesFrom.left + 10, kRoof);
    ASSERT_TRUE(playUntilTrue(60, [] { return warlord() != 0; })) << "the warlord comes";
    const int foe = warlord();
    putPlayer(terrace.x - 100, terrace.y);
    playFrames(60);
    EXPECT_EQ(checkPointX, 0) << "not while he stands";
    zLife[foe] = 0;
    ASSERT_TRUE(playUntilTrue(300, [foe] { return zOn[foe] == 0; })) << "he falls";
    playFrames(2);
    EXPECT_EQ(checkPointX, terrace.x);
    EXPECT_EQ(checkPointY, terrace.y);
}

INSTANTIATE_TEST_SUITE_P(DemoStages, CheckPointsTest, testing::Values(1, 2, 3, 4, 5, 50),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Map" + std::to_string(info.param);
                         });

}  // namespace
