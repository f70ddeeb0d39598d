#pragma once
// The quiz questions not yet asked.
#include <list>

struct Question {};  // a question with its three answers

inline std::list<Question> questionList;

// Reads questions.txt into questionList; only the quiz mode asks for it.
void loadQuestions();

// The quiz's parts in the object pool and drawing, used only in quiz mode.
// A question object (type 41) just initialised puts up a question with its answer objects.
void setUpQuizQuestion(int obj);
// The score of an answer or balloon object that dies, hit by object other.
void scoreQuizObject(int obj, int other);
// The box behind a question or answer object's text.
void drawQuizBox(int obj);
