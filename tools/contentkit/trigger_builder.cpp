/*
 * Turns a rectangle, a mode and one kind struct into a MapTrigger record. The type of the kind
 * argument picks the trigger overload, which gets the shared part from base and then puts the
 * kind's fields, if it has some, into numbered slots, chiefly through setParams. The slot order
 * often differs from the order in the struct, so it must be changed here and not by reordering
 * fields. The returned TriggerBuilder owns a copy of the record; its setters change that copy and
 * return the builder for chaining, until it is converted to a MapTrigger.
 */
#include "contentkit/trigger_builder.h"

#include <initializer_list>

#include "world/trigger_areas.h"

namespace contentkit {

namespace {

// At most one of the three flags becomes 1, and TriggerMode::none leaves them all 0. Fields not
// assigned here keep MapTrigger's own defaults, which the overloads rely on for slots they skip.
MapTrigger base(TriggerArea area, TriggerMode mode, int32_t kind) {
    MapTrigger t;
    t.x = area.x;
    t.y = area.y;
    t.w = area.w;
    t.h = area.h;
    t.kind = kind;
    t.onEnter = mode == TriggerMode::presence ? 1 : 0;
    t.onUp = mode == TriggerMode::upPressed ? 1 : 0;
    t.onObject = mode == TriggerMode::object ? 1 : 0;
    return t;
}

// Parameters 1 to 7 in order.
void setParams(MapTrigger& t, std::initializer_list<int32_t> values) {
    // The first value lands in p[0], which is parameter 1. Slots past the end of the list are left
    // alone, while at() throws if a list is longer than p.
    size_t n = 0;
    for (int32_t v : values)
        t.p.at(n++) = v;
}

}  // namespace

// Each setter overwrites its fields, so a second event() replaces the first number instead of
// adding another.
TriggerBuilder& TriggerBuilder::event(int32_t number) {
    record_.event = number;
    return *this;
}
TriggerBuilder& TriggerBuilder::sound(int32_t id) {
    record_.sound = id;
    return *this;
}
TriggerBuilder& TriggerBuilder::setSpecial(int32_t number, int32_t value) {
    record_.setSpecial = number;
    record_.setSpecialValue = value;
    return *this;
}
// The event condition and the special condition have separate fields, so one trigger can carry
// both, but only one of each.
TriggerBuilder& TriggerBuilder::whenEvent(int32_t number, int32_t value) {
    record_.condEvent = number;
    record_.condEventValue = value;
    return *this;
}
TriggerBuilder& TriggerBuilder::whenSpecial(int32_t number, int32_t value) {
    record_.condSpecial = number;
    record_.condSpecialValue = value;
    return *this;
}
// The enumerator's number goes into the record as it is, so renumbering TriggerWho changes the
// maps written. Leaving out type resets the filter to 0.
TriggerBuilder& TriggerBuilder::who(TriggerWho who, int32_t type) {
    record_.who = static_cast<int32_t>(who);
    record_.typeFilter = type;
    return *this;
}
TriggerBuilder& TriggerBuilder::difficulty(int32_t condition) {
    record_.difficulty = condition;
    return *this;
}
TriggerBuilder& TriggerBuilder::repeat() {
    record_.repeat = 1;
    return *this;
}
TriggerBuilder& TriggerBuilder::onPlatform(int32_t plat, int32_t dx, int32_t dy) {
    record_.plat = plat;
    record_.platX = dx;
    record_.platY = dy;
    return *this;
}

// Once has no fields: the unnamed argument only selects this overload and with it the kind number.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Once&) {
    return TriggerBuilder(base(area, mode, kTriggerOnce));
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ToggleSwitch&) {
    return TriggerBuilder(base(area, mode, kTriggerToggleSwitch));
}

