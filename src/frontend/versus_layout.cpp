/*
 * Reads the scenery pieces of a layout map as positions for menus and result screens;
 * loadLayoutMap has to run first, since the other functions use the tile tables as they stand.
 */
#include "frontend/versus_layout.h"

#include <algorithm>

#include "frontend/menu_tables.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "world/map_file.h"
#include "world/scenery_layers.h"
#include "world/scenery_tiles.h"

void loadLayoutMap(int map) {
    loadMap(map);
    prepareTiles();
}

int layoutPieceCount() {
    // A negative amount counts as no pieces.
    return std::clamp(tileAmount[kLayoutLayer], 0, kMaxTilePieces);
}

int itemsFromLayoutPieces() {
    const int count = std::min(layoutPieceCount(), kMaxMenuItems);
    for (int i = 1; i <= count; ++i) {
        menuItemX[i] = toInt(tileX[kLayoutLayer][i]);
        menuItemY[i] = toInt(tileY[kLayoutLayer][i]);
        menuItemW[i] = ImageWidth(tilePic[kLayoutLayer][i]);
        menuItemH[i] = ImageHeight(tilePic[kLayoutLayer][i]);
        menuItemText[i].clear();
        menuItemOn[i] = 1;
    }
    // Items past the count are not cleared; the amount alone marks them as out of use.
    menuItemAmount = count;
    return count;
}

int layoutPieceX(int piece, int fallback) {
    if (piece < 1 || piece > layoutPieceCount()) return fallback;
    return toInt(tileX[kLayoutLayer][piece]);
}
