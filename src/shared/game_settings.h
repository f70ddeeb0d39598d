#pragma once
// The settings of game.cfg that every part of the game reads: display, sound and language.

inline int cfgWindowed = 0;    // 1 window, 0 full screen
inline int cfgColorDepth = 0;  // colour depth of the full screen mode
inline int cfgSfx = 0;         // 1 = sound effects on
inline int cfgMusic = 0;       // 1 = music on
inline int cfgLanguage = 0;    // language of the text table, 1 English
inline int cfgVsync = 0;       // sync argument of every flip
