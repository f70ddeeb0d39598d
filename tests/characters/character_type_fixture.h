#pragma once
// A program folder with fresh character, sound and frame-image tables, in which kit-written
// character types are loaded.
#include <gtest/gtest.h>

#include "characters/animation_tables.h"
#include "characters/character_types.h"
#include "characters/characters_reset.h"
#include "contentkit/character_writer.h"
#include "shared/constant_tables.h"
#include "shared/frame_image_cache.h"
#include "shared/portraits.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "shared/table_reset.h"
#include "support/program_folder.h"

class CharacterTypeTest : public testing::Test {
  protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }

    static void resetAll() {
        resetCharacterTables();
        resetSoundTables();
        clearTable(frameImage);
        clearTable(typeAvatar);
        fillImageFolderNames();
    }

    // What level setup does before it loads the level's types: every set free, no type loaded.
    static void freeAllTypes() {
        clearTable(aniSetUsed);
        clearTable(typeLoaded);
        clearTable(typeAniSet);
        clearTable(typeLoading);
    }

    void write(const contentkit::CharacterTypeFiles& type) const {
        contentkit::writeCharacterType(folder.path(), type);
    }

    // A type with only the given animation files and no stats block.
    static contentkit::CharacterTypeFiles bareType(int id) {
        contentkit::CharacterTypeFiles type;
        type.type = id;
        type.otherAnimations.reset();
        type.stats.reset();
        return type;
    }

    ProgramFolder folder;
};
