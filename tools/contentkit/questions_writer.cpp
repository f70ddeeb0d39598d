/*
 * Flattens quiz questions into plain text lines and passes them, with the chosen line ending, to
 * the shared text writer, which gives a string or writes a file.
 */
#include "contentkit/questions_writer.h"

namespace contentkit {

namespace {

// Two questions give 10 lines, an empty list none.
std::vector<std::string> linesOf(const std::vector<QuizQuestion>& questions) {
    std::vector<std::string> lines;
    for (const QuizQuestion& q : questions) {
        lines.insert(lines.end(),
                     {q.separator, q.question, q.rightAnswer, q.secondAnswer, q.thirdAnswer});
    }
    return lines;
}

}  // namespace

std::string formatQuestions(const std::vector<QuizQuestion>& questions, LineEnding ending) {
    return formatText(linesOf(questions), ending);
}

void writeQuestions(const std::filesystem::path& path, const std::vector<QuizQuestion>& questions,
                    LineEnding ending) {
    writeTextFile(path, linesOf(questions), ending);
}

}  // namespace contentkit
