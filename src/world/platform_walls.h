#pragma once
// The sides of platforms: liquids entered from the side, heads meeting bottoms, walls that stop,
// push, squash or crush a character, wall jumps and knock-backs into walls.
#include "world/platform_contact.h"

// The guy of the pass meets the platform from the side or from below, having not landed on it.
void touchPlatformSide(int plat, CharacterPass& pass);

// After the scan: the guy is set beside the walls it met.
void resolveWalls(const CharacterPass& pass);
