#pragma once
// The scenery layers (the tile prefix): pieces 1 to tileAmount[layer] of layers 0 to 5, the
// image cache by image set and number, and the tile animations.

inline constexpr int kMaxTilePieces = 1500;
inline constexpr int kTileLayers = 6;       // layers 0 to 5
inline constexpr int kTileLayerRows = 15;   // layer rows of most per-piece tables, 0 to 14
inline constexpr int kTilePicSlots = 1551;  // pieces 0 to 1550 of tilePic and its companions
inline constexpr int kMaxTileImageSets = 20;
inline constexpr int kTileAmountSlots = 20;
inline constexpr int kMaxTileAnims = 1600;
inline constexpr int kMaxTileAnimFrames = 20;

inline int tilePic[kTileLayers][kTilePicSlots] = {};                   // image shown for each piece
inline int tileImage[kMaxTileImageSets + 1][kMaxTilePieces + 1] = {};  // cached image, 0 = none
inline int tileAmount[kTileAmountSlots] = {};                          // pieces of each layer

// Per layer.
inline int layerColorR[kTileLayers] = {};  // tint
inline int layerColorG[kTileLayers] = {};
inline int layerColorB[kTileLayers] = {};
inline int layerOn[kTileLayers] = {};  // 1 = the layer's pieces move every frame
