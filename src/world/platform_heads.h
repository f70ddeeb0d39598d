#pragma once
// Heads that meet the bottoms of platforms: bumped down, squeezed or crushed.
#include "world/platform_contact.h"

// After the scan: the guy's head bumps the lowest bottom it met.
void bumpHead(const CharacterPass& pass);
