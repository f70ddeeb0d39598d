#include "characters/character_type_files.h"

#include <algorithm>

#include "characters/animation_files.h"
#include "characters/animation_tables.h"
#include "characters/character_types.h"
#include "platform/files.h"
#include "platform/images.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/content_folders.h"
#include "shared/portraits.h"
#include "shared/sound_loader.h"
#include "shared/table_reset.h"

namespace {

// The first free animation set, now taken; 0 when all are in use.
int takeAnimationSet() {
    for (int set = 1; set <= kMaxAniSets; ++set) {
        if (aniSetUsed[set] == 0) {
            aniSetUsed[set] = 1;
            return set;
        }
    }
    return 0;
}

std::string portraitPath(int type) {
    return gfxDir + intText(type) + "\\avatar1.png";
}

void readTypeFiles(int type, int set) {
    const std::string folder = gfxDir + intText(type);
    const bool hasFolder = FileType(folder) == kFileFolder;
    if (!hasFolder) {
        Print("Guy type " + intText(type) + ": folder " + folder + " not found, no animations");
    }
    typeLoading[type] = 1;
    // Without the folder no animation file is there to look for: each is left with no groups.
    for (int n = 1; n <= kAnimationFilesPerType; ++n) {
        if (hasFolder) {
            loadCharAnim(type, set, n);
        } else {
            clearCharAnim(set, n);
        }
    }
    typeLoading[type] = 0;
    // Every level setup loads its types again: the portrait of the last load goes first.
    freeImageHandle(typeAvatar[type]);
    typeAvatar[type] = LoadImage(portraitPath(type), kImageMasked | kImageFiltered);
    typeLoaded[type] = 1;
    typeAniSet[type] = set;
}

void resetTypeTables() {
    clearTable(typeLoaded);
    clearTable(typeAniSet);
    clearTable(typeLoading);
    clearTable(typeUsed);
}

void resetAttributeTables() {
    for (const GuyStatTable& table : kGuyStatTables) {
        if (table.ints != nullptr) std::fill_n(table.ints, kCharTypeSlots, 0);
        if (table.floats != nullptr) std::fill_n(table.floats, kCharTypeSlots, 0.0f);
    }
}

}  // namespace

void loadCharType(int type) {
    // Loaders pass whatever their files name, 0 for none among them: only type ids are loaded.
    if (type < 1 || type > kMaxCharTypeId) return;
    typeUsed[type] = 1;
    if (typeLoaded[type] != 0 || typeLoading[type] != 0) return;
    const int set = takeAnimationSet();
    if (set == 0) {
        Print("No free animation set for guy type " + intText(type) + ": not loaded");
        return;
    }
    Print("spot:" + intText(set) + " for type " + intText(type));
    readTypeFiles(type, set);
}

int typePortrait(int type) {
    if (type < 1 || type > kMaxCharTypeId) return 0;
    if (typeAvatar[type] == 0)
        typeAvatar[type] = LoadImage(portraitPath(type), kImageMasked | kImageFiltered);
    return typeAvatar[type];
}

void resetCharacterTypeTables() {
    resetTypeTables();
    resetAttributeTables();
    clearTable(aniSetUsed);
    clearTable(groupamount);
    forEachGroupTable([](auto& table) { clearTable(table); });
    clearTable(aniWritten);
}
