/*
 * Follows a quiz question from its text file to the score. Spawning a question object in quiz mode
 * loads the questions, takes one off the list and puts up three answers and three balloons. Those
 * objects carry the quiz state in general-purpose fields: objLife is the number shown on an
 * answer, objWeight marks the right one, and objDamage on the question is the event to flip.
 * onObjectDead then scores for the owner of whatever hit the answer, and an answer also closes the
 * question. List, pool, points and events are global, so the tests reset them and write their own
 * files to a program folder before spawning.
 */
#include "gameobjects/quiz_questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/character_slots.h"
#include "contentkit/map_writer.h"
#include "contentkit/object_type_writer.h"
#include "contentkit/questions_writer.h"
#include "contentkit/text_writer.h"
#include "contentkit/wav_writer.h"
#include "gameobjects/object_pool.h"
#include "gameobjects/object_spawn.h"
#include "gameobjects/object_texts.h"
#include "gameobjects/object_types.h"
#include "gameobjects/object_update.h"
#include "platform/graphics.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/facing.h"
#include "shared/game_state.h"
#include "shared/sound_loader.h"
#include "shared/sound_tables.h"
#include "support/captured_output.h"
#include "support/draw_log.h"
#include "support/game_tables.h"
#include "support/object_type_stand_in.h"
#include "support/program_folder.h"
#include "world/map_file.h"
#include "world/trigger_areas.h"

namespace {

using contentkit::LineEnding;
using contentkit::QuizQuestion;

constexpr int kQuestion = 41;
constexpr int kAnswer = 51;
// From left to right: the balloon at index i stands for the answer numbered i + 1.
constexpr int kBalloons[] = {77, 78, 79};
constexpr int kRightMarker = 62;
constexpr int kBalloonRightMarker = 68;
constexpr int kWrongMarker = 69;
constexpr int kHitter = 5;  // the type of whatever hits an answer

// Starts from reset tables and an empty quiz file, without a map or any object types, which is
// enough for the loading tests.
class QuizTest : public testing::Test {
  protected:
    void SetUp() override { resetGameTables(); }
    void TearDown() override { resetGameTables(); }

    void writeQuestions(const std::vector<QuizQuestion>& questions) {
        contentkit::writeQuestions(folder.file("questions.txt"), questions);
    }

    // Walks the slots upwards, and callers depend on that order: the first answer found is matched
    // with the first answer text of the question. Objects that are fading out are still on and are
    // found too.
    static std::vector<int> objectsOfType(int type) {
        std::vector<int> found;
        for (int obj = 1; obj <= objAmount; ++obj) {
            if (objOn[obj] == 1 && objType[obj] == type) found.push_back(obj);
        }
        return found;
    }

