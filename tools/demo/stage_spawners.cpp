#include "demo/stage_spawners.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "contentkit/spawner_builder.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "demo/stage_layout.h"
#include "demo/wave_entries.h"
#include "shared/facing.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPiece;
using contentkit::MapPlatform;
using contentkit::MapSpawnerStep;

constexpr int kEnemyTeam = 2;  // player 1 plays for team 100
constexpr int kEveryDifficulty = 0;
constexpr int kEasyOnly = 1;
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

constexpr int kNotOnEasy = -1;

struct Foe {
    int type;
    int aiLevel;
    int easyAiLevel = 0;  // on EASY, when not 0; kNotOnEasy: he does not come on EASY
};

constexpr int levelOn(const Foe& foe, int difficulty) {
    return difficulty == kEasyOnly && foe.easyAiLevel != 0 ? foe.easyAiLevel : foe.aiLevel;
}

// The difficulties a set of foes comes in on, each with its own levels of play: every one at
// once, or EASY and NORMAL apart when some foe plays otherwise on EASY.
std::vector<int> difficultiesOf(const std::vector<Foe>& foes, int difficulty) {
    const bool apart =
        std::any_of(foes.begin(), foes.end(), [](const Foe& foe) { return foe.easyAiLevel != 0; });
    if (!apart || difficulty != kEveryDifficulty) return {difficulty};
    return {kEasyOnly, kNormalOnly};
}

// A wave comes in as player 1 first reaches x `from`: its foes, one after another, at the spawn
// point x on the ground ahead.
struct Wave {
    int from;
    int x;
    std::vector<Foe> foes;
    int difficulty = kEveryDifficulty;
};

// The ambush drops in at x when the trip plate is stepped on.
struct Ambush {
    int x;
    std::vector<Foe> foes;
};

struct StageWaves {
    int map;
    std::vector<Wave> waves;
    int plateX;  // the trip plate
    Ambush ambush;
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

// Every stage has a check point past each wave and before each pit or lift, where a restart
// finds no enemy near and no wave beaten already comes again: each wave comes in from a little
// past the check point before it. No thrower or brute waits within 600 px of a gap a player
// jumps or rides across, a knife's reach and the walk a thrower takes toward his target.
const std::vector<StageWaves>& allStages() {
    static const std::vector<StageWaves> stages = {
        {1,
         // The first kicker comes in under the jump board, well before the coals, so that his
         // kicks knock nobody onto them.
         {{360, 590, {{kKicker, 2}}},
          {1780, 2200, {{kBrute, 2}, {kKicker, 1}}},
          {2350, 2720, {{kKicker, 2}, {kKicker, 2}}, kNormalOnly},
          // The first thrower waits past the lift, far enough in that it comes only once the
          // player has landed.
          {3760, 4120, {{kThrower, 2}}}},
         4350,
         {4470, {{kHeavy, 2}, {kKicker, 2}}}},
        {2,
         {{480, 840, {{kKicker, 2}, {kKicker, 2}}},
          {1530, 1950, {{kBrute, 3}, {kThrower, 2}}},
          {3200, 3330, {{kHeavy, 2}, {kKicker, 3}}},
          {4910, 4990, {{kKicker, 3}, {kHeavy, 2}}, kNormalOnly}},
         5968,
         {6218, {{kHeavy, 3}, {kKicker, 3}, {kKicker, 2}}}},
        {3,
         {{380, 800, {{kKicker, 3}, {kKicker, 3}}},
          {1060, 1400, {{kKicker, 3}, {kKicker, 3}}},
          {2480, 2800, {{kHeavy, 3}, {kBrute, 3}}},
          {2960, 3150, {{kKicker, 3}, {kKicker, 3}}},
          {4520, 4680, {{kHeavy, 3}, {kKicker, 3}}, kNormalOnly}},
         6050,
         {6390, {{kHeavy, 3}, {kThrower, 3}, {kKicker, 3}}}},
        // On EASY the ridge's brutes and the heavies of its ambush fight calmer.
        {4,
         {{230, 650, {{kKicker, 3}, {kBrute, 3, 2}}},
          {700, 980, {{kKicker, 3}, {kKicker, 3}}},
          {3380, 3600, {{kHeavy, 3}, {kKicker, 3}}},
          {3850, 4130, {{kBrute, 4, 2}, {kHeavy, 3}, {kKicker, 3}}},
          {5220, 5600, {{kKicker, 3}, {kBrute, 3}, {kKicker, 4}}, kNormalOnly}},
         6868,
         {7168, {{kHeavy, 3, 2}, {kHeavy, 3, 2}, {kKicker, 3}}}},
        // The keep's fights stand well clear of its pits. The foes past the lift wait far
        // enough in for a player to land on the wall before they reach him. It is the longest
        // stage: its kickers, who deal the most, are the calmest, its slow heavies the sharpest,
        // and its last stretch holds the ambush and one kicker more. On EASY, for a slow or tired
        // player, all its foes fight calmer and its ambush comes two strong.
        {5,
         {{380, 800, {{kKicker, 2, 1}, {kBrute, 3, 2}}},
          {1100, 1300, {{kKicker, 2, 1}, {kHeavy, 5, 3}}},
          {3380, 3800, {{kKicker, 2, 1}, {kThrower, 3, 2}, {kHeavy, 5, 3}}},
          {4000, 4160, {{kHeavy, 5, 3}, {kKicker, 3, 2}}},
          {4880, 5300, {{kKicker, 3, 2}, {kThrower, 4, 2}}},
          {5600, 5850, {{kHeavy, 5, 3}}},
          {6100, 6300, {{kKicker, 2}}, kNormalOnly}},
         7672,
         {7812, {{kHeavy, 5, 3}, {kKicker, 3, 2}, {kBrute, 3, kNotOnEasy}}}},
    };
    return stages;
}

// Each foe comes in one step after the one before, facing back toward player 1, and enters in
// a puff of dust.
std::vector<MapSpawnerStep> stepsOf(const std::vector<Foe>& foes, int x, int y, int mapNumber,
                                    int difficulty) {
    std::vector<MapSpawnerStep> steps;
    for (const Foe& foe : foes) {
        if (levelOn(foe, difficulty) == kNotOnEasy) continue;
        MapSpawnerStep step =
            contentkit::fighterStep({.type = foe.type,
                                     .x = x,
                                     .y = y,
                                     .delay = steps.empty() ? 1 : kStepDelay,
                                     .life = static_cast<float>(foeLife(foe, mapNumber)),
                                     .aiLevel = levelOn(foe, difficulty),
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
            const int feet = solidGroundAt(map, wave.x) - 1;
            for (const int difficulty : difficultiesOf(wave.foes, wave.difficulty))
                addWave(map, wave.from, stepsOf(wave.foes, wave.x, feet, mapNumber, difficulty),
                        difficulty);
        }
        const Ambush& ambush = stage.ambush;
        const int dropFrom = solidGroundAt(map, ambush.x) - kDropHeight;
        for (const int difficulty : difficultiesOf(ambush.foes, kEveryDifficulty)) {
            contentkit::MapSpawner spawner = contentkit::spawnerOnEvent(
                kAmbushEvent, stepsOf(ambush.foes, ambush.x, dropFrom, mapNumber, difficulty));
            spawner.difficulty = difficulty;
            map.spawners.push_back(spawner);
        }
        layTripPlate(map, stage.plateX);
    }
}

}  // namespace demo
