/*
 * Pins down the text of a question file: a marker line, the question and three answers, with no
 * empty line between questions. The marker is "--" unless a fifth string replaces it, as "#2"
 * does. formatQuestions is checked as a string with both line endings, and writeQuestions by
 * reading its file back.
 */
#include "contentkit/questions_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "contentkit/temp_folder.h"

namespace {

using contentkit::LineEnding;
using contentkit::QuizQuestion;

TEST(ContentKitQuestionsWriter, WritesFiveLinesPerQuestion) {
    const std::vector<QuizQuestion> two = {{"Two and two?", "4", "3", "22"},
                                           {"Sky?", "blue", "green", "red", "#2"}};
    struct Case {
        std::vector<QuizQuestion> questions;
        LineEnding ending;
        std::string expected;
    };
    const Case cases[] = {
        {two, LineEnding::CrLf,
         "--\r\nTwo and two?\r\n4\r\n3\r\n22\r\n#2\r\nSky?\r\nblue\r\ngreen\r\nred\r\n"},
        {two, LineEnding::Lf, "--\nTwo and two?\n4\n3\n22\n#2\nSky?\nblue\ngreen\nred\n"},
        {{{"", "", "", ""}}, LineEnding::CrLf, "--\r\n\r\n\r\n\r\n\r\n"},
        {{}, LineEnding::CrLf, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(contentkit::formatQuestions(c.questions, c.ending), c.expected);
    }
}

TEST(ContentKitQuestionsWriter, WritesTheFileAsFormatted) {
    contentkit::TempFolder folder;
    const auto path = folder.file("questions.txt");
    contentkit::writeQuestions(path, {{"Q", "a", "b", "c"}});
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, "--\r\nQ\r\na\r\nb\r\nc\r\n");
    // The marker line has 4 bytes and the four others 3 each.
    EXPECT_EQ(bytes.size(), 16u);
}

}  // namespace