    // Files written here are the ones the game code finds under its relative names, such as
    // questions.txt.
    ProgramFolder folder;
};

TEST_F(QuizTest, QuestionsAreReadInGroupsOfFiveLines) {
    struct Case {
        std::string name;
        std::vector<std::string> lines;
        LineEnding ending;
        std::vector<std::string> lastQuestion;  // its text and answers
        std::string log;
    };
    // A group is a separator line, the question and its three answers, so ten lines make two
    // questions.
    const std::vector<std::string> ten = {"-", "Q1", "a", "b", "c", "-", "Q2", "d", "e", "f"};
    std::vector<std::string> twelve = ten;
    // The third group breaks off after its question. It still counts as a question, and its
    // missing answers become empty strings.
    twelve.insert(twelve.end(), {"-", "Q3"});
    const Case cases[] = {
        {"ten CR LF lines", ten, LineEnding::CrLf, {"Q2", "d", "e", "f"}, "2 questions loaded!\n"},
        {"ten LF lines", ten, LineEnding::Lf, {"Q2", "d", "e", "f"}, "2 questions loaded!\n"},
        {"a short last group",
         twelve,
         LineEnding::CrLf,
         {"Q3", "", "", ""},
         "3 questions loaded!\n"},
        {"nothing", {}, LineEnding::CrLf, {}, "0 questions loaded!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, questions from the previous case could remain and upset the checks on the
        // first and last entry.
        questionList.clear();
        contentkit::writeTextFile(folder.file("questions.txt"), c.lines, c.ending);
        EXPECT_EQ(printed(loadQuestions), c.log);
        if (c.lastQuestion.empty()) {
            EXPECT_TRUE(questionList.empty());
            continue;
        }
        ASSERT_FALSE(questionList.empty());
        const Question& last = questionList.back();
        EXPECT_EQ(
            (std::vector<std::string>{last.questionText, last.a1Text, last.a2Text, last.a3Text}),
            c.lastQuestion);
        EXPECT_EQ(questionList.front().questionText, "Q1");
    }
}

TEST_F(QuizTest, AMissingFileIsReportedAndLoadsNothing) {
    EXPECT_EQ(printed(loadQuestions), "LOAD FAILED: questions.txt\n");
    EXPECT_TRUE(questionList.empty());
}

// Playing a sound or spawning an object never loads it: the question loads the quiz's sounds
// and the types it puts up and marks answers with.
TEST_F(QuizTest, AQuestionLoadsTheSoundsAndTypesOfTheQuiz) {
    // The content does not matter, as the test only asks whether each sound got a handle.
    const std::vector<float> samples(64, 0.25f);
    for (const char* name : {"sfx68-correct.wav", "sfx69-wrong.wav"})
        contentkit::writeWav(folder.file(std::string("sounds/") + name), samples, {});
    const std::vector<int> types = {kAnswer,     77, 78, 79, kRightMarker, kBalloonRightMarker,
                                    kWrongMarker};
    for (int type : types)
        contentkit::writeObjectType(folder.file(contentkit::objectTypePath(type)), {});
    contentkit::writeMapData(folder.file("maps/amap1.dat"), contentkit::MapData{});
    writeQuestions({{"Which is the largest?", "the sun", "the moon", "a pebble"}});
    gameMode = kArcadeMode;
    curMap = 1;
    // The sound files have to be in the folder before it is scanned.
    printed([] {
        scanSoundDir();
        loadMap(1);
    });
    standInObjectType(kQuestion, 1);
    // Must be set before the spawn, because the question is put up inside spawnObject.
    quizMode = 1;
    printed([] { spawnObject(0, 1000, 400, kFaceRight, kQuestion, 0); });
    EXPECT_NE(sfxHandle[68], 0);
    EXPECT_NE(sfxHandle[69], 0);
    for (int type : types)
        EXPECT_EQ(objTypeLoaded[type], 1) << "type " << type;
    EXPECT_EQ(objectsOfType(kAnswer).size(), 3u);
}

// The quiz on a small map of its own: the question object puts up a question with numbered
// answers and three balloons; hitting answers scores for whoever owns what hit them.
class QuizPlayTest : public QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        contentkit::writeMapData(folder.file("maps/amap1.dat"), contentkit::MapData{});
        gameMode = kArcadeMode;
        curMap = 1;
        printed([] { loadMap(1); });
        // Tables about a type are indexed by its spot and not by its number, and objSpot
        // translates. The types take spots 1 to 9 in the order listed.
        int spot = 1;
        for (int type : {kQuestion, kAnswer, 77, 78, 79, kRightMarker, kBalloonRightMarker,
                         kWrongMarker, kHitter})
            standInObjectType(type, spot++);
        objTypeAiKind[objSpot[kAnswer]] = 4;
        for (int balloon : kBalloons)
            objTypeAiKind[objSpot[balloon]] = 5;
        viewTop = -300;
        quizMode = 1;
        zOn[1] = 1;
        // The scoring guy's position decides where the markers appear, so the expected coordinates
        // below derive from 700 and 480.
        zx[1] = 700;
        zy[1] = 480;
    }

    // A question object at (1000, 400) whose answer flips event 7.
    int putUpQuestion() {
        const int question = spawnObject(0, 1000, 400, kFaceRight, kQuestion, 0);
        // Setting the event after the spawn is early enough, because it is not read until an
        // answer closes the question.
        objDamage[question] = 7;
        return question;
    }

