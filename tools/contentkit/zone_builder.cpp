#include "contentkit/zone_builder.h"

namespace contentkit {

namespace {

constexpr int32_t kZoneOn = 1;           // aiZoneOn: the fighter jumps out of it
constexpr int32_t kZoneOnFalling = 2;    // the same, only while it falls
constexpr int32_t kJumpZoneClimb = 1;    // jumpZoneKind: climbs toward the zone's direction
constexpr int32_t kJumpZoneFalling = 2;  // the same, only while it falls

}  // namespace

MapAiZone arenaZone(int32_t x, int32_t y, int32_t w, int32_t h) {
    return MapAiZone{.x = x, .y = y, .w = w, .h = h};
}

MapAiZone edgeZone(int32_t x, int32_t y, int32_t w, int32_t h, int32_t jumpDir, bool onlyFalling) {
    return MapAiZone{.x = x,
                     .y = y,
                     .w = w,
                     .h = h,
                     .jumpDir = jumpDir,
                     .on = onlyFalling ? kZoneOnFalling : kZoneOn};
}

MapJumpZone jumpUpZone(int32_t x, int32_t y, int32_t w, int32_t h, int32_t jumpHeight) {
    return MapJumpZone{.x = x, .y = y, .w = w, .h = h, .height = jumpHeight};
}

MapJumpZone climbZone(int32_t x, int32_t y, int32_t w, int32_t h, int32_t dir, bool onlyFalling) {
    return MapJumpZone{.x = x,
                       .y = y,
                       .w = w,
                       .h = h,
                       .dir = dir,
                       .kind = onlyFalling ? kJumpZoneFalling : kJumpZoneClimb};
}

}  // namespace contentkit
