#include "gameobjects/quiz_questions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "characters/character_slots.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_sounds.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_type_files.h"
#include "gameobjects/object_update.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/numbers.h"
#include "platform/runtime.h"
#include "shared/camera_state.h"
#include "shared/draw_helpers.h"
#include "shared/facing.h"
#include "shared/slot_counts.h"
#include "shared/sound_loader.h"
#include "world/trigger_areas.h"

namespace {

constexpr const char* kQuestionsFile = "questions.txt";
// Thousands of questions fit in a small part of it.
constexpr std::int64_t kMaxQuestionsFileBytes = std::int64_t{4} << 20;

constexpr int kQuestionType = 41;
constexpr int kAnswerType = 51;
constexpr std::array<int, 3> kBalloonTypes = {77, 78, 79};
constexpr int kAnswerBehaviour = 4;
constexpr int kBalloonBehaviour = 5;
constexpr int kAnswers = 3;

constexpr int kQuestionRow = 1;       // objText row of the question; the answers follow it
constexpr int kAnswerTop = 123;       // objPointY of an answer, above its height
constexpr int kAnswerStep = 100;      // heights 100, 200 and 300 give the answers' numbers
constexpr int kBalloonSpacing = 400;  // the balloons stand left of, over and right of it
constexpr int kBalloonDrop = 200;     // below the view's top

constexpr int kAnswerRight = 10;
constexpr int kAnswerWrong = -5;
constexpr int kBalloonRight = 5;
constexpr int kBalloonWrong = -5;
constexpr int kRightMarkerType = 62;
constexpr int kBalloonRightMarkerType = 68;
constexpr int kWrongMarkerType = 69;
constexpr int kRightSound = 68;
constexpr int kWrongSound = 69;
constexpr int kAnswerMarkerRise = 120;
constexpr int kBalloonMarkerRise = 100;
constexpr int kLastFrames = 100;  // what is left of the quiz lives this long after an answer

constexpr int kQuestionBoxW = 1340;
constexpr int kQuestionBoxH = 170;
constexpr int kAnswerBoxW = 1300;
constexpr int kAnswerBoxH = 90;
constexpr int kBoxMargin = 5;

// The three answer heights in random order, each once.
std::array<int, kAnswers> dealtNumbers() {
    std::array<int, kAnswers> numbers{};
    for (int k = 0; k < kAnswers; ++k) {
        int number = Rand(1, kAnswers);
        while (std::find(numbers.begin(), numbers.begin() + k, number) != numbers.begin() + k)
            number = Rand(1, kAnswers);
        numbers[static_cast<size_t>(k)] = number;
    }
    return numbers;
}

// Answer k is the right one for k = 1. Its number places it and leads its text.
int spawnAnswers(const Question& question) {
    const std::array<const std::string*, kAnswers> texts = {&question.a1Text, &question.a2Text,
                                                            &question.a3Text};
    const std::array<int, kAnswers> numbers = dealtNumbers();
    for (int k = 1; k <= kAnswers; ++k) {
        const int number = numbers[static_cast<size_t>(k - 1)];
        const int row = kQuestionRow + k;
        objText[row] = intText(number) + ") " + *texts[static_cast<size_t>(k - 1)];
        const int answer = spawnObject(0, 0, 0, kFaceRight, kAnswerType, 0);
        if (!isObject(answer)) continue;
        objWeight[answer] = k == 1 ? 1 : 0;
        objLabelText[answer] = row;
        objPointY[answer] = kAnswerTop + number * kAnswerStep;
        objLife[answer] = number;
    }
    return numbers[0];
}

void spawnBalloons(int questionObj, int rightNumber) {
    const int left = toInt(xobj[questionObj] - static_cast<float>(kBalloonSpacing));
    const int y = toInt(viewTop + static_cast<float>(kBalloonDrop));
    for (int i = 1; i <= kAnswers; ++i) {
        const int x = toInt(static_cast<double>(left) + (i - 1) * kBalloonSpacing);
        const int balloon =
            spawnObject(0, x, y, kFaceRight, kBalloonTypes[static_cast<size_t>(i - 1)], 0);
        if (isObject(balloon)) objWeight[balloon] = rightNumber == i ? 1 : 0;
    }
}

// Playing a sound or spawning an object never loads it: a question loads what the quiz plays
// and spawns before it is put up.
void loadQuizSoundsAndTypes() {
    for (int sound : {kRightSound, kWrongSound})
        loadObjSound(sound, 0);
    for (int type : {kAnswerType, kRightMarkerType, kBalloonRightMarkerType, kWrongMarkerType})
        loadObjectType(type);
    for (int type : kBalloonTypes)
        loadObjectType(type);
}

bool isBalloon(int type) {
    return std::find(kBalloonTypes.begin(), kBalloonTypes.end(), type) != kBalloonTypes.end();
}

// The owner of the object that hit; nobody's objects score for slot 0.
int scorer(int other) {
    if (!isObject(other)) return 0;
    const int owner = objOwner[other];
    return owner >= 0 && owner <= kMaxCharacters ? owner : 0;
}

void spawnMarker(int owner, int rise, int type) {
    const int marker = spawnObject(
        owner, toInt(zx[owner]), toInt(zy[owner] - static_cast<float>(rise)), kFaceRight, type, 0);
    if (isObject(marker)) objYspeed[marker] = -1;
}

// Once an answer is given the question and its answers fade out within 100 frames, the
// question's event flips and the other balloons burst.
void closeQuestion(int answered) {
    const int last = lastObjectSlot();
    for (int obj = 1; obj <= last; ++obj) {
        if (objOn[obj] != 1) continue;
        if (objType[obj] == kQuestionType || objType[obj] == kAnswerType) {
            objDuration[obj] = 1;
            objDurationSeq[obj] = kLastFrames;
        }
        if (objType[obj] == kQuestionType && objDamage[obj] >= 1) toggleEvent(objDamage[obj]);
        if (isBalloon(objType[obj]) && obj != answered) {
            burstObject(obj);
            freeObjectSlot(obj);
        }
    }
}

void scoreAnswer(int obj, int owner) {
    const bool right = objWeight[obj] == 1;
    points[owner] += right ? kAnswerRight : kAnswerWrong;
    Print("z#" + intText(owner) + (right ? " Correct! Score: " : " Wrong! Score: ") +
          intText(points[owner]) + "objLife=" + intText(objLife[obj]));
    spawnMarker(owner, kAnswerMarkerRise, right ? kRightMarkerType : kWrongMarkerType);
    playSfx(right ? kRightSound : kWrongSound);
    closeQuestion(obj);
}

void scoreBalloon(int obj, int owner) {
    const bool right = objWeight[obj] == 1;
    points[owner] += right ? kBalloonRight : kBalloonWrong;
    Print("z#" + intText(owner) + (right ? " Ballon Correct! Score: " : " Ballon Wrong! Score: ") +
          intText(points[owner]));
    spawnMarker(owner, kBalloonMarkerRise, right ? kBalloonRightMarkerType : kWrongMarkerType);
    playSfx(right ? kRightSound : kWrongSound);
}

}  // namespace

