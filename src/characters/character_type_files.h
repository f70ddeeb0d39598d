#pragma once
// Character types: the 25 animation files of gfx/<type>\ and the portrait, loaded into an
// animation set of their own on first use.

// Makes character type `type` ready unless it is loaded already (or being loaded: a type that
// names itself through its files is read once). Without a free animation set the type is not
// loaded, with a line saying so. Numbers that are not type ids (1 to 54) load nothing.
void loadCharType(int type);

// The portrait of a type, loaded on first asking when the type itself is not loaded yet (the
// versus setup shows the players' portraits before any level); 0 for numbers that are not type
// ids and types without one.
int typePortrait(int type);

// Puts the character-type and animation tables back to their start values.
void resetCharacterTypeTables();
