// Random bytes as questions.txt: the quiz reader must take every file as groups of lines, never
// a crash or a read past its end.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "gameobjects/quiz_questions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    questionList.clear();
    runOnFile(data, size, "questions.txt", loadQuestions);
    return 0;
}
