#pragma once
// The behaviours trigger areas give computer characters: a patrol between points and the flight
// along waypoints. The triggers fill zPatrol... and zAct... of the character; these read them.

// Walks the character between its patrol points until it sees an enemy.
void patrolAI(int guy);
// Flies the character to its current waypoint and on to the next.
void flyPatternAI(int guy);
