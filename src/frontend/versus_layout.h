#pragma once
// Layout maps: menu and result screens whose buttons and columns are the scenery pieces of
// layer 1 of a map of 900 and above.

inline constexpr int kLayoutLayer = 1;

// Loads the map with its scenery images.
void loadLayoutMap(int map);
// Pieces of the layout layer, within its table.
int layoutPieceCount();
// Items 1 to n become pieces 1 to n of the layout layer, n at most the menu tables' size: each
// at its piece's position with its image's size, label empty, enabled. Gives n.
int itemsFromLayoutPieces();
// The x of a piece of the layout layer, or the fallback when the layer has no such piece.
int layoutPieceX(int piece, int fallback);
