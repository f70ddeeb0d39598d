#include "demo/stage_spawners.h"

#include <initializer_list>
#include <vector>

#include "contentkit/spawner_builder.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "demo/stage_layout.h"
#include "shared/facing.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPiece;
using contentkit::MapPlatform;
using contentkit::MapSpawner;
using contentkit::MapSpawnerStep;

constexpr int kEnemyTeam = 2;  // player 1 plays for team 100
constexpr int kEveryDifficulty = 0;
constexpr int kNormalOnly = 2;
// Between two enemies of one wave, so that they come in one after another.
constexpr int kStepDelay = 50;
// The ambush drops in from this high over the ground.
constexpr int kDropHeight = 260;
// The trip plate's event, apart from the events the stages' triggers use.
constexpr int kAmbushEvent = 90;
// The plate shows in front of the grass tufts.
constexpr int kFrontLayer = 4;
constexpr int kPlateHeight = 4;  // laid on the ground as a strip is, so that walkers press it

struct Foe {
    int type;
    int aiLevel;
};

struct Wave {
    int x;  // the spawn point on the ground
    std::vector<Foe> foes;
    int difficulty = kEveryDifficulty;
};

struct StageWaves {
    int map;
    std::vector<Wave> waves;
    int plateX;  // the trip plate
    Wave ambush;
};

constexpr int kKicker = kKickerType;
constexpr int kThrower = kThrowerType;
constexpr int kHeavy = kHeavyType;
constexpr int kBrute = kBruteType;

// A foe's life on the first stage: a few of the hero's combinations each, so that a player who
// fights gets through the waves with life to spare.
int firstStageLife(int type) {
    switch (type) {
        case kKicker:
            return 36;
        case kThrower:
            return 30;
        case kBrute:
            return 50;
        case kHeavy:
            return 60;
        default:
            return 40;
    }
}

// Each later stage's foes take a little more to put down.
constexpr int kLifePerStage = 2;

int foeLife(const Foe& foe, int mapNumber) {
    return firstStageLife(foe.type) + kLifePerStage * (mapNumber - 1);
}

const std::vector<StageWaves>& allStages() {
    static const std::vector<StageWaves> stages = {
        {1,
         {{860, {{kKicker, 2}}},
          {2200, {{kBrute, 2}, {kKicker, 1}}},
          {2900, {{kThrower, 2}, {kKicker, 2}}},
          {3800, {{kThrower, 2}}, kNormalOnly}},
         4160,
         {4450, {{kHeavy, 2}, {kKicker, 2}}}},
        {2,
         {{1400, {{kKicker, 2}, {kKicker, 2}}},
          {2400, {{kBrute, 3}, {kThrower, 2}}},
          {3200, {{kHeavy, 2}, {kKicker, 3}}},
          {4000, {{kThrower, 3}, {kThrower, 2}}, kNormalOnly}},
         5200,
         {5450, {{kHeavy, 3}, {kKicker, 3}, {kKicker, 2}}}},
        {3,
         {{900, {{kKicker, 3}, {kKicker, 3}}},
          {1700, {{kThrower, 3}, {kKicker, 3}}},
          {2500, {{kHeavy, 3}, {kBrute, 3}}},
          // One thrower, back from the pit the lift crosses: a knock-back there is a fall.
          {3100, {{kThrower, 3}, {kKicker, 3}}},
          {4600, {{kHeavy, 3}, {kKicker, 3}}, kNormalOnly}},
         5300,
         {5700, {{kHeavy, 3}, {kThrower, 3}, {kKicker, 3}}}},
        {4,
         {{1000, {{kKicker, 3}, {kBrute, 3}}},
          {1650, {{kBrute, 4}, {kKicker, 3}}},
          {2400, {{kKicker, 3}, {kThrower, 2}}},
          {3500, {{kHeavy, 3}, {kKicker, 3}}},
          {4400, {{kBrute, 4}, {kHeavy, 3}}},
          {5300, {{kKicker, 3}, {kBrute, 3}, {kKicker, 3}}, kNormalOnly}},
         6100,
         {6400, {{kHeavy, 3}, {kHeavy, 3}, {kKicker, 3}}}},
        // The keep's fights come two at a time at most, a thrower never beside two others, and
        // its first foes one by one: its pits lie close behind most of them. The foes past the
        // lift wait far enough in for a player to land on the wall before they reach him. It is
        // the longest stage: its kickers, who deal the most, are the calmest, its slow heavies
        // the sharpest, and its last stretch holds the ambush and one kicker more.
        {5,
         {{800, {{kKicker, 2}}},
          {1200, {{kBrute, 3}}},
          {1450, {{kKicker, 2}}},
          {1750, {{kBrute, 3}}},
          {2250, {{kHeavy, 5}}},
          {2550, {{kThrower, 3}}},
          {3650, {{kKicker, 2}}},
          {3820, {{kThrower, 3}}},
          {4100, {{kHeavy, 5}, {kBrute, 3}}},
          {4900, {{kKicker, 3}, {kThrower, 4}}},
          {5250, {{kHeavy, 5}}},
          {6300, {{kKicker, 2}}, kNormalOnly}},
         6000,
         {6600, {{kHeavy, 5}, {kKicker, 3}, {kBrute, 3}}}},
    };
    return stages;
}

