#pragma once
// Loading frame images of characters and objects into the frame-image cache
// (main/frame_image_cache.h): gfx/<folder name>/<a>_<b>.png, each loaded once.

// Loads the image of folder, a, b unless it is loaded already. Indices outside the cache stand
// for a missing image: nothing is loaded and the entry stays 0.
void loadFrameImage(int folder, int a, int b);
// The cached image of folder, a, b; 0 when it is missing, not loaded or outside the cache.
int frameImageAt(int folder, int a, int b);
