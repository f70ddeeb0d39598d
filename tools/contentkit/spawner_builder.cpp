#include "contentkit/spawner_builder.h"

#include <utility>

namespace contentkit {

namespace {

// The record's own step and timer are armed again by level set-up; the file keeps the armed ones.
MapSpawner armedSpawner(std::vector<MapSpawnerStep> steps) {
    MapSpawner spawner;
    spawner.step = 1;
    spawner.timer = 1;
    spawner.steps = std::move(steps);
    return spawner;
}

}  // namespace

MapSpawnerStep fighterStep(const FighterSpawn& fighter) {
    MapSpawnerStep step;
    step.kind = kStepCharacters;
    step.type = fighter.type;
    step.x = fighter.x;
    step.y = fighter.y;
    step.delay = fighter.delay;
    step.life = fighter.life;
    step.aiLevel = fighter.aiLevel;
    step.team = fighter.team;
    step.dir = fighter.dir;
    step.lives = fighter.lives;
    step.deathEvent = static_cast<float>(fighter.deathEvent);
    step.event = fighter.event;
    step.perPlayer = fighter.perPlayer;
    step.ani = fighter.ani;
    step.group = fighter.group;
    return step;
}

// An object step keeps its speeds in the fields a fighter uses for life and death event, its
// facing in the AI level, its duration and layer in the start animation and group.
MapSpawnerStep objectStep(const ObjectSpawn& object) {
    MapSpawnerStep step;
    step.kind = kStepObjects;
    step.type = object.type;
    step.x = object.x;
    step.y = object.y;
    step.delay = object.delay;
    step.deathEvent = object.xSpeed;
    step.life = object.ySpeed;
    step.aiLevel = object.dir;
    step.team = object.team;
    step.damage = object.damage;
    step.event = object.event;
    step.linkEvent = object.linkEvent;
    step.ani = object.duration;
    step.group = object.layer;
    return step;
}

MapSpawner spawnerOnScreen(std::vector<MapSpawnerStep> steps, int32_t margin) {
    MapSpawner spawner = armedSpawner(std::move(steps));
    spawner.margin = margin;
    return spawner;
}

MapSpawner spawnerOnEvent(int32_t event, std::vector<MapSpawnerStep> steps) {
    MapSpawner spawner = armedSpawner(std::move(steps));
    spawner.event = event;
    return spawner;
}

}  // namespace contentkit