    // Finds an answer by the number shown to the player, which is shuffled and differs from its
    // place in the file. Slots count from 1, so 0 means there is none.
    static int answerNumbered(int number) {
        for (int answer : objectsOfType(kAnswer)) {
            if (objLife[answer] == number) return answer;
        }
        return 0;
    }

    static int rightAnswer() {
        for (int answer : objectsOfType(kAnswer)) {
            if (objWeight[answer] == 1) return answer;
        }
        return 0;
    }

    // Returns the first of the two wrong answers, or 0 when no answers are up.
    static int wrongAnswer() {
        for (int answer : objectsOfType(kAnswer)) {
            if (objWeight[answer] == 0) return answer;
        }
        return 0;
    }

    // The hitter matters only through its owner, who gets the points, so it can lie at the origin.
    static int hitBy(int owner) { return spawnObject(owner, 0, 0, kFaceRight, kHitter, 0); }
};

TEST_F(QuizPlayTest, AQuestionPutsUpNumberedAnswersAndBalloons) {
    writeQuestions({{"Which is the largest?", "the sun", "the moon", "a pebble"}});
    int questionObj = 0;
    // The questions are loaded by the spawn itself, which is why the message appears here.
    EXPECT_EQ(printed([&] { questionObj = putUpQuestion(); }), "1 questions loaded!\n");

    EXPECT_EQ(quizActive, 1);
    EXPECT_EQ(objLabelText[questionObj], 1);
    EXPECT_EQ(objText[1], "Which is the largest?");
    EXPECT_TRUE(questionList.empty());  // asked once
    const std::vector<int> answers = objectsOfType(kAnswer);
    ASSERT_EQ(answers.size(), 3u);
    std::set<int> numbers;
    // Label texts are fixed: slot 1 holds the question and slots 2 to 4 the answers in file order.
    // The shown number is random, so what depends on it is worked out from objLife; an answer
    // numbered 2 stands at 123 + 200 = 323. The first answer in the file is the right one.
    for (int k = 1; k <= 3; ++k) {
        const int answer = answers[static_cast<size_t>(k - 1)];
        const int number = objLife[answer];
        numbers.insert(number);
        EXPECT_EQ(objLabelText[answer], k + 1);
        EXPECT_EQ(objPointY[answer], 123 + 100 * number);
        EXPECT_EQ(objWeight[answer], k == 1 ? 1 : 0);
        EXPECT_EQ(objOwner[answer], 0);
    }
    // A set of exactly 1, 2 and 3 proves that no number was dealt twice.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));
    const int right = objLife[rightAnswer()];
    EXPECT_EQ(objText[2], std::to_string(right) + ") the sun");
    EXPECT_EQ(objText[3], std::to_string(objLife[answers[1]]) + ") the moon");
    EXPECT_EQ(objText[4], std::to_string(objLife[answers[2]]) + ") a pebble");

    for (int i = 1; i <= 3; ++i) {
        const std::vector<int> balloon = objectsOfType(kBalloons[i - 1]);
        ASSERT_EQ(balloon.size(), 1u);
        // The balloons stand 400 apart with the middle one at the question's x: 600, 1000 and
        // 1400. The right one is chosen by the number shown and not by the place in the file.
        EXPECT_EQ(xobj[balloon[0]], 600 + 400 * (i - 1));
        EXPECT_EQ(yobj[balloon[0]], -100);
        EXPECT_EQ(objWeight[balloon[0]], i == right ? 1 : 0) << "balloon " << i;
    }
}

