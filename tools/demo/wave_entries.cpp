/*
 * Each wave becomes a pair in the map, a one-time trigger area and a spawner tied together by one
 * event number, which is worked out from the spawners already there.
 */
#include "demo/wave_entries.h"

#include <algorithm>
#include <stdexcept>

#include "contentkit/spawner_builder.h"
#include "contentkit/trigger_builder.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapSpawner;
using contentkit::MapSpawnerStep;

int nextWaveEvent(const MapData& map) {
    const auto waves =
        std::count_if(map.spawners.begin(), map.spawners.end(), [](const MapSpawner& s) {
            return s.event >= kFirstWaveEvent && s.event <= kLastWaveEvent;
        });
    // With three spawners on events 1 to 60 the next wave gets 4; with sixty it would get 61,
    // which throws before addWave changes the map.
    const int event = kFirstWaveEvent + static_cast<int>(waves);
    if (event > kLastWaveEvent) throw std::invalid_argument("more waves than wave events");
    return event;
}

}  // namespace

void addWave(MapData& map, int from, std::vector<MapSpawnerStep> steps, int difficulty) {
    // Starting at from keeps the width at 0 or more when there are no steps or all lie left of it.
    int to = from;
    for (const MapSpawnerStep& step : steps)
        to = std::max(to, step.x);
    const int event = nextWaveEvent(map);
    const contentkit::TriggerArea stretch{from, map.level.top, to - from,
                                          map.level.bottom - map.level.top};
    map.triggers.push_back(
        contentkit::trigger(stretch, contentkit::TriggerMode::presence, contentkit::Once{})
            .event(event));
    MapSpawner spawner = contentkit::spawnerOnEvent(event, std::move(steps));
    spawner.difficulty = difficulty;
    map.spawners.push_back(spawner);
}

}  // namespace demo
