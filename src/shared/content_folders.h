#pragma once
// The content folders beside the program.
#include <string>

inline std::string gfxDir = "gfx/";           // image folder
inline std::string soundsDir = "sounds/";     // sound effect and music folder
inline std::string objectsDir = "objects/";   // object-type files
inline std::string mapsDir = "maps/";         // map files
inline std::string stuffDir = "gfx/stuff/";   // menu, HUD and loading-screen images
inline std::string stuffDir2 = "gfx/stuff/";  // the same folder; start-up leaves this one as is