TEST_F(QuizPlayTest, ARightAndAWrongAnswerScore) {
    writeQuestions({{"Two and two?", "4", "3", "5"}, {"Three and three?", "6", "9", "33"}});
    // The question's slot is kept because the test later checks that this very object fades out.
    const int firstQuestion = [this] {
        int obj = 0;
        printed([&] { obj = putUpQuestion(); });
        return obj;
    }();
    const int right = rightAnswer();
    const std::string log = printed([&] { onObjectDead(right, hitBy(1)); });
    // The score and the answer's number are printed with nothing between them, so answer 2 gives
    // "Score: 10objLife=2".
    EXPECT_EQ(log, "z#1 Correct! Score: 10objLife=" + std::to_string(objLife[right]) + "\n");
    EXPECT_EQ(points[1], 10);
    const std::vector<int> marker = objectsOfType(kRightMarker);
    ASSERT_EQ(marker.size(), 1u);
    // The marker appears at the scoring guy's x and 120 above him, 480 - 120 = 360.
    EXPECT_EQ(xobj[marker[0]], 700);
    EXPECT_EQ(yobj[marker[0]], 360);
    EXPECT_EQ(objYspeed[marker[0]], -1);
    // The question and its answers fade out, its event flips and every balloon bursts.
    EXPECT_EQ(EventN[7], 1);
    // Closing leaves these objects on with a duration running out, which is why wrongAnswer can
    // still find one.
    for (int obj : {firstQuestion, wrongAnswer()}) {
        EXPECT_EQ(objDuration[obj], 1);
        EXPECT_EQ(objDurationSeq[obj], 100);
    }
    for (int balloon : kBalloons)
        EXPECT_TRUE(objectsOfType(balloon).empty()) << balloon;

    // The next question, answered wrong by something nobody owns: slot 0 loses the points.
    for (int obj = 1; obj <= objAmount; ++obj)
        objOn[obj] = 0;
    // The list still holds the second question, and taking it leaves the list empty.
    printed([this] { putUpQuestion(); });
    EXPECT_TRUE(questionList.empty());
    const int wrong = wrongAnswer();
    EXPECT_EQ(printed([&] { onObjectDead(wrong, hitBy(0)); }),
              "z#0 Wrong! Score: -5objLife=" + std::to_string(objLife[wrong]) + "\n");
    EXPECT_EQ(points[0], -5);
    EXPECT_EQ(points[1], 10);
    EXPECT_EQ(objectsOfType(kWrongMarker).size(), 1u);
    // The second question carries the same event, so closing it flips 7 back from 1 to 0.
    EXPECT_EQ(EventN[7], 0);
}

TEST_F(QuizPlayTest, AnswersThatFadeOutAfterTheQuestionClosesScoreNothing) {
    writeQuestions({{"Two and two?", "4", "3", "5"}});
    printed([this] { putUpQuestion(); });
    printed([&] { onObjectDead(rightAnswer(), hitBy(1)); });
    // Makes sure the question has closed, as the rest of the test is about what happens after
    // that.
    ASSERT_EQ(EventN[7], 1);

    // A hitter of 0 means the answer died by itself, as it does when its fade ends. It must print
    // nothing and cost slot 0 no points.
    EXPECT_EQ(printed([&] { onObjectDead(wrongAnswer(), 0); }), "");
    EXPECT_EQ(points[0], 0);
    EXPECT_EQ(points[1], 10);
    // A second flip would have turned the event back to 0.
    EXPECT_EQ(EventN[7], 1);
    EXPECT_TRUE(objectsOfType(kWrongMarker).empty());
}

TEST_F(QuizPlayTest, BalloonsScoreFiveEitherWay) {
    writeQuestions({{"Q", "a", "b", "c"}});
    printed([this] { putUpQuestion(); });
    int right = 0;
    int wrong = 0;
    for (int type : kBalloons) {
        // Which balloon is right changes with the shuffle, so the weight decides which of the two
        // variables receives the slot. Of the two wrong balloons the later one is kept.
        const int balloon = objectsOfType(type)[0];
        (objWeight[balloon] == 1 ? right : wrong) = balloon;
    }
    EXPECT_EQ(printed([&] { onObjectDead(right, hitBy(1)); }), "z#1 Ballon Correct! Score: 5\n");
    // The printed score is the running total: the right balloon brings 5 and the wrong one takes 5
    // away again. The spelling in the message is what the game prints and has to match.
    EXPECT_EQ(printed([&] { onObjectDead(wrong, hitBy(1)); }), "z#1 Ballon Wrong! Score: 0\n");
    EXPECT_EQ(objectsOfType(kBalloonRightMarker).size(), 1u);
    EXPECT_EQ(objectsOfType(kWrongMarker).size(), 1u);
    // A balloon's marker sits 100 above the guy, 480 - 100 = 380, a little lower than the marker
    // for an answer.
    EXPECT_EQ(yobj[objectsOfType(kBalloonRightMarker)[0]], 380);
    // A balloon leaves the question open.
    EXPECT_EQ(objectsOfType(kAnswer).size(), 3u);
    // A duration of 0 means the answer is not fading, so it can still be hit.
    EXPECT_EQ(objDuration[answerNumbered(1)], 0);
}

