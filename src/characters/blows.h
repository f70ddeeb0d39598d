#pragma once
// Blows, blocks, grabs and knock-back.

// Drops the character the guy holds and the object it carries.
void releaseHolds(int guy);
