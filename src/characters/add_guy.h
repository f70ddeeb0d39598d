#pragma once
// Characters of a type in play: a new one in a free slot, or a new type for one in play.

// Puts a new character of the type into play at (x, y) with the team of character teamFromGuy:
// in a player slot 1 to 4 when isPlayer is not 0, otherwise in a slot 5 to 30. Returns its slot,
// or 0 when no slot is free or the type cannot be loaded; then no slot changes.
int addGuy(int type, int x, int y, int teamFromGuy, int isPlayer);

// Gives character guy the type, loading it when needed; its attributes stay the old type's until
// initGuy runs. A type that cannot be loaded leaves the character as it was.
void setGuyType(int guy, int type);
