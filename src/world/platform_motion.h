#pragma once
// The platform pass of a frame: platforms move, then every character in play is resolved
// against them.

// 1 once a platform fired during this frame's platform pass; no ledge is grabbed then.
inline int platFiredThisFrame = 0;

void updatePlatforms();
// A character (activator kind 2) or an object (kind 3) presses the platform's switch.
void activatePlatformSwitch(int plat, int activatorKind);
