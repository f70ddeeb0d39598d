#pragma once
// Flight: a launched, leaping or tumbling character under gravity until it lands or recovers.

// One frame of flight of a character with zHit 1 that is not in hit-stop.
void flyCharacter(int guy);
