#pragma once
// Characters against platforms: ledges, landing and riding, heads, walls, crushing, hazards,
// liquids and switches; then removed platforms are parked and flags rest.

// After the platforms have moved: every character in play against the platforms of its grid
// cell, then the platforms removed this frame are parked and loose flags come to rest.
void collideCharactersWithPlatforms();
// 1 when the guy's motion of this frame crosses the top edge of the platform's polygon, or a
// level line across its feet within 30 px above them does.
int guyHitsPlatformTop(int plat, int guy, int depth);
