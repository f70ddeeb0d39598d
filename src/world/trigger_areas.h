#pragma once
// Trigger areas 1 to triggerAmount of the map, the map's event values and the used-up dialogue
// triggers.
#include <list>

inline constexpr int kMaxTriggers = 100;
inline constexpr int kTriggerSlots = kMaxTriggers + 1;
inline constexpr int kMaxEvents = 100;

// Trigger kinds (triggerKind), in code order; the editor names them in editorTriggerKinds. Any
// other number does nothing.
inline constexpr int kTriggerNone = 0;
inline constexpr int kTriggerOnce = 1;
inline constexpr int kTriggerToggleSwitch = 2;
inline constexpr int kTriggerHoldUp = 3;
inline constexpr int kTriggerNextMusic = 4;
inline constexpr int kTriggerGoToLevel = 5;
inline constexpr int kTriggerBuildWorm = 6;
inline constexpr int kTriggerLeap = 7;
inline constexpr int kTriggerCameraZoom = 8;
inline constexpr int kTriggerBehavior = 9;
inline constexpr int kTriggerManipulate = 10;
inline constexpr int kTriggerCameraDirection = 11;
inline constexpr int kTriggerQuake = 12;
inline constexpr int kTriggerPlatformSwitch = 13;
inline constexpr int kTriggerSecretArea = 14;
inline constexpr int kTriggerForceAnimation = 15;
inline constexpr int kTriggerToggleInput = 16;
inline constexpr int kTriggerKillAllEnemies = 17;
inline constexpr int kTriggerEventsOn = 18;
inline constexpr int kTriggerMoveScreen = 19;
inline constexpr int kTriggerMidAirSpecials = 20;
inline constexpr int kTriggerCheckPoint = 21;
inline constexpr int kTriggerStick = 22;
inline constexpr int kTriggerDialogScript = 23;
inline constexpr int kTriggerSkipButton = 24;
inline constexpr int kTriggerKeyPresses = 25;
inline constexpr int kTriggerEventConditions = 26;
inline constexpr int kTriggerCamIds = 27;
inline constexpr int kTriggerChangeTeam = 28;
inline constexpr int kTriggerActionPoint = 29;
inline constexpr int kTriggerKindCount = 30;

inline int triggerAmount = 0;
inline int EventN[kMaxEvents + 1] = {};  // value of each event of the map

// Toggles event `event` to 1 minus its value. A map may start an event at any Int, so the result
// is kept inside the Int range; a number outside 0 to kMaxEvents toggles nothing.
void toggleEvent(int event);

// Trigger records as the map gives them.
inline int triggerX[kTriggerSlots] = {};  // the rectangle, edges included
inline int triggerY[kTriggerSlots] = {};
inline int triggerW[kTriggerSlots] = {};
inline int triggerH[kTriggerSlots] = {};
inline int triggerKind[kTriggerSlots] = {};       // 0 to 29; 0 does nothing
inline int triggerKeptValue[kTriggerSlots] = {};  // stored and cleared, never read
inline int triggerOnUp[kTriggerSlots] = {};       // fires for characters inside pressing up
inline int triggerOnEnter[kTriggerSlots] = {};    // fires for characters inside
inline int triggerOnObject[kTriggerSlots] = {};   // fires for objects inside
inline int triggerEvent[kTriggerSlots] = {};      // toggled by the firing tail, 0 = none
inline int triggerTypeFilter[kTriggerSlots] = {};
inline int triggerRepeat[kTriggerSlots] = {};
inline int triggerExtraX[kTriggerSlots] = {};  // a second point
inline int triggerExtraY[kTriggerSlots] = {};
inline int triggerWho[kTriggerSlots] = {};    // who may fire it, 0 to 3
inline int triggerSound[kTriggerSlots] = {};  // below 1 = none
inline int triggerPlat[kTriggerSlots] = {};   // parent platform, 0 = fixed
inline int triggerPlatX[kTriggerSlots] = {};  // offset from the parent's top left
inline int triggerPlatY[kTriggerSlots] = {};
inline int triggerValue[kTriggerSlots] = {};
inline int triggerLinkValue[kTriggerSlots] = {};
inline int triggerP1[kTriggerSlots] = {};  // parameters by kind
inline int triggerP2[kTriggerSlots] = {};
inline int triggerP3[kTriggerSlots] = {};
inline int triggerP4[kTriggerSlots] = {};
inline int triggerP5[kTriggerSlots] = {};
inline int triggerP6[kTriggerSlots] = {};
inline int triggerP7[kTriggerSlots] = {};
inline float triggerP8[kTriggerSlots] = {};
inline float triggerP9[kTriggerSlots] = {};
inline float triggerP10[kTriggerSlots] = {};
inline int triggerDifficulty[kTriggerSlots] = {};
inline int triggerSetSpecial[kTriggerSlots] = {};  // special value the firing tail sets
inline int triggerSetSpecialValue[kTriggerSlots] = {};
inline int triggerCondEvent[kTriggerSlots] = {};  // above 0: that event must hold the value
inline int triggerCondEventValue[kTriggerSlots] = {};
inline int triggerCondSpecial[kTriggerSlots] = {};  // above 0: that special must hold the value
inline int triggerCondSpecialValue[kTriggerSlots] = {};

// A dialogue trigger that is used up and stays disabled.
struct SpecialEvent {
    int mapId = 0;
    int triggerId = 0;

    static SpecialEvent Create(int mapId, int triggerId) { return SpecialEvent{mapId, triggerId}; }
};

inline std::list<SpecialEvent> specialEvents;

// One frame of every trigger area, in order: it follows its platform, the every-frame kinds fire,
// then it fires once for each qualifying character inside, each one pressing up inside, and each
// object inside.
void updateTriggerAreas();
// Runs trigger t when its event and special-value conditions hold; a number outside 1 to
// triggerAmount does nothing.
void fireTrigger(int t);

// Run-time fields of the trigger record, armed at level setup.
inline int triggerDone[kTriggerSlots] = {};   // 1 = spent until the next level setup
inline int triggerCount[kTriggerSlots] = {};  // a counter some kinds use
inline int triggerAuto[kTriggerSlots] = {};   // 1 = fired every frame while not spent
// Who sets it off now: cleared when each frame's scan of the trigger begins, then the character
// or object the scan found; a platform that fires the trigger finds the last scan's values.
inline int triggerChar[kTriggerSlots] = {};
inline int triggerObject[kTriggerSlots] = {};
// 1 once a value of the trigger outside its table was logged: a trigger that keeps firing with
// it does not fill the log.
inline int triggerWarned[kTriggerSlots] = {};
