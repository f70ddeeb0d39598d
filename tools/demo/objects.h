#pragma once
// The demo's object types, objects/obj<N>.dat, and their frame pictures in gfx/82/.

#include <filesystem>

namespace demo {

// Types the game spawns by number.
inline constexpr int kSmallSparkType = 1;     // a blow or a blocked object meets its target
inline constexpr int kBigSparkType = 2;       // where a thrown rock lands its hit
inline constexpr int kDustType = 4;           // a fighter slides off a wall or a ledge
inline constexpr int kLandingType = 7;        // a tumbling fighter lands hard
inline constexpr int kBounceDustType = 21;    // a tumbling fighter bounces hard off the ground
inline constexpr int kHitObjectType = 16;     // carries a blow's attack circle against objects
inline constexpr int kConfettiType = 39;      // the flag's bursts
inline constexpr int kBonusStarType = 62;     // a secret found, a right answer
inline constexpr int kFireworkType = 92;      // the versus result screen's fireworks
inline constexpr int kDebrisType = 75;        // a breaking platform's edge
inline constexpr int kMetalSparkType = 127;   // metal meets metal
inline constexpr int kMenuCrestType = 178;    // the menu's corner decoration
inline constexpr int kMenuPointerType = 179;  // the menu cursor
inline constexpr int kMenuEmblemType = 180;   // the emblem over the menu
// The rock the brute throws: it hurts, breaks on its first hit and can be blocked.
inline constexpr int kBruteRockType = 30;
inline constexpr int kBruteRockSize = 28;  // its width and height in pixels

void writeObjects(const std::filesystem::path& gameFolder);

}  // namespace demo
