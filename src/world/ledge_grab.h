#pragma once
// Ledges: a character falling past the end of a ledge platform grabs it and hangs there until
// it climbs up, drops or its hang runs out.

// The guy grabs an edge of the platform when it falls past one it may hold.
void grabLedge(int plat, int guy);
// One frame of the guy hanging from the platform: it lets go, climbs, drops or follows the edge.
void hangFromLedge(int plat, int guy);
