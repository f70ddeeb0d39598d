#include "gameobjects/quiz_questions.h"

// Not built yet (the quiz issue): nothing turns quiz mode on.
void loadQuestions() {}

void setUpQuizQuestion(int) {}

void scoreQuizObject(int, int) {}

void drawQuizBox(int) {}
