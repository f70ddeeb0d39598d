#include "world/scenery_tiles.h"

#include <algorithm>
#include <string>

#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/content_folders.h"
#include "shared/frame_timing.h"
#include "shared/resource_images.h"
#include "world/platforms.h"
#include "world/scenery_layers.h"
#include "world/trigger_areas.h"

namespace {

// Piece tables are indexed [layer, piece]; this says whether a pair read from a map names one.
bool isPiece(int layer, int piece) {
    return layer >= 0 && layer < kTileLayers && piece >= 0 && piece <= kMaxTilePieces;
}

bool inImageCache(int set, int number) {
    return set >= 0 && set <= kMaxTileImageSets && number >= 0 && number <= kMaxTilePieces;
}

// The cached image of the piece, loaded on first use; 0 when it does not load, so the next
// piece with the same image tries again.
int tileImageOf(int layer, int piece) {
    const int set = tileImgSet[layer][piece];
    const int number = tileNumber[layer][piece];
    if (!inImageCache(set, number)) {
        Print("tile image outside the cache: set " + std::to_string(set) + ", number " +
              std::to_string(number));
        return 0;
    }
    if (tileImage[set][number] == 0)
        tileImage[set][number] =
            LoadImage(stuffDir + std::to_string(set) + "_" + std::to_string(number) + ".png", 0);
    return tileImage[set][number];
}

bool needsOwnTransform(int layer, int piece) {
    return tileColorR[layer][piece] > 0 || tileForceDynamic[layer][piece] > 0 ||
           tileParallaxY[layer][piece] == 1.0f || tileKind[layer][piece] > 1 ||
           tileChain[layer][piece] > 0 || tileFlipX[layer][piece] != 0 ||
           tileFlipY[layer][piece] != 0;
}

bool turns(int layer, int piece) {
    return tileSpin[layer][piece] > 0.0f || tileRotation[layer][piece] != 0.0f ||
           tileHandleX[layer][piece] != 0 || tileHandleY[layer][piece] != 0;
}

void preparePiece(int layer, int piece) {
    tileChar[layer][piece] = 0;
    tileDynamic[layer][piece] = 0;
    const int image = tileImageOf(layer, piece);
    tilePic[layer][piece] = image != 0 ? image : noImage;
    if (needsOwnTransform(layer, piece)) tileDynamic[layer][piece] = 1;
    if (turns(layer, piece)) {
        tileDynamic[layer][piece] = 1;
        tileWobblePhase[layer][piece] += float(Rand(0, kMaxWobbleStart));
    }
}

// While a platform's delayed firing runs, each of its pieces moves 2 px right every ninth
// frame, once for every entry of the list handled, and pieces that follow the platform are
// set back onto it: together the pieces shake.
constexpr int kShakeStep = 2;

void followPlatform(int layer, int piece) {
    const int plat = tilePlat[layer][piece];
    if (plat < 0 || plat > kMaxPlatforms) return;
    tileX[layer][piece] = platX[plat] + float(tilePlatX[layer][piece]);
    tileY[layer][piece] = platY[plat] + float(tilePlatY[layer][piece]);
    if (platFireState[plat] != 2 || framePhase9 != 1) return;
    const int amount = std::clamp(platTileAmount[plat], 0, kMaxPlatTiles);
    for (int n = 1; n <= amount; ++n) {
        const int shakenLayer = platTileLayer[plat][n];
        const int shakenPiece = platTileIndex[plat][n];
        if (isPiece(shakenLayer, shakenPiece)) tileX[shakenLayer][shakenPiece] += float(kShakeStep);
    }
}

bool eventAllows(int event) {
    if (event == 0) return true;
    return event >= 1 && event <= kMaxEvents && EventN[event] == 1;
}

void showFrame(int k, int layer, int piece) {
    const int frame = tileAnimFrame[k];
    const int srcLayer = tileAnimSrcLayer[k][frame];
    const int srcPiece = tileAnimSrcTile[k][frame];
    if (!isPiece(srcLayer, srcPiece)) return;
    tilePic[layer][piece] = tilePic[srcLayer][srcPiece];
    tileColorR[layer][piece] = tileColorR[srcLayer][srcPiece];
    tileColorG[layer][piece] = tileColorG[srcLayer][srcPiece];
    tileColorB[layer][piece] = tileColorB[srcLayer][srcPiece];
}

// An animation without frames, or with more than its tables hold, has nothing to show.
void stepAnimation(int k) {
    const int layer = tileAnimLayer[k];
    const int piece = tileAnimTile[k];
    const int frames = tileAnimFrames[k];
    if (frames < 1 || frames > kMaxTileAnimFrames || !isPiece(layer, piece)) return;
    if (tileKind[layer][piece] == 1) followPlatform(layer, piece);
    if (tileAnimFrame[k] < 0 || tileAnimFrame[k] > frames) tileAnimFrame[k] = 1;
    if (eventAllows(tileAnimEvent[k])) ++tileAnimSeq[k];
    if (tileAnimSeq[k] <= tileAnimTime[k][tileAnimFrame[k]]) return;
    tileAnimSeq[k] = 0;
    tileAnimFrame[k] = tileAnimFrame[k] >= frames ? 1 : tileAnimFrame[k] + 1;
    showFrame(k, layer, piece);
}

}  // namespace

void prepareTiles() {
    stuffDir = kTilesDir;
    const int lastLayer = std::clamp(layerAmount, -1, kTileLayers - 1);
    for (int layer = 0; layer <= lastLayer; ++layer) {
        const int amount = std::clamp(tileAmount[layer], 0, kMaxTilePieces);
        for (int piece = 1; piece <= amount; ++piece)
            preparePiece(layer, piece);
    }
}

void updateTileAnimations() {
    const int amount = std::clamp(tileAnimAmount, 0, kMaxTileAnims);
    for (int k = 1; k <= amount; ++k)
        stepAnimation(k);
}

int tileDepthOffset(float span, float speed) {
    if (speed == 0.0f) return 0;
    return toInt(double(span) / double(speed));
}
