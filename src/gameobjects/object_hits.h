#pragma once
// Objects against characters: pick-ups, blocks, damage, knock-back, hit flashes and status
// effects.

// The object against every character in slot order. A pick-up taken, or a hit by an object
// that can be destroyed, ends the round.
void hitCharacters(int obj);

// Super armour keeps a character from being knocked back, unless the object knocks through it
// and the armour can be broken.
bool knockBackAllowed(int guy, int obj);

// value - amount, held within the Int range.
int lessBy(int value, int amount);
