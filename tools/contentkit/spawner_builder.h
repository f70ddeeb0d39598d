#pragma once
// Compact descriptions of a map's spawners (section 17) for the demo and for tests: a step names
// what it brings into play, where and when, and the rest of its record stays at the writer's 0.

#include <cstdint>
#include <vector>

#include "contentkit/map_writer.h"

namespace contentkit {

inline constexpr int32_t kStepCharacters = 1;  // spawnerStepKind of a step that spawns characters
inline constexpr int32_t kStepObjects = 2;     // and of one that spawns objects

// A computer fighter (or, with perPlayer, a few of them standing 20 px apart). Inside an arena
// zone it walks up to 100 px of its target and stops there; it strikes only a target that the
// reach of its next move's first group (aniReach) and the target's half width together cover,
// less 10 px below aiLevel 5. A type whose blows should find a target standing still gives its
// attack groups a reach of about 90 px, counting how far each blow carries it.
struct FighterSpawn {
    int32_t type = 0;  // character type
    int32_t x = 0;     // spawn point: the middle of the feet
    int32_t y = 0;
    int32_t delay = 1;  // frames counted after the previous step fired
    float life = 100.0f;
    int32_t aiLevel = 3;  // 1 to 5
    int32_t team = 2;     // player 1 plays for team 100
    int32_t dir = 4;      // facing: 2 right, 4 left
    int32_t lives = 1;
    int32_t deathEvent = 0;  // toggled when the first fighter of the step dies for good
    int32_t event = 0;       // above 0: the step waits until this event is not 0
    int32_t perPlayer = 0;   // above 0: this many for every player in play
    int32_t ani = 0;         // start animation and group, 0 = the type's usual start
    int32_t group = 0;
};

// An object: a falling hazard, a pick-up, a decoration.
struct ObjectSpawn {
    int32_t type = 0;  // object type
    int32_t x = 0;     // spawn point: the middle of the bottom
    int32_t y = 0;
    int32_t delay = 1;
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;  // positive downward
    int32_t dir = 2;      // facing: 2 right, 4 left
    int32_t team = 0;
    int32_t damage = 0;     // above 0: the damage it deals in place of its type's
    int32_t event = 0;      // above 0: the step waits until this event is not 0
    int32_t linkEvent = 0;  // above 0: the object's linked event
    int32_t duration = 0;   // above 0: frames it lives
    int32_t layer = 0;      // above 0: its draw layer
};

MapSpawnerStep fighterStep(const FighterSpawn& fighter);
MapSpawnerStep objectStep(const ObjectSpawn& object);

// A spawner that runs from the level's start; each step fires once its delay has run and its
// spawn point, or the point 100 px above it, comes within margin px of the view.
MapSpawner spawnerOnScreen(std::vector<MapSpawnerStep> steps, int32_t margin = 0);
// A spawner that runs only while event is 1, wherever its spawn points lie.
MapSpawner spawnerOnEvent(int32_t event, std::vector<MapSpawnerStep> steps);

}  // namespace contentkit
