#pragma once
// Making a slot a fresh character of its type, and filling its move table.

// Copies the attributes of type curGuy[guy] into slot guy; unless keepState is 1 it also resets
// the run-time fields, stands the character in its start animation and rebuilds its body and
// feet outlines.
void initGuy(int guy, int keepState);

// Sets all fourteen moves of the character's move table to animation ani.
void setAllMoves(int guy, int ani);
