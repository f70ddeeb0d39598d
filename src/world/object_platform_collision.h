#pragma once
// Objects against platforms: landing, bouncing, walls and the switches objects press.

// One frame of the object against the platforms of its grid cell.
void collideObjectWithPlatforms(int obj);

// No platform moves while the object loop of a frame runs: between these two calls what an
// object must reach to meet each platform is read once, at the first pass, and an object passes
// over the platforms of its cell out of its reach without reading them.
void openPlatformReach();
void closePlatformReach();
