#pragma once
// Drawing the scenery layers through the camera: the fixed backdrop of layer 0, the back layers
// 0 to 3 and the foreground layers 4 and 5, each piece followed by the character bound to it.

// Depth offsets of the last kind-2 piece drawn; the kind-3 pieces after it are drawn with them.
// Kept from piece to piece, layer to layer and frame to frame.
inline int lastDepthOffsetX = 0;
inline int lastDepthOffsetY = 0;

// Pieces of layer 0 whose vertical parallax is exactly 1 stay at their stored screen position,
// unscaled and unscrolled.
void drawBackdrop();
// One of the layers 0 to 3. Turning pieces turn whether they are seen or not.
void drawBackLayer(int layer);
// Layer 4 or 5: narrower margins, and only the pieces seen turn.
void drawForegroundLayer(int layer);
void resetSceneryDrawing();
