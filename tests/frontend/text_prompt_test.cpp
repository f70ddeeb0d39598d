/*
 * Feeds scripted keys to the text prompts and checks the string they return and the boxes and
 * texts they draw. The keys are queued before the prompt is called, because that call returns only
 * the finished line.
 */
#include "frontend/text_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/editor_fixture.h"
#include "support/draw_log.h"

namespace {

using TextPromptTest = EditorToolsTest;

TEST_F(TextPromptTest, GivesTheLineTypedUntilEnter) {
    stopAfter(50);
    typeLine(2, "Hello 7");
    EXPECT_EQ(promptText("Char type: ", 10, 10, 20, ""), "Hello 7");
}

TEST_F(TextPromptTest, StartsFromTheDefaultText) {
    stopAfter(50);
    // scriptKey takes absolute frame numbers, so the frames already flipped are added. Backspace
    // cuts "12" to "1", and the typed 5 makes "15".
    const int frame = flippedFrames() + 2;
    scriptKey(frame, 8, true);  // Backspace
    scriptKey(frame + 1, 8, false);
    typeLine(4, "5");
    EXPECT_EQ(promptText("change from map# ", 10, 30, 20, "12"), "15");
}

TEST_F(TextPromptTest, DrawsTheBoxAndTheLabelBesideTheInput) {
    stopAfter(50);
    setDrawLogEnabled(true);
    typeLine(2, "ab");
    promptText("Dir id# ", 100, 200, 10, "");
    setDrawLogEnabled(false);
    const auto rects = calls("DrawRect");
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.front().x, 95);
    EXPECT_EQ(rects.front().y, 195);
    // Ten characters of input at 12 pixels plus 64 for the label give 184.
    EXPECT_EQ(rects.front().width, 10 * 12 + 64);
    EXPECT_EQ(rects.front().height, 25);
    EXPECT_EQ(rects.front().r, 70);
    bool labelSeen = false;
    bool answerSeen = false;
    // The flags gather matches over all logged draws, since the label and the answer come from
    // separate records. The answer starts at 169, five pixels past the label.
    for (const DrawRecord& text : calls("DrawText")) {
        labelSeen |= text.text == "Dir id# " && text.x == 100 && text.y == 200;
        answerSeen |= text.text == "ab" && text.x == 100 + 64 + 5;
    }
    EXPECT_TRUE(labelSeen);
    EXPECT_TRUE(answerSeen);
}

TEST_F(TextPromptTest, WithoutLabelTheInputStartsBesideTheCorner) {
    stopAfter(50);
    setDrawLogEnabled(true);
    typeLine(2, "x");
    EXPECT_EQ(promptTextNoLabel(40, 40, 5, "a"), "ax");
    setDrawLogEnabled(false);
    bool seen = false;
    for (const DrawRecord& text : calls("DrawText"))
        seen |= text.text == "ax" && text.x == 45;
    EXPECT_TRUE(seen);
}

}  // namespace
