#pragma once
// The developer keys: switches for the overlays and the pacing, prompts that change characters,
// events and the zoom, and shortcuts for trying the game out, listed over the picture while
// they are on.

inline int developerKeysOn = 0;  // 1 = the developer keys act; nothing turns it on

// Switched by F11 and F12 for the path agent's drawing of its plans.
inline constexpr int kOverlayShown = 1;
inline int overlayRectsOn = kOverlayShown;  // its rectangles
inline int overlayShapesOn =
    kOverlayShown;           // its shapes and texts, and the list of the developer keys
inline int debugPlatId = 0;  // the platform picked with F3 and a click

// One frame of the developer keys, in the controls after the mouse is read; nothing while
// developerKeysOn is 0.
void developerKeys();

// The developer switches back at their start values.
void resetDeveloperKeys();
