#pragma once
// The content folders beside the program.
#include <string>

inline constexpr const char* kGfxDir = "gfx/";
inline constexpr const char* kSoundsDir = "sounds/";
inline constexpr const char* kObjectsDir = "objects/";
inline constexpr const char* kMapsDir = "maps/";
inline constexpr const char* kStuffDir = "gfx/stuff/";

inline std::string gfxDir = kGfxDir;          // image folder
inline std::string soundsDir = kSoundsDir;    // sound effect and music folder
inline std::string objectsDir = kObjectsDir;  // object-type files
inline std::string mapsDir = kMapsDir;        // map files
inline std::string stuffDir = kStuffDir;      // menu, HUD and loading-screen images
inline std::string stuffDir2 = kStuffDir;     // the same folder; start-up leaves this one as is
