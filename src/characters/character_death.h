#pragma once
// The one place a character loses a life: kill credit, death events, lives, removal and the
// restart of the level.

// The death of character guy. The cause (1 off the level, 3 self-destruct) changes nothing.
void charDied(int guy, int cause);
