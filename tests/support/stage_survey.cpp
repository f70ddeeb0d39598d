/*
 * Reads a stage back from the platform, trigger and spawner tables and returns it as lists sorted
 * from left to right. The tables must already hold the stage and player 1, since every call reads
 * them afresh and nothing is cached. Their entries count from 1. Waves are the one list that joins
 * tables: a spawner's event is looked up among the trigger areas and then the trip plates, to find
 * where player 1 sets it off.
 */
#include "support/stage_survey.h"

#include <algorithm>

#include "characters/character_slots.h"
#include "shared/text_helpers.h"
#include "world/platforms.h"
#include "world/spawners.h"
#include "world/trigger_areas.h"

namespace {

constexpr int kGroundDepth = 300;  // ground blocks reach this far down or more; nothing else does
// A spawner without an event brings its steps in as their points come into view: with player 1
// in the middle of the screen, half a screen ahead of him.
constexpr int kHalfView = 512;

// Path points, a parent, a hazard or a liquid each rule a block out, however tall it is.
bool ground(int plat) {
    return platH[plat] >= kGroundDepth && platPointAmount[plat] == 0 && platParent[plat] == 0 &&
           platHazard[plat] == 0 && platLiquid[plat] == 0;
}

// The trip plate that sets off `event`: the stretch player 1 presses it from.
bool plateFor(int event, Stretch& stretch) {
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platSwitchKind[plat] <= 0 || platSwitchEvent[plat] != event) continue;
        // Player 1's half width is added on both sides: a plate at 400, 60 wide, with a half width
        // of 20 gives 380 to 480.
        const int reach = zHalfWidth[1];
        stretch = {static_cast<int>(platX[plat]) - reach,
                   static_cast<int>(platX[plat]) + platW[plat] + reach};
        return true;
    }
    return false;
}

// The area whose firing turns `event` on.
bool areaFor(int event, Stretch& stretch) {
    for (int t = 1; t <= triggerAmount; ++t) {
        if (triggerKind[t] != kTriggerOnce || triggerEvent[t] != event) continue;
        stretch = {triggerX[t], triggerX[t] + triggerW[t]};
        return true;
    }
    return plateFor(event, stretch);
}

}  // namespace

std::vector<Stretch> gapsInTheGround() {
    std::vector<Stretch> blocks;
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (ground(plat))
            blocks.push_back(
                {static_cast<int>(platX[plat]), static_cast<int>(platX[plat]) + platW[plat]});
    }
    std::sort(blocks.begin(), blocks.end(),
              [](const Stretch& a, const Stretch& b) { return a.left < b.left; });
    std::vector<Stretch> gaps;
    // The furthest right edge so far, not the last block's, so a block inside another opens no
    // gap: 0 to 500, 100 to 200 and 650 to 900 give one gap, 500 to 650.
    int reached = blocks.empty() ? 0 : blocks.front().right;
    for (const Stretch& block : blocks) {
        if (block.left > reached) gaps.push_back({reached, block.left});
        reached = std::max(reached, block.right);
    }
    return gaps;
}

std::vector<Stretch> stageHazards() {
    std::vector<Stretch> hazards;
    for (int plat = 1; plat <= platAmount; ++plat) {
        if (platHazard[plat] != 1) continue;
        // The platform's present x counts along with its points: x 300, points 200 and 600 and
        // width 50 give 200 to 650.
        Stretch way{static_cast<int>(platX[plat]), static_cast<int>(platX[plat])};
        for (int point = 1; point <= platPointAmount[plat]; ++point) {
            way.left = std::min(way.left, platPointX[plat][point]);
            way.right = std::max(way.right, platPointX[plat][point]);
        }
        way.right += platW[plat];
        hazards.push_back(way);
    }
    std::sort(hazards.begin(), hazards.end(),
              [](const Stretch& a, const Stretch& b) { return a.left < b.left; });
    return hazards;
}

std::vector<StageWave> stageWaves() {
    std::vector<StageWave> waves;
    for (int s = 1; s <= spawnerAmount; ++s) {
        // One the difficulty leaves out brings nobody.
        if (difficultyAllows(spawnerDifficulty[s]) == 0) continue;
        StageWave wave;
        wave.spawner = s;
        wave.spawnPoints = {spawnerStepX[s][1], spawnerStepX[s][1]};
        for (int k = 1; k <= spawnerSteps[s]; ++k) {
            wave.spawnPoints.left = std::min(wave.spawnPoints.left, spawnerStepX[s][k]);
            wave.spawnPoints.right = std::max(wave.spawnPoints.right, spawnerStepX[s][k]);
            wave.types.push_back(spawnerStepType[s][k]);
        }
        if (spawnerEvent[s] == 0) {
            // With the leftmost step at 2000 and a margin of 100, the wave comes in from 2000 -
            // 512 - 100 = 1388.
            wave.comesFrom = {wave.spawnPoints.left - kHalfView - spawnerMargin[s],
                              wave.spawnPoints.right};
        } else if (!areaFor(spawnerEvent[s], wave.comesFrom)) {
            // Neither an area nor a plate sets the event off, so no stretch is known and the wave
            // is left out.
            continue;
        }
        waves.push_back(wave);
    }
    std::sort(waves.begin(), waves.end(), [](const StageWave& a, const StageWave& b) {
        return a.comesFrom.left < b.comesFrom.left;
    });
    return waves;
}

std::vector<StageCheckPoint> stageCheckPoints() {
    std::vector<StageCheckPoint> points;
    for (int t = 1; t <= triggerAmount; ++t) {
        if (triggerKind[t] == kTriggerCheckPoint)
            points.push_back({t, triggerP4[t], triggerP5[t], triggerP1[t]});
    }
    std::sort(points.begin(), points.end(),
              [](const StageCheckPoint& a, const StageCheckPoint& b) { return a.x < b.x; });
    return points;
}