// Without questions the question object stays bare: nothing is drawn from an empty list.
TEST_F(QuizPlayTest, WithoutQuestionsTheQuestionStaysBare) {
    // The pass without a file has to come first, because the folder lasts for the whole test and
    // would keep the file written by the other pass.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "no file");
        resetGameTables();
        SetUp();
        if (empty) writeQuestions({});
        int question = 0;
        EXPECT_EQ(printed([&] { question = putUpQuestion(); }),
                  empty ? "0 questions loaded!\n" : "LOAD FAILED: questions.txt\n");
        // The question object itself is still spawned; only its text, answers and balloons are
        // left out.
        EXPECT_NE(question, 0);
        EXPECT_EQ(quizActive, 0);
        EXPECT_EQ(objLabelText[question], 0);
        EXPECT_TRUE(objectsOfType(kAnswer).empty());
        EXPECT_TRUE(objectsOfType(kBalloons[0]).empty());
    }
}

// The question's event number comes from content: one outside the events flips nothing.
TEST_F(QuizPlayTest, AQuestionsEventOutsideTheEventsIsLeftAlone) {
    // 100 is the highest event and the one value here that flips; 101, 0 and -3 must not reach the
    // table.
    for (const int event : {0, -3, 101, 100}) {
        SCOPED_TRACE("event " + std::to_string(event));
        resetGameTables();
        SetUp();
        writeQuestions({{"Q", "a", "b", "c"}});
        // Replaces the 7 that putUpQuestion stored.
        printed([&] { objDamage[putUpQuestion()] = event; });
        printed([&] { onObjectDead(rightAnswer(), hitBy(1)); });
        EXPECT_EQ(EventN[100], event == 100 ? 1 : 0);
        // The answer scores whether or not its event was valid.
        EXPECT_EQ(points[1], 10);
    }
}

TEST_F(QuizPlayTest, BoxesAreDrawnBehindTheQuestionAndItsAnswers) {
    // Drawing needs an open graphics window, so the test stops here if there is none.
    ASSERT_TRUE(Graphics(1024, 768, 0));
    writeQuestions({{"Q", "a", "b", "c"}});
    int question = 0;
    printed([&] { question = putUpQuestion(); });
    objPointX[question] = 40;
    objPointY[question] = 60;
    const int answer = answerNumbered(2);
    objPointX[answer] = 50;
    // Recording is switched on just around the two calls and cleared first, so the log holds their
    // rectangles alone, in call order.
    setDrawLogEnabled(true);
    clearDrawLog();
    drawQuizBox(question);
    drawQuizBox(answer);
    setDrawLogEnabled(false);
    const std::vector<DrawRecord> boxes = calls("DrawRect");
    ASSERT_EQ(boxes.size(), 2u);
    // A box starts 5 pixels left of and above the text point: 40 - 5 = 35 and 60 - 5 = 55. For
    // answer 2 the text is at 123 + 200 = 323, so its box starts at 318.
    EXPECT_EQ(boxes[0].x, 35);
    EXPECT_EQ(boxes[0].y, 55);
    EXPECT_EQ(boxes[0].width, 1340);
    EXPECT_EQ(boxes[0].height, 170);
    EXPECT_EQ(boxes[1].x, 45);
    EXPECT_EQ(boxes[1].y, 123 + 200 - 5);
    EXPECT_EQ(boxes[1].width, 1300);
    EXPECT_EQ(boxes[1].height, 90);
    EXPECT_EQ((std::vector<int>{boxes[1].r, boxes[1].g, boxes[1].b}),
              (std::vector<int>{255, 180, 144}));
}

}  // namespace
