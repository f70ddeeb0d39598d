#include "main/map_cleanup.h"

#include <algorithm>

#include "characters/character_types.h"
#include "gameobjects/object_type_files.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "shared/frame_image_cache.h"
#include "shared/music_tables.h"
#include "shared/sound_loader.h"
#include "world/scenery_layers.h"

namespace {

// Frame images with every index up to this one belong to the map; the others stay loaded for
// later maps.
constexpr int kMapFrameImageIndex = 30;
constexpr int kMaxUsedType = 100;

void freeMusic() {
    for (int slot = 1; slot <= kMaxMusicSlots; ++slot) {
        if (musicChannel[slot] != 0) StopChannel(musicChannel[slot]);
        musicChannel[slot] = 0;
        if (musicSound[slot] != 0) freeSoundHandle(musicSound[slot]);
        musicSound[slot] = 0;
    }
}

// Through the cache, so an image shared by several pieces is released once.
void freeSceneryImages() {
    for (int layer = 0; layer < kTileLayers; ++layer) {
        const int pieces = std::clamp(tileAmount[layer], 0, kMaxTilePieces);
        for (int piece = 1; piece <= pieces; ++piece) {
            const int set = tileImgSet[layer][piece];
            const int number = tileNumber[layer][piece];
            if (set < 0 || set > kMaxTileImageSets || number < 0 || number > kMaxTilePieces)
                continue;
            if (tileImage[set][number] == 0) continue;
            freeImageHandle(tileImage[set][number]);
            tileImage[set][number] = 0;
        }
    }
}

void freeFrameImages() {
    for (int folder = 0; folder <= kMapFrameImageIndex; ++folder) {
        for (int a = 0; a <= kMapFrameImageIndex; ++a) {
            for (int b = 0; b <= kMapFrameImageIndex; ++b) {
                int& image = frameImage[folder][a][b];
                if (image == 0) continue;
                freeImageHandle(image);
                image = 0;
            }
        }
    }
}

}  // namespace

void freeMap() {
    Print("FREE MAP!!");
    freeMusic();
    freeSceneryImages();
    // The map's frame images go before the preloaded types load theirs again: a type whose
    // frames lie in the map's folders then holds pictures that are loaded, not numbers that the
    // next map's pictures take.
    freeFrameImages();
    reloadObjectTypes();
    std::fill(typeUsed + 1, typeUsed + kMaxUsedType + 1, 0);
}