Question Question::Create(const std::string& questionText, const std::string& a1Text,
                          const std::string& a2Text, const std::string& a3Text) {
    return Question{questionText, a1Text, a2Text, a3Text};
}

void loadQuestions() {
    const OpenedFile opened = OpenFile(kQuestionsFile, kMaxQuestionsFileBytes);
    if (opened.fault != FileFault::None) {
        const bool missing = opened.fault == FileFault::Missing;
        Print(std::string("LOAD FAILED: ") + kQuestionsFile +
              (missing ? "" : " (" + opened.reason + ")"));
        return;
    }
    const int file = opened.stream;
    int groups = 0;
    while (Eof(file) == 0) {
        ReadLine(file);  // the separator
        const std::string question = ReadLine(file);
        const std::string a1 = ReadLine(file);
        const std::string a2 = ReadLine(file);
        const std::string a3 = ReadLine(file);
        questionList.push_back(Question::Create(question, a1, a2, a3));
        ++groups;
    }
    Print(intText(groups) + " questions loaded!");
    CloseFile(file);
}

void setUpQuizQuestion(int obj) {
    if (!isObject(obj)) return;
    if (questionList.empty()) loadQuestions();
    if (questionList.empty()) return;
    loadQuizSoundsAndTypes();
    quizActive = 1;
    objLabelText[obj] = kQuestionRow;
    auto drawn = questionList.begin();
    std::advance(drawn, Rand(1, static_cast<int>(questionList.size())) - 1);
    const Question question = *drawn;
    questionList.erase(drawn);
    objText[kQuestionRow] = question.questionText;
    const int rightNumber = spawnAnswers(question);
    spawnBalloons(obj, rightNumber);
}

void scoreQuizObject(int obj, int other) {
    if (!isObject(obj)) return;
    // An answer whose life runs out after the question closed was not chosen: scoring it would
    // charge nobody's points and flip the question's event back.
    if (!isObject(other)) return;
    const int owner = scorer(other);
    if (objAiKind[obj] == kAnswerBehaviour) scoreAnswer(obj, owner);
    if (objAiKind[obj] == kBalloonBehaviour) scoreBalloon(obj, owner);
}

void drawQuizBox(int obj) {
    if (!isObject(obj)) return;
    // The label offsets come from the type file: wide sums.
    const int x = toInt(static_cast<double>(objPointX[obj]) - kBoxMargin);
    const int y = toInt(static_cast<double>(objPointY[obj]) - kBoxMargin);
    if (objType[obj] == kQuestionType) drawBox(x, y, kQuestionBoxW, kQuestionBoxH, 1);
    if (objType[obj] == kAnswerType) {
        SetColor(255, 180, 144);
        drawBox(x, y, kAnswerBoxW, kAnswerBoxH, 1);
        SetColor(255, 255, 255);
    }
}
