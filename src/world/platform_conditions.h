#pragma once
// The strike conditions and actions of platforms.

// 1 when the platform's strike conditions hold for the character, else 0.
int platformTriggerMatches(int plat, int guy);

// The developer tool that sets the unlock value of a range of maps and saves the progress file.
void editOpenMapTool();
