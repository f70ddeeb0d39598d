#pragma once
// The strike conditions and the conditional actions of platforms.

// 1 when action `action` of the platform holds: its table value at its index compares with its
// value by its operator. 0 for an index below 1.
int platformConditionMet(int plat, int action);
// Runs, in order, every action of the platform that has not run, has an index of 1 or more and
// holds; each is marked done before it acts, so it runs once per level load. Always 0.
int runPlatformActions(int plat);

// 1 when the platform's strike conditions hold for the character, else 0.
int platformTriggerMatches(int plat, int guy);

// Notes in zPlatHub of character 1 the open stage platform under its feet and runs the actions of
// every platform of the map.
void runAllPlatformActions();

// Saves a 600 x 338 snapshot of the screen as maps/_<map>.png.
void saveMapPreview();
