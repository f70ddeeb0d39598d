#pragma once
// Blows, blocks, grabs and knock-back.

// Drops the character the guy holds and the object it carries.
void releaseHolds(int guy);

// Resolves the blows the guy deals in this frame against every other character.
void resolveBlows(int guy);

// Clears the grabber's hold and catches the first character its attack circles reach; 1 when
// someone was caught. The position and reach are not used.
int tryGrab(int grabber, int x, int y, int reach, int height);
// Knocks the victim back from the attacker's blow values with the given stun time; victim 0 does
// nothing.
void launchFromBlow(int victim, int attacker, int stunTime);
