#include "gameobjects/quiz_questions.h"

// The quiz arrives with the objects; nothing turns quiz mode on before then.
void loadQuestions() {}

void setUpQuizQuestion(int) {}

void scoreQuizObject(int, int) {}

void drawQuizBox(int) {}
