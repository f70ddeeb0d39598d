/*
 * Checks that renameSoundFile changes the file on disk and its sfxName entry together, or leaves
 * both as they were. The fixture puts two files for sound 12 in a folder and points the table at
 * the punch one. Results are then read from the return value, the table, the folder and the
 * message box globals.
 */
#include "frontend/sound_rename.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/editor_fixture.h"
#include "shared/message_box.h"
#include "shared/sound_tables.h"

namespace {

class SoundRenameTest : public EditorToolsTest {
  protected:
    void SetUp() override {
        EditorToolsTest::SetUp();
        writeFile("sounds/sfx12-punch.wav", "punch");
        writeFile("sounds/sfx12-kick.wav", "kick");
        // The table holds the name without the "sfx12-" prefix that the file on disk carries.
        sfxName[12] = "punch.wav";
    }

    bool exists(const std::string& relative) const {
        return std::filesystem::exists(folder.file(relative));
    }
};

TEST_F(SoundRenameTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // "x..y" has no separator and is still refused, so two dots in a row fail anywhere in a name.
    // 65 letters is one more than the longest name accepted below.
    const std::string refused[] = {"",          "../punch",     "..",   "a/b",
                                   "a\\b",      "x..y",         "a\tb", std::string(65, 'a'),
                                   "/tmp/evil", "..\\..\\evil", "a\x7f"};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(plainFileName(name));
        // Clears the message of the previous round, which would otherwise satisfy the checks
        // below.
        resetMessageBox();
        EXPECT_FALSE(renameSoundFile(12, name));
        EXPECT_EQ(msgText, "Invalid file name.");
        EXPECT_EQ(msgColor, "red");
        EXPECT_EQ(msgTime, 120);
        EXPECT_EQ(sfxName[12], "punch.wav");
        EXPECT_TRUE(exists("sounds/sfx12-punch.wav"));
    }
    EXPECT_TRUE(plainFileName(std::string(64, 'a')));
    EXPECT_TRUE(plainFileName("big punch.v2"));
}

TEST_F(SoundRenameTest, PlainNameRenamesTheFile) {
    EXPECT_TRUE(renameSoundFile(12, "uppercut"));
    EXPECT_EQ(sfxName[12], "uppercut.wav");
    EXPECT_TRUE(exists("sounds/sfx12-uppercut.wav"));
    EXPECT_FALSE(exists("sounds/sfx12-punch.wav"));
    EXPECT_EQ(msgText, "File renamed!");
    EXPECT_EQ(msgColor, "green");
    EXPECT_EQ(msgTime, 120);
}

TEST_F(SoundRenameTest, AnotherSoundsFileIsNeverReplaced) {
    // The target sfx12-kick.wav already exists. A plain POSIX rename would silently replace it, so
    // success here would mean a lost sound.
    EXPECT_FALSE(renameSoundFile(12, "kick"));
    EXPECT_EQ(msgText, "Can't change file name. Maybe it's in use?");
    EXPECT_EQ(msgTime, 200);
    EXPECT_EQ(sfxName[12], "punch.wav");
    EXPECT_TRUE(exists("sounds/sfx12-punch.wav"));
    EXPECT_TRUE(exists("sounds/sfx12-kick.wav"));
}

TEST_F(SoundRenameTest, MissingFileFailsWithTheInUseMessage) {
    sfxName[13] = "gone.wav";
    EXPECT_FALSE(renameSoundFile(13, "back"));
    EXPECT_EQ(msgText, "Can't change file name. Maybe it's in use?");
    EXPECT_EQ(sfxName[13], "gone.wav");
}

}  // namespace
