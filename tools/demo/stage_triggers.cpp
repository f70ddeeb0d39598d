#include "demo/stage_triggers.h"

#include <algorithm>
#include <iterator>

#include "characters/animation_states.h"
#include "contentkit/trigger_builder.h"
#include "demo/landmarks.h"
#include "demo/stage_layout.h"
#include "demo/stage_marks.h"

namespace demo {

namespace {

using contentkit::MapData;
using contentkit::MapPlatform;
using contentkit::trigger;
using contentkit::TriggerMode;
using namespace landmarks;

constexpr int kZoomEvent = 91;  // the look across the gap in 1-1 starts with it
constexpr int kUpHeld = 5;      // input conditions
constexpr int kDownHeld = 4;
constexpr int kRightHeld = 10;  // a key the game can press for a character
constexpr int kUseGroup = 10;   // the crouch's group for using something in the scenery

struct Stage {
    int map;
    StageMarks marks;
};

// On 1-3 the player kneels at the brazier before the lift.
constexpr int kKneelingCheckPoint = 3196;

// The check points stand past each wave and before each pit and lift (stage_spawners.cpp lays
// the waves out around them).
const Stage kStages[] = {
    {1, {{1100, 2300, 2812, 4180}, {1088, 310, 3}, {}, {4510, 600}, 2}},
    {2, {{880, 2364, 3376, 4028, 5000}, {3264, 300, 3}, {}, {6268, 408}, 3}},
    {3, {{900, 1788, 2900, kKneelingCheckPoint, 4460, 4732}, {2688, 108, 3}, {}, {6640, 600}, 4}},
    {4, {{670, 1020, 1660, 2300, 3700, 4300, 5800}, {3776, 172, 3}, {}, {7328, 600}, 5}},
    {5,
     {{900, 1660, 2428, 3950, 4220, 5450, 5950, 6350},
      {7744, 172, 3},
      Spot{7952, 472},
      {8152, 472},
      kFinalStageMap}},
};

// 1-1: stepping up to the lift, the camera looks across the gap to the far side and draws back
// to show it whole; a stretch of ground on the far side brings it close again.
void addLookAcrossTheGap(MapData& map) {
    map.triggers.push_back(
        trigger(standingArea({2880, 520}, 40), TriggerMode::presence, contentkit::Once{})
            .event(kZoomEvent));
    map.triggers.push_back(trigger({}, TriggerMode::none,
                                   contentkit::CameraZoom{.needEvent = kZoomEvent,
                                                          .step = 5,
                                                          .startX = 2880,
                                                          .startY = 495,
                                                          .targetX = 3480,
                                                          .targetY = 470,
                                                          .zoomStep = 0.01f,
                                                          .startZoom = 1.0f,
                                                          .zoom = 0.7f}));
    map.triggers.push_back(trigger(standingArea({3760, 520}, 400), TriggerMode::presence,
                                   contentkit::CameraDirection{.zoom = 1.0f, .zoomSpeed = 0.01f}));
}

// 1-1: a door to the crossroads, entered by pressing up in front of it.
void addCrossroadsDoor(MapData& map) {
    const Spot door{3950, 520};
    addLandmark(map, kDoor, kDoorWidth, kDoorHeight, door);
    map.layers[parts::kWorldLayer].pieces.push_back(parts::fixedPiece(
        kLandmarkSet, kCrossroadsSign, static_cast<float>(door.x - kCrossroadsSignWidth / 2),
        static_cast<float>(door.top + kLandmarkRoot - kDoorHeight + 24)));
    map.triggers.push_back(trigger(standingArea(door, 80), TriggerMode::upPressed,
                                   contentkit::GoToLevel{.map = kCrossroadsMap}));
}

// 1-2: on the high ground before the wide gap the camera looks ahead to the right; past the
// gap it comes back onto the player.
void addLookAhead(MapData& map) {
    constexpr int kAhead = 320;  // pixels to the right
    constexpr int kSpeed = 6;    // pixels a frame
    map.triggers.push_back(
        trigger(standingArea({2450, 408}, 300), TriggerMode::presence,
                contentkit::CameraDirection{.targetX = kAhead, .speedX = kSpeed}));
    // A target of 0 would leave the offset alone: 1 brings it back.
    map.triggers.push_back(trigger(standingArea({3160, 504}, 400), TriggerMode::presence,
                                   contentkit::CameraDirection{.targetX = 1, .speedX = kSpeed}));
}

// The number of the first platform that `matches`, from 1; 0 when there is none.
template <typename Matches>
int platformNumber(const MapData& map, Matches matches) {
    const auto found = std::find_if(map.platforms.begin(), map.platforms.end(), matches);
    if (found == map.platforms.end()) return 0;
    return static_cast<int>(std::distance(map.platforms.begin(), found)) + 1;
}

// 1-2: the lift that rises to the high ledge answers to whoever rides it: up sends it to the
// top, down brings it to the bottom, and it stays where it was sent.
void addSteeredLift(MapData& map) {
    const int lift = platformNumber(map, [](const MapPlatform& p) {
        return p.points.size() == 2 && p.points[0].x == p.points[1].x;
    });
    if (lift == 0) return;
    constexpr int kReach = 160;  // how high above the plate a rider may be
    constexpr int kTop = 2;      // its path points
    constexpr int kBottom = 1;
    const int width = map.platforms[static_cast<size_t>(lift - 1)].w;
    map.triggers.push_back(trigger({0, 0, width, kReach}, TriggerMode::presence,
                                   contentkit::PlatformSwitch{.platform = lift,
                                                              .condition = kUpHeld,
                                                              .point = kTop,
                                                              .otherCondition = kDownHeld,
                                                              .otherPoint = kBottom,
                                                              .speed = 3.0f})
                               .onPlatform(lift, 0, -kReach));
}

// 1-3: the roof shakes under the player's feet.
void addRooftopQuake(MapData& map) {
    map.triggers.push_back(trigger(standingArea({2530, 408}, 60), TriggerMode::presence,
                                   contentkit::Quake{.frames = 45})
                               .sound(kHeavyHitSound));
}

// 1-3: at the check point before the lift the player kneels to light the brazier.
void addKneelAtTheBrazier(MapData& map) {
    const Spot checkPoint{kKneelingCheckPoint, solidGroundAt(map, kKneelingCheckPoint)};
    map.triggers.push_back(
        trigger(standingArea(checkPoint, 40), TriggerMode::presence,
                contentkit::ForceAnimation{.animation = kAniCrouch, .group = kUseGroup}));
}

// 1-4: past the chasm the ridge shakes and the way back closes: the level's left edge moves up
// behind the player, and whoever goes back past it is lost.
void addCollapseBehind(MapData& map) {
    const Spot spot{3230, 472};
    map.triggers.push_back(
        trigger(standingArea(spot, 60), TriggerMode::presence, contentkit::Quake{.frames = 70})
            .sound(kHeavyHitSound));
    map.triggers.push_back(trigger(standingArea(spot, 60), TriggerMode::presence,
                                   contentkit::MoveScreen{.left = 2048}));
}

// 1-5: a gale on the battlements carries the player along to the right.
void addGale(MapData& map) {
    map.triggers.push_back(trigger(standingArea({4900, 280}, 400), TriggerMode::presence,
                                   contentkit::KeyPresses{.key1 = kRightHeld}));
}

void addMoments(MapData& map, int mapNumber) {
    switch (mapNumber) {
        case 1:
            addLookAcrossTheGap(map);
            addCrossroadsDoor(map);
            break;
        case 2:
            addLookAhead(map);
            addSteeredLift(map);
            break;
        case 3:
            addRooftopQuake(map);
            addKneelAtTheBrazier(map);
            break;
        case 4:
            addCollapseBehind(map);
            break;
        case 5:
            addGale(map);
            break;
    }
}

}  // namespace

void addStageTriggers(MapData& map, int mapNumber) {
    for (const Stage& stage : kStages) {
        if (stage.map != mapNumber) continue;
        addMoments(map, mapNumber);
        addStageMarks(map, stage.marks);
    }
}

}  // namespace demo
