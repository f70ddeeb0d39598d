/*
 * Checks how lines are joined into one text and that writing that text to disk leaves its bytes
 * alone.
 */
#include "contentkit/text_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "contentkit/temp_folder.h"

namespace {

using contentkit::LastLine;
using contentkit::LineEnding;

struct TextCase {
    std::vector<std::string> lines;
    LineEnding ending;
    LastLine last;
    std::string expected;
};

TEST(ContentKitTextWriter, JoinsLinesWithTheChosenEnding) {
    const std::vector<TextCase> cases = {
        {{"one", "two"}, LineEnding::Lf, LastLine::Ended, "one\ntwo\n"},
        {{"one", "two"}, LineEnding::CrLf, LastLine::Ended, "one\r\ntwo\r\n"},
        {{"one", "two"}, LineEnding::CrLf, LastLine::Unended, "one\r\ntwo"},
        {{"", "x", ""}, LineEnding::Lf, LastLine::Ended, "\nx\n\n"},
        {{}, LineEnding::CrLf, LastLine::Ended, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(contentkit::formatText(c.lines, c.ending, c.last), c.expected);
    }
}

TEST(ContentKitTextWriter, WritesTheBytesUnchanged) {
    contentkit::TempFolder folder;
    const auto path = folder.file("text/en.txt");
    contentkit::writeTextFile(path, {"caf\xE9", "b"}, LineEnding::CrLf);
    // Binary mode matters, as a text stream may turn CR LF into LF on some platforms and hide a
    // wrong ending. The byte E9 followed by CR is not valid UTF-8, so a re-encoding would show
    // too.
    std::ifstream in(path, std::ios::binary);
    const std::string onDisk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(onDisk, "caf\xE9\r\nb\r\n");
}

}  // namespace
