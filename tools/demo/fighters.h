#pragma once
// The demo's character types: gfx/<type>/ with 25 animation files, the frame pictures and a
// portrait each.

#include <filesystem>

namespace demo {

// Type ids. Level setup loads 1, 2, 5, 10 and 11 on every map.
inline constexpr int kHeroType = 1;      // player 1's fighter
inline constexpr int kRivalType = 2;     // a second fighter, in white
inline constexpr int kBruteType = 6;     // the first enemy: a helmeted brute
inline constexpr int kKickerType = 7;    // a quick kicker
inline constexpr int kThrowerType = 8;   // a hooded knife thrower that keeps its distance
inline constexpr int kHeavyType = 9;     // a heavy that blocks and grabs
inline constexpr int kHubType = 5;       // player 1 on the hub map, in travelling clothes
inline constexpr int kPartnerType = 10;  // player 2's fighter
inline constexpr int kStudentType = 11;  // a third fighter, in green

void writeFighters(const std::filesystem::path& gameFolder);

}  // namespace demo
