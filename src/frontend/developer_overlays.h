#pragma once
// What the developer keys switch on over the picture: the values of one character or object,
// the collision shapes, the events panel; and the timed overlay shapes, drawn every frame.

inline int debugOverlay = 0;   // 1 character values, 2 object values
inline int hitBoxOverlay = 0;  // 1 = collision shapes
inline int eventsPanelOn = 0;
inline int eventsPanelX = 0;  // left edge of the sliding events panel
inline int debugCharId = 0;   // the character or object shown, 0 = character 1
// 1 = the render pass runs only on frames of phase 3 = 1.
inline int renderSkip = 0;

// Once per frame, after the dialogue.
void drawDeveloperOverlays();
