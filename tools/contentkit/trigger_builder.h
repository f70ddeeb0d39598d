#pragma once
// A trigger area described in a line or two: the rectangle, what sets it off, and the kind with
// its parameters named for what they do. Everything not named keeps the map writer's 0.
//
//     map.triggers.push_back(trigger({1900, 300, 60, 200}, TriggerMode::presence,
//                                    GoToLevel{.map = 2}));
//     map.triggers.push_back(trigger({800, 0, 40, 600}, TriggerMode::presence,
//                                    CheckPoint{.x = 820, .y = 500}).sound(3));
#include <array>
#include <cstdint>

#include "contentkit/map_writer.h"

namespace contentkit {

// Left, top, width and height in world pixels; both edges belong to the area.
struct TriggerArea {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
};

// What sets the area off. Kinds that run every frame by themselves ("Camera zoom", "If n events
// on, toggle event", "Skip button") need no mode.
enum class TriggerMode { none, presence, upPressed, object };

// The kinds and their parameters. A needEvent above 0 names an event that must be on.
struct Once {};
// The trigger's event is on while someone stands inside; in up mode each press toggles it.
struct ToggleSwitch {};
// The trigger's event holds `held` while up is held inside, else `released`.
struct HoldUp {
    int32_t held = 0;
    int32_t released = 0;
    int32_t objectType = 0;  // spawned every frame at the area's corner plus (spawnX, spawnY)
    int32_t spawnX = 0;
    int32_t spawnY = 0;
};
struct NextMusic {};
struct GoToLevel {
    int32_t map = 0;
    int32_t needEvent = 0;
};
struct BuildWorm {
    int32_t spawner = 0;  // run forward first
    std::array<int32_t, 3> types{};
    int32_t again = 0;  // non-zero: not spent by building
    int32_t delay = 0;
};
struct Leap {
    int32_t angle = 0;
    int32_t power = 0;
    int32_t animation = 0;
    int32_t group = 0;
    int32_t objectType = 0;
    int32_t objectFacing = 0;
    int32_t direction = 0;
};
struct CameraZoom {
    int32_t needEvent = 0;
    int32_t step = 0;  // pixels a frame toward the target; 0 stays at the start point
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t targetX = 0;
    int32_t targetY = 0;
    float zoomStep = 0.0f;
    float startZoom = 0.0f;
    float zoom = 0.0f;   // the zoom it moves toward, 0 = none
    int32_t frames = 0;  // how long it lasts, 0 = until the target is reached
};
struct Behavior {
    int32_t pathPlatform = 0;  // patrol points from its path, 0 = the area's bottom corners
    int32_t wait = 0;
};
struct Manipulate {
    int32_t animation = 0;
    int32_t group = 0;
    int32_t guyType = 0;
    int32_t reach = 0;
    int32_t objectType = 0;
    int32_t event = 0;
};
struct CameraDirection {
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t speedX = 0;
    int32_t speedY = 0;
    int32_t fixedX = 0;
    int32_t fixedY = 0;
    int32_t needEvent = 0;
    float zoom = 0.0f;
    float zoomSpeed = 0.0f;
};
struct Quake {
    int32_t strength = 0;
    int32_t frames = 0;
    int32_t needEvent = 0;
};
struct PlatformSwitch {
    int32_t platform = 0;
    int32_t condition = 0;  // input condition that sends it to `point`
    int32_t point = 0;
    int32_t otherCondition = 0;  // and the one that sends it to `otherPoint`
    int32_t otherPoint = 0;
    float speed = 0.0f;
};
struct SecretArea {
    int32_t secret = 1;
};
struct ForceAnimation {
    int32_t animation = 0;
    int32_t group = 0;
    int32_t guyType = 0;  // 0 = any
    int32_t facing = 0;
    int32_t needEvent = 0;
    int32_t moveX = 0;
    int32_t moveY = 0;
    float onlyUnforced = 0.0f;  // 1 = skips characters already forced; the tail runs every time
};
struct ToggleInput {};
struct KillAllEnemies {};
struct EventsOn {
    std::array<int32_t, 4> events{};
    int32_t toggle = 0;
};
struct MoveScreen {
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t direction = 0;
};
struct MidAirSpecials {};
struct CheckPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t event = 0;  // above 0: that event must hold eventValue
    int32_t eventValue = 0;
};
struct Stick {
    int32_t action = 1;  // 1 sticks to the nearest character of parentType, 2 lets go
    int32_t parentType = 0;
    int32_t animation = 0;
    int32_t group = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
};
struct DialogScript {
    int32_t playersOnly = 0;  // 1 = the listener is a human player
    int32_t listenerType = 0;
    int32_t script = 0;
    int32_t withoutListener = 0;
    int32_t usedUp = 0;     // 1 = not played again after a restart
    int32_t lockInput = 0;  // 1 = player input locked while it plays, and lines skippable
    int32_t endEvent = 0;
};
struct SkipButton {
    int32_t target = 0;   // the trigger fired once two presses are counted
    int32_t counted = 0;  // presses counted before the first: 1 fires on the first press
};
struct KeyPresses {
    int32_t once = 0;  // 1 with no frames: spent at once
    int32_t key1 = 0;
    int32_t frames = 0;
    int32_t key2 = 0;
    int32_t key3 = 0;
    int32_t needEvent = 0;
};
struct EventConditions {
    int32_t platform = 0;
};
struct CamIds {
    int32_t add = 0;
    int32_t ignore = 0;
    int32_t event = 0;
    int32_t eventValue = 0;
};
struct ChangeTeam {
    int32_t joinPlayers = 0;
    int32_t needEvent = 0;
};
struct ActionPoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t margin = 0;
    int32_t time = 0;
    int32_t mode = 0;
    std::array<int32_t, 3> next{};
    std::array<int32_t, 2> keys{};
    int32_t arrived = 0;
    int32_t animation = 0;
};

