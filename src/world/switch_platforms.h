#pragma once
// Switch and breakable platforms: what a character, an object or the platform's own timer does
// when it strikes one.

// The character guy (0 = the platform itself) strikes the platform with contact 1 (side),
// 2 (head), 3 (feet) or 4 (a delayed firing). 1 when the platform fired.
int charHitsSwitch(int plat, int guy, int contact);
// The object strikes the platform with contact 3 (from above) or 1 (side); spare has no effect.
// 1 when the platform fired.
int objectHitsSwitch(int plat, int obj, int contact, int spare);
