#include "frontend/credit_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "contentkit/credits_writer.h"
#include "contentkit/file_output.h"
#include "frontend/credit_text.h"
#include "support/captured_output.h"
#include "support/game_tables.h"
#include "support/program_folder.h"

namespace {

// The first line comes in at the screen's bottom, 768, from line 0 at 460.
constexpr int kFirst = 768 - 460;
constexpr int kLine = 40;
constexpr int kGroup = 110;

class CreditLinesTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    void writeBytes(const std::string& bytes) {
        contentkit::writeFileBytes(
            folder.file("credits.txt"),
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    static std::vector<std::string> texts(int last) {
        return {std::begin(creditText) + 1, std::begin(creditText) + last + 1};
    }
    static std::vector<int> gaps(int last) {
        return {std::begin(creditGap), std::begin(creditGap) + last + 1};
    }

    ProgramFolder folder;
};

TEST_F(CreditLinesTest, LinesFollowEachOtherAndGroupsStandApart) {
    struct Case {
        std::string file;
        std::vector<std::string> texts;
        std::vector<int> gaps;  // from line 0 on, one more than the texts
    };
    const Case cases[] = {
        // As the content kit writes it: one empty line between two groups; after the last line
        // one step more, so that the roll ends once it has gone.
        {contentkit::formatCredits({{"MUSIC BY", "TEO"}, {"THANKS"}}),
         {"MUSIC BY", "TEO", "THANKS"},
         {kFirst, kLine, kGroup, kLine, 0}},
        // Empty lines before the first line, several at once, lines of blanks alone; LF line
        // ends and a last line without one.
        {"\n\nA\n  \n\n \nB\nC", {"A", "B", "C"}, {kFirst, kGroup, kLine, kLine, 0}},
        {"", {""}, {0, 0}},
        {"\r\n\r\n", {""}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeBytes(c.file);
        EXPECT_EQ(printed(loadCreditLines), "");
        EXPECT_EQ(texts(static_cast<int>(c.texts.size())), c.texts);
        EXPECT_EQ(gaps(static_cast<int>(c.gaps.size()) - 1), c.gaps);
    }
}

TEST_F(CreditLinesTest, OnlyTheLinesTheRollShowsAreRead) {
    std::vector<contentkit::CreditGroup> groups(1);
    for (int line = 1; line <= 31; ++line)
        groups[0].push_back("line " + std::to_string(line));
    contentkit::writeCredits(folder.file("credits.txt"), groups);
    EXPECT_EQ(printed(loadCreditLines), "credits.txt: only the first 30 lines are rolled\n");
    EXPECT_EQ(creditText[30], "line 30");
    EXPECT_EQ(creditText[31], "");
    EXPECT_EQ(creditGap[29], kLine);
    EXPECT_EQ(creditGap[30], 0) << "the roll ends by line 30";
}

// The file is UTF-8, as editors write it; the font's glyphs are numbered by the characters of
// Latin-1 they draw, from the blank to 252. Drawing a character outside the font ends the
// program, so what it cannot draw, and bytes that are not UTF-8, are left out.
TEST_F(CreditLinesTest, TheFileIsReadAsUtf8AndWhatTheFontCannotDrawIsLeftOut) {
    struct Case {
        std::string line;
        std::string text;
        bool leftOut;
    };
    const Case cases[] = {
        {"REN\xc3\xa9 M\xc3\xbcLLER", "REN\xe9 M\xfcLLER", false},
        {"SDL2 \xc2\xb7 libpng \xc2\xa9", "SDL2 \xb7 libpng \xa9", false},
        {"TAB\tBED", "TABBED", true},
        {"5 \xe2\x82\xac \xf0\x9f\x8e\xae!", "5  !", true},        // the euro sign and a game pad
        {"\xc3\xbc\xc3\xbd\xc3\xbf", "\xfc", true},                // 253 and 255 are past the font
        {"caf\xe9 \xc0\xaf\xed\xa0\x80\x80.\xc3", "caf .", true},  // Latin-1, overlong, surrogate
    };
    // The mark some editors write at the start of the file is no character of it.
    std::string file = "\xef\xbb\xbf";
    std::string reports;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        file += cases[i].line + "\r\n";
        if (cases[i].leftOut)
            reports += "credits.txt: characters the font cannot draw left out of line " +
                       std::to_string(i + 1) + "\n";
    }
    writeBytes(file);
    EXPECT_EQ(printed(loadCreditLines), reports);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(creditText[i + 1], cases[i].text) << cases[i].line;
    EXPECT_EQ(creditGap[1], kLine) << "the first line stays the first, the mark is no line";

    writeBytes("\xef\xbb\xbf\r\nA\r\n");
    EXPECT_EQ(printed(loadCreditLines), "");
    EXPECT_EQ(texts(1), std::vector<std::string>{"A"});
    EXPECT_EQ(creditGap[0], kFirst);
}

TEST_F(CreditLinesTest, WithoutTheFileTheRollIsEmpty) {
    creditText[1] = "from before";
    creditGap[0] = 5;
    EXPECT_EQ(printed(loadCreditLines), "LOAD FAILED: credits.txt\n");
    EXPECT_EQ(creditText[1], "");
    EXPECT_EQ(creditGap[0], 0);
}

}  // namespace
