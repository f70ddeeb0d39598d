#include "demo/final_stage.h"

#include <cstddef>
#include <string>

#include "contentkit/map_writer.h"
#include "contentkit/trigger_builder.h"
#include "demo/fighters.h"
#include "demo/key_boards.h"
#include "demo/map_parts.h"
#include "demo/stage_marks.h"
#include "demo/stage_zones.h"
#include "demo/tiles.h"
#include "demo/wave_entries.h"
#include "shared/facing.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapSpawnerStep;
using contentkit::trigger;
using contentkit::TriggerMode;
using namespace tiles;

constexpr int kGround = 600;
constexpr int kTerrace = kGround - 96;
constexpr int kWall = kGround - 768;  // the walls that close the summit at each end
constexpr int kEnemyTeam = 2;
constexpr int kDuelScript = 3333;  // a threat of the blade, and the answer
constexpr int kDialogueAreaWidth = 40;
constexpr std::size_t kChallengeTrigger = 40;  // above the areas of every other demo map

// The warlord waits on the roof below the terrace, facing the way the player comes, and comes
// in as the player walks up to him, in time for the words; two brutes keep watch on the terrace
// past the gap and come in once the player is over it.
constexpr int kWarlordDownEvent = 92;  // the check point on the terrace waits for it
constexpr int kWarlordPost = 900;
constexpr int kWarlordFirstSteps = 40;  // he speaks once he has taken them toward the hero

MapSpawnerStep watcher(int type, Spot spot, float life, int aiLevel, int delay) {
    MapSpawnerStep step;
    step.x = spot.x;
    step.y = spot.top;
    step.kind = 1;  // characters
    step.type = type;
    step.life = life;
    step.lives = 1;
    step.aiLevel = aiLevel;
    step.team = kEnemyTeam;
    step.dir = kFaceLeft;
    step.delay = delay;
    return step;
}

void addWatchers(MapData& map) {
    MapSpawnerStep warlord = watcher(kWarlordType, {kWarlordPost, kGround}, 100, 4, 1);
    warlord.deathEvent = kWarlordDownEvent;
    addWave(map, 390, {warlord});
    addWave(map, 2480,
            {watcher(kBruteType, {2840, kTerrace}, 60, 3, 1),
             watcher(kBruteType, {2980, kTerrace}, 60, 3, 20)});
}

// The check point on the terrace is set once the warlord is down, wherever on the terrace the
// player stands then: a restart never leaves him behind.
void addCheckPointPastTheWarlord(MapData& map) {
    constexpr int kTerraceWidth = 500;
    addCheckPoint(map, 1600, kWarlordDownEvent, kTerraceWidth);
}

// Words with the warlord as he comes into view, once per run: stepping out toward the hero, he
// threatens him with his blade, and the hero, who fights bare-handed, answers him. The player
// stands still while the lines show and may skip each with attack. Spoken words are remembered by
// their area's number alone, and the area of that number stays closed on every map set up until a
// gate is taken or a new game starts; so the words take a number no area of another demo map has,
// after blank areas that nothing sets off.
void addChallenge(MapData& map) {
    while (map.triggers.size() + 1 < kChallengeTrigger)
        map.triggers.emplace_back();
    map.triggers.push_back(
        trigger(standingArea({kWarlordPost - kWarlordFirstSteps, kGround}, kDialogueAreaWidth),
                TriggerMode::presence,
                contentkit::DialogScript{
                    .playersOnly = 1, .script = kDuelScript, .usedUp = 1, .lockInput = 1})
            .who(contentkit::TriggerWho::ofType, kWarlordType));
}

// The summit opens on a still scene under the moon with "SKIP >>" in the corner and a board
// beside the hero that names the key: nobody moves until attack is pressed, and then the roof
// shakes under the warlord's stomp. The button counts one press before the first, so that the
// one press the board asks for is the one that starts the scene.
void addOpening(MapData& map) {
    map.triggers.push_back(
        trigger({}, TriggerMode::none, contentkit::Quake{.strength = 6, .frames = 40})
            .sound(kHeavyHitSound));
    const int quake = static_cast<int>(map.triggers.size());
    map.triggers.push_back(
        trigger({}, TriggerMode::none, contentkit::SkipButton{.target = quake, .counted = 1}));
    constexpr int kBoardX = 230;  // on the flat between the bank and the mound, by the start
    map.layers[parts::kWorldLayer].pieces.push_back(
        keyBoardPiece(KeyLesson::Start, kBoardX, kGround));
}

MapData summit() {
    const parts::Layout layout{
        .groundSet = kStoneSet,
        .ground = {{-512, 384, kWall},
                   {-128, 1536, kGround},
                   {1408, 640, kTerrace},
                   {2176, 1280, kTerrace},
                   {3456, 384, kWall}},
        .ledges = {{760, kGround - 150, 3}, {960, kGround - 300, 3}, {2560, kTerrace - 150, 4}},
        // A bank against the left wall, a mound of stone, and a ramp up to the terrace beside its
        // step.
        .ramps = {{-128, false}, {480 - kRampWidth, true}, {480, false}, {1408 - kRampWidth, true}},
        .startX = 128,
        .startY = kGround,
        .skyStrip = kNightSky,
        .stars = true,
        .skyBody = kMoon,
        .distance = parts::Distance::Town,
        .distanceTint = {130, 140, 205},
        .worldTint = {185, 190, 228},
    };
    MapData map = parts::buildMap(layout);
    addWatchers(map);
    addStageZones(map);
    addOpening(map);
    // Its gate ends the run whatever it names; it names stage 1-1, which is always open.
    addCheckPointPastTheWarlord(map);
    addStageMarks(map, {.checkPoints = {},
                        .secretLedge = {960, kGround - 300, 3},
                        .clearsEnemiesAt = Spot{3140, kTerrace},
                        .exit = {3300, kTerrace},
                        .nextMap = 1});
    addChallenge(map);
    return map;
}

}  // namespace

void writeFinalStage(const std::filesystem::path& gameFolder) {
    contentkit::writeMapData(
        gameFolder / "maps" / ("amap" + std::to_string(kFinalStageMap) + ".dat"), summit());
}

}  // namespace demo
