#pragma once
// The strike conditions and actions of platforms.

// 1 when the platform's strike conditions hold for the character, else 0.
int platformTriggerMatches(int plat, int guy);
