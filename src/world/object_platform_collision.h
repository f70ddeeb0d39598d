#pragma once
// Objects against platforms: landing, bouncing, walls and the switches objects press.

// One frame of the object against the platforms of its grid cell.
void collideObjectWithPlatforms(int obj);
