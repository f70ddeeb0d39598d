#pragma once
// The demo's character types: gfx/<type>/ with 25 animation files, the frame pictures and a
// portrait each.

#include <filesystem>

namespace demo {

// Type ids. Level setup loads 1, 2, 5, 10 and 11 on every map.
inline constexpr int kHeroType = 1;     // player 1's fighter
inline constexpr int kRivalType = 2;    // a second fighter, in white
inline constexpr int kBruteType = 6;    // the first enemy: a helmeted brute
inline constexpr int kKickerType = 12;  // a quick kicker
inline constexpr int kThrowerType = 8;  // a hooded knife thrower that keeps its distance
inline constexpr int kHeavyType = 13;   // a heavy that blocks and grabs
inline constexpr int kSentryType = 14;  // a watchman who patrols his post until he sees someone
// Types whose numbers give them a behaviour of their own instead of the fighter's.
inline constexpr int kHarrierType = 4;   // a winged scout hovering and dropping knives
inline constexpr int kSwooperType = 7;   // a winged raider flying its beat between waypoints
inline constexpr int kWarlordType = 9;   // the summit's warlord, a fighter who stomps
inline constexpr int kSlingerType = 22;  // a slinger who holds his post on a wall
inline constexpr int kHubType = 5;       // player 1 on the hub map, in travelling clothes
inline constexpr int kPartnerType = 10;  // player 2's fighter
inline constexpr int kStudentType = 11;  // a third fighter, in green

void writeFighters(const std::filesystem::path& gameFolder);

}  // namespace demo
