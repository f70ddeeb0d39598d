// Writes the seed files of questions_fuzz into the folder given: a quiz of the size and kind a
// questions.txt holds (forty questions of everyday length, the right answer first) in both line
// endings, the same cut off inside its last group, a short quiz, and lines with a lone CR or no
// end at all.
#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/file_output.h"
#include "contentkit/questions_writer.h"
#include "fuzz/seed_files.h"

namespace {

std::vector<contentkit::QuizQuestion> fullQuiz() {
    const std::vector<contentkit::QuizQuestion> kinds = {
        {"Which is the largest?", "the sun", "the moon", "a pebble"},
        {"How many legs has a spider?", "8", "6", "10"},
        {"What colour do you get from blue and yellow?", "green", "purple", "orange"},
        {"Which of these is a metal?", "iron", "wood", "glass"},
        {"Where does the sun rise?", "in the east", "in the west", "in the north"},
        {"How many minutes are in an hour?", "60", "100", "24"},
        {"Which animal can fly?", "a bat", "a mole", "a cat"},
        {"What is frozen water called?", "ice", "steam", "sand"},
    };
    std::vector<contentkit::QuizQuestion> quiz;
    for (int round = 1; round <= 5; ++round) {
        for (contentkit::QuizQuestion question : kinds) {
            question.separator = "-- " + std::to_string(quiz.size() + 1) + " --";
            if (round > 1) question.question += " (round " + std::to_string(round) + ")";
            quiz.push_back(question);
        }
    }
    return quiz;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::filesystem::path game;
    if (!seeds::readArguments(argc, argv, folder, game)) return 2;
    const std::vector<contentkit::QuizQuestion> quiz = fullQuiz();
    contentkit::writeQuestions(folder / "quiz-crlf.txt", quiz);
    contentkit::writeQuestions(folder / "quiz-lf.txt", quiz, contentkit::LineEnding::Lf);
    std::string cut = contentkit::formatQuestions(quiz);
    cut.resize(cut.size() - 20);
    contentkit::writeFileBytes(folder / "quiz-cut.txt", seeds::Bytes(cut.begin(), cut.end()));
    const std::vector<contentkit::QuizQuestion> questions(quiz.begin(), quiz.begin() + 2);
    contentkit::writeQuestions(folder / "crlf.txt", questions);
    contentkit::writeQuestions(folder / "lf.txt", questions, contentkit::LineEnding::Lf);
    const std::string odd = "--\r\nQ\rstill Q\r\na\r\nb\n--\nshort";
    contentkit::writeFileBytes(folder / "odd-lines.txt", seeds::Bytes(odd.begin(), odd.end()));
    return 0;
}
