#pragma once
// The scenery layers (the tile prefix): pieces 1 to tileAmount[layer] of layers 0 to 5, the
// image cache by image set and number, and the tile animations.

inline constexpr int kMaxTilePieces = 1500;
inline constexpr int kTileLayers = 6;  // layers 0 to 5
inline constexpr int kMaxTileLayer = kTileLayers - 1;
inline constexpr int kTileLayerRows = 15;   // layer rows of most per-piece tables, 0 to 14
inline constexpr int kTilePicSlots = 1551;  // pieces 0 to 1550 of tilePic and its companions
inline constexpr int kMaxTileImageSets = 20;
inline constexpr int kTileAmountSlots = 20;
inline constexpr int kMaxTileAnims = 1600;
inline constexpr int kMaxTileAnimFrames = 20;

// Pieces as the map gives them, [layer, piece].
inline float tileX[kTileLayerRows][kMaxTilePieces + 1] = {};  // drawn there through its handle
inline float tileY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileNumber[kTileLayerRows][kMaxTilePieces + 1] = {};  // image gfx\tiles\<set>_<number>
inline int tileImgSet[kTileLayerRows][kMaxTilePieces + 1] = {};
inline float tileXspeed[kTileLayerRows][kMaxTilePieces + 1] = {};  // motion per frame
inline float tileYspeed[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileMinX[kTileLayerRows][kMaxTilePieces + 1] = {};  // bounds of the wrap rule
inline int tileMaxX[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileMinY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileMaxY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileResetX[kTileLayerRows][kMaxTilePieces + 1] = {};  // where a wrapped piece goes
inline int tileResetY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileRandXFrom[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileRandXTo[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileRandYFrom[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileRandYTo[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileChain[kTileLayerRows][kMaxTilePieces + 1] = {};  // > 0: wraps behind that piece
inline int tilePlat[kTileLayerRows][kMaxTilePieces + 1] = {};   // kind 1: platform followed
inline int tilePlatX[kTileLayerRows][kMaxTilePieces + 1] = {};  // offset from its corner
inline int tilePlatY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileKind[kTileLayerRows][kMaxTilePieces + 1] = {};  // 0 plain ... 4 screen wrap
inline float tileParallaxX[kTileLayerRows][kMaxTilePieces + 1] = {};
inline float tileParallaxY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline float tileRotation[kTileLayerRows][kMaxTilePieces + 1] = {};  // degrees
inline int tileHandleX[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileHandleY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline float tileSpin[kTileLayerRows][kMaxTilePieces + 1] = {};  // rotation or wobble step
inline int tileSpareA[kTileLayerRows][kMaxTilePieces + 1] = {};  // stored, never used
inline int tileSpareB[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileWobble[kTileLayerRows][kMaxTilePieces + 1] = {};  // amplitude in degrees
inline int tileFlipX[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileFlipY[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileSpareC[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileColorR[kTileLayerRows][kMaxTilePieces + 1] = {};  // tint when red is above 0
inline int tileColorG[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileColorB[kTileLayerRows][kMaxTilePieces + 1] = {};
inline int tileForceDynamic[kTileLayerRows][kMaxTilePieces + 1] = {};

// Derived from the pieces.
inline int tileRangeX[kTileLayers][kMaxTilePieces + 1] = {};  // twice the largest pair distance
inline int tileRangeY[kTileLayers][kMaxTilePieces + 1] = {};
inline int tileDynamic[kTileLayers][kTilePicSlots] = {};  // 1 = drawn with its own transform
inline float tileWobblePhase[kTileLayers][kTilePicSlots] = {};
inline int tilePic[kTileLayers][kTilePicSlots] = {};       // image shown for each piece
inline int tileChar[kTileLayers][kTilePicSlots] = {};      // character drawn after it, 0 = none
inline float tileScaleX[kTileLayers][kTilePicSlots] = {};  // 1 for every piece, never used
inline float tileScaleY[kTileLayers][kTilePicSlots] = {};

inline int tileImage[kMaxTileImageSets + 1][kMaxTilePieces + 1] = {};  // cached image, 0 = none

// Per layer.
inline int layerAmount = 0;                    // highest layer of the map
inline int tileAmount[kTileAmountSlots] = {};  // pieces of each layer
inline int layerColorR[kTileLayers] = {};      // tint
inline int layerColorG[kTileLayers] = {};
inline int layerColorB[kTileLayers] = {};
inline int layerOn[kTileLayers] = {};  // 1 = the layer's pieces move every frame

// The map's clear colour.
inline int clsColorR = 0;
inline int clsColorG = 0;
inline int clsColorB = 0;

// Tile animations 1 to tileAnimAmount, each with frames 1 to tileAnimFrames.
inline int tileAnimAmount = 0;
inline int tileAnimSeq[kMaxTileAnims + 1] = {};  // frames counted in the current frame
inline int tileAnimFrames[kMaxTileAnims + 1] = {};
inline int tileAnimLayer[kMaxTileAnims + 1] = {};  // the animated piece
inline int tileAnimTile[kMaxTileAnims + 1] = {};
inline int tileAnimFrame[kMaxTileAnims + 1] = {};  // current frame
inline int tileAnimEvent[kMaxTileAnims + 1] = {};  // must be 1 for the count to run; 0 = always
inline int tileAnimSrcLayer[kMaxTileAnims + 1][kMaxTileAnimFrames + 1] = {};  // piece shown
inline int tileAnimSrcTile[kMaxTileAnims + 1][kMaxTileAnimFrames + 1] = {};
inline int tileAnimTime[kMaxTileAnims + 1][kMaxTileAnimFrames + 1] = {};  // length in frames
