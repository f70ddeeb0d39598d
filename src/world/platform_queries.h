#pragma once
// Finding platforms by position through the platform grid. Every query looks in the one cell
// that holds the point and answers the first match in the cell's list order.

// Column and row of the grid cell holding x or y (from 1). A value outside 1 to 30 means the
// point lies in no cell.
int platformCellX(int x);
int platformCellY(int y);

// The one-way platform the guy's feet stand on at (x, y), or 0.
int floorUnder(int guy, int x, int y);

// The platform the guy's head runs into at (x, y) with the given body height (0 = the guy's
// zBaseHeight), or 0.
int ceilingAbove(int guy, int x, int y, int height);

// 1 when the guy's x is at or beyond either side edge of the platform, else 0.
int outsidePlatformX(int plat, int guy);

// The first platform in the cell of (x, y) that is on and overlaps the rectangle, or 0. With
// skipOneWay 1 one-way platforms are passed over.
int platformInRect(int x, int y, int w, int h, int skipOneWay);

// Cuts the level box into cells, readies every platform and lists each one in every cell it
// can reach. Level set-up calls it once the map is loaded.
void buildPlatformGrid();
