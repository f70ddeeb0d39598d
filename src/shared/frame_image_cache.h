#pragma once
// Frame images of characters and objects, cached by the file they come from:
// frameImage[folder id, a, b] holds the image of gfx/<folder name>/<a>_<b>.png, 0 when not loaded.

inline constexpr int kMaxImageFolders = 84;
inline constexpr int kMaxFrameImageA = 54;
inline constexpr int kMaxFrameImageB = 80;

inline int frameImage[kMaxImageFolders + 1][kMaxFrameImageA + 1][kMaxFrameImageB + 1] = {};
