/*
 * Fills the shared frameImage table on demand and answers lookups from it; both functions share
 * one bounds check, so an index outside the table reads as no image.
 */
#include "characters/frame_image_files.h"

#include "platform/images.h"
#include "platform/numbers.h"
#include "shared/constant_tables.h"
#include "shared/content_folders.h"
#include "shared/frame_image_cache.h"

namespace {

static_assert(kMaxImageFolders <= kMaxImgFolderNames, "every cached folder has a name");

// The limits are inclusive, so folder may equal kMaxImageFolders.
bool inCache(int folder, int a, int b) {
    return folder >= 0 && folder <= kMaxImageFolders && a >= 0 && a <= kMaxFrameImageA && b >= 0 &&
           b <= kMaxFrameImageB;
}

}  // namespace

// An entry still 0 after a load is tried again on the next call.
void loadFrameImage(int folder, int a, int b) {
    if (!inCache(folder, a, b) || frameImage[folder][a][b] != 0) return;
    // The picture's own alpha channel and point sampling: frames keep their hard pixel edges.
    frameImage[folder][a][b] =
        LoadImage(gfxDir + imgFolderName[folder] + "/" + intText(a) + "_" + intText(b) + ".png", 0);
}

int frameImageAt(int folder, int a, int b) {
    return inCache(folder, a, b) ? frameImage[folder][a][b] : 0;
}
