#pragma once
// The platform pass of a frame: platforms move, then every character in play is resolved
// against them.

void updatePlatforms();
