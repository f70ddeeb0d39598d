#pragma once
// Objects against platforms: landing, bouncing, walls and the switches objects press.

// One frame of the object against the platforms of its grid cell.
void collideObjectWithPlatforms(int obj);

// No platform moves while the object loop of a frame runs: between these two calls each grid
// cell's platforms are read once, with the x spans they have then, and an object passes over the
// platforms out of its reach without reading them again.
void openPlatformSpans();
void closePlatformSpans();
