#pragma once
// The pair tables [victim, attacker]: which blow already struck whom, for how long the pair stays
// flagged, and which attack link the flag belongs to. clearHitLinks (blows.h) frees the links of
// an attacker that starts a new attack.

// Flags the victim as struck by the attacker's current blow, free again after rehitTime frames.
void flagHitBy(int victim, int attacker, int rehitTime);
// One frame of the attacker's re-hit timers: flags older than their interval are cleared.
void countRehitTimers(int attacker);
// True while the victim is flagged by the attacker's current attack link.
bool hitByCurrentLink(int victim, int attacker);
