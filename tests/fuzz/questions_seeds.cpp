// Writes the seed files of questions_fuzz into the folder given: questions in both line endings,
// a last group cut short, and lines with a lone CR or no end at all.
#include <filesystem>
#include <string>

#include "contentkit/file_output.h"
#include "contentkit/questions_writer.h"
#include "fuzz/seed_files.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    const std::vector<contentkit::QuizQuestion> questions = {
        {"Which is the largest?", "the sun", "the moon", "a pebble"},
        {"Two and two?", "4", "3", "22"}};
    contentkit::writeQuestions(folder / "crlf.txt", questions);
    contentkit::writeQuestions(folder / "lf.txt", questions, contentkit::LineEnding::Lf);
    const std::string odd = "--\r\nQ\rstill Q\r\na\r\nb\n--\nshort";
    contentkit::writeFileBytes(folder / "odd-lines.txt", seeds::Bytes(odd.begin(), odd.end()));
    return 0;
}
