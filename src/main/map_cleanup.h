#pragma once
// Releasing what a map loaded when its level is left.

// Releases the map's music, scenery images, object types and character frame images.
void freeMap();
