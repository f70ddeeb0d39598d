/*
 * Checks the platform's file calls against real files. Each test puts its files into a program
 * folder, then names them by their path within it. Opening a file or folder gives a number that
 * the reading calls take until it is closed, and 0 when there is nothing to read. Failures come in
 * two kinds: a file that cannot be opened is reported with a fault and a reason, while a read past
 * the end stops the process and is therefore run as a GoogleTest exit test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contentkit/binary_writer.h"
#include "contentkit/file_output.h"
#include "contentkit/text_writer.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "support/file_stand_ins.h"
#include "support/program_folder.h"
#include "support/read_only_folder.h"

namespace {

namespace fs = std::filesystem;

// 1,048,576 bytes, far above the small files opened with it, so the cap plays no part in those
// tests.
constexpr std::int64_t kTestFileCap = 1 << 20;

class FilesTest : public testing::Test {
  protected:
    ProgramFolder folder;
};

TEST_F(FilesTest, ReadsLittleEndianNumbersAndStrings) {
    contentkit::BinaryWriter writer;
    // Writes 4 + 4 + 8 + 1 + 3 = 20 bytes, which the reads below use up exactly, so the end is
    // reached without an error. The 200 shows that a byte is read unsigned, and both fractions are
    // exact in binary, so they can be compared for equality.
    writer.int32(-2).float32(1.5f).float64(-2.25).uint8(200).raw("abc");
    writer.saveTo(folder.file("maps/data.dat"));
    const int stream = OpenFile("maps/data.dat", kTestFileCap).stream;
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
    // Six bytes: after the first number the stream stands at byte 4 with two left. A read that is
    // too long names byte 6, where the file ends, but a negative length names byte 4, where it was
    // met.
    contentkit::BinaryWriter().int32(1).raw("xy").saveTo(folder.file("short.dat"));
    const int stream = OpenFile("short.dat", kTestFileCap).stream;
    ASSERT_NE(stream, 0);
    ReadInt(stream);
    EXPECT_EXIT(ReadInt(stream), testing::ExitedWithCode(kRuntimeErrorStatus),
                "^short.dat: unexpected end at byte 6\n$");
    EXPECT_EXIT(ReadString(stream, 3), testing::ExitedWithCode(kRuntimeErrorStatus),
                "^short.dat: unexpected end at byte 6\n$");
    EXPECT_EXIT(ReadString(stream, -1), testing::ExitedWithCode(kRuntimeErrorStatus),
                "^short.dat: a length of -1 at byte 4\n$");
    // The failing reads ran in child processes, so here the stream still stands at byte 4 and both
    // letters are there to read.
    EXPECT_EQ(ReadString(stream, 2), "xy");
}

TEST_F(FilesTest, PathsTakeEitherSlashAndAnyCase) {
    contentkit::BinaryWriter().int32(7).saveTo(folder.file("gfx/Stuff/HUD.png"));
    for (const char* path : {"gfx/Stuff/HUD.png", "gfx\\stuff\\hud.png", "GFX/STUFF/hud.PNG"}) {
        EXPECT_EQ(FileType(path), kFileRegular) << path;
        const int stream = OpenFile(path, kTestFileCap).stream;
        ASSERT_NE(stream, 0) << path;
        EXPECT_EQ(ReadInt(stream), 7);
        CloseFile(stream);
        // The resolved path has the spelling on disk, whichever one was asked for. For a file that
        // is not there, the check after the loop still expects forward slashes.
        EXPECT_EQ(ReadWholeFile(path, kTestFileCap).resolved, "gfx/Stuff/HUD.png") << path;
    }
    EXPECT_EQ(FileType("gfx\\stuff"), kFileFolder);
    EXPECT_EQ(FileType("gfx/nothing.png"), kFileNone);
    EXPECT_EQ(OpenFile("gfx/nothing.png", kTestFileCap).stream, 0);
    EXPECT_EQ(ReadWholeFile("gfx\\Stuff\\nothing.png", kTestFileCap).resolved,
              "gfx/Stuff/nothing.png");
}

TEST_F(FilesTest, WritesAndReadsTextLinesAndRenames) {
    const int out = WriteFile("log.tmp");
    ASSERT_NE(out, 0);
    WriteLine(out, "first");
    WriteInt(out, 0x01020304);
    CloseFile(out);
    ASSERT_TRUE(RenameFile("log.tmp", "log.txt"));
    EXPECT_EQ(FileType("log.tmp"), kFileNone);
    // Five letters, a line ending of two bytes and a number of four make 11.
    EXPECT_EQ(FileSize("log.txt"), 11);
    const int in = OpenFile("log.txt", kTestFileCap).stream;
    EXPECT_EQ(ReadLine(in), "first");
    // The lowest byte of 0x01020304 comes first. Reading it here also shows that the line read
    // before took the whole line ending.
    EXPECT_EQ(ReadByte(in), 4);
    CloseFile(in);
}

TEST_F(FilesTest, FolderListingGivesDotEntriesThenNamesThenEmpty) {
    // The second name is written first, so the order expected below is that of the names and not
    // that of their creation.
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

TEST_F(FilesTest, AFileIsReadOnlyWhenItIsThereReadableAndWithinItsCap) {
    constexpr std::int64_t kCap = 16;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        FileFault fault;
        std::string reason;
        bool asOrdinaryUser = false;
    };
    const auto bytes = [](std::size_t n) {
        return [n](const fs::path& file) {
            contentkit::writeFileBytes(file, std::vector<std::uint8_t>(n, 7));
        };
    };
    // Sixteen bytes pass and seventeen do not, so the cap itself is allowed. The pipe has no
    // writer, and a plain open for reading would wait for one forever. The last case asks for an
    // ordinary user because root may read a file whatever its permission bits say.
    const Case cases[] = {
        {"nothing there", [](const fs::path&) {}, FileFault::Missing, "No such file or directory"},
        {"a file at its cap", bytes(16), FileFault::None, ""},
        {"a byte above its cap", bytes(17), FileFault::Oversized,
         "17 bytes, above the 16 it may have"},
        {"64 GB, sparse", [](const fs::path& file) { makeSparseFile(file); }, FileFault::Oversized,
         "68719476736 bytes, above the 16 it may have"},
        {"a folder", makeFolderInPlace, FileFault::Unreadable, "Is a directory"},
        {"a link to itself", makeLoopingLink, FileFault::Unreadable,
         "Too many levels of symbolic links"},
        {"a pipe, which is not waited on", [](const fs::path& file) { mkfifo(file.c_str(), 0644); },
         FileFault::Unreadable, "not a regular file"},
        {"no permission", makeUnreadableFile, FileFault::Unreadable, "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.file("maps/amap1.dat");
        // The previous case may have left a file, a folder, a link or a pipe here, and each case
        // must start from an empty place.
        fs::remove_all(file);
        c.make(file);
        FileContent content;
        OpenedFile opened;
        {
            // Lives just for the two reads, so its effect has ended before the checks and before
            // the next case clears the place.
            std::optional<ReadOnlyFolder> ordinaryUser;
            if (c.asOrdinaryUser) ordinaryUser.emplace(folder.path());
            content = ReadWholeFile("maps/AMAP1.dat", kCap);
            opened = OpenFile("maps\\amap1.dat", kCap);
        }
        EXPECT_EQ(content.fault, c.fault);
        EXPECT_EQ(content.reason, c.reason);
        EXPECT_EQ(content.bytes.size(), c.fault == FileFault::None ? 16u : 0u);
        EXPECT_EQ(opened.fault, c.fault);
        EXPECT_EQ(opened.reason, c.reason);
        EXPECT_EQ(opened.stream != 0, c.fault == FileFault::None);
        // After a fault the stream is 0, and both the size and the close are still asked for: the
        // size of stream 0 is 0.
        EXPECT_EQ(StreamSize(opened.stream), c.fault == FileFault::None ? 16 : 0);
        CloseFile(opened.stream);
    }
}

TEST_F(FilesTest, FileSizesPastTwoGigabytesKeepTheirValue) {
    // 5,368,709,120 bytes, which cut to 32 bits would read as 1,073,741,824. The file is sparse,
    // so it takes up next to no disk space.
    makeSparseFile(folder.file("music9.wav"), std::int64_t{5} << 30);
    EXPECT_EQ(FileSize("music9.wav"), std::int64_t{5} << 30);
    EXPECT_EQ(FileSize("nothing.wav"), -1);
}

TEST_F(FilesTest, ASavedFileKeepsOnlyThePermissionBitsAndItsOwnerMayAlwaysReadAndWriteIt) {
    struct Case {
        mode_t old;
        mode_t saved;
    };
    // The saved mode is the old one masked with 0777, plus 0600 for the owner: 04444 loses its
    // set-user bit to become 0444, then gains the owner's write bit to become 0644.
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
        // The mask takes in the set-user, set-group and sticky bits too, so one of them kept by
        // mistake would fail here.
        EXPECT_EQ(saved.st_mode & 07777, c.saved);
    }
}

TEST_F(FilesTest, WhatKilledWritesLeftBesideAFileIsRemovedAndNothingElse) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    // A leftover is the file's full name, a dot and exactly six letters or digits. The names kept
    // each miss by one thing: a tail of three, five or seven characters, a hyphen in it, no dot
    // before it, or another file's name.
    const std::vector<std::string> leftovers = {"save.dat.aB3xYz", "save.dat.000000"};
    const std::vector<std::string> kept = {"save.dat",         "save.dat.bad",    "save.dat.aB3xY",
                                           "save.dat.aB3xYzq", "save.dat.aB3-Yz", "save.datXaB3xYz",
                                           "keys.cfg.aB3xYz",  "xsave.dat.aB3xYz"};
    for (const std::string& name : leftovers)
        contentkit::writeFileBytes(folder.file(name), bytes);
    for (const std::string& name : kept)
        contentkit::writeFileBytes(folder.file(name), bytes);
    contentkit::writeFileBytes(folder.file("victim"), bytes);
    // The link and the folder fit the pattern by name, yet must stay because neither is a regular
    // file. The link's target is checked as well, since a removal that followed the link would
    // take it.
    fs::create_symlink("victim", folder.file("save.dat.Link01"));
    fs::create_directory(folder.file("save.dat.Fold01"));

    EXPECT_EQ(RemoveLeftoverWrites("save.dat"), 2);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder.file(name))) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder.file(name))) << name;
    EXPECT_TRUE(fs::is_symlink(folder.file("save.dat.Link01")));
    EXPECT_TRUE(fs::exists(folder.file("victim")));
    EXPECT_TRUE(fs::is_directory(folder.file("save.dat.Fold01")));
    // The first call returned the number of files it removed, so a second one finds nothing left
    // to count.
    EXPECT_EQ(RemoveLeftoverWrites("save.dat"), 0);
}

}  // namespace