// This kind uses named fields besides p: held and released go to value and linkValue, the spawn
// offset to extraX and extraY. Only objectType is a numbered parameter, the first.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const HoldUp& kind) {
    MapTrigger t = base(area, mode, kTriggerHoldUp);
    t.value = kind.held;
    t.linkValue = kind.released;
    t.p[0] = kind.objectType;
    t.extraX = kind.spawnX;
    t.extraY = kind.spawnY;
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const NextMusic&) {
    return TriggerBuilder(base(area, mode, kTriggerNextMusic));
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const GoToLevel& kind) {
    MapTrigger t = base(area, mode, kTriggerGoToLevel);
    setParams(t, {kind.map, kind.needEvent});
    return TriggerBuilder(t);
}

// The three types are spread over parameters 2 to 4, which puts again at 5 and delay at 6.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const BuildWorm& kind) {
    MapTrigger t = base(area, mode, kTriggerBuildWorm);
    setParams(t,
              {kind.spawner, kind.types[0], kind.types[1], kind.types[2], kind.again, kind.delay});
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Leap& kind) {
    MapTrigger t = base(area, mode, kTriggerLeap);
    setParams(t, {kind.angle, kind.power, kind.animation, kind.group, kind.objectType,
                  kind.objectFacing, kind.direction});
    return TriggerBuilder(t);
}

// The event comes first here and the coordinates follow from parameter 3. The zooms are floats and
// setParams takes only int32_t, so they go to p8, p9 and p10.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CameraZoom& kind) {
    MapTrigger t = base(area, mode, kTriggerCameraZoom);
    setParams(t, {kind.needEvent, kind.step, kind.startX, kind.startY, kind.targetX, kind.targetY});
    t.p8 = kind.zoomStep;
    t.p9 = kind.startZoom;
    t.p10 = kind.zoom;
    // The duration shares platX with onPlatform, so calling onPlatform on this trigger replaces
    // it.
    t.platX = kind.frames;
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Behavior& kind) {
    MapTrigger t = base(area, mode, kTriggerBehavior);
    setParams(t, {kind.pathPlatform, kind.wait});
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Manipulate& kind) {
    MapTrigger t = base(area, mode, kTriggerManipulate);
    setParams(t,
              {kind.animation, kind.group, kind.guyType, kind.reach, kind.objectType, kind.event});
    return TriggerBuilder(t);
}

// Seven integers fill parameters 1 to 7, and the two float zoom values follow in p8 and p9.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CameraDirection& kind) {
    MapTrigger t = base(area, mode, kTriggerCameraDirection);
    setParams(t, {kind.targetX, kind.targetY, kind.speedX, kind.speedY, kind.fixedX, kind.fixedY,
                  kind.needEvent});
    t.p8 = kind.zoom;
    t.p9 = kind.zoomSpeed;
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Quake& kind) {
    MapTrigger t = base(area, mode, kTriggerQuake);
    setParams(t, {kind.strength, kind.frames, kind.needEvent});
    return TriggerBuilder(t);
}

// The literal 0 holds parameter 2 open so that condition stays at 3. For platform 4, condition 1
// and point 2 the list is 4, 0, 1, 2, 0, 0.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const PlatformSwitch& kind) {
    MapTrigger t = base(area, mode, kTriggerPlatformSwitch);
    setParams(t,
              {kind.platform, 0, kind.condition, kind.point, kind.otherCondition, kind.otherPoint});
    t.p8 = kind.speed;
    return TriggerBuilder(t);
}

// The struct's default is 1, so a plain SecretArea{} writes 1 and not 0.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const SecretArea& kind) {
    MapTrigger t = base(area, mode, kTriggerSecretArea);
    setParams(t, {kind.secret});
    return TriggerBuilder(t);
}

// All seven integer parameters are taken, and onlyUnforced is a float for p8.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ForceAnimation& kind) {
    MapTrigger t = base(area, mode, kTriggerForceAnimation);
    setParams(t, {kind.animation, kind.group, kind.guyType, kind.facing, kind.needEvent, kind.moveX,
                  kind.moveY});
    t.p8 = kind.onlyUnforced;
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ToggleInput&) {
    return TriggerBuilder(base(area, mode, kTriggerToggleInput));
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const KillAllEnemies&) {
    return TriggerBuilder(base(area, mode, kTriggerKillAllEnemies));
}

