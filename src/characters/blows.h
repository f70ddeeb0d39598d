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

// 1 when both characters' blows are live and a's attack circles touch b's this frame.
int blowsCollide(int a, int b);
// Two blows meet: both strikers recoil.
void blowClash(int a, int b);
// The object has struck the character: it carries the character or launches it.
void objectTouchesChar(int guy, int obj);
// A hazard platform damages and launches the character.
void hazardLaunch(int guy, int plat);
// Starts a new attack link, so the coming blows may strike characters struck before.
void clearHitLinks(int guy);
