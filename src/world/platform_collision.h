#pragma once
// Characters against platforms: ledges, landing and riding, heads, walls, crushing, hazards,
// liquids and switches; then removed platforms are parked and flags rest.

// Steps 2 to 4 of the platform pass, after the platforms have moved.
void collideCharactersWithPlatforms();
// 1 when the guy's motion of this frame crosses the top edge of the platform's polygon, or a
// level line across its feet within 30 px above them does.
int guyHitsPlatformTop(int plat, int guy, int depth);
