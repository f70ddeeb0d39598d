#pragma once
// Landing on the tops of platforms, and standing on the highest top landed on.
#include "world/platform_contact.h"

enum class Landing {
    Missed,   // not landed: the platform may still be a wall or a ceiling
    Landed,   // on its top
    EndScan,  // the guy falls through every platform: the rest of its cell is not looked at
};

// The guy of the pass lands on the platform when its feet come down on the top this frame.
Landing landOnPlatform(int plat, CharacterPass& pass);

// After the scan: the guy stands on the highest top it landed on, riding it sideways.
void standOnHighestTop(const CharacterPass& pass);
