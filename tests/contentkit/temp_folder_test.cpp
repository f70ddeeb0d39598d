/*
 * Checks that a TempFolder is new, empty and separate from others, and that its destructor removes
 * it with its contents.
 */
#include "contentkit/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

TEST(ContentKitTempFolder, IsFreshAndGoesAwayWithEverythingInIt) {
    // Declared outside the block so that the path can still be looked up once the destructors have
    // run.
    fs::path kept;
    {
        contentkit::TempFolder first;
        contentkit::TempFolder second;
        kept = first.path();
        EXPECT_TRUE(fs::is_directory(first.path()));
        EXPECT_TRUE(fs::is_empty(first.path()));
        EXPECT_NE(first.path(), second.path());
        EXPECT_EQ(first.path().parent_path(), fs::temp_directory_path());

        const fs::path nested = first.file("gfx/stuff/no.png");
        EXPECT_EQ(nested, first.path() / "gfx" / "stuff" / "no.png");
        fs::create_directories(nested.parent_path());
        std::ofstream(nested) << "x";
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(ContentKitTempFolder, FileRefusesAbsolutePaths) {
    contentkit::TempFolder folder;
    // With std::filesystem, joining an absolute path replaces the left side, so the result would
    // lie outside the folder.
    EXPECT_THROW(folder.file("/etc/passwd"), std::invalid_argument);
}

}  // namespace
