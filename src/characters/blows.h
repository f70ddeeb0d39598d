#pragma once
// Blows, blocks, grabs and knock-back.

// Drops the character the guy holds and the object it carries.
void releaseHolds(int guy);

// Resolves the blows the guy deals in this frame against every other character.
void resolveBlows(int guy);
