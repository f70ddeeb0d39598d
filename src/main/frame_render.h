#pragma once
// The render pass of a frame of play: clear and pace, the scenery layers with the objects and
// characters between them, the HUD and the texts over it, the dialogue, the overlays and the
// message box, then the pause loop, the level-exit wipe and the flip.

// Once per frame of play, after the update pass; it flips the frame.
void renderFrame();
// Puts the pass's own state, its developer overlays and versus banners back to their start
// values.
void resetFrameRender();