// Each foe comes in one step after the one before, facing back toward player 1, and enters in
// a puff of dust.
std::vector<MapSpawnerStep> stepsOf(const Wave& wave, int y, int mapNumber) {
    std::vector<MapSpawnerStep> steps;
    for (const Foe& foe : wave.foes) {
        MapSpawnerStep step =
            contentkit::fighterStep({.type = foe.type,
                                     .x = wave.x,
                                     .y = y,
                                     .delay = steps.empty() ? 1 : kStepDelay,
                                     .life = static_cast<float>(foeLife(foe, mapNumber)),
                                     .aiLevel = foe.aiLevel,
                                     .team = kEnemyTeam,
                                     .dir = kFaceLeft});
        step.effect = kDustType;
        steps.push_back(step);
    }
    return steps;
}

// A plate of iron in the ground that sets off the ambush when it is stepped on, once.
void layTripPlate(MapData& map, int x) {
    constexpr int kOneShotToggle = 1;
    constexpr int kCharactersPress = 2;
    const int top = solidGroundAt(map, x) - kPlateHeight;
    MapPlatform plate;
    plate.x = static_cast<float>(x);
    plate.y = static_cast<float>(top);
    plate.w = kTripPlateWidth;
    plate.h = kPlateHeight;
    plate.switchKind = kOneShotToggle;
    plate.switchEvent = kAmbushEvent;
    plate.presser = kCharactersPress;
    std::vector<MapPiece>& front = map.layers.at(kFrontLayer).pieces;
    MapPiece piece;
    piece.imgSet = kDressingSet;
    piece.number = kTripPlateTile;
    piece.x = static_cast<float>(x - tiles::kStandingReach);
    piece.y = static_cast<float>(top - kTripPlateDrop);
    front.push_back(piece);
    plate.pieces = {{kFrontLayer, static_cast<int>(front.size())}};
    map.platforms.push_back(plate);
}

}  // namespace

void addStageSpawners(MapData& map, int mapNumber) {
    for (const StageWaves& stage : allStages()) {
        if (stage.map != mapNumber) continue;
        for (const Wave& wave : stage.waves) {
            MapSpawner spawner = contentkit::spawnerOnScreen(
                stepsOf(wave, solidGroundAt(map, wave.x) - 1, mapNumber));
            spawner.difficulty = wave.difficulty;
            map.spawners.push_back(spawner);
        }
        const Wave& ambush = stage.ambush;
        map.spawners.push_back(contentkit::spawnerOnEvent(
            kAmbushEvent, stepsOf(ambush, solidGroundAt(map, ambush.x) - kDropHeight, mapNumber)));
        layTripPlate(map, stage.plateX);
    }
}

}  // namespace demo