// Who may set it off by presence or up: the player slots, every character, characters (or
// objects) of one type, or the player slots once all players in play stand inside.
enum class TriggerWho : int32_t { players = 0, everyone = 1, ofType = 2, allPlayers = 3 };

// The record of one kind, with the parts every kind shares still to name.
class TriggerBuilder {
  public:
    explicit TriggerBuilder(const MapTrigger& record) : record_(record) {}

    // Firing tail: the event it toggles, the sound it plays, the special value it sets.
    TriggerBuilder& event(int32_t number);
    TriggerBuilder& sound(int32_t id);
    TriggerBuilder& setSpecial(int32_t number, int32_t value);
    // Conditions: it fires only while that event or special value holds the value.
    TriggerBuilder& whenEvent(int32_t number, int32_t value);
    TriggerBuilder& whenSpecial(int32_t number, int32_t value);
    TriggerBuilder& who(TriggerWho who, int32_t type = 0);
    TriggerBuilder& difficulty(int32_t condition);
    // A spent "Force animation" fires again.
    TriggerBuilder& repeat();
    // The area rides platform `plat`, (dx, dy) from its top left.
    TriggerBuilder& onPlatform(int32_t plat, int32_t dx, int32_t dy);

    const MapTrigger& record() const { return record_; }
    operator MapTrigger() const { return record_; }

  private:
    MapTrigger record_;
};

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Once& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ToggleSwitch& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const HoldUp& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const NextMusic& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const GoToLevel& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const BuildWorm& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Leap& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CameraZoom& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Behavior& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Manipulate& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CameraDirection& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Quake& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const PlatformSwitch& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const SecretArea& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ForceAnimation& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ToggleInput& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const KillAllEnemies& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const EventsOn& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const MoveScreen& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const MidAirSpecials& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CheckPoint& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Stick& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const DialogScript& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const SkipButton& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const KeyPresses& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const EventConditions& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CamIds& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ChangeTeam& kind);
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ActionPoint& kind);

}  // namespace contentkit
