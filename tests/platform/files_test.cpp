#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "contentkit/binary_writer.h"
#include "contentkit/file_output.h"
#include "contentkit/text_writer.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "support/program_folder.h"

namespace {

class FilesTest : public testing::Test {
  protected:
    ProgramFolder folder;
};

TEST_F(FilesTest, ReadsLittleEndianNumbersAndStrings) {
    contentkit::BinaryWriter writer;
    writer.int32(-2).float32(1.5f).float64(-2.25).uint8(200).raw("abc");
    writer.saveTo(folder.file("maps/data.dat"));
    const int stream = ReadFile("maps/data.dat");
    ASSERT_NE(stream, 0);
    EXPECT_EQ(ReadInt(stream), -2);
    EXPECT_EQ(ReadFloat(stream), 1.5f);
    EXPECT_EQ(ReadDouble(stream), -2.25);
    EXPECT_EQ(ReadByte(stream), 200);
    EXPECT_EQ(ReadString(stream, 3), "abc");
    EXPECT_EQ(Eof(stream), 1);
    CloseFile(stream);
}

TEST_F(FilesTest, ReadingPastTheEndIsTheRuntimeError) {
    contentkit::BinaryWriter().int32(1).raw("xy").saveTo(folder.file("short.dat"));
    const int stream = ReadFile("short.dat");
    ASSERT_NE(stream, 0);
    ReadInt(stream);
    EXPECT_EXIT(ReadInt(stream), testing::ExitedWithCode(kRuntimeErrorStatus),
                "^short.dat: unexpected end at byte 6\n$");
    EXPECT_EXIT(ReadString(stream, 3), testing::ExitedWithCode(kRuntimeErrorStatus),
                "^short.dat: unexpected end at byte 6\n$");
    EXPECT_EXIT(ReadString(stream, -1), testing::ExitedWithCode(kRuntimeErrorStatus),
                "^short.dat: a length of -1 at byte 4\n$");
    EXPECT_EQ(ReadString(stream, 2), "xy");
}

TEST_F(FilesTest, PathsTakeEitherSlashAndAnyCase) {
    contentkit::BinaryWriter().int32(7).saveTo(folder.file("gfx/Stuff/HUD.png"));
    for (const char* path : {"gfx/Stuff/HUD.png", "gfx\\stuff\\hud.png", "GFX/STUFF/hud.PNG"}) {
        EXPECT_EQ(FileType(path), kFileRegular) << path;
        const int stream = ReadFile(path);
        ASSERT_NE(stream, 0) << path;
        EXPECT_EQ(ReadInt(stream), 7);
        CloseFile(stream);
    }
    EXPECT_EQ(FileType("gfx\\stuff"), kFileFolder);
    EXPECT_EQ(FileType("gfx/nothing.png"), kFileNone);
    EXPECT_EQ(ReadFile("gfx/nothing.png"), 0);
}

TEST_F(FilesTest, WritesAndReadsTextLinesAndRenames) {
    const int out = WriteFile("log.tmp");
    ASSERT_NE(out, 0);
    WriteLine(out, "first");
    WriteInt(out, 0x01020304);
    CloseFile(out);
    ASSERT_TRUE(RenameFile("log.tmp", "log.txt"));
    EXPECT_EQ(FileType("log.tmp"), kFileNone);
    EXPECT_EQ(FileSize("log.txt"), 11);
    const int in = ReadFile("log.txt");
    EXPECT_EQ(ReadLine(in), "first");
    EXPECT_EQ(ReadByte(in), 4);
    CloseFile(in);
}

TEST_F(FilesTest, FolderListingGivesDotEntriesThenNamesThenEmpty) {
    contentkit::writeTextFile(folder.file("sounds/sfx2-b.wav"), {"x"}, contentkit::LineEnding::Lf);
    contentkit::writeTextFile(folder.file("sounds/sfx1-a.wav"), {"x"}, contentkit::LineEnding::Lf);
    const int dir = ReadDir("sounds/");
    ASSERT_NE(dir, 0);
    for (const char* name : {".", "..", "sfx1-a.wav", "sfx2-b.wav", ""}) {
        EXPECT_EQ(NextFile(dir), name);
    }
    CloseDir(dir);
    EXPECT_EQ(ReadDir("nowhere/"), 0);
}

TEST_F(FilesTest, ASavedFileKeepsOnlyThePermissionBitsAndItsOwnerMayAlwaysReadAndWriteIt) {
    struct Case {
        mode_t old;
        mode_t saved;
    };
    const Case cases[] = {
        {0640, 0640}, {04444, 0644}, {02755, 0755}, {01666, 0666}, {0000, 0600}, {0200, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.old);
        contentkit::writeFileBytes(folder.file("game.cfg"), std::vector<std::uint8_t>{1});
        ASSERT_EQ(chmod(folder.file("game.cfg").c_str(), c.old), 0);
        const int out = WriteFile("game.cfg");
        WriteInt(out, 1);
        ASSERT_TRUE(CloseFile(out));
        struct stat saved {};
        ASSERT_EQ(stat(folder.file("game.cfg").c_str(), &saved), 0);
        EXPECT_EQ(saved.st_mode & 07777, c.saved);
    }
}

}  // namespace
