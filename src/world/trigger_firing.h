#pragma once
#include <cstdint>
#include <string>

#include "shared/checked_values.h"

// What the trigger kinds share while a trigger fires: the firing tail, the checks of the values
// a kind reads from the map, and the kinds, grouped by what they act on.

// The firing tail of trigger t: its sound, the toggle of its event, its special value.
void runTriggerTail(int t);
// The first step of the tail alone.
void playTriggerSound(int t);

// A map gives any number; each one a kind uses as an index is checked first. Out of range is a
// log line naming the trigger (the first one of the level for that trigger), and the step that
// needed it does nothing.
void warnOnce(int t, const std::string& text);
bool triggerValueIn(int t, int value, int low, int high, const char* what);
// "Event n" of a kind: no event (n 0 or below) holds; else event n must be on.
bool triggerEventOn(int t, int event);
// Event n must hold value; an event number of 0 is no condition.
bool triggerEventIs(int t, int event, int value);
// Animation ani, group group (0 meaning 1) exists in the animation tables of the character.
bool triggerAnimationOk(int t, int guy, int ani, int group);
// The character that set trigger t off, 0 when none did (an object, every-frame firing).
int triggerCharacter(int t);

// Kinds that steer the level: exits, progress, events and player input.
void fireOnceTrigger(int t);
void fireToggleSwitch(int t);
void fireHoldUp(int t);
void fireNextMusic(int t);
void fireGoToLevel(int t);
void firePlatformSwitch(int t);
void fireSecretArea(int t);
void fireToggleInput(int t);
void fireKillAllEnemies(int t);
void fireEventsOn(int t);
void fireCheckPoint(int t);
void fireSkipButton(int t);
void fireEventConditions(int t);

// Kinds that move the camera and the screen.
void fireCameraZoom(int t);
void fireCameraDirection(int t);
void fireQuake(int t);
void fireMoveScreen(int t);
void fireCamIds(int t);

// Kinds that act on the character or object inside.
void fireBuildWorm(int t);
void fireLeap(int t);
void fireBehavior(int t);
void fireManipulate(int t);
void fireForceAnimation(int t);
void fireMidAirSpecials(int t);
void fireStick(int t);
void fireDialogScript(int t);
void fireKeyPresses(int t);
void fireChangeTeam(int t);
void fireActionPoint(int t);
