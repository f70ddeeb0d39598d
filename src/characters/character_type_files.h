#pragma once
// Character types: the 25 animation files of gfx/<type>\ and the portrait, loaded into an
// animation set of their own on first use.

// Makes character type `type` ready unless it is loaded already (or being loaded: a type that
// names itself through its files is read once). Without a free animation set the type is not
// loaded, with a line saying so. Numbers that are not type ids (1 to 54) load nothing.
void loadCharType(int type);

// Puts the character-type and animation tables back to their start values.
void resetCharacterTypeTables();
