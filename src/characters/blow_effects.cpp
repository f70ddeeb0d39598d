/*
 * Plays the sounds of blocked and clashing blows and books the damage of a blow that gets through.
 */
#include "characters/blow_effects.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "characters/character_slots.h"
#include "platform/audio.h"
#include "shared/frame_timing.h"
#include "shared/game_settings.h"
#include "shared/sound_tables.h"

void playImpactSound(bool metal) {
    if (cfgSfx != 1) return;
    if (metal) {
        PlaySound(sndClash);
    } else {
        PlaySound(framePhase3 == 1 ? sndHitA : sndHitB);
    }
}

void takeDamage(int guy, int damage) {
    // Subtracting in 64 bits keeps the result from overflowing before the clamp: the lowest int
    // less 5 stays the lowest int.
    const std::int64_t life = static_cast<std::int64_t>(zLife[guy]) - damage;
    zLife[guy] = static_cast<int>(std::clamp<std::int64_t>(life, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
    zDamage[guy] += static_cast<float>(damage);
}
