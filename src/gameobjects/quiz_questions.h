#pragma once
// The quiz questions not yet asked.
#include <list>

struct Question {};  // a question with its three answers

inline std::list<Question> questionList;

// Reads questions.txt into questionList; only the quiz mode asks for it.
void loadQuestions();
