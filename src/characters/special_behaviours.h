#pragma once
// The behaviours trigger areas give computer characters: a patrol between points and the flight
// along waypoints, with the flying and life-span rules the types' own behaviours share. The
// triggers fill zPatrol... and zAct... of the character; these read them.

// One frame of the type's own behaviour against target (a patrol overrides the type).
void specialAI(int guy, int target);

// Walks the character between its patrol points until it sees an enemy.
void patrolAI(int guy);
// Flies the character to its current waypoint and on to the next.
void flyPatternAI(int guy);
// Waypoint trigger t becomes the character's current waypoint, from its first step: the goal
// and its margin, the time, the mode, the next waypoints, the keys and animations.
void headForWaypoint(int guy, int t);

// 3 when the character is within d of (x, y) in both axes (inclusive), 1 in x only, 2 in y only,
// 0 in neither.
int nearPoint(int guy, int x, int y, int d);
// Flies toward the goal of the current waypoint (screen-relative, absolute or beside target);
// 1 when it arrived in both axes.
int hoverToward(int guy, int target, int dx, int dy, int margin);

// Holds toward tx and speeds its flight toward ty, then moves by the flying speed.
void flyToward(int guy, float tx, float ty);
// Slows the flight to a stop, then moves by the flying speed.
void dampFlight(int guy);

// Counts the frame against the life span; past it, the character dies.
void countLifeSpan(int guy);
// As countLifeSpan, only for a character given a life span.
void countGuardedLifeSpan(int guy);
