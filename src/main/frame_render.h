#pragma once
// The render pass of a frame of play: clear and pace, the scenery layers with the objects and
// characters between them, the HUD and the texts over it, the dialogue, the overlays and the
// message box, then the pause loop, the level-exit wipe and the flip.

// The colour the pass clears with; level setup sets it.
inline int bgColorR = 0;
inline int bgColorG = 0;
inline int bgColorB = 0;
// 1 = the pass runs only on frames of phase 3 = 1 (a developer switch).
inline int renderSkip = 0;

// Once per frame of play, after the update pass; it flips the frame.
void renderFrame();
// Puts the pass's own state, its developer overlays and versus banners back to their start
// values.
void resetFrameRender();
