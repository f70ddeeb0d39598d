#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "contentkit/text_writer.h"

namespace contentkit {

// questions.txt: one group of five text lines per question: a separator line the game skips,
// the question, then answers 1 (the right one), 2 and 3.
struct QuizQuestion {
    std::string question;
    std::string rightAnswer;
    std::string secondAnswer;
    std::string thirdAnswer;
    std::string separator = "--";
};

std::string formatQuestions(const std::vector<QuizQuestion>& questions,
                            LineEnding ending = LineEnding::CrLf);
void writeQuestions(const std::filesystem::path& path, const std::vector<QuizQuestion>& questions,
                    LineEnding ending = LineEnding::CrLf);

}  // namespace contentkit
