#pragma once
// What a blow leaves behind: the effect objects spawned at the hit point, the hit sounds, and the
// life it takes. Effects are spawned and left alone, so a spawn that gave no slot needs no care.

inline constexpr int kSparkObject = 1;         // a blocked or clashed blow
inline constexpr int kHitSparkObject = 2;      // a blow that hits
inline constexpr int kSuperFlashObject = 64;   // a powered-up super blow
inline constexpr int kPointsLostObject = 70;   // points mode: the victim lost a point
inline constexpr int kMetalSparkObject = 127;  // metal on metal

// Sound effects on: the clash sound for metal on metal, else one of the two hit handles by the
// frame's three-frame phase.
void playImpactSound(bool metal);
// Takes damage from the guy's life (saturating at the Int range) and adds it to its damage.
void takeDamage(int guy, int damage);
