#pragma once
// The quiz: questions read from questions.txt, a question object with its answer and balloon
// objects, and the points scored by hitting them. Only quiz mode uses any of it.
#include <list>
#include <string>

// A question with its three answers; answer 1 is the right one.
struct Question {
    std::string questionText;
    std::string a1Text;
    std::string a2Text;
    std::string a3Text;

    static Question Create(const std::string& questionText, const std::string& a1Text,
                           const std::string& a2Text, const std::string& a3Text);
};

// The questions not asked yet.
inline std::list<Question> questionList;
inline int quizActive = 0;  // 1 once a question object is in play

// Adds the questions of questions.txt to questionList: groups of five lines, the first of each
// a separator, then the question and its three answers.
void loadQuestions();

// A question object (type 41) just initialised puts up a question drawn from the list, with its
// three answer objects and three balloons; without questions it stays as it is.
void setUpQuizQuestion(int obj);
// An answer or balloon object that dies, hit by object other, scores for other's owner.
void scoreQuizObject(int obj, int other);
// The box behind a question or answer object's text.
void drawQuizBox(int obj);
