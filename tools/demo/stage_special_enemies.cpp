#include "demo/stage_special_enemies.h"

#include <vector>

#include "contentkit/spawner_builder.h"
#include "contentkit/trigger_builder.h"
#include "demo/fighters.h"
#include "demo/objects.h"
#include "demo/stage_layout.h"
#include "demo/wave_entries.h"
#include "shared/facing.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapSpawnerStep;
using contentkit::trigger;
using contentkit::TriggerMode;
using contentkit::TriggerWho;

constexpr int kEnemyTeam = 2;
constexpr int kAiLevel = 3;
constexpr int kHoverHeight = 80;  // a harrier's feet over the ground: a jump reaches it

// A post comes in, in a puff of dust, as player 1 reaches x `from`.
struct Post {
    int type;
    int from;
    int x;
    int y;  // the feet
    int dir;
    float life;
};

void addPost(MapData& map, const Post& post) {
    MapSpawnerStep step = contentkit::fighterStep({.type = post.type,
                                                   .x = post.x,
                                                   .y = post.y,
                                                   .life = post.life,
                                                   .aiLevel = kAiLevel,
                                                   .team = kEnemyTeam,
                                                   .dir = post.dir});
    step.effect = kDustType;
    addWave(map, post.from, {step});
}

constexpr float kHarrierLife = 24;
constexpr float kSwooperLife = 28;
constexpr float kSentryLife = 44;
constexpr float kSlingerLife = 30;

void addHarrier(MapData& map, int from, int x) {
    addPost(map,
            {kHarrierType, from, x, solidGroundAt(map, x) - kHoverHeight, kFaceLeft, kHarrierLife});
}

// The sentry walks his rooftop from end to end, his back to whoever comes up behind him, until
// he sees them. He starts at the near end looking away.
void addSentry(MapData& map, int comesFrom, int from, int to) {
    constexpr int kAreaHeight = 200;
    constexpr int kWait = 40;
    const int ground = solidGroundAt(map, from);
    map.triggers.push_back(trigger({from, ground - kAreaHeight, to - from, kAreaHeight},
                                   TriggerMode::presence, contentkit::Behavior{.wait = kWait})
                               .who(TriggerWho::ofType, kSentryType));
    addPost(map, {kSentryType, comesFrom, from + 10, ground - 1, kFaceRight, kSentryLife});
}

// The swooper's beat: high over the near end, down over the middle to kick, high over the far
// end, down over the middle again, and round. It starts from the action point it is put in.
void addSwooper(MapData& map, int from, int left, int right) {
    // The feet over the ground at the high waypoints: low enough that his raised wings show
    // below the HUD.
    constexpr int kHigh = 140;
    constexpr int kLow = 40;  // and at the low ones, where a blow from the ground reaches
    constexpr int kMargin = 20;
    constexpr int kAbsolute = 3;
    constexpr int kStay = 150;  // frames at a waypoint before the next
    constexpr int kSwoop = 20;  // its kick
    const int ground = solidGroundAt(map, left);
    const int middle = (left + right) / 2;
    const int first = static_cast<int>(map.triggers.size()) + 1;
    struct Waypoint {
        int x;
        int height;
        int kick;
    };
    const std::vector<Waypoint> beat = {
        {left, kHigh, 0}, {middle, kLow, kSwoop}, {right, kHigh, 0}, {middle, kLow, kSwoop}};
    const int count = static_cast<int>(beat.size());
    for (int k = 0; k < count; ++k) {
        const Waypoint& w = beat[static_cast<size_t>(k)];
        const int next = first + (k + 1) % count;
        const contentkit::ActionPoint point{.x = w.x,
                                            .y = ground - w.height,
                                            .margin = kMargin,
                                            .time = kStay,
                                            .mode = kAbsolute,
                                            .next = {next, next, next},
                                            .animation = w.kick};
        // Only the first is an area the swooper enters; the others are read from it.
        const bool entered = k == 0;
        map.triggers.push_back(trigger({w.x - 60, ground - w.height - 60, 120, 120},
                                       entered ? TriggerMode::presence : TriggerMode::none, point)
                                   .who(TriggerWho::ofType, kSwooperType));
    }
    addPost(map, {kSwooperType, from, left, ground - kHigh, kFaceLeft, kSwooperLife});
}

void addSlinger(MapData& map, int from, int x) {
    addPost(map, {kSlingerType, from, x, solidGroundAt(map, x) - 1, kFaceLeft, kSlingerLife});
}

}  // namespace

void addSpecialEnemies(MapData& map, int mapNumber) {
    switch (mapNumber) {
        case 3:
            // With the second wave, well back from the first gap.
            addHarrier(map, 1060, 1300);
            // His beat starts back from the pit the lift crosses, so that whoever steps off the
            // lift lands on flat roof rather than into his blows, and he comes once the player
            // has landed.
            addSentry(map, 4140, 4160, 4440);
            break;
        case 4:
            // Over the ridge past the chasm, from when the player has landed there.
            addSwooper(map, 3380, 3400, 3900);
            break;
        case 5:
            // Both far enough past the last gap that their rocks and knives never reach it.
            addSlinger(map, 5600, 5750);
            addHarrier(map, 6100, 6250);
            break;
        default:
            break;
    }
}

}  // namespace demo
