#pragma once
// Images that live as long as the program, loaded at start-up.

inline constexpr int kPlayerImages = 4;

inline int noImage = 0;  // placeholder for a missing tile or object image
inline int noImage2 = 0;
inline int lineHImage = 0;  // one-pixel lines of box outlines
inline int lineVImage = 0;
inline int startButtonImage = 0;
inline int cornerImage = 0;  // corner of the dialogue box
inline int boxImage = 0;     // also the tile of the whole-screen fade
inline int hudImage = 0;
inline int playerImage[kPlayerImages + 1] = {};  // menu pointers, one shared image
inline int medalImage[kPlayerImages + 1] = {};
inline int playerMarker[kPlayerImages + 1] = {};  // "P1" to "P4" over the players
inline int lifeBarImage = 0;
inline int back1Image = 0;
inline int controlsImage = 0;  // the loading screen
