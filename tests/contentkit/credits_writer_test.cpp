/*
 * Pins down the bytes of a credits file: one line per entry, an empty line between two groups but
 * not after the last, and the chosen ending on every line. formatCredits is compared as a string
 * first; writeCredits is then given no ending, so its CR LF default is checked by reading the file
 * back.
 */
#include "contentkit/credits_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "contentkit/temp_folder.h"

namespace {

using contentkit::CreditGroup;
using contentkit::LineEnding;

TEST(ContentKitCreditsWriter, WritesTheGroupsWithAnEmptyLineBetweenTwo) {
    const std::vector<CreditGroup> two = {{"MUSIC BY", "TEO"}, {"THANKS"}};
    struct Case {
        std::vector<CreditGroup> groups;
        LineEnding ending;
        std::string expected;
    };
    const Case cases[] = {
        {two, LineEnding::CrLf, "MUSIC BY\r\nTEO\r\n\r\nTHANKS\r\n"},
        {two, LineEnding::Lf, "MUSIC BY\nTEO\n\nTHANKS\n"},
        {{{"SDL2 \xc2\xb7 libpng"}}, LineEnding::CrLf, "SDL2 \xc2\xb7 libpng\r\n"},
        {{}, LineEnding::CrLf, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(contentkit::formatCredits(c.groups, c.ending), c.expected);
    }
}

TEST(ContentKitCreditsWriter, WritesTheFileAsFormatted) {
    contentkit::TempFolder folder;
    const auto path = folder.file("credits.txt");
    contentkit::writeCredits(path, {{"A", "B"}, {"C"}});
    // Binary mode matters on Windows, where text mode would turn CR LF into LF.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, "A\r\nB\r\n\r\nC\r\n");
    EXPECT_EQ(bytes.size(), 11u);
}

}  // namespace