// Two zeros pad parameters 5 and 6, because toggle belongs in 7 right after them.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const EventsOn& kind) {
    MapTrigger t = base(area, mode, kTriggerEventsOn);
    setParams(t,
              {kind.events[0], kind.events[1], kind.events[2], kind.events[3], 0, 0, kind.toggle});
    return TriggerBuilder(t);
}

// The edges go in as right, bottom, left, top, then a 0 for parameter 5 and the direction in 6.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const MoveScreen& kind) {
    MapTrigger t = base(area, mode, kTriggerMoveScreen);
    setParams(t, {kind.right, kind.bottom, kind.left, kind.top, 0, kind.direction});
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const MidAirSpecials&) {
    return TriggerBuilder(base(area, mode, kTriggerMidAirSpecials));
}

// The event pair comes before the position, the reverse of the struct. CheckPoint{.x = 820, .y =
// 500} gives 0, 0, 0, 820, 500.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CheckPoint& kind) {
    MapTrigger t = base(area, mode, kTriggerCheckPoint);
    setParams(t, {kind.event, kind.eventValue, 0, kind.x, kind.y});
    return TriggerBuilder(t);
}

// Since action defaults to 1, a Stick that names only other fields sticks; letting go has to be
// asked for with 2.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const Stick& kind) {
    MapTrigger t = base(area, mode, kTriggerStick);
    setParams(
        t, {kind.action, kind.parentType, kind.animation, kind.group, kind.offsetX, kind.offsetY});
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const DialogScript& kind) {
    MapTrigger t = base(area, mode, kTriggerDialogScript);
    setParams(t, {kind.playersOnly, kind.listenerType, kind.script, kind.withoutListener,
                  kind.usedUp, kind.lockInput, kind.endEvent});
    return TriggerBuilder(t);
}

// Parameter 1 stays 0, and counted precedes target although the struct lists target first.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const SkipButton& kind) {
    MapTrigger t = base(area, mode, kTriggerSkipButton);
    setParams(t, {0, kind.counted, kind.target});
    return TriggerBuilder(t);
}

// The frames value sits between the first key and the other two, so the keys are parameters 2, 4
// and 5.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const KeyPresses& kind) {
    MapTrigger t = base(area, mode, kTriggerKeyPresses);
    setParams(t, {kind.once, kind.key1, kind.frames, kind.key2, kind.key3, kind.needEvent});
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const EventConditions& kind) {
    MapTrigger t = base(area, mode, kTriggerEventConditions);
    setParams(t, {kind.platform});
    return TriggerBuilder(t);
}

TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const CamIds& kind) {
    MapTrigger t = base(area, mode, kTriggerCamIds);
    setParams(t, {kind.add, kind.ignore, kind.event, kind.eventValue});
    return TriggerBuilder(t);
}

// Parameters 2 and 3 are written as 0 to bring needEvent to 4.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ChangeTeam& kind) {
    MapTrigger t = base(area, mode, kTriggerChangeTeam);
    setParams(t, {kind.joinPlayers, 0, 0, kind.needEvent});
    return TriggerBuilder(t);
}

// Ten values compete for seven integer slots, so the third next and both keys spill into p8 to
// p10. As floats they stay exact up to 16777216. The fields extraX and extraY, a spawn offset for
// HoldUp, hold arrived and animation here.
TriggerBuilder trigger(TriggerArea area, TriggerMode mode, const ActionPoint& kind) {
    MapTrigger t = base(area, mode, kTriggerActionPoint);
    setParams(t, {kind.x, kind.y, kind.margin, kind.time, kind.mode, kind.next[0], kind.next[1]});
    t.p8 = static_cast<float>(kind.next[2]);
    t.p9 = static_cast<float>(kind.keys[0]);
    t.p10 = static_cast<float>(kind.keys[1]);
    t.extraX = kind.arrived;
    t.extraY = kind.animation;
    return TriggerBuilder(t);
}

}  // namespace contentkit
